/*
 * Places new program blocks with their two poles, calls, buttons and lamps on the sheet through
 * the new-element frame. A consegna_* call checks the slot, drops any other waiting element of the
 * same kind, and raises the kind's pending and moving flags with its index. It then selects the
 * element and, if the frame opens, parks it and its labels at -100. When the frame is dropped,
 * posa_oggetti_plc lands every pending kind at the grid position taken from the frame's top-left
 * pixel, clears their flags and closes the frame. The atterraggio_* functions compute that
 * position without moving anything.
 */
#include "editor/plc_placement.h"

#include "drawing/new_element_frame.h"
#include "document/load_services.h"
#include "drawing/drawing_state.h"
#include "editor/picking_records.h"
#include "editor/selection.h"
#include "editor/selection_box.h"
#include "editor/sheet_snap.h"
#include "editor/waiting_elements.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

// Each pair is a pending flag, 1 while a new element of that kind waits in the frame, and the slot
// it concerns: program blocks, calls, buttons, then lamps.
u8 nuovo_programma_da_piazzare = 0;
int indice_nuovo_programma = 0;
u8 nuova_chiamata_da_piazzare = 0;
int indice_nuova_chiamata = 0;
u8 nuovo_pulsante_da_piazzare = 0;
int indice_nuovo_pulsante = 0;
u8 posa_lampada_attiva = 0;
int lampada_da_posare = 0;

namespace {

// The x and y given to a waiting element and its labels while the frame carries it.
constexpr int in_attesa = -100;

// Pointer to slot i of a raw array when 1 <= i < bound, null otherwise.
template <typename R> R* slot_di(R* array_begin, int i, int bound) {
    if (i < 1 || i >= bound) return nullptr;
    return array_begin + i;
}

template <typename R> void in_attesa_fuori_foglio(R& r) {
    r.set_x(in_attesa);
    r.set_y(in_attesa);
}

void chiudi_posa() {
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
}

// Grid position of a drop at frame pixel (l, t), `giu` pixels lower, snapped when both the sheet
// and the element ask.
void posizione_di_posa(int l, int t, u8 snap, int& gx, int& gy, int giu = 0) {
    const int p = passo_griglia;
    // Pixels are cut down to whole steps, then shifted by the scroll offsets. Example: step 10,
    // offsets 0, l = 137, t = 64, giu 0 and no snap give px 130, py 60 and grid (13, 6).
    int px = l / p * p + scostamento_x;
    int py = t / p * p + scostamento_y + giu;
    if (modo_snap == 1 && snap == 1) {
        px = aggancia_alla_griglia(px);
        py = aggancia_alla_griglia(py);
    }
    gx = px / p;
    gy = py / p;
}

// Puts block p at (x, y) and its poles at the lower ends of its two sides.
void disponi_blocco(programma& p, int x, int y) {
    // Example: a block of width 4 at (10, 20) puts its + pole at (10, 25) and its − pole at (38,
    // 25). A pole slot out of range is skipped.
    p.set_x(x);
    p.set_y(y);
    if (sorgente* s = slot_di(sorgenti.data(), p.get_indice_polo_piu(), max_sorgenti)) {
        s->set_x(x);
        s->set_y(y + 5);
    }
    if (sorgente* s = slot_di(sorgenti.data(), p.get_indice_polo_meno(), max_sorgenti)) {
        s->set_x(x + 7 * p.get_larghezza());
        s->set_y(y + 5);
    }
}

void seleziona_blocco(programma& p, u8 selezionato) {
    p.set_selezionato(selezionato);
    for (int polo : {p.get_indice_polo_piu(), p.get_indice_polo_meno()})
        if (sorgente* s = slot_di(sorgenti.data(), polo, max_sorgenti)) s->set_selezionato(selezionato);
}

Atterraggio atterraggio_di(int l, int t, u8 snap, int giu = 0) {
    int x = 0, y = 0;
    posizione_di_posa(l, t, snap, x, y, giu);
    return {x, y};
}

void posa_programma(int l, int t) {
    nuovo_programma_da_piazzare = 0;
    programma_in_movimento = 0;
    // The flags drop before landing, so a block that cannot land still stops waiting.
    if (const std::optional<Atterraggio> a = atterraggio_programma(l, t))
        disponi_blocco(programmi[static_cast<size_t>(indice_nuovo_programma)], a->x, a->y);
}

void posa_chiamata(int l, int t) {
    nuova_chiamata_da_piazzare = 0;
    chiamata_in_movimento = 0;
    if (const std::optional<Atterraggio> a = atterraggio_chiamata(l, t)) {
        chiamata& c = chiamate[static_cast<size_t>(indice_nuova_chiamata)];
        c.set_x(a->x);
        c.set_y(a->y);
    }
}

void posa_pulsante(int l, int t) {
    nuovo_pulsante_da_piazzare = 0;
    pulsante_in_movimento = 0;
    if (const std::optional<Atterraggio> a = atterraggio_pulsante(l, t)) {
        pulsante& b = pulsanti[static_cast<size_t>(indice_nuovo_pulsante)];
        b.set_x(a->x);
        b.set_y(a->y);
        // The labels follow the button to its new place.
        posiziona_etichette_pulsante(indice_nuovo_pulsante);
    }
}

void posa_lampada(int l, int t) {
    posa_lampada_attiva = 0;
    lampada_in_movimento = 0;
    if (const std::optional<Atterraggio> a = atterraggio_lampada(l, t)) {
        lampada& k = lampade[static_cast<size_t>(lampada_da_posare)];
        k.set_x(a->x);
        k.set_y(a->y);
        posiziona_etichette_lampada(lampada_da_posare);
    }
}

void posiziona_etichetta(labella& e, int x, int y) {
    // A label not marked present keeps its place.
    if (e.get_presente() != 1) return;
    e.set_x(x);
    e.set_y(y);
}

} // namespace

