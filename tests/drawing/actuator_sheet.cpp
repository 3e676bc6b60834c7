/*
 * Builds crowded sheets for drawing tests. Each riempi_ function starts from
 * ripristina_store_iniziale and the same port, terminal and label settings, then fills cylinder
 * entries at computed grid positions; the first two return the sheet extent their layout needs.
 * attuatore gives every entry its name, type, place, orientation, rod state "dentro", speed 10 and
 * a name label 3 units above. cilindro_con_etichette adds limit switches, sensors and labels
 * placed with h = 5.
 */
#include "actuator_sheet.h"

#include "sheet/globals.h"
#include "drawing/actuator_label_placement.h"
#include "model/store.h"

namespace {

// The first four tags are horizontal and the last four vertical, and the sheet builders index them
// that way.
const char* const orientamenti[] = {"ori_des_vie_sopra",    "ori_des_vie_sotto",    "ori_sin_vie_sopra",
                                    "ori_sin_vie_sotto",    "ver_sop_vie_sinistra", "ver_sop_vie_destra",
                                    "ver_sot_vie_sinistra", "ver_sot_vie_destra"};

cilindro& attuatore(int i, const std::string& nome, const std::string& tipo, int x, int y,
                    const std::string& ori) {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    c.set_x(x);
    c.set_y(y);
    c.set_orientamento(ori);
    c.set_stato_stelo("dentro");
    c.set_velocita(10);
    etichette_nome_cilindro[static_cast<size_t>(i)].set_presente(1);
    etichette_nome_cilindro[static_cast<size_t>(i)].set_x(x);
    etichette_nome_cilindro[static_cast<size_t>(i)].set_y(y - 3);
    return c;
}

// passo is the rod step, and sensori picks the sensors: 0 none, 1 electric, any other value
// pneumatic. All three sensors are then present but only the first is named. For i = 3 the limit
// switches are "a30" and "a31".
void cilindro_con_etichette(int i, const std::string& tipo, int x, int y, const char* ori, int passo,
                            int sensori) {
    cilindro& c = attuatore(i, "A" + std::to_string(i), tipo, x, y, ori);
    c.set_avanzamento_stelo(passo);
    c.set_primo_finecorsa("a" + std::to_string(i) + "0");
    c.set_secondo_finecorsa("a" + std::to_string(i) + "1");
    if (sensori != 0) {
        c.set_tipo_sensori(sensori == 1 ? "elettrico" : "pneumatico");
        c.set_sensore_1_presente(1);
        c.set_sensore_2_presente(1);
        c.set_sensore_3_presente(1);
        c.set_nome_sensore_1("s" + std::to_string(i) + "a");
    }
    const size_t s = static_cast<size_t>(i);
    for (labella* l : {&etichette_primo_finecorsa[s], &etichette_secondo_finecorsa[s]}) {
        l->set_presente(1);
        l->set_contenuto("nome");
    }
    // Both limit-switch labels are made present before placement, so all three land at their place
    // for ori.
    posiziona_etichetta_cilindro(i, 5, ori);
    posiziona_etichetta_primo_finecorsa(i, 5, ori);
    posiziona_etichetta_secondo_finecorsa(i, 5, ori);
}

void impostazioni() {
    norma_porte = "iso";
    numerazione_morsetti = "iec";
    etichettatura_contatti = "letterale";
    etichette_riquadrate = "no";
}

} // namespace

Estensione riempi_foglio_cilindri(const std::string& tipo) {
    ripristina_store_iniziale();
    impostazioni();
    int n = 0;
    // Steps are 0, 4 and 7 by column; the third column gets no sensors, and the first two get
    // electric then pneumatic. Horizontal entries 1 to 12 sit at x 14, 54, 94 and y 6, 20, 34, 48.
    // Vertical entries 13 to 24 sit at y 72, with x from 10 up to 164 in steps of 14.
    const int passi[] = {0, 4, 7};
    // Horizontal bodies: one row per orientation, one column per rod position.
    for (int o = 0; o < 4; ++o)
        for (int k = 0; k < 3; ++k)
            cilindro_con_etichette(++n, tipo, 14 + k * 40, 6 + o * 14, orientamenti[o], passi[k],
                                   k == 2 ? 0 : k + 1);
    // Vertical bodies: one column per orientation and rod position.
    for (int o = 4; o < 8; ++o)
        for (int k = 0; k < 3; ++k)
            cilindro_con_etichette(++n, tipo, 10 + ((o - 4) * 3 + k) * 14, 72, orientamenti[o], passi[k],
                                   k == 2 ? 0 : k + 1);
    cilindri[1].set_selezionato(1);
    return {180, 112};
}

