#pragma once
// Starting and stopping runs and the end of an example playback. The chain of pre-run checks and
// the network pass join these entry points as they are built. What a run changes on the window
// goes through the simulation's service table.
#include <functional>
#include <string>

#include "model/record.h"

// Step mode: 0 while the current step has not run yet; the focus button's click clears it.
extern u8 passo_eseguito;

// "continua": starts a continuous run when none runs, or stops the running one; "passo-passo"
// the same in step mode.
void comando_simulazione(const std::string& modo);
// Starts a continuous run (the pre-run checks come with the simulation control).
void avvia_simulazione_continua(const std::string& modo);
// Ends an example playback (or a run) and leaves an empty sheet. Returns 1 when the user cancelled
// the unsaved-changes question: then nothing changed. `before_dropping` runs as in
// verifica_modifiche, on the document as it stands once any save is done.
u8 fine_esempio(const std::function<void()>& before_dropping = {});