void consegna_programma_al_riquadro(int i) {
    programma* p = slot_di(programmi.data(), i, max_programmi);
    if (p == nullptr) return;
    // Called while this kind's flag and index still name the previous waiting element, before they
    // are overwritten.
    togli_in_attesa_dello_stesso_tipo(nuovo_programma_da_piazzare, i);
    nuovo_programma_da_piazzare = 1;
    indice_nuovo_programma = i;
    programma_in_movimento = 1;
    indice_programma_in_movimento = i;
    // The block waits with both its poles, laid out as they will land, so that the frame fits them
    // and nothing else.
    document_services().deselect_all();
    seleziona_blocco(*p, 1);
    disponi_blocco(*p, p->get_x(), p->get_y());
    // The block is parked only if the frame opened; otherwise it stays where it is, selected and
    // flagged.
    if (apri_riquadro_nuovo_elemento()) disponi_blocco(*p, in_attesa, in_attesa);
}

void consegna_chiamata_al_riquadro(int i) {
    chiamata* c = slot_di(chiamate.data(), i, max_chiamate);
    if (c == nullptr) return;
    togli_in_attesa_dello_stesso_tipo(nuova_chiamata_da_piazzare, i);
    nuova_chiamata_da_piazzare = 1;
    indice_nuova_chiamata = i;
    chiamata_in_movimento = 1;
    indice_chiamata_in_movimento = i;
    c->set_selezionato(1);
    if (apri_riquadro_nuovo_elemento()) in_attesa_fuori_foglio(*c);
}

void consegna_pulsante_al_riquadro(int i) {
    pulsante* b = slot_di(pulsanti.data(), i, max_pulsanti);
    if (b == nullptr) return;
    togli_in_attesa_dello_stesso_tipo(nuovo_pulsante_da_piazzare, i);
    nuovo_pulsante_da_piazzare = 1;
    indice_nuovo_pulsante = i;
    pulsante_in_movimento = 1;
    indice_pulsante_in_movimento = i;
    b->set_selezionato(1);
    if (!apri_riquadro_nuovo_elemento()) return;
    in_attesa_fuori_foglio(*b);
    // The name and address labels are parked together with the button.
    in_attesa_fuori_foglio(etichette_nome_pulsanti[static_cast<size_t>(i)]);
    in_attesa_fuori_foglio(etichette_indirizzo_pulsanti[static_cast<size_t>(i)]);
}

void consegna_lampada_al_riquadro(int i) {
    lampada* k = slot_di(lampade.data(), i, max_lampade);
    if (k == nullptr) return;
    togli_in_attesa_dello_stesso_tipo(posa_lampada_attiva, i);
    posa_lampada_attiva = 1;
    lampada_da_posare = i;
    lampada_in_movimento = 1;
    indice_lampada_in_movimento = i;
    k->set_selezionato(1);
    if (!apri_riquadro_nuovo_elemento()) return;
    in_attesa_fuori_foglio(*k);
    in_attesa_fuori_foglio(etichette_nome_lampade[static_cast<size_t>(i)]);
    in_attesa_fuori_foglio(etichette_indirizzo_lampade[static_cast<size_t>(i)]);
}

