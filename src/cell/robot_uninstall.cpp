/*
 * A robot is uninstalled by putting its record and every part it names back to free values. Its
 * settings are emptied, each box part is reset through azzera_cilindro_3d and each plate through
 * azzera_piastra, and its part fields are then set to 0. Each uninstaller reads a part field
 * before zeroing it, and takes the note of the leaving robot before its name is cleared. Slot 0 of
 * each array lies outside every range check, so a part field of 0 frees nothing.
 */
#include "cell/robot_uninstall.h"

#include <string>

#include "model/store.h"

namespace {

// Slot 0 fails this check, so a part field left at 0 or out of range makes each freeing step below
// a no-op.
bool box_slot(int i) {
    return i >= 1 && i < max_cilindri_3d;
}
bool plate_slot(int i) {
    return i >= 1 && i < max_piastre;
}

// The settings both kinds clear; each kind adds its own.
void clear_common_settings(robot& r) {
    r.set_nome("");
    r.set_tipo("");
    r.set_allineamento_braccio("");
    r.set_posizione_pinze("");
    r.set_colore("");
    r.set_tipo_base("");
    r.set_tipo_braccio("");
    r.set_tipo_polso("");
    r.set_rotazione_polso("");
    r.set_attuatore_base_pos("");
    r.set_attuatore_base_neg("");
    r.set_attuatore_montante_pos("");
    r.set_attuatore_montante_neg("");
    r.set_attuatore_braccio_pos("");
    r.set_attuatore_braccio_neg("");
    r.set_attuatore_polso_pos("");
    r.set_attuatore_polso_neg("");
    r.set_attuatore_pinze_pos("");
    r.set_attuatore_pinze_neg("");
    r.set_corsa_base(0);
    r.set_lunghezza_braccio(0);
    r.set_corsa_braccio(0);
}

// A freed box that carried parts forgets the slots it carried.
void free_box(int i, int numeri_azzerati) {
    if (!box_slot(i)) return;
    // The reset leaves the carried-slot table alone, so its first `numeri_azzerati` entries are
    // cleared here. The cartesian uninstaller passes 1 for a chain box carrying the next part, 2
    // for the wedge with its two jaws and 0 for a jaw.
    azzera_cilindro_3d(i);
    for (int k = 0; k < numeri_azzerati; ++k)
        cilindri_3d[static_cast<std::size_t>(i)].set_tabella_numeri(0, k);
}

// A cylindrical robot's freed boxes end "assente", as its builders leave a free part.
void free_cylindrical_box(int i, int numeri_azzerati) {
    free_box(i, numeri_azzerati);
    // The reset empties azionamento, so "assente" must be written after it.
    if (box_slot(i)) cilindri_3d[static_cast<std::size_t>(i)].set_azionamento("assente");
}

void keep_note(robot& r, bool dialogo_modifica_visibile, const char* tipo) {
    // Without the edit dialog on screen, whatever note the slot already held stays as it was.
    if (!dialogo_modifica_visibile) return;
    // This reads the name before clear_common_settings empties it, which is why each uninstaller
    // calls this first.
    r.set_nome_disinstallato(r.get_nome());
    r.set_tipo_disinstallato(tipo);
}

} // namespace

void azzera_cilindro_3d(int i) {
    if (!box_slot(i)) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(i)];
    c.set_numero(0);
    c.set_valore_1(0);
    for (auto set :
         {&cilindro3D::set_tipo, &cilindro3D::set_faccia_base, &cilindro3D::set_azionamento,
          &cilindro3D::set_comando, &cilindro3D::set_stato_stelo, &cilindro3D::set_asse,
          &cilindro3D::set_occupazione, &cilindro3D::set_coppia_facce, &cilindro3D::set_pezzo,
          &cilindro3D::set_faccia, &cilindro3D::set_pinza, &cilindro3D::set_coppia_facce_2,
          &cilindro3D::set_piano_1, &cilindro3D::set_piano_2, &cilindro3D::set_piano_3,
          &cilindro3D::set_piano_4, &cilindro3D::set_testo_interfaccia, &cilindro3D::set_descrizione_2})
        (c.*set)(std::string());
    c.set_posizione(0.0, 0.0, 0.0);
    for (auto set : {&cilindro3D::set_misura_1, &cilindro3D::set_misura_2, &cilindro3D::set_misura_3,
                     &cilindro3D::set_coordinata_1, &cilindro3D::set_coordinata_2,
                     &cilindro3D::set_coordinata_3, &cilindro3D::set_coordinata_4})
        (c.*set)(0.0);
    const punto origine;
    c.set_vertici(origine, origine, origine, origine, origine, origine, origine, origine);
    c.set_punto_riferimento(origine);
    // Only entry 0 of each text and value table is cleared, plus entry 1 of the first text table.
    // Other entries keep their values, which is why the cylindrical uninstaller clears the wrist's
    // entry 8 itself.
    c.set_tabella_testi_1("", 0);
    c.set_tabella_testi_1("", 1);
    c.set_tabella_testi_2("", 0);
    c.set_tabella_testi_3("", 0);
    c.set_tabella_testi_4("", 0);
    c.set_tabella_testi_5("", 0);
    c.set_tabella_valori_1(0.0, 0);
    c.set_tabella_valori_2(0.0, 0);
    // The part's string list at the same index is emptied too.
    elenco_stringhe_300_a[static_cast<std::size_t>(i)].clear();
}

