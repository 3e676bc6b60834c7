#pragma once
// The catalogue's message for a file the program could not write.
#include "platform/text_list.h"

// The message that names why a write failed where the writer knows it (910 a full disk, 911 a name
// too long), else `otherwise`, the message the caller gives every other failure of that write.
int write_failure_message(WriteFailure why, int otherwise);
