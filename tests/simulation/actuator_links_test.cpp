// What wins a cylinder port when several elements touch it, and the electric terminal rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/actuator_links.h"
#include "simulation/engine/junction_links.h"
#include "sheet/marked_points.h"
#include "simulation/engine/run_state_reset.h"

namespace {
// Marks line i present and gives its track two vertices, from (x1, y1) to (x2, y2), in grid units.
void linea_da(int i, int x1, int y1, int x2, int y2) {
    linee[static_cast<size_t>(i)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(i)];
    t.set_numero_vertici(2);
    t.set_x(1, x1);
    t.set_y(1, y1);
    t.set_x(2, x2);
    t.set_y(2, y2);
}

// A double-acting cylinder whose positive port lies at grid (11, 39).
void cilindro_doppio() {
    // The ports are at (11, 39) and (21, 39); every candidate below is placed on (11, 39).
    cilindro& c = cilindri[1];
    c.set_nome("A");
    c.set_tipo("doppio");
    c.set_x(10);
    c.set_y(40);
    c.set_orientamento("ori_des_vie_sopra");
}

// The candidates are listed in the order the test expects them to win a port, from highest to
// lowest.
enum Candidato {
    sorgente_aria,
    linea_per_giunzione,
    simbolo_pos,
    porta_valvola,
    estremo_linea,
    uscita_logica
};

void metti(Candidato k) {
    switch (k) {
    case sorgente_aria:
        sorgenti[1].set_presente(1), sorgenti[1].set_x(11), sorgenti[1].set_y(39),
            sorgenti[1].set_polarita("aria");
        break;
    case linea_per_giunzione:
        giunzioni[1].set_presente(1), giunzioni[1].set_x(11), giunzioni[1].set_y(39);
        linea_da(2, 5, 39, 15, 39);
        break;
    case simbolo_pos:
        simboli[1].set_presente(1), simboli[1].set_collegamento_numero_9(1),
            simboli[1].set_collegamento_tipo_9("pos");
        break;
    case porta_valvola:
        valvole[1].set_nome("V"), valvole[1].set_numero_vie(5), valvole[1].set_x(6), valvole[1].set_y(40);
        valvole[1].set_orientamento("ori_nor");
        break;
    case estremo_linea:
        linea_da(1, 11, 39, 11, 30);
        break;
    case uscita_logica:
        logici[1].set_presente(1), logici[1].set_tipo("and"), logici[1].set_orientamento("sop");
        logici[1].set_x(9), logici[1].set_y(41);
        break;
    }
}
} // namespace

TEST(ActuatorLinks, PrecedenceOfWhatTouchesAPort) {
    struct Caso {
        std::vector<Candidato> presenti;
        std::string elemento;
        int indice;
        std::string seq;
    };
    const std::vector<Candidato> tutti = {sorgente_aria, linea_per_giunzione, simbolo_pos,
                                          porta_valvola, estremo_linea,       uscita_logica};
    const std::vector<Caso> casi = {
        {tutti, "sorgente", 1, ""},
        // The first line through the junction, here the one that also ends on the port.
        {{linea_per_giunzione, simbolo_pos, porta_valvola, estremo_linea, uscita_logica},
         "linea",
         1,
         "medio"},
        {{linea_per_giunzione, porta_valvola}, "linea", 2, "medio"},
        {{simbolo_pos, porta_valvola, estremo_linea, uscita_logica}, "simbolo", 1, ""},
        {{porta_valvola, estremo_linea, uscita_logica}, "valvola", 1, ""},
        {{estremo_linea, uscita_logica}, "linea", 1, "start"},
        {{uscita_logica}, "porta", 1, ""},
    };
    for (const Caso& c : casi) {
        // The engine and the run state are cleared so that no binding or mark from the previous
        // case carries over.
        motore_pulito();
        cilindro_doppio();
        azzera_stato_simulazione();
        for (Candidato k : c.presenti)
            metti(k);
        collega_porte_cilindro(1);
        EXPECT_EQ(cilindri[1].get_elemento_porta_1(), c.elemento) << c.elemento;
        EXPECT_EQ(cilindri[1].get_indice_porta_1(), c.indice) << c.elemento;
        EXPECT_EQ(cilindri[1].get_porta_seq_1(), c.seq) << c.elemento;
        // Only the free negative port at grid (21, 39) is marked.
        EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{21, 39}})) << c.elemento;
    }
    // Nothing on either port: both marked; a line end records the actuator on the line.
    motore_pulito();
    cilindro_doppio();
    // With nothing placed, both ports are marked as open points.
    collega_porte_cilindro(1);
    EXPECT_EQ(punti_segnati(), (std::set<punto_griglia>{{11, 39}, {21, 39}}));
    motore_pulito();
    cilindro_doppio();
    linea_da(3, 30, 30, 21, 39);
    collega_porte_cilindro(1);
    EXPECT_EQ(cilindri[1].get_porta_seq_2(), "end");
    EXPECT_EQ(linee[3].get_stato_52(), 1);
}

