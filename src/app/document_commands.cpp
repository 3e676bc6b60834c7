// The File menu's save commands and the Edit menu's Undo and Redo.
#include "app/main_window.h"
#include "document/save.h"
#include "document/undo.h"

void TForm1::SaveClick() {
    salva_attrezzatura("");
}
void TForm1::SaveasClick() {
    salva_come();
}
void TForm1::SaveSelectionClick() {
    salva_selezione();
}
void TForm1::UndoClick() {
    b_undoClick();
}
void TForm1::RedoClick() {
    b_redoClick();
}
