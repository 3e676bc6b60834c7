#include "editor/cylinder_placement.h"

#include "drawing/new_element_frame.h"
#include "document/load_services.h"
#include "drawing/actuator_label_placement.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "model/store.h"
#include "editor/waiting_elements.h"

u8 nuovo_cilindro_in_attesa = 0;
int indice_nuovo_cilindro = 0;
u8 cilindro_agganciato = 0;
int indice_cilindro_agganciato = 0;

void consegna_cilindro_al_riquadro(int i) {
    togli_in_attesa_dello_stesso_tipo(nuovo_cilindro_in_attesa, i);
    document_services().deselect_all();
    cilindro& c = cilindri[static_cast<size_t>(i)];
    indice_nuovo_cilindro = i;
    nuovo_cilindro_in_attesa = 1;
    cilindro_agganciato = 1;
    indice_cilindro_agganciato = i;
    c.set_selezionato(1);
    if (apri_riquadro_nuovo_elemento()) {
        c.set_x(-100);
        c.set_y(-100);
    }
}

void posa_cilindro_in_attesa(int riquadro_x, int riquadro_y) {
    if (nuovo_cilindro_in_attesa != 1) return;
    const int i = indice_nuovo_cilindro;
    if (i < 1 || i >= max_cilindri) return;
    cilindro& c = cilindri[static_cast<size_t>(i)];
    const int p = passo_griglia;
    const int x0 = c.get_x(), y0 = c.get_y();
    c.set_x((riquadro_x / p * p + scostamento_x) / p);
    c.set_y((riquadro_y / p * p + scostamento_y) / p);
    riposiziona_etichette_cilindro(sheet_canvas(), i);
    // Coils, solenoids and lamps have no label rule of their own: their labels keep the offsets
    // their dialog gave them.
    if (c.get_tipo() == "triplo" || c.get_tipo() == "quadro" || c.get_tipo() == "lampada")
        for (auto* etichette : {&etichette_nome_cilindro, &etichette_primo_finecorsa, &etichette_secondo_finecorsa}) {
            labella& e = (*etichette)[static_cast<size_t>(i)];
            e.set_x(e.get_x() + c.get_x() - x0);
            e.set_y(e.get_y() + c.get_y() - y0);
        }
    // A motor contact's name sits at a fixed place beside it.
    labella& nome = etichette_nome_cilindro[static_cast<size_t>(i)];
    if (c.get_tipo() == "motore" && nome.get_presente() == 1) {
        const bool sotto = c.get_orientamento() == "sotto";
        nome.set_x(c.get_x() + (sotto ? -5 : 2));
        nome.set_y(c.get_y() + (sotto ? 3 : -5));
    }
    nuovo_cilindro_in_attesa = 0;
    cilindro_agganciato = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    ridisegna_circuito();
}