// insieme becomes the region: "Europa" puts the electric parts at "sotto" and any other set at
// "destra". eccitati sets coils, solenoids, lamps and motors to "carico".
Estensione riempi_foglio_elettrico(const std::string& insieme, bool eccitati) {
    ripristina_store_iniziale();
    impostazioni();
    regione = insieme;
    const bool europa = insieme == "Europa";
    const std::string ori = europa ? "sotto" : "destra";
    const std::string stato = eccitati ? "carico" : "scarico";
    int n = 0;
    // Coils: relay coils on the first row, PLC output coils on the second; one name is wide.
    const char* comandi[] = {"mono", "bista", "set", "reset", "timer_on", "timer_off", "timer_impulso"};
    for (int riga = 0; riga < 2; ++riga)
        for (int k = 0; k < 7; ++k) {
            // Entries 100 to 106 and 110 to 116. k = 0 takes the wide name without advancing n, so
            // the other names run K1 to K6 on the first row and K7 to K12 on the second.
            const std::string nome =
                k == 0 ? "K" + std::to_string(riga) + "_long_coil" : "K" + std::to_string(++n);
            cilindro& c = attuatore(100 + riga * 10 + k, nome, "triplo", 8 + k * 20, 6 + riga * 16, ori);
            c.set_primo_finecorsa(comandi[k]);
            c.set_secondo_finecorsa(nome);
            c.set_nome_sensore_1(riga == 1 ? "1" : "");
            c.set_nome_sensore_3(nome);
            c.set_tempo_timer(5);
            // The time left of a timer coil is written at its first limit-switch label.
            etichette_primo_finecorsa[static_cast<size_t>(100 + riga * 10 + k)].set_x(8 + k * 20 + 4);
            etichette_primo_finecorsa[static_cast<size_t>(100 + riga * 10 + k)].set_y(6 + riga * 16 + 7);
            c.set_stato_pressione(stato);
        }
    // Entries 101 and 105 are the first row's "bista" and "timer_off" coils.
    cilindri[101].set_selezionato(1);
    cilindri[105].set_selezionato(1);
    // Solenoids: monostable, bistable left and right side, a wide name and a signed one.
    struct Sol {
        const char* nome;
        u8 mono;
        const char* lato;
    };
    const Sol sol[] = {{"Y1", 1, ""},
                       {"Y2", 0, "sinistro"},
                       {"Y3", 0, "destro"},
                       {"Y4_wide_name", 1, ""},
                       {"Y5+", 0, "sinistro"}};
    for (int k = 0; k < 5; ++k) {
        // Solenoids are entries 120 to 124 on row y 40, 28 units apart; only Y5+ gets "piu" as
        // first limit switch.
        cilindro& c = attuatore(120 + k, sol[k].nome, "quadro", 8 + k * 28, 40, ori);
        c.set_monostabile(sol[k].mono);
        c.set_lato(sol[k].lato);
        c.set_secondo_finecorsa(sol[k].nome);
        c.set_primo_finecorsa(k == 4 ? "piu" : "");
        c.set_stato_pressione(stato);
    }
    // Lamps of every colour, then an unknown colour; half of them lit when energised.
    const char* colori[] = {"white", "red", "yellow", "green", "blue", "pink"};
    for (int k = 0; k < 6; ++k) {
        // Lamps are entries 130 to 135 at y 58, 14 units apart, with the colour as first limit
        // switch.
        cilindro& c = attuatore(130 + k, "H" + std::to_string(k + 1), "lampada", 8 + k * 14, 58, ori);
        c.set_primo_finecorsa(colori[k]);
        c.set_secondo_finecorsa("visibile");
        c.set_stato_pressione(stato);
    }
    // Motors and the motor icons they drive: rod step 0, mid and out, and turning back.
    for (int k = 0; k < 2; ++k) {
        // Motors 140 and 141 continue the lamp row at x 96 and 110.
        cilindro& c = attuatore(140 + k, "M" + std::to_string(k + 1), "motore", 96 + k * 14, 58, ori);
        c.set_secondo_finecorsa("visibile");
        c.set_stato_pressione(stato);
    }
    const int passi[] = {0, 4, 7, 0};
    // Icons 150 to 153 sit at y 76, 30 units apart, with steps 0, 4, 7, 0. Only the last is
    // "carico_des", and odd k get address Q0.1 and a present address label.
    for (int k = 0; k < 4; ++k) {
        const int i = 150 + k;
        cilindro& c =
            attuatore(i, "MI" + std::to_string(k + 1), "icona", 8 + k * 30, 76, "ori_des_vie_sotto");
        c.set_avanzamento_stelo(passi[k]);
        c.set_stato_pressione(k == 3 ? "carico_des" : "carico_sin");
        c.set_primo_finecorsa("M1");
        c.set_indirizzo_secondo_finecorsa(k % 2 ? "Q0.1" : "");
        const size_t s = static_cast<size_t>(i);
        etichette_primo_finecorsa[s].set_presente(1);
        etichette_primo_finecorsa[s].set_contenuto("nome");
        etichette_secondo_finecorsa[s].set_presente(k % 2);
        etichette_secondo_finecorsa[s].set_contenuto("indirizzo");
        posiziona_etichetta_cilindro(i, 5, "ori_des_vie_sotto");
        posiziona_etichetta_primo_finecorsa(i, 5, "ori_des_vie_sotto");
        posiziona_etichetta_secondo_finecorsa(i, 5, "ori_des_vie_sotto");
    }
    return {150, 88};
}

