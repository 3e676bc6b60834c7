#include "editor/selection.h"

#include <algorithm>

#include "document/load_services.h"
#include "drawing/redraw.h"
#include "model/store.h"

int riquadro_x_min = 0;
int riquadro_y_min = 0;
int riquadro_x_max = 0;
int riquadro_y_max = 0;

namespace {

template <typename A> void seleziona_presenti(A& array) {
    for (size_t s = 1; s < array.size(); ++s)
        if (array[s].get_presente() == 1) array[s].set_selezionato(1);
}

template <typename A> void seleziona_nominati(A& array) {
    for (size_t s = 1; s < array.size(); ++s)
        if (!array[s].get_nome().empty()) array[s].set_selezionato(1);
}

struct Riquadro {
    bool vuoto = true;
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    void aggiungi(int x, int y) {
        if (vuoto) {
            x_min = x_max = x;
            y_min = y_max = y;
            vuoto = false;
            return;
        }
        x_min = std::min(x_min, x);
        y_min = std::min(y_min, y);
        x_max = std::max(x_max, x);
        y_max = std::max(y_max, y);
    }
};

template <typename A, typename InUse>
void aggiungi_selezionati(Riquadro& r, const A& array, int limite, InUse in_uso) {
    for (int s = 1; s < limite && s < static_cast<int>(array.size()); ++s) {
        const auto& e = array[static_cast<size_t>(s)];
        if (in_uso(e) && e.get_selezionato() == 1) r.aggiungi(e.get_x(), e.get_y());
    }
}

} // namespace

void seleziona_tutto() {
    seleziona_nominati(cilindri);
    seleziona_nominati(valvole);
    for (int s = 1; s < max_linee; ++s)
        if (linee[s].get_presente() == 1) linee[s].set_selezionato(1);
    seleziona_presenti(sorgenti);
    seleziona_presenti(giunzioni);
    seleziona_presenti(testi);
    seleziona_presenti(logici);
    seleziona_presenti(simboli);
    seleziona_presenti(programmi);
    seleziona_presenti(chiamate);
    seleziona_presenti(pulsanti);
    seleziona_presenti(lampade);
    ridisegna_circuito();
}

void togli_selezione() {
    document_services().deselect_all();
    ridisegna_circuito();
}

void calcola_riquadro_selezione() {
    Riquadro r;
    auto nominato = [](const auto& e) { return !e.get_nome().empty(); };
    auto presente = [](const auto& e) { return e.get_presente() == 1; };
    aggiungi_selezionati(r, cilindri, max_cilindri, nominato);
    aggiungi_selezionati(r, valvole, max_valvole, nominato);
    aggiungi_selezionati(r, sorgenti, max_sorgenti, presente);
    aggiungi_selezionati(r, giunzioni, max_giunzioni, presente);
    aggiungi_selezionati(r, testi, max_testi, presente);
    aggiungi_selezionati(r, logici, max_logici, presente);
    aggiungi_selezionati(r, simboli, max_simboli, presente);
    aggiungi_selezionati(r, programmi, max_programmi, presente);
    aggiungi_selezionati(r, chiamate, max_chiamate, presente);
    aggiungi_selezionati(r, pulsanti, max_pulsanti, presente);
    aggiungi_selezionati(r, lampade, max_lampade, presente);
    for (int s = 1; s < max_linee; ++s) {
        if (linee[s].get_presente() != 1 || linee[s].get_selezionato() != 1) continue;
        const tracciato& t = tracciati[s];
        for (int i = 1; i <= t.get_numero_vertici() && i <= max_vertici; ++i)
            r.aggiungi(t.get_x(i), t.get_y(i));
    }
    riquadro_x_min = r.x_min;
    riquadro_y_min = r.y_min;
    riquadro_x_max = r.x_max;
    riquadro_y_max = r.y_max;
}

void trasla_selezione(int dx, int dy, int a, int b) {
    document_services().move_selection(dx, dy, a, b);
}
