#pragma once
// The settings and bill files refused when read: there, but not taken as a file of their kind (not
// a plain file nor a link to one, no access, far larger than any of the kind, not text). What such
// a file holds was never seen, and it may be someone's other file saved under the name, so it is
// never written over. A later read that takes the file, or finds it gone, lifts the refusal.
#include <string>

#include "platform/text_list.h"

// Reads the file into `list` as TextList::load_if_present does, and notes whether it was refused.
TextList::Load load_noting_refusal(const std::string& path, TextList& list, long long max_bytes);
// Whether the file was refused when it was last read: a writer leaves it as it is.
bool refused_when_read(const std::string& path);
// Forgets every refusal (a new start-up).
void forget_refused_files();