// Fills every entry from 1 to max_cilindri - 1 and returns no extent. The type follows i % 7 (i =
// 7 is "semplice", i = 1 "doppio"). The place follows a grid of 25 columns 36 units apart, so i =
// 26 sits at (48,48).
void riempi_foglio_attuatori_pieno() {
    ripristina_store_iniziale();
    impostazioni();
    regione = "Europa";
    const char* tipi[] = {"semplice", "doppio", "triplo", "quadro", "lampada", "motore", "icona"};
    const char* comandi[] = {"mono", "set", "reset", "timer_on", "timer_off", "timer_impulso", "bista"};
    const char* colori[] = {"white", "red", "yellow", "green", "blue"};
    for (int i = 1; i < max_cilindri; ++i) {
        const std::string tipo = tipi[i % 7];
        const bool cil = tipo == "semplice" || tipo == "doppio";
        // Cylinders take orientation i % 8, icons always "ori_des_vie_sotto", and other kinds
        // "sotto" for odd i and "destra" for even i.
        const std::string ori = cil               ? orientamenti[i % 8]
                                : tipo == "icona" ? "ori_des_vie_sotto"
                                                  : (i % 2 ? "sotto" : "destra");
        const int x = 12 + (i % 25) * 36, y = 12 + (i / 25) * 36;
        if (cil) {
            // Cylinder entries pass step i % 8 and sensor choice i % 3, so pneumatic sensors
            // appear where i % 3 is 2.
            cilindro_con_etichette(i, tipo, x, y, ori.c_str(), i % 8, i % 3);
            continue;
        }
        cilindro& c = attuatore(i, "E" + std::to_string(i), tipo, x, y, ori);
        c.set_avanzamento_stelo(i % 8);
        // Only coils get a command, only lamps a colour and only solenoids a monostable flag.
        // Every non-cylinder entry gets its own name as second limit switch.
        if (tipo == "triplo") c.set_primo_finecorsa(comandi[i % 7]);
        if (tipo == "lampada") c.set_primo_finecorsa(colori[i % 5]);
        if (tipo == "quadro") c.set_monostabile(i % 2);
        c.set_secondo_finecorsa(c.get_nome());
    }
}
