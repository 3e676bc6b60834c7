/*
 * Hit tests for the texts on the sheet: element names, addresses, switch and solenoid labels, and
 * free texts. Each function clears its kind's moving flag and index, then checks the slot against
 * the size of an array it reads. It then picks the text drawn for that label and the font it is
 * drawn in. Last, it asks su_testo whether the press lies in that text's measured box at the
 * label's grid position.
 */
#include "editor/label_hits.h"

#include <string>

#include "sheet/globals.h"
#include "drawing/pick_measures.h"
#include "drawing/sheet_geometry.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "platform/canvas.h"

namespace {

// Valid slots run from 1 to the array's size less one; slot 0 is never tested.
template <typename A> bool slot_valido(const A& array, int i) {
    return i >= 1 && i < static_cast<int>(array.size());
}

// The box runs from the label's grid corner across the measured width and down the measured
// height, edges included. With s = 10, a label at (3, 5) and a text measuring 42 by 14, it spans x
// 30..72 and y 50..64.
u8 su_testo(const labella& l, const CanvasFont& font, const std::string& testo, int px, int qy) {
    const int s = passo_griglia;
    const int lx = l.get_x() * s, ly = l.get_y() * s;
    const TextExtent m = measure_text(font, testo);
    return px >= lx && px <= lx + m.width && qy >= ly && qy <= ly + m.height ? 1 : 0;
}

CanvasFont di(LabelFamily f) {
    return label_font(f);
}

constexpr LabelFamily cv = LabelFamily::cylinders_valves;
constexpr LabelFamily altre = LabelFamily::others;

// Names the program makes up are written as nothing, so they take no room.
std::string visibile(const std::string& nome) {
    return is_internal_name(nome) ? std::string() : nome;
}

} // namespace

u8 clic_su_etichetta_logico(int i, int px, int qy) {
    etichetta_contatore_in_movimento = 0;
    indice_etichetta_contatore_in_movimento = 0;
    if (!slot_valido(logici, i)) return 0;
    // The logic record's name, in the "others" font.
    return su_testo(etichette_logici[i], di(altre), logici[i].get_nome(), px, qy);
}

u8 clic_su_etichetta_nome_cilindro(int i, int px, int qy) {
    etichetta_nome_cilindro_in_movimento = 0;
    indice_etichetta_nome_cilindro_in_movimento = 0;
    if (!slot_valido(cilindri, i)) return 0;
    const cilindro& c = cilindri[i];
    // A PLC output coil shows its label text in place of its name.
    const std::string testo = c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1"
                                  ? visibile(c.get_nome_sensore_3())
                                  : c.get_nome();
    return su_testo(etichette_nome_cilindro[i], di(cv), testo, px, qy);
}

u8 clic_su_testo(int i, int px, int qy) {
    testo_in_movimento = 0;
    indice_testo_in_movimento = 0;
    if (!slot_valido(testi, i)) return 0;
    const labella& t = testi[i];
    // Free texts are written in their own font, size and style.
    CanvasFont f = di(altre);
    // An empty font name keeps the "others" font's name; the size always comes from the record.
    if (!t.get_carattere().empty()) f.name = t.get_carattere();
    f.size = t.get_dimensione();
    // The style holds one value, so bold and underline are never both set.
    f.bold = t.get_stile() == "Bold";
    f.underline = t.get_stile() == "Underline";
    return su_testo(t, f, t.get_testo(), px, qy);
}

u8 clic_su_etichetta_nome_pulsante(int i, int px, int qy) {
    etichetta_nome_pulsante_in_movimento = 0;
    indice_etichetta_nome_pulsante_in_movimento = 0;
    if (!slot_valido(pulsanti, i)) return 0;
    return su_testo(etichette_nome_pulsanti[i], di(altre), pulsanti[i].get_nome(), px, qy);
}

