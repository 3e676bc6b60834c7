#pragma once
// Before the document is replaced (New, Open, closing the program, the end of an example): when it
// differs from the text last loaded or saved, the user is asked whether to save it. Returns 1 when
// the caller must stop (Cancel, a save that did not happen, a file that cannot be written), else 0
// with the document emptied.
#include <functional>

#include "model/record.h"

// `before_dropping`, when given, runs once the question is answered and any save is done, just
// before the document is emptied: what it sees is the document as it was kept (name and saved text
// included).
u8 verifica_modifiche(const std::function<void()>& before_dropping = {});
