// Line pressure and valve supply on hand-made records: what each end of a line contributes, how a
// group agrees, and when a valve or contact is fed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_groups.h"
#include "simulation/engine/line_pressure.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/valve_supply.h"

namespace {

void linea_da_a(int l, int x1, int y1, int x2, int y2) {
    linee[static_cast<size_t>(l)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(l)];
    t.set_numero_vertici(2);
    t.set_x(1, x1), t.set_y(1, y1), t.set_x(2, x2), t.set_y(2, y2);
}

valvola& valvola_5_2(int v, const char* tipo, const char* pos, u8 alimentata) {
    valvola& val = valvole[static_cast<size_t>(v)];
    val.set_nome("V" + std::to_string(v)), val.set_x(10), val.set_y(10), val.set_orientamento("ori_nor");
    val.set_numero_vie(5), val.set_numero_posizioni(2), val.set_tipo(tipo), val.set_posizione(pos);
    val.set_alimentata(alimentata);
    return val;
}

// What line l does to its group, as the solver finds it: "carica" when it feeds the group alone,
// "scarica" when it drains a group that a line on source 1 (line 9) feeds, else "".
std::string effetto(int l) {
    linea_da_a(9, 90, 90, 99, 90);
    linee[9].set_stato_48(1);
    sorgenti[1].set_presente(1);
    azzera_gruppi_linee();
    gruppi_linee[1][1] = l;
    aggiorna_pressione_linee();
    if (linee[static_cast<size_t>(l)].get_attiva() == 1) return "carica";
    gruppi_linee[1][2] = 9;
    aggiorna_pressione_linee();
    return linee[static_cast<size_t>(l)].get_attiva() == 1 ? "" : "scarica";
}

// The lines 1..n's states, one digit each.
std::string attive(int n) {
    std::string s;
    for (int l = 1; l <= n; ++l)
        s += std::to_string(linee[static_cast<size_t>(l)].get_attiva());
    return s;
}

} // namespace

// Inside a pass the solver reads the links once; every state it depends on must still be read anew.
TEST(LinePressure, AVentAnywhereDrainsTheGroupInsideAPassAsOutsideOne) {
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        azzera_gruppi_linee(); // the group table is the engine's own: no store reset clears it
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        sorgenti[1].set_presente(1);
        valvola_5_2(1, "A", "NO", 1); // at rest port 2 is charged, port 1 vented
        const engine::Punto p1 = uscita_1_valvola(1), p2 = uscita_2_valvola(1);
        linea_da_a(1, 0, 0, 0, 5); // from the source
        linee[1].set_stato_48(1);
        linea_da_a(2, p1.x / 8, p1.y / 8, 0, 5); // to port 1
        linee[2].set_stato_44(1);
        linea_da_a(3, p2.x / 8, p2.y / 8, 40, 5); // alone, on port 2
        linee[3].set_stato_44(1);
        linea_da_a(4, 60, 0, 60, 5); // alone: a contact on a junction along it, a symbol's port on it
        valvola& contatto = valvola_5_2(2, "A", "NO", 0);
        contatto.set_numero_vie(10), contatto.set_estremo_morsetto_1("medio"),
            contatto.set_indice_morsetto_1(4);
        linee[4].set_stato_35(1);
        simboli[1].set_presente(1), simboli[1].set_tipo("compress"), simboli[1].set_collegamento_numero_2(4);
        gruppi_linee[1][1] = 1, gruppi_linee[1][2] = 2;
        gruppi_linee[3][1] = 3;
        gruppi_linee[4][1] = 4;
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(4), "0010") << in_un_passo;

        valvole[1].set_posizione("SI"); // now port 1 is charged
        contatto.set_alimentata(1);
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(4), "1101") << in_un_passo;

        // A pole of a PLC block feeds only while its block is active.
        sorgenti[1].set_programma_plc(2);
        contatto.set_alimentata(0);
        simboli[1].set_pressione_2(1);
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(4), "0001") << in_un_passo;
        programmi[2].set_attivo(1);
        simboli[1].set_pressione_2(0);
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(4), "1100") << in_un_passo;
    }
}

