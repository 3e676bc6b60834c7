// The run-state reset of the circuit records.
#include <gtest/gtest.h>

#include "model/line_links.h"
#include "model/store.h"
#include "simulation/engine/run_state_reset.h"
#include "test_support.h"

// Sets one record of each kind with both run fields and saved fields, resets once, and checks that
// run state goes to rest while layout, settings and links such as the PLC button survive.
TEST(RunStateReset, RunFieldsGoBackSavedFieldsStay) {
    reset_store();
    valvola& v = valvole[2];
    v.set_nome("V");
    v.set_comando_sinistro("LEVA");
    v.set_posizione("SI");
    v.set_primo_rele(4);
    v.set_alimentata(1);
    v.set_elemento_pilota_sin("linea");
    v.set_pulsante_plc(3); // a link, kept
    cilindro& c = cilindri[3];
    c.set_nome("A");
    c.set_velocita(7);
    c.set_stato_stelo("fuori");
    c.set_stato_pressione("carico_sin");
    // The rod is out at 7 with the left side charged; the reset brings it to 0, "dentro" and
    // "carico_des", yet speed 7 and the reduced-speed flag 1 are kept.
    c.set_avanzamento_stelo(7);
    c.set_velocita_ridotta(1);
    logico& l = logici[4];
    l.set_presente(1);
    l.set_tipo("sequenziatore");
    l.set_famiglia(3);
    l.set_uscita(1);
    // The set delay of 5 survives the reset, while the remaining delay and the output both go to
    // 0.
    l.set_ritardo_impostato(5);
    l.set_ritardo_residuo(2);
    // Input slot 3 of sequencer table 4 loses its element tag, its index and its state, all three.
    tabelle_seq[4].set_elemento_ingresso(3, "linea");
    tabelle_seq[4].set_indice_ingresso(3, 9);
    tabelle_seq[4].set_stato_ingresso(3, 1);
    linee[5].set_presente(1);
    linee[5].set_tratto("dash");
    linee[5].set_attiva(1);
    linee[5].set_stato_48(1);
    // The line keeps its presence and dash style, but its name goes to "0", its active and
    // stato_48 flags clear, and its links below are zeroed too.
    linee[5].set_nome("12");
    linee[5].set_elemento_collegato(1, 6);
    giunzioni_su_linea[5].set_voce(1, 2);
    collegamenti_linea_2[1].set_elemento(1, 5);

    // A single call resets every record kind at once, so the assertions below can read them all
    // afterwards.
    azzera_stato_simulazione();

    EXPECT_EQ(v.get_posizione(), "NO");
    EXPECT_EQ(v.get_primo_rele(), 0);
    EXPECT_EQ(v.get_alimentata(), 0);
    EXPECT_EQ(v.get_elemento_pilota_sin(), "");
    EXPECT_EQ(v.get_comando_sinistro(), "LEVA");
    EXPECT_EQ(v.get_pulsante_plc(), 3);
    EXPECT_EQ(c.get_stato_stelo(), "dentro");
    EXPECT_EQ(c.get_stato_pressione(), "carico_des");
    EXPECT_EQ(c.get_avanzamento_stelo(), 0);
    EXPECT_EQ(c.get_velocita(), 7);
    EXPECT_EQ(c.get_velocita_ridotta(), 1);
    EXPECT_EQ(l.get_uscita(), 0);
    EXPECT_EQ(l.get_ritardo_residuo(), 0);
    EXPECT_EQ(l.get_ritardo_impostato(), 5);
    EXPECT_EQ(tabelle_seq[4].get_elemento_ingresso(3), "");
    EXPECT_EQ(tabelle_seq[4].get_indice_ingresso(3), 0);
    EXPECT_EQ(tabelle_seq[4].get_stato_ingresso(3), 0);
    EXPECT_EQ(linee[5].get_presente(), 1);
    EXPECT_EQ(linee[5].get_tratto(), "dash");
    EXPECT_EQ(linee[5].get_attiva(), 0);
    EXPECT_EQ(linee[5].get_stato_48(), 0);
    EXPECT_EQ(linee[5].get_nome(), "0");
    EXPECT_EQ(linee[5].get_elemento_collegato(1), 0);
    EXPECT_EQ(giunzioni_su_linea[5].get_voce(1), 0);
    EXPECT_EQ(collegamenti_linea_2[1].get_elemento(1), 0);
    // Free slots are put at rest too, so a slot taken later starts clean.
    EXPECT_EQ(valvole[3].get_posizione(), "NO");
}