void clear_plate_numbers(piastra& p) {
    p.set_valore_1(0);
    p.set_colore(0xFFFFFF);
    for (auto set :
         {&piastra::set_x, &piastra::set_y, &piastra::set_z, &piastra::set_quota, &piastra::set_dimensione_1,
          &piastra::set_dimensione_2, &piastra::set_dimensione_3, &piastra::set_dimensione_4})
        (p.*set)(0.0);
    p.set_punto_4(punto());
    p.set_punto_5(punto());
}

void azzera_piastra(int i) {
    if (!plate_slot(i)) return;
    piastra& p = piastre[static_cast<std::size_t>(i)];
    // An empty numero_moduli is what prendi_piastra looks for in a free plate, so clearing it here
    // releases the slot.
    for (auto set : {&piastra::set_numero_moduli, &piastra::set_nome, &piastra::set_senso, &piastra::set_lato,
                     &piastra::set_rotazione, &piastra::set_stato, &piastra::set_asse,
                     &piastra::set_collegamento, &piastra::set_descrizione_1, &piastra::set_descrizione_2,
                     &piastra::set_descrizione_3, &piastra::set_descrizione_4, &piastra::set_descrizione_5,
                     &piastra::set_sensore_1, &piastra::set_sensore_2})
        (p.*set)(std::string());
    p.set_posto("", 0);
    clear_plate_numbers(p);
    const punto origine;
    // Point 0 of the upper outline is left: a builder writes the whole outline again.
    for (int k = 1; k < piastra::punti_contorno_piastra; ++k)
        p.set_contorno_3(origine, k);
    for (int k = 0; k < piastra::punti_contorno_piastra; ++k)
        p.set_contorno_4(origine, k);
    valori_piastre[static_cast<std::size_t>(i)] = 0.0f;
}

void disinstalla_robot_cartesiano(int slot, bool dialogo_modifica_visibile) {
    if (slot < 1 || slot >= max_robot) return;
    robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    keep_note(r, dialogo_modifica_visibile, "carte");
    clear_common_settings(r);
    // Besides the common settings, a cartesian robot clears its base alignment and its upright
    // position.
    r.set_allineamento_base("");
    r.set_posizione_montante("");
    // The two base boxes, upright, arm and wrist each clear one carried-slot entry.
    for (int parte : {r.get_parte_base_f(), r.get_parte_base_p(), r.get_parte_montante(),
                      r.get_parte_braccio(), r.get_parte_polso_p()})
        free_box(parte, 1);
    azzera_piastra(r.get_parte_polso_r());
    free_box(r.get_parte_zeppa(), 2);
    free_box(r.get_parte_pinza_1(), 0);
    free_box(r.get_parte_pinza_2(), 0);
    // The fields go to 0 only after every part they named has been freed.
    for (auto set : {&robot::set_parte_base_f, &robot::set_parte_base_p, &robot::set_parte_montante,
                     &robot::set_parte_braccio, &robot::set_parte_polso_p, &robot::set_parte_polso_r,
                     &robot::set_parte_zeppa, &robot::set_parte_pinza_1, &robot::set_parte_pinza_2})
        (r.*set)(0);
}

void disinstalla_robot_cilindrico(int slot, bool dialogo_modifica_visibile) {
    if (slot < 1 || slot >= max_robot) return;
    robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    keep_note(r, dialogo_modifica_visibile, "cili");
    clear_common_settings(r);
    r.set_rotazione_base("");
    // A cylindrical robot's base is a plate, so azzera_piastra frees it rather than free_box.
    azzera_piastra(r.get_parte_base());
    free_cylindrical_box(r.get_parte_montante(), 1);
    free_cylindrical_box(r.get_parte_braccio(), 1);
    // The wrist lists its rotating plate in entry 8 of the plates it carries, which the reset
    // leaves: that link goes too, and no other entry.
    const int polso = r.get_parte_polso_p();
    const int polso_r = r.get_parte_polso_r();
    free_cylindrical_box(polso, 1);
    if (box_slot(polso)) cilindri_3d[static_cast<std::size_t>(polso)].set_tabella_testi_2("", 8);
    azzera_piastra(polso_r);
    // Wedge and jaws keep their carried-slot tables here (0 entries), unlike the cartesian wedge,
    // which clears 2.
    for (int parte : {r.get_parte_zeppa(), r.get_parte_pinza_1(), r.get_parte_pinza_2()})
        free_cylindrical_box(parte, 0);
    for (auto set : {&robot::set_parte_base, &robot::set_parte_montante, &robot::set_parte_braccio,
                     &robot::set_parte_polso_p, &robot::set_parte_polso_r, &robot::set_parte_zeppa,
                     &robot::set_parte_pinza_1, &robot::set_parte_pinza_2})
        (r.*set)(0);
}