// A group no line of which can feed or vent is found so once a pass: it still ends unpressurised
// on every call, whatever set it meanwhile, and a link given between passes counts in the next.
TEST(LinePressure, AGroupNothingFeedsStaysDrainedUntilALinkArrivesBetweenPasses) {
    motore_pulito();
    azzera_gruppi_linee();
    sorgenti[1].set_presente(1);
    linea_da_a(1, 0, 0, 0, 5);
    linea_da_a(2, 0, 5, 9, 5);
    gruppi_linee[1][1] = 1, gruppi_linee[1][2] = 2;
    {
        const engine::PassoRete passo;
        linee[1].set_attiva(1), linee[2].set_attiva(1);
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(2), "00");
        linee[1].set_attiva(1), linee[2].set_attiva(1);
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(2), "00");
    }
    linee[2].set_stato_49(1); // its far end now on the source
    {
        const engine::PassoRete passo;
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(2), "11");
    }
    linee[2].set_stato_49(0);
    {
        const engine::PassoRete passo;
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(2), "00");
    }
}

// Groups are solved in their order and a line in two groups keeps what the later one gave it:
// groups nothing feeds, on either side of a fed one, still each write their lines in their turn.
TEST(LinePressure, ALineInTwoGroupsKeepsWhatTheLaterOneGaveIt) {
    for (const bool in_un_passo : {false, true}) {
        motore_pulito();
        azzera_gruppi_linee();
        std::optional<engine::PassoRete> passo;
        if (in_un_passo) passo.emplace();
        sorgenti[1].set_presente(1);
        for (int l = 1; l <= 5; ++l)
            linea_da_a(l, 0, 2 * l, 9, 2 * l), linee[static_cast<size_t>(l)].set_attiva(1);
        linee[3].set_stato_48(1); // on the source
        gruppi_linee[1][1] = 1;
        gruppi_linee[2][1] = 2;
        gruppi_linee[3][1] = 3, gruppi_linee[3][2] = 2;
        gruppi_linee[4][1] = 4, gruppi_linee[4][2] = 2;
        gruppi_linee[6][1] = 5;
        aggiorna_pressione_linee();
        EXPECT_EQ(attive(5), "00100") << in_un_passo;
    }
}

TEST(LinePressure, ValvePortsByWaysTypeAndPosition) {
    struct Caso {
        int vie, posizioni;
        const char *tipo, *pos, *centro, *memoria;
        u8 alimentata;
        const char *su_1, *su_2;
    };
    const std::vector<Caso> casi = {
        {5, 2, "A", "SI", "", "", 1, "carica", "scarica"},
        {5, 2, "B", "SI", "", "", 1, "scarica", "carica"},
        {4, 2, "A", "SI", "", "", 1, "scarica", "carica"},
        {4, 2, "B", "NO", "", "", 1, "scarica", "carica"},
        {3, 2, "A", "NO", "", "", 1, "carica", "carica"},
        {3, 2, "A", "NO", "", "", 0, "scarica", "scarica"},
        {2, 2, "A", "NO", "", "", 0, "", ""},
        {2, 2, "A", "SI", "", "", 0, "scarica", "scarica"},
        {10, 2, "A", "NO", "", "", 0, "", ""},
        {5, 3, "A", "NO", "CHIUSI", "DE", 1, "scarica", "carica"},
        {5, 3, "A", "NO", "APERTI", "", 1, "scarica", "scarica"},
        {5, 3, "A", "NO", "BLOCCATI", "", 1, "carica", "carica"},
        {4, 3, "A", "SI", "", "", 1, "scarica", "carica"},
        {5, 3, "A", "DE", "", "", 0, "scarica", "scarica"},
    };
    for (const Caso& k : casi) {
        motore_pulito();
        valvola& v = valvola_5_2(1, k.tipo, k.pos, k.alimentata);
        v.set_numero_vie(k.vie), v.set_numero_posizioni(k.posizioni);
        v.set_comando_sinistro(k.centro), v.set_posizione_memorizzata(k.memoria);
        const engine::Punto p1 = uscita_1_valvola(1), p2 = uscita_2_valvola(1);
        linea_da_a(1, p1.x / 8, p1.y / 8, 0, 0);
        linee[1].set_stato_44(1);
        linea_da_a(2, 0, 0, p2.x / 8, p2.y / 8);
        linee[2].set_stato_45(1);
        const std::string traccia = std::to_string(k.vie) + k.tipo + k.pos + k.centro;
        EXPECT_EQ(effetto(1), k.su_1) << traccia;
        if (k.vie == 4 || k.vie == 5) {
            EXPECT_EQ(effetto(2), k.su_2) << traccia;
        }
    }
}