u8 clic_su_etichetta_indirizzo_pulsante(int i, int px, int qy) {
    etichetta_indirizzo_pulsante_in_movimento = 0;
    indice_etichetta_indirizzo_pulsante_in_movimento = 0;
    if (!slot_valido(pulsanti, i)) return 0;
    return su_testo(etichette_indirizzo_pulsanti[i], di(altre), pulsanti[i].get_indirizzo(), px, qy);
}

u8 clic_su_etichetta_nome_lampada(int i, int px, int qy) {
    etichetta_nome_lampada_in_movimento = 0;
    indice_etichetta_nome_lampada_in_movimento = 0;
    if (!slot_valido(lampade, i)) return 0;
    return su_testo(etichette_nome_lampade[i], di(altre), lampade[i].get_nome(), px, qy);
}

u8 clic_su_etichetta_indirizzo_lampada(int i, int px, int qy) {
    etichetta_indirizzo_lampada_in_movimento = 0;
    indice_etichetta_indirizzo_lampada_in_movimento = 0;
    if (!slot_valido(lampade, i)) return 0;
    return su_testo(etichette_indirizzo_lampade[i], di(altre), lampade[i].get_indirizzo(), px, qy);
}

u8 clic_su_etichetta_nome_valvola(int i, int px, int qy) {
    etichetta_nome_valvola_in_movimento = 0;
    indice_etichetta_nome_valvola_in_movimento = 0;
    if (!slot_valido(valvole, i)) return 0;
    const valvola& v = valvole[i];
    // A contact marked with one position shows the text of its second actuator label.
    const std::string testo =
        v.get_numero_posizioni() == 1 ? visibile(etichette_secondo_solenoide[i].get_testo()) : v.get_nome();
    return su_testo(etichette_nome_valvola[i], di(cv), testo, px, qy);
}

u8 clic_su_etichetta_primo_finecorsa(int i, int px, int qy) {
    etichetta_primo_finecorsa_in_movimento = 0;
    indice_etichetta_primo_finecorsa_in_movimento = 0;
    if (!slot_valido(cilindri, i)) return 0;
    const cilindro& c = cilindri[i];
    const std::string& k = c.get_primo_finecorsa();
    // A timer coil's label shows the time still to run.
    const bool timer =
        c.get_tipo() == "triplo" && (k == "timer_off" || k == "timer_on" || k == "timer_impulso");
    // A timer shows the count still to run: time 50 with 20 counted gives "30". Any other coil
    // shows its first switch's own text.
    const std::string testo = timer ? std::to_string(c.get_tempo_timer() - c.get_conteggio_timer()) : k;
    return su_testo(etichette_primo_finecorsa[i], di(cv), testo, px, qy);
}

u8 clic_su_etichetta_secondo_finecorsa(int i, int px, int qy) {
    etichetta_secondo_finecorsa_in_movimento = 0;
    indice_etichetta_secondo_finecorsa_in_movimento = 0;
    if (!slot_valido(cilindri, i)) return 0;
    // The second switch's text in the cylinders-and-valves font.
    return su_testo(etichette_secondo_finecorsa[i], di(cv), cilindri[i].get_secondo_finecorsa(), px, qy);
}

u8 clic_su_etichetta_primo_solenoide(int i, int px, int qy) {
    etichetta_primo_solenoide_in_movimento = 0;
    indice_etichetta_primo_solenoide_in_movimento = 0;
    if (!slot_valido(etichette_primo_solenoide, i)) return 0;
    const labella& l = etichette_primo_solenoide[i];
    return su_testo(l, di(cv), l.get_testo(), px, qy);
}

u8 clic_su_etichetta_secondo_solenoide(int i, int px, int qy) {
    etichetta_secondo_solenoide_in_movimento = 0;
    indice_etichetta_secondo_solenoide_in_movimento = 0;
    if (!slot_valido(etichette_secondo_solenoide, i)) return 0;
    const labella& l = etichette_secondo_solenoide[i];
    // Labels that etichetta_solo_testo marks are never hit here.
    if (etichetta_solo_testo(l)) return 0;
    return su_testo(l, di(cv), l.get_testo(), px, qy);
}
