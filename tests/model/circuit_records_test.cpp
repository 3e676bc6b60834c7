// Circuit records: fresh state, bounded list accessors, the speed table.
#include <gtest/gtest.h>

#include "model/store.h"
#include "test_support.h"

// Reset_store must run first, because the records are shared globals that other tests fill; after
// it, a label, a valve, a cylinder and a logic record all read empty or unused, even at high
// indices such as 999 and 399.
TEST(CircuitRecords, FreshLabelIsEmptyAndUnused) {
    reset_store();
    EXPECT_EQ(testi[1].get_testo(), "");
    EXPECT_EQ(testi[1].get_presente(), 0);
    EXPECT_EQ(valvole[1].get_nome(), "");
    EXPECT_EQ(cilindri[999].get_nome(), "");
    EXPECT_EQ(logici[399].get_presente(), 0);
}

// Each setter ignores an index outside its list, and each getter answers 0 there: a line's linked
// elements take 1 to 49, with 0 and 50 refused; a path's vertices go up to 49; the junction and
// connection lists go up to 299.
TEST(CircuitRecords, ListAccessorsStayInsideTheirLists) {
    linea l;
    l.set_elemento_collegato(49, 7);
    l.set_elemento_collegato(50, 8);
    l.set_elemento_collegato(0, 9);
    EXPECT_EQ(l.get_elemento_collegato(49), 7);
    EXPECT_EQ(l.get_elemento_collegato(50), 0);
    EXPECT_EQ(l.get_elemento_collegato(0), 0);

    tracciato t;
    t.set_x(49, 3);
    t.set_y(50, 4);
    EXPECT_EQ(t.get_x(49), 3);
    EXPECT_EQ(t.get_y(50), 0);

    elenco_giunzioni g;
    g.set_voce(299, 5);
    g.set_voce(300, 6);
    EXPECT_EQ(g.get_voce(299), 5);
    EXPECT_EQ(g.get_voce(300), 0);

    elenco_collegamenti c;
    c.set_elemento(299, 5);
    c.set_elemento(-1, 6);
    EXPECT_EQ(c.get_elemento(299), 5);
    EXPECT_EQ(c.get_elemento(-1), 0);

    // Read by copy and by reference alike; outside the table, an empty text either way.
    cilindro3D parte;
    // Voci_tabella itself is one past the last slot, so the write of "fuori" is dropped.
    const int ultima = cilindro3D::voci_tabella - 1;
    parte.set_tabella_testi_1("carrello", ultima);
    parte.set_tabella_testi_1("fuori", cilindro3D::voci_tabella);
    for (const int i : {-1, 0, ultima, cilindro3D::voci_tabella}) {
        const std::string atteso = i == ultima ? "carrello" : "";
        EXPECT_EQ(parte.get_tabella_testi_1(i), atteso) << i;
        EXPECT_EQ(parte.leggi_tabella_testi_1(i), atteso) << i;
    }
}

// With 3 vertices, the first vertex is read from index 1 and the last from index 3, the vertex
// count; slots max_linee and -1 read 0.
TEST(CircuitRecords, EndPointsByLineSlot) {
    reset_store();
    tracciato& t = tracciati[4];
    t.set_numero_vertici(3);
    t.set_x(1, 1);
    t.set_y(1, 2);
    t.set_x(3, 5);
    t.set_y(3, 6);
    EXPECT_EQ(leggi_x_primo_vertice(4), 1);
    EXPECT_EQ(leggi_y_primo_vertice(4), 2);
    EXPECT_EQ(leggi_x_ultimo_vertice(4), 5);
    EXPECT_EQ(leggi_y_ultimo_vertice(4), 6);
    EXPECT_EQ(leggi_x_ultimo_vertice(max_linee), 0);
    EXPECT_EQ(leggi_y_primo_vertice(-1), 0);
}

// A "semplice" setting falls 30, 20, 10 and then by 1 down to 2 at 10; the other kinds go down to
// 0 instead. Past either end of 0 to 10, a setting reads as 0 at 11 and as 30 at -1.
TEST(CircuitRecords, SpeedTable) {
    const float semplice[11] = {30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    const float altri[11] = {30, 20, 10, 7, 6, 5, 4, 3, 2, 1, 0};
    for (int p = 0; p <= 10; ++p) {
        EXPECT_EQ(calcola_velocita("semplice", p), semplice[p]) << p;
        for (const char* tipo : {"doppio", "motore", "icona"})
            EXPECT_EQ(calcola_velocita(tipo, p), altri[p]) << p;
    }
    EXPECT_EQ(calcola_velocita("doppio", 11), 0.0f);
    EXPECT_EQ(calcola_velocita("semplice", -1), 30.0f);
    EXPECT_EQ(velocita_cilindri.size(), 1000u);
}
