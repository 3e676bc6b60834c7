/*
 * Empties device records and the 3D parts that stand for them, so the free-slot searches can give
 * the slots out again and the handover links stop seeing them. Each cancella_ function first
 * clears the part whose index its record holds, then its own names and numbers. The part is found
 * through the record, so it must be cleared before the record's index is zeroed.
 */
#include "cell/device_removal.h"

#include <cstddef>

#include "model/store.h"

namespace {

// Parts of the three kinds with a body; each empties what the one before it empties and more.
enum class Corpo { scaricatore, alimentatore, trasportatore };

void svuota_corpo(int p, Corpo tipo) {
    // A device without a body (index 0), or with an index past the array, leaves cilindri_3d
    // untouched.
    if (p < 1 || p >= max_cilindri_3d) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(p)];
    c.set_posizione(0.0, 0.0, 0.0);
    c.set_punto_riferimento(punto());
    // Only the corners P9 to P16 are zeroed; P1 to P8 keep their values.
    for (int k = 9; k <= 16; ++k)
        c.set_vertici(punto(), k);
    // An empty asse is what makes the body count as free where bodies in use are looked for.
    c.set_asse("");
    c.set_tipo("");
    c.set_piano_1("");
    c.set_piano_2("");
    c.set_coordinata_1(0.0);
    c.set_coordinata_2(0.0);
    c.set_pezzo("");
    c.set_azionamento("");
    c.set_misura_1(0.0);
    // An unloading station's body stops here. A feeder's also loses its command, drive face and
    // owner slot, and a conveyor's also loses its face pair and reference, fields the conveyor
    // builder writes.
    if (tipo == Corpo::scaricatore) return;
    c.set_comando("");
    c.set_faccia_base("");
    c.set_valore_1(0);
    if (tipo == Corpo::alimentatore) return;
    c.set_coppia_facce("");
    c.set_riferimento("");
}

void svuota_tavola(int p) {
    // A zero or out-of-range table index leaves piastre untouched.
    if (p < 1 || p >= max_piastre) return;
    piastra& t = piastre[static_cast<std::size_t>(p)];
    // Each entry is a pointer to a setter that takes a string, called on t through .*. Emptying
    // numero_moduli is what marks the table as no longer in use.
    for (auto set : {&piastra::set_numero_moduli, &piastra::set_nome, &piastra::set_lato, &piastra::set_senso,
                     &piastra::set_rotazione, &piastra::set_stato, &piastra::set_asse,
                     &piastra::set_descrizione_1, &piastra::set_descrizione_2, &piastra::set_descrizione_3})
        (t.*set)("");
    for (auto set : {&piastra::set_x, &piastra::set_y, &piastra::set_z, &piastra::set_quota,
                     &piastra::set_quota_z, &piastra::set_dimensione_1, &piastra::set_dimensione_2})
        (t.*set)(0.0);
    t.set_valore_1(0);
    t.set_valore_2(0);
    t.set_valore_3(0);
    t.set_punto_4(punto());
    t.set_punto_5(punto());
    t.set_punto_riferimento(punto());
    // The table's octagon; the outline points past it keep theirs.
    for (int k = 0; k < 8; ++k) {
        t.set_contorno_3(punto(), k);
        t.set_contorno_4(punto(), k);
    }
}

} // namespace

void cancella_trasportatore_lineare(int i) {
    if (i < 1 || i >= max_trasportatori_lineari) return;
    traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
    // The body index is read here, before the loop below zeroes it.
    svuota_corpo(t.get_indice_corpo(), Corpo::trasportatore);
    for (auto set : {&traspo::set_nome, &traspo::set_orientamento, &traspo::set_verso, &traspo::set_colore,
                     &traspo::set_nome_sensore, &traspo::set_tipo_sensore, &traspo::set_indirizzo_sensore,
                     &traspo::set_attuatore_pos, &traspo::set_attuatore_neg})
        (t.*set)("");
    for (auto set : {&traspo::set_indice_corpo, &traspo::set_x, &traspo::set_y, &traspo::set_moduli,
                     &traspo::set_posizione_sensore})
        (t.*set)(0);
}

void cancella_trasportatore_rotativo(int i) {
    if (i < 1 || i >= max_trasportatori_rotativi) return;
    traspo& t = trasportatori_rotativi[static_cast<std::size_t>(i)];
    svuota_tavola(t.get_indice_piastra());
    for (auto set : {&traspo::set_nome, &traspo::set_tipo, &traspo::set_orientamento, &traspo::set_verso,
                     &traspo::set_colore, &traspo::set_attuatore_pos, &traspo::set_attuatore_neg})
        (t.*set)("");
    // An empty name is what trasportatore_rotativo_libero takes as a free slot.
    t.set_indice_piastra(0);
    t.set_moduli(0);
}

void cancella_alimentatore(int i) {
    if (i < 1 || i >= max_alimentatori) return;
    alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
    // With the name emptied and the body index zeroed below, the slot passes alimentatore_libero's
    // test.
    svuota_corpo(a.get_indice_corpo(), Corpo::alimentatore);
    for (auto set : {&alimentatore::set_nome, &alimentatore::set_colore, &alimentatore::set_colore_pezzo,
                     &alimentatore::set_orientamento, &alimentatore::set_orientamento_pezzo,
                     &alimentatore::set_energia_sensore, &alimentatore::set_nome_sensore,
                     &alimentatore::set_indirizzo_sensore, &alimentatore::set_nome_attuatore,
                     &alimentatore::set_nome_attuatore_2})
        (a.*set)("");
    for (auto set : {&alimentatore::set_indice_corpo, &alimentatore::set_x, &alimentatore::set_y,
                     &alimentatore::set_indice_sensore})
        (a.*set)(0);
}

void cancella_scaricatore(int i) {
    if (i < 1 || i >= max_scaricatori) return;
    scaricatore& s = scaricatori[static_cast<std::size_t>(i)];
    svuota_corpo(s.get_indice_corpo(), Corpo::scaricatore);
    for (auto set : {&scaricatore::set_nome, &scaricatore::set_colore, &scaricatore::set_energia_sensore,
                     &scaricatore::set_nome_sensore, &scaricatore::set_indirizzo_sensore})
        (s.*set)("");
    for (auto set : {&scaricatore::set_indice_corpo, &scaricatore::set_x, &scaricatore::set_y,
                     &scaricatore::set_indice_sensore})
        (s.*set)(0);
}