void posiziona_etichette_pulsante(int i) {
    const pulsante* b = slot_di(pulsanti.data(), i, max_pulsanti);
    if (b == nullptr) return;
    labella& nome = etichette_nome_pulsanti[static_cast<size_t>(i)];
    labella& indirizzo = etichette_indirizzo_pulsanti[static_cast<size_t>(i)];
    const std::string& modo = b->get_modo();
    // Only the "mono" and "bista" modes move the labels across, 5 or 8 steps right of the button;
    // any other mode keeps each label's x. The name goes one step above the button and the address
    // one step below.
    const bool noto = modo == "mono" || modo == "bista";
    const int dx = modo == "mono" ? 5 : 8;
    posiziona_etichetta(nome, noto ? b->get_x() + dx : nome.get_x(), b->get_y() - 1);
    posiziona_etichetta(indirizzo, noto ? b->get_x() + dx : indirizzo.get_x(), b->get_y() + 1);
}

void posiziona_etichette_lampada(int i) {
    const lampada* k = slot_di(lampade.data(), i, max_lampade);
    if (k == nullptr) return;
    // Lamp labels stand 4 steps right of the lamp, the name one step above and the address one
    // below.
    posiziona_etichetta(etichette_nome_lampade[static_cast<size_t>(i)], k->get_x() + 4, k->get_y() - 1);
    posiziona_etichetta(etichette_indirizzo_lampade[static_cast<size_t>(i)], k->get_x() + 4, k->get_y() + 1);
}

std::optional<Atterraggio> atterraggio_programma(int l, int t) {
    const programma* p = slot_di(programmi.data(), indice_nuovo_programma, max_programmi);
    if (p == nullptr || p->get_presente() != 1 || passo_griglia <= 0) return std::nullopt;
    // The waiting block hangs by its body, its poles on the block's lower corners; the block lands
    // in it, its top at the body's top.
    // The block's own corner is what snaps; with snap on the block stands two steps lower, which
    // puts its poles, five steps below it, on the snap lattice.
    int dx = 0, dy = 0;
    // dx and dy are the block's offset from the selection body's top-left, in grid steps, and stay
    // 0 with no body. Example: block at (12, 8), body corner (10, 8), step 10: l moves 20 pixels
    // right.
    if (const std::optional<Estensione> m = corpo_della_selezione()) {
        dx = p->get_x() - m->x_min;
        dy = p->get_y() - m->y_min;
    }
    const int g = passo_griglia;
    Atterraggio a = atterraggio_di(l + dx * g, t + dy * g, p->get_snap());
    if (modo_snap == 1) a.y += 2;
    return a;
}

std::optional<Atterraggio> atterraggio_chiamata(int l, int t) {
    const chiamata* c = slot_di(chiamate.data(), indice_nuova_chiamata, max_chiamate);
    if (c == nullptr || c->get_presente() != 1 || passo_griglia <= 0) return std::nullopt;
    // A call is drawn from 2 steps above its y: it lands 2 steps below the frame's top.
    return atterraggio_di(l, t, c->get_snap(), 2 * passo_griglia);
}

std::optional<Atterraggio> atterraggio_pulsante(int l, int t) {
    const pulsante* b = slot_di(pulsanti.data(), indice_nuovo_pulsante, max_pulsanti);
    if (b == nullptr || b->get_presente() != 1 || passo_griglia <= 0) return std::nullopt;
    return atterraggio_di(l, t, b->get_snap());
}

std::optional<Atterraggio> atterraggio_lampada(int l, int t) {
    const lampada* k = slot_di(lampade.data(), lampada_da_posare, max_lampade);
    if (k == nullptr || k->get_presente() != 1 || passo_griglia <= 0) return std::nullopt;
    return atterraggio_di(l, t, k->get_snap());
}

bool posa_oggetti_plc(int l, int t) {
    // A zero or negative step lands nothing and keeps every flag, since each landing divides by
    // the step.
    if (passo_griglia <= 0) return false;
    bool posato = false;
    // Each pending kind lands from the same frame corner, so one drop can place several elements.
    if (nuovo_programma_da_piazzare == 1) {
        posa_programma(l, t);
        posato = true;
    }
    if (nuova_chiamata_da_piazzare == 1) {
        posa_chiamata(l, t);
        posato = true;
    }
    if (nuovo_pulsante_da_piazzare == 1) {
        posa_pulsante(l, t);
        posato = true;
    }
    if (posa_lampada_attiva == 1) {
        posa_lampada(l, t);
        posato = true;
    }
    // The frame is closed only if something landed.
    if (posato) chiudi_posa();
    return posato;
}
