#pragma once
// Starting and stopping runs, and the end of an example playback. A start passes the chain of
// checks first; what a run changes on the window goes through the simulation's service table.
#include <functional>
#include <string>

#include "model/record.h"

// Step mode: 0 while the current step has not run yet; the focus button's click clears it.
extern u8 passo_eseguito;

// "continua" or "passo-passo": stops the running run, or starts one in that mode when every
// check passes. Another tag leaves the mode as it is.
void avvia_arresta_simulazione(const std::string& modo);
// The start of a 3D example's run: the checks and the start, in the mode given ("continua" or
// "passo-passo"); never a stop.
void avvia_simulazione_esempio(const std::string& modo);
// Ends an example playback (or a run) and leaves an empty, editable sheet. Returns 1 when the
// user cancelled the unsaved-changes question: then nothing changed and the run goes on.
// `before_dropping` runs as in verifica_modifiche, on the document as it stands once any save is done.
u8 termina_simulazione(const std::function<void()>& before_dropping = {});

// The chain of checks of a start, each showing its own message: 0 when the run may start. The
// run-state reset runs before the diagnosis and the verification.
u8 controlla_avvio();
// Every robot axis that names a positive-stroke actuator names an actuator of the circuits that
// the run links to the robot's part: a single- or double-acting cylinder or an icon. The first
// that does not is reported (its axis's message under the line "Robot: " and the name) and 1 is
// answered.
u8 controlla_attuatori_robot();
// One axis: 0 when `attuatore` names such an actuator; else the report for axis `parte` ("base",
// "montante", "braccio", "polso", "pinze"; another tag shows the robot's line without a message)
// and 1.
u8 controlla_attuatore_robot(const std::string& attuatore, const std::string& parte,
                             const std::string& nome_robot);