TEST(ActuatorLinks, ElectricTerminalsTakePolesByPolarityAndLinkedJunctions) {
    motore_pulito();
    cilindro& k = cilindri[2];
    k.set_nome("K1");
    k.set_tipo("triplo");
    k.set_x(30);
    k.set_y(10); // terminals at grid (30, 10) and (30, 17) under "Europa"
    // Both sources are minus poles: the one at terminal 1 is refused and terminal 2 takes source
    // 2.
    sorgenti[1].set_presente(1), sorgenti[1].set_x(30), sorgenti[1].set_y(10),
        sorgenti[1].set_polarita("meno");
    sorgenti[2].set_presente(1), sorgenti[2].set_x(30), sorgenti[2].set_y(17),
        sorgenti[2].set_polarita("meno");
    collega_porte_cilindro(2);
    EXPECT_EQ(k.get_elemento_porta_1(), ""); // a minus pole never feeds terminal 1
    EXPECT_EQ(k.get_elemento_porta_2(), "sorgente");
    EXPECT_EQ(k.get_indice_porta_2(), 2);

    // A junction at terminal 1 with two line ends and a contact's output terminal.
    motore_pulito();
    k.set_nome("K1"), k.set_tipo("triplo"), k.set_x(30), k.set_y(10);
    giunzioni[4].set_presente(1), giunzioni[4].set_x(30), giunzioni[4].set_y(10);
    linea_da(1, 30, 10, 40, 10);
    linea_da(2, 20, 10, 30, 10);
    valvola& s1 = valvole[3];
    s1.set_nome("S1"), s1.set_numero_vie(10), s1.set_orientamento("sotto"), s1.set_x(30), s1.set_y(3);
    collega_porte_cilindro(2);
    EXPECT_EQ(k.get_elemento_porta_1(), "giunzione");
    EXPECT_EQ(k.get_indice_porta_1(), 4);
    const giunzione& g = giunzioni[4];
    // The junction lists its lines first, 1 and then 2, and the contact S1 as its third link.
    EXPECT_EQ(g.get_collegamento_tipo_1(), "linea");
    EXPECT_EQ(g.get_collegamento_numero_1(), 1);
    EXPECT_EQ(g.get_collegamento_numero_2(), 2);
    EXPECT_EQ(g.get_collegamento_tipo_3(), "contatto");
    EXPECT_EQ(g.get_collegamento_numero_3(), 3);
    EXPECT_EQ(linee[1].get_stato_51(), 4);
    EXPECT_EQ(linee[2].get_stato_52(), 4);
    EXPECT_EQ(giunzione_alimentata(4), 0);
    linee[2].set_attiva(1);
    EXPECT_EQ(giunzione_alimentata(4), 1);

    // A junction that meets nothing keeps the binding and the terminal is marked.
    motore_pulito();
    k.set_nome("K1"), k.set_tipo("triplo"), k.set_x(30), k.set_y(10);
    // The junction alone still binds terminal 1, and the point is marked because nothing else
    // meets it.
    giunzioni[4].set_presente(1), giunzioni[4].set_x(30), giunzioni[4].set_y(10);
    collega_porte_cilindro(2);
    EXPECT_EQ(k.get_elemento_porta_1(), "giunzione");
    EXPECT_TRUE(punto_marcato_presente(30, 10));
}