TEST(ValveSupply, FedBySupplyKindFamilyAndPosition) {
    struct Caso {
        const char* alimentazione;
        int vie, posizioni;
        const char *tipo, *pos;
        u8 sorgente_viva, prima, atteso;
    };
    const std::vector<Caso> casi = {
        {"linea", 3, 2, "A", "NO", 1, 1, 0},    {"linea", 3, 2, "A", "SI", 1, 0, 1},
        {"linea", 3, 2, "B", "NO", 1, 0, 1},    {"linea", 5, 2, "A", "NO", 1, 0, 1},
        {"linea", 5, 2, "A", "SI", 0, 1, 0},    {"valvola", 10, 2, "A", "SI", 1, 0, 1},
        {"valvola", 10, 2, "A", "SI", 0, 1, 0}, {"valvola", 5, 2, "A", "SI", 1, 0, 0}, // no rule: kept
        {"sorgente", 3, 3, "A", "SI", 1, 0, 1}, {"sorgente", 3, 3, "A", "DE", 1, 1, 0},
        {"sorgente", 3, 3, "A", "NO", 1, 1, 1}, {"sorgente", 3, 3, "A", "NO", 1, 0, 0},
        {"porta", 4, 3, "A", "NO", 1, 0, 1},    {"porta", 4, 2, "A", "NO", 1, 0, 0},
        {"porta", 10, 2, "A", "SI", 1, 0, 0},
    };
    // Inside a pass through the walk over the valves, which leaves out those without a supply rule.
    for (const bool in_un_passo : {false, true})
        for (const Caso& k : casi) {
            motore_pulito();
            valvola& v = valvola_5_2(1, k.tipo, k.pos, k.prima);
            v.set_numero_vie(k.vie), v.set_numero_posizioni(k.posizioni);
            v.set_elemento_alimentazione(k.alimentazione), v.set_indice_alimentazione(2);
            linee[2].set_attiva(k.sorgente_viva);
            valvole[2].set_nome("W"), valvole[2].set_alimentata(k.sorgente_viva);
            logici[2].set_tipo("and"), logici[2].set_uscita(k.sorgente_viva);
            if (in_un_passo) {
                const engine::PassoRete passo;
                valuta_alimentazione_valvole();
            } else {
                valuta_alimentazione_valvola(1);
            }
            EXPECT_EQ(v.get_alimentata(), k.atteso)
                << k.alimentazione << k.vie << k.posizioni << k.tipo << k.pos << in_un_passo;
        }
}

