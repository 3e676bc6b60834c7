#include "cell/robot_uninstall.h"

#include <cstddef>

#include "model/store.h"

namespace {

// The note of the robot that leaves a slot through its edit dialog; an uninstall from elsewhere
// (a delete, a clear) leaves the earlier note as it is.
void annota(robot& r, bool dialogo_modifica_visibile, const char* tipo) {
    if (!dialogo_modifica_visibile) return;
    r.set_nome_disinstallato(r.get_nome());
    r.set_tipo_disinstallato(tipo);
}

// A box part freed, and the entries of its carried-part numbers that the uninstall forgets.
void libera_parte(int i, int numeri_azzerati) {
    azzera_cilindro_3d(i);
    if (i < 1 || i >= max_cilindri_3d) return;
    for (int n = 0; n < numeri_azzerati; ++n)
        cilindri_3d[static_cast<std::size_t>(i)].set_tabella_numeri(0, n);
}

} // namespace

void azzera_cilindro_3d(int i) {
    if (i < 1 || i >= max_cilindri_3d) return;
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
        (c.*set)("");
    for (auto set :
         {&cilindro3D::set_x, &cilindro3D::set_y, &cilindro3D::set_z, &cilindro3D::set_misura_1,
          &cilindro3D::set_misura_2, &cilindro3D::set_misura_3, &cilindro3D::set_coordinata_1,
          &cilindro3D::set_coordinata_2, &cilindro3D::set_coordinata_3, &cilindro3D::set_coordinata_4})
        (c.*set)(0.0);
    for (int k = 9; k <= 16; ++k)
        c.set_vertice(punto(), k);
    c.set_punto_riferimento(punto());
    c.set_tabella_testi_1("", 0);
    c.set_tabella_testi_1("", 1);
    c.set_tabella_testi_2("", 0);
    c.set_tabella_testi_3("", 0);
    c.set_tabella_testi_4("", 0);
    c.set_tabella_testi_5("", 0);
    c.set_tabella_valori_1(0.0, 0);
    c.set_tabella_valori_2(0.0, 0);
    elenco_stringhe_300_a[static_cast<std::size_t>(i)].clear();
}

void azzera_piastra(int i) {
    if (i < 1 || i >= max_piastre) return;
    piastra& p = piastre[static_cast<std::size_t>(i)];
    for (auto set : {&piastra::set_numero_moduli, &piastra::set_nome, &piastra::set_senso, &piastra::set_lato,
                     &piastra::set_rotazione, &piastra::set_stato, &piastra::set_asse,
                     &piastra::set_collegamento, &piastra::set_descrizione_1, &piastra::set_descrizione_2,
                     &piastra::set_descrizione_3, &piastra::set_descrizione_4, &piastra::set_descrizione_5,
                     &piastra::set_sensore_1, &piastra::set_sensore_2})
        (p.*set)("");
    p.set_posto("", 0);
    p.set_valore_1(0);
    p.set_colore(0xFFFFFF);
    for (auto set :
         {&piastra::set_x, &piastra::set_y, &piastra::set_z, &piastra::set_quota, &piastra::set_dimensione_1,
          &piastra::set_dimensione_2, &piastra::set_dimensione_3, &piastra::set_dimensione_4})
        (p.*set)(0.0);
    p.set_punto_4(punto());
    p.set_punto_5(punto());
    for (int k = 1; k < piastra::punti_contorno_piastra; ++k)
        p.set_contorno_3(punto(), k);
    for (int k = 0; k < piastra::punti_contorno_piastra; ++k)
        p.set_contorno_4(punto(), k);
}

void disinstalla_robot_cartesiano(int slot, bool dialogo_modifica_visibile) {
    if (slot < 1 || slot >= max_robot) return;
    robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    annota(r, dialogo_modifica_visibile, "carte");
    for (auto set : {&robot::set_nome,
                     &robot::set_tipo,
                     &robot::set_allineamento_base,
                     &robot::set_posizione_montante,
                     &robot::set_allineamento_braccio,
                     &robot::set_posizione_pinze,
                     &robot::set_colore,
                     &robot::set_tipo_base,
                     &robot::set_tipo_braccio,
                     &robot::set_tipo_polso,
                     &robot::set_rotazione_polso,
                     &robot::set_attuatore_base_pos,
                     &robot::set_attuatore_base_neg,
                     &robot::set_attuatore_montante_pos,
                     &robot::set_attuatore_montante_neg,
                     &robot::set_attuatore_braccio_pos,
                     &robot::set_attuatore_braccio_neg,
                     &robot::set_attuatore_polso_pos,
                     &robot::set_attuatore_polso_neg,
                     &robot::set_attuatore_pinze_pos,
                     &robot::set_attuatore_pinze_neg})
        (r.*set)("");
    r.set_corsa_base(0);
    r.set_lunghezza_braccio(0);
    r.set_corsa_braccio(0);
    libera_parte(r.get_parte_base_f(), 1);
    libera_parte(r.get_parte_base_p(), 1);
    libera_parte(r.get_parte_montante(), 1);
    libera_parte(r.get_parte_braccio(), 1);
    libera_parte(r.get_parte_polso_p(), 1);
    azzera_piastra(r.get_parte_polso_r());
    libera_parte(r.get_parte_zeppa(), 2);
    libera_parte(r.get_parte_pinza_1(), 0);
    libera_parte(r.get_parte_pinza_2(), 0);
    for (auto set : {&robot::set_parte_base_f, &robot::set_parte_base_p, &robot::set_parte_montante,
                     &robot::set_parte_braccio, &robot::set_parte_polso_p, &robot::set_parte_polso_r,
                     &robot::set_parte_zeppa, &robot::set_parte_pinza_1, &robot::set_parte_pinza_2})
        (r.*set)(0);
}

void disinstalla_robot_cilindrico(int slot, bool dialogo_modifica_visibile) {
    if (slot < 1 || slot >= max_robot) return;
    robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    annota(r, dialogo_modifica_visibile, "cili");
    const std::string nome_disinstallato = r.get_nome_disinstallato();
    const std::string tipo_disinstallato = r.get_tipo_disinstallato();
    r = robot{};
    // The note outlives the robot, also through later uninstalls that come from elsewhere.
    r.set_nome_disinstallato(nome_disinstallato);
    r.set_tipo_disinstallato(tipo_disinstallato);
}
