// Motors and motor icons on the sheet are actuator records: a saved document gives back every
// field their figures, labels and links use.
#include <gtest/gtest.h>

#include "document/open.h"
#include "model/store.h"
#include "reader_fixture.h"

// Slot 3 is set up as a motor and slot 4 as a motor icon, each with its labels, so that one
// written text carries both kinds.
TEST(MotorRoundTrip, MotorAndIconComeBackWithTheirFieldsAndLabels) {
    stato_pulito();
    cilindro& m = cilindri[3];
    m.set_nome("M1");
    m.set_tipo("motore");
    m.set_x(40);
    m.set_y(12);
    m.set_orientamento("destra");
    m.set_secondo_finecorsa("visibile");
    m.set_velocita(7);
    m.set_soggetto_snap(1);
    etichette_nome_cilindro[3].set_presente(1);
    etichette_nome_cilindro[3].set_x(43);
    etichette_nome_cilindro[3].set_y(9);

    cilindro& i = cilindri[4];
    i.set_nome("MI1");
    i.set_tipo("icona");
    i.set_x(60);
    i.set_y(30);
    i.set_orientamento("ori_des_vie_sotto");
    // The icon's first limit field holds the motor's name "M1", so the icon refers to slot 3
    // through text that must survive the round trip unchanged.
    i.set_primo_finecorsa("M1");
    i.set_indirizzo_secondo_finecorsa("Q0.3");
    i.set_velocita(9);
    for (labella* l :
         {&etichette_nome_cilindro[4], &etichette_primo_finecorsa[4], &etichette_secondo_finecorsa[4]})
        l->set_presente(1);
    etichette_primo_finecorsa[4].set_contenuto("nome");
    etichette_primo_finecorsa[4].set_x(73);
    etichette_primo_finecorsa[4].set_y(26);
    etichette_secondo_finecorsa[4].set_contenuto("indirizzo");
    etichette_secondo_finecorsa[4].set_x(80);
    etichette_secondo_finecorsa[4].set_y(26);

    // The text is written while the set-up values are still in memory; the comparison at the end
    // needs it.
    const std::string scritto = testo_scritto();
    const std::string path = file_temporaneo(scritto, "pn2");
    // Clearing between writing and reading means that every value checked below must come from the
    // file, not from what the set-up left in memory.
    stato_pulito();
    // A first argument of 0 opens the document rather than importing it.
    ASSERT_TRUE(carica_pn2(0, path));

    const cilindro& m2 = cilindri[3];
    EXPECT_EQ(m2.get_nome(), "M1");
    EXPECT_EQ(m2.get_tipo(), "motore");
    EXPECT_EQ(m2.get_x(), 40);
    EXPECT_EQ(m2.get_y(), 12);
    EXPECT_EQ(m2.get_orientamento(), "destra");
    EXPECT_EQ(m2.get_secondo_finecorsa(), "visibile");
    EXPECT_EQ(m2.get_velocita(), 7);
    EXPECT_EQ(m2.get_soggetto_snap(), 1);
    EXPECT_EQ(etichette_nome_cilindro[3].get_presente(), 1);
    EXPECT_EQ(etichette_nome_cilindro[3].get_x(), 43);
    EXPECT_EQ(etichette_nome_cilindro[3].get_y(), 9);

    const cilindro& i2 = cilindri[4];
    EXPECT_EQ(i2.get_tipo(), "icona");
    EXPECT_EQ(i2.get_orientamento(), "ori_des_vie_sotto");
    EXPECT_EQ(i2.get_primo_finecorsa(), "M1");
    EXPECT_EQ(i2.get_indirizzo_secondo_finecorsa(), "Q0.3");
    EXPECT_EQ(i2.get_velocita(), 9);
    EXPECT_EQ(etichette_primo_finecorsa[4].get_contenuto(), "nome");
    EXPECT_EQ(etichette_primo_finecorsa[4].get_x(), 73);
    EXPECT_EQ(etichette_secondo_finecorsa[4].get_contenuto(), "indirizzo");
    EXPECT_EQ(etichette_secondo_finecorsa[4].get_y(), 26);
    // Run and link fields start clear.
    EXPECT_EQ(i2.get_stato_stelo(), "dentro");
    EXPECT_EQ(i2.get_avanzamento_stelo(), 0);
    // Writing again after reading must give the same text, so the reader and the writer agree on
    // every field, including the fields checked above.
    EXPECT_EQ(testo_scritto(), scritto);
}