// Inside a pass the supply links are read once, the states behind them at every visit; the next
// pass reads the links again.
TEST(ValveSupply, StatesChangeWithinAPassAndLinksBetweenPasses) {
    motore_pulito();
    valvola& v = valvola_5_2(1, "A", "SI", 0); // a 3/2 valve of kind A passes while operated
    v.set_numero_vie(3), v.set_elemento_alimentazione("linea"), v.set_indice_alimentazione(2);
    linee[2].set_attiva(1);
    logici[4].set_tipo("mem_2"), logici[4].set_memoria_destra(1);
    {
        const engine::PassoRete passo;
        valuta_alimentazione_valvola(1);
        EXPECT_EQ(v.get_alimentata(), 1);
        linee[2].set_attiva(0);
        valuta_alimentazione_valvole();
        EXPECT_EQ(v.get_alimentata(), 0);
        linee[2].set_attiva(1);
        v.set_posizione("NO");
        valuta_alimentazione_valvole([](const valvola& w) { return w.get_numero_vie() == 3; });
        EXPECT_EQ(v.get_alimentata(), 0);
        v.set_posizione("SI");
        valuta_alimentazione_valvole([](const valvola& w) { return w.get_numero_vie() == 3; });
        EXPECT_EQ(v.get_alimentata(), 1);
    }
    v.set_elemento_alimentazione("memoria"), v.set_indice_alimentazione(4), v.set_uscita_memoria(1);
    {
        const engine::PassoRete passo;
        valuta_alimentazione_valvole();
        EXPECT_EQ(v.get_alimentata(), 0); // the left output is off
    }
    v.set_uscita_memoria(2);
    {
        const engine::PassoRete passo;
        valuta_alimentazione_valvola(1);
        EXPECT_EQ(v.get_alimentata(), 1);
        valuta_alimentazione_valvole([](const valvola& w) { return w.get_numero_vie() == 10; });
        logici[4].set_memoria_destra(0);
        valuta_alimentazione_valvole([](const valvola& w) { return w.get_numero_vie() == 10; });
        EXPECT_EQ(v.get_alimentata(), 1); // not chosen
    }
}

// The slots in use are found once a pass: a valve placed or removed between passes counts, or no
// longer counts, in the next one, walked over or asked for by its slot.
TEST(ValveSupply, AValvePlacedOrRemovedBetweenPassesCountsInTheNextPass) {
    motore_pulito();
    valvola& v = valvola_5_2(5, "A", "SI", 0);
    v.set_nome(""); // not placed yet
    v.set_numero_vie(3), v.set_elemento_alimentazione("linea"), v.set_indice_alimentazione(2);
    linee[2].set_attiva(1);
    {
        const engine::PassoRete passo;
        valuta_alimentazione_valvole();
        valuta_alimentazione_valvola(5);
        EXPECT_EQ(v.get_alimentata(), 0);
    }
    v.set_nome("V5");
    {
        const engine::PassoRete passo;
        valuta_alimentazione_valvole();
        EXPECT_EQ(v.get_alimentata(), 1);
    }
    v.set_nome("");
    linee[2].set_attiva(0);
    {
        const engine::PassoRete passo;
        valuta_alimentazione_valvola(5);
        valuta_alimentazione_valvole();
        EXPECT_EQ(v.get_alimentata(), 1); // removed: left as it was
    }
}

TEST(ValveSupply, AGateOutsideTheListAndAPlcSensorOfAnUnloader) {
    motore_pulito();
    valvola& v = valvola_5_2(1, "A", "NO", 1);
    v.set_elemento_alimentazione("porta"), v.set_indice_alimentazione(3);
    logici[3].set_tipo("nand");
    valuta_alimentazione_valvola(1);
    EXPECT_EQ(v.get_alimentata(), 1);

    motore_pulito();
    valvola& c = valvole[1];
    c.set_nome("B7"), c.set_numero_vie(10), c.set_numero_posizioni(1), c.set_comando_sinistro("CONTATTO");
    c.set_tipo("A"), c.set_posizione("SI"), c.set_elemento_alimentazione("sorgente"),
        c.set_indice_alimentazione(1);
    valvole[4].set_nome("B7"), valvole[4].set_posizione("NO");
    scaricatori[2].set_energia_sensore("PLC"), scaricatori[2].set_nome_sensore("B7");
    valuta_alimentazione_valvola(1);
    EXPECT_EQ(c.get_alimentata(), 1);
    EXPECT_EQ(valvole[4].get_alimentata(), 1);
    EXPECT_EQ(valvole[4].get_posizione(), "SI");
}
