#pragma once
// The commands on the whole selection: delete, cut and copy, and the drops that commit a cut, a
// copy or an import where the frame is. Cut and copy keep nothing aside: they arm the frame, and
// its drop moves the selection there or places copies of it there. Every commit takes one undo
// snapshot first; nothing selected means nothing done.
#include <cstdint>

// Deletes every selected element (in the 3D view also the selected robots).
void elimina_selezione();
// Arm a cut or a copy: the frame shows round the selection. One excludes the other.
void avvia_taglio();
void avvia_copia();
// Commit them where the frame stands.
void conferma_taglio();
void conferma_copia();
// Commits an import where the frame stands (the loaders parked it 1000 units up and left). Its
// undo snapshot is the document as the import found it.
void conferma_importazione();

// The click and the release of a press that went to the frame (editor/sheet_press.h): they drop
// what waits in it.
void clic_bordo_riquadro();
void rilascia_bordo_riquadro();

// A document replaced (New, Open, Import, Undo, Redo): nothing waits in the frame any more.
void azzera_attese_riquadro();
