#pragma once
// The model reports refusals by message number through one replaceable sink, so it needs no link
// to the message dialog. The frame points the sink at the catalogue; tests record the numbers.
#include <functional>

using MessageSink = std::function<void(int)>;

// Reports message n through the current sink (by default nothing is shown).
void segnala_messaggio(int n);

// Replaces the sink and returns the previous one.
MessageSink set_message_sink(MessageSink sink);
