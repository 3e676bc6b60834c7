// The commands that open the logic dialog on its gate, memory, sequencer, counter and timer pages.
#include "app/main_window.h"
#include "elements/element_forms.h"

void TForm1::MemoryClick() {
    apri_pagina_memoria();
}

// Gate pages take "pneumatica" or "elettrica"; counter pages take these and the PLC strings below.
void TForm1::LogicUnits1Click() {
    apri_pagina_logica("pneumatica");
}

void TForm1::logic_eClick() {
    apri_pagina_logica("elettrica");
}

void TForm1::Sequencer1Click() {
    apri_pagina_sequenziatore();
}

void TForm1::CounterClick() {
    apri_pagina_contatore("pneumatica");
}

// Timers have their own openers rather than a mode string.
void TForm1::TimerClick() {
    apri_temporizzatore_pneumatico();
}

void TForm1::counter_eClick() {
    apri_pagina_contatore("elettrica");
}

void TForm1::contatore_plcClick() {
    apri_pagina_contatore("PLC");
}

// Comparisons and operations both open the counter page and are told apart only by the string
// passed.
void TForm1::confronto_plcClick() {
    apri_pagina_contatore("confronto");
}

void TForm1::operazione_plcClick() {
    apri_pagina_contatore("operazione");
}

void TForm1::temporizzatore_plcClick() {
    apri_temporizzatore_plc();
}
