// The File menu's save commands and the Edit menu's Undo and Redo.
#include "app/main_window.h"
#include "document/save.h"
#include "document/undo.h"

void TForm1::SaveClick() { salva_attrezzatura(""); }
void TForm1::b_saveClick() { salva_attrezzatura(""); }
void TForm1::SaveasClick() { salva_come(); }
void TForm1::b_save_2Click() { salva_come(); }
void TForm1::SaveSelectionClick() { salva_selezione(); }
void TForm1::b_save_3Click() { salva_selezione(); }
void TForm1::UndoClick() { ripristina_undo(); }
void TForm1::b_undoClick() { ripristina_undo(); }
void TForm1::RedoClick() { ripristina_redo(); }
void TForm1::b_redoClick() { ripristina_redo(); }
