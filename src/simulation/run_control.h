#pragma once
// Starting and stopping runs, the end of an example playback and the lock of the 2D/3D switch.
// The chain of pre-run checks and the network pass join these entry points as they are built.
#include <string>

#include "model/record.h"

// Step mode: 0 while the current step has not run yet; the focus button's click clears it.
extern u8 passo_eseguito;

// 1 when the component panel was visible before a run, an example or a print hid it; whoever
// ends that state shows each such panel again.
extern u8 ripristina_pannello_pneu;
extern u8 ripristina_pannello_elett;
extern u8 ripristina_pannello_3d;
extern u8 ripristina_pannello_plc;

// Hides the four component panels with their handles, remembering which were visible.
void nascondi_pannelli_componenti();
// Shows again each panel whose byte is 1 (pneumatic, electric, 3D, PLC) and clears the bytes.
void ripristina_pannelli_componenti();

// "continua": starts a continuous run when none runs, or stops the running one; "passo-passo"
// the same in step mode.
void comando_simulazione(const std::string& modo);
// Starts a continuous run (the pre-run checks come with the simulation control).
void avvia_simulazione_continua(const std::string& modo);
// Ends an example playback (or a run) and leaves an empty sheet. Returns 1 when the user cancelled
// the unsaved-changes question: then nothing changed.
u8 fine_esempio();

// Lock and unlock of the 2D/3D switch.
void blocca_vista();
void sblocca_vista();
