// The commands that open the logic dialog on its gate, memory and sequencer pages.
#include "app/main_window.h"
#include "elements/element_forms.h"

void TForm1::MemoryClick() {
    apri_pagina_memoria();
}

void TForm1::LogicUnits1Click() {
    apri_pagina_logica("pneumatica");
}

void TForm1::logic_eClick() {
    apri_pagina_logica("elettrica");
}

void TForm1::Sequencer1Click() {
    apri_pagina_sequenziatore();
}
