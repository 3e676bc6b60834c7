// The commands that open the new-cylinder dialog.
#include "app/main_window.h"
#include "elements/element_forms.h"

void TForm1::CylinderClick() {
    apri_nuovo_cilindro();
}

void TForm1::b_cil_panClick() {
    apri_nuovo_cilindro();
}
