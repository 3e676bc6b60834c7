#pragma once
// Which editor of this folder opens for an element: on the release of a right press that asked
// for one, and for the Modify command's one selected element.
#include <string>

// Opens the editor that a right press asked for, if it is one of this folder's; true when it did
// (the caller then redraws the sheet).
bool apri_editor_richiesto();
// Opens the editor of element `indice` found by the Modify command under the kind tag `tipo`
// ("linea", "cilindro", "porta" ...). False when the element has no editor here. A motor or motor
// contact only records the request, which the next release on the sheet opens.
bool apri_editor_selezionato(const std::string& tipo, int indice);
