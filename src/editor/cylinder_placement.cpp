/*
 * Holds the state of a new cylinder-type element waiting in the selection frame, and puts it down
 * on the sheet. consegna_cilindro_al_riquadro raises the waiting and carried flags and records the
 * slot. atterraggio_cilindro turns the frame's pixels into grid steps. posa_cilindro_in_attesa
 * acts only after a hand-over: it moves the element to that point, brings its labels along, lowers
 * the flags and redraws.
 */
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
#include "editor/sheet_snap.h"
#include "editor/waiting_elements.h"

u8 nuovo_cilindro_in_attesa = 0;
int indice_nuovo_cilindro = 0;
u8 cilindro_agganciato = 0;
int indice_cilindro_agganciato = 0;

void consegna_cilindro_al_riquadro(int i) {
    togli_in_attesa_dello_stesso_tipo(nuovo_cilindro_in_attesa, i);
    document_services().deselect_all();
    // The slot is not checked here: i must already be a valid index of cilindri.
    cilindro& c = cilindri[static_cast<size_t>(i)];
    indice_nuovo_cilindro = i;
    nuovo_cilindro_in_attesa = 1;
    cilindro_agganciato = 1;
    indice_cilindro_agganciato = i;
    c.set_selezionato(1);
    // The cylinder is parked off the picture only when this call opens the frame; otherwise it
    // keeps its position.
    if (apri_riquadro_nuovo_elemento()) {
        c.set_x(-100);
        c.set_y(-100);
    }
}

std::optional<Atterraggio> atterraggio_cilindro(int l, int t, int w, int h) {
    const int i = indice_nuovo_cilindro;
    // Slot 0 never holds a cylinder, and a zero or negative grid step would divide by zero below.
    if (i < 1 || i >= max_cilindri || passo_griglia <= 0) return std::nullopt;
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    const int g = passo_griglia;
    const std::string& tipo = c.get_tipo();
    // Coils, solenoids, lamps and motor contacts land on their terminal as contacts do, with the
    // terminal two steps down the frame when they lie sideways; cylinders and icons at its corner.
    const bool su_terminale = tipo == "triplo" || tipo == "quadro" || tipo == "lampada" || tipo == "motore";
    // With g = 10, scostamento_x = 5 and l = 37, a cylinder's corner gives 37 / 10 * 10 + 5 = 35,
    // and the return divides by g again: 35 / 10 = 3 grid steps.
    const PuntoDiPosa p = su_terminale ? posa_su_terminale(l, t, w, h, c.get_orientamento() == "sotto",
                                                           c.get_soggetto_snap() == 1, 2)
                                       : PuntoDiPosa{l / g * g + scostamento_x, t / g * g + scostamento_y};
    return Atterraggio{p.x / g, p.y / g};
}

void posa_cilindro_in_attesa(int l, int t, int w, int h) {
    if (nuovo_cilindro_in_attesa != 1) return;
    const std::optional<Atterraggio> a = atterraggio_cilindro(l, t, w, h);
    if (!a) return;
    const int i = indice_nuovo_cilindro;
    const size_t s = static_cast<size_t>(i);
    cilindro& c = cilindri[s];
    const std::string& tipo = c.get_tipo();
    const std::string& o = c.get_orientamento();
    const bool bobina = tipo == "triplo" || tipo == "quadro";
    const bool lampada_motore = tipo == "lampada" || tipo == "motore";
    labella& nome = etichette_nome_cilindro[s];
    // Taken before the move so the labels can follow it: a coil at (10, 20) with its name at (8,
    // 24) gives dx = 2 and dy = -4, and moved to (15, 30) it puts the name at (13, 34).
    const int dx = c.get_x() - nome.get_x(), dy = c.get_y() - nome.get_y();
    const int x0 = c.get_x(), y0 = c.get_y();
    c.set_x(a->x);
    c.set_y(a->y);
    const int x = c.get_x(), y = c.get_y();
    if (bobina) {
        // A PLC output's name stands a step lower than a relay's.
        nome.set_x(x - dx);
        nome.set_y(y - dy + (c.get_nome_sensore_1() == "1" ? 1 : 0));
        // A timed relay's time label keeps the place beside the coil that its dialog and the coil
        // page give it at every zoom.
        labella& tempo = etichette_primo_finecorsa[s];
        if (tempo.get_presente() == 1) {
            tempo.set_x(tempo.get_x() + x - x0);
            tempo.set_y(tempo.get_y() + y - y0);
        }
    } else if (lampada_motore) {
        // Only these two orientations give the name fixed offsets; any other orientation leaves a
        // lamp's or motor's name where it was.
        if (o == "sotto") {
            nome.set_x(x - 5);
            nome.set_y(y + 3);
        } else if (o == "destra") {
            nome.set_x(x + 2);
            nome.set_y(y - 5);
        }
    } else {
        riposiziona_etichette_cilindro(sheet_canvas(), i);
    }
    nuovo_cilindro_in_attesa = 0;
    cilindro_agganciato = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    ridisegna_circuito();
}
