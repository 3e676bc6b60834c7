#pragma once
// Helpers the OKs of the PLC dialog share: trimming, the "," test, the checks of a name against
// the other elements, and the steps around every change.
#include <functional>
#include <string>
#include <vector>

#include "model/record.h"

std::string pulito(const std::string& testo); // leading and trailing blanks off

// A name check and the message it gives; a cell-device check gives its own (0 = none).
struct ControlloNome {
    std::function<u8(const std::string&)> usato;
    int messaggio;
};
// The first check of the list that finds the name in use: its message; 0 when all pass.
int primo_rifiuto(const std::string& nome, const std::vector<ControlloNome>& controlli);
// The cell devices' check as a list entry (its message is that of the device kind).
int rifiuto_cella(const std::string& nome);

// An electric element (10 ways) whose kind is neither "CONTATTO" nor "FINECORSA" bears the name.
u8 nome_comando_elettrico_usato(const std::string& nome);

// Shows message m and answers false, so that an OK can `return rifiuta(m)`.
bool rifiuta(int m);
// Clears the selection and takes the undo snapshot: the step before every change.
void prima_della_modifica();
// Redraws the sheet and gives the focus back to the main window.
void dopo_la_modifica();
// The sheet in the 2D view, as the creating OKs of blocks, calls and push-buttons want it.
void vista_2d();
// The sheet in the 3D view, where wired push-buttons, related lamps and indicators are shown: the
// OKs that make them switch first, whatever their checks find.
void vista_3d_cella();
