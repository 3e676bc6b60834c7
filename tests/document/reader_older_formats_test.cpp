// The two older formats read with their own field layouts; a document opened from one gets an
// undo snapshot in the current format.
#include <gtest/gtest.h>

#include "sheet/globals.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/reader.h"
#include "model/logico.h"
#include "model/notify.h"
#include "model/store.h"
#include "reader_fixture.h"

namespace {

TEST(OlderFormats, Pn0Layouts) {
    stato_pulito();
    ASSERT_TRUE(carica_pn0(0, fixture("older.pn0")));
    EXPECT_EQ(cilindri[1].get_stato_stelo(), "dentro");
    EXPECT_FALSE(etichette_nome_cilindro[1].get_presente());
    EXPECT_EQ(etichette_primo_finecorsa[1].get_x(), 8);
    EXPECT_EQ(etichette_secondo_finecorsa[1].get_contenuto(), "indirizzo");
    EXPECT_EQ(cilindri[2].get_soggetto_snap(), 1);
    EXPECT_EQ(valvole[3].get_soggetto_snap(), 1); // field 19 in this format
    EXPECT_EQ(linee[7].get_tratto(), "solid");
    EXPECT_EQ(tracciati[7].get_x(3), 14);
    // "ton" reads name and label; a family-1 "impulso" reads neither but takes a timer number.
    EXPECT_EQ(logici[5].get_nome(), "T1");
    EXPECT_TRUE(etichette_logici[5].get_presente());
    EXPECT_EQ(logici[6].get_nome(), "");
    EXPECT_EQ(logici[6].get_numero(), 3);
    EXPECT_EQ(logici[9].get_destinazione(), "MW3");
    // Written at zoom 5, read at zoom 3: two size steps down.
    EXPECT_EQ(testi[1].get_dimensione(), 8);
    EXPECT_EQ(testi[1].get_zoom_originale(), 3);
    EXPECT_EQ(lampade[1].get_tipo(), "plc");
    EXPECT_EQ(pulsanti[1].get_tipo(), "plc");
}

TEST(OlderFormats, Pn8Layouts) {
    stato_pulito();
    ASSERT_TRUE(carica_pn8(0, fixture("older.pn8")));
    EXPECT_EQ(etichette_primo_finecorsa[1].get_contenuto(), "nome");
    EXPECT_EQ(etichette_secondo_finecorsa[1].get_contenuto(), "nome");
    EXPECT_EQ(valvole[1].get_etichetta_sinistra(), "nome");
    EXPECT_EQ(valvole[1].get_etichetta_destra(), "");
    EXPECT_EQ(etichette_primo_solenoide[1].get_testo(), "Y1");
    EXPECT_EQ(valvole[3].get_soggetto_snap(), 1); // field 15 in this format
    EXPECT_EQ(sorgenti[1].get_programma_plc(), 0);
    EXPECT_EQ(logici[2].get_valore_corrente(), 8);
    EXPECT_EQ(logici[3].get_numero(), 0); // a PLC timer takes no number here
    EXPECT_EQ(logici[4].get_numero(), 1);
    EXPECT_FALSE(lampade[1].get_presente());
    EXPECT_EQ(regione, "USA");
}

TEST(OlderFormats, UndoSnapshotIsInTheCurrentFormat) {
    stato_pulito();
    ASSERT_TRUE(carica_pn0(0, fixture("older.pn0")));
    const std::string scritto = testo_scritto();
    EXPECT_EQ(Azavorra.attrezzatura.text(), scritto);
    // The snapshot reads back with the current reader into the same document.
    stato_pulito();
    std::string tag;
    TextList istantanea;
    istantanea.set_text(scritto);
    for (const std::string& riga : istantanea.lines()) {
        if (riga == "cilindri" || riga == "valvole" || riga == "linee" || riga == "segmenti" ||
            riga == "porte" || riga == "commenti" || riga == "lampade" || riga == "pulsanti" ||
            riga == "regione" || riga == "bucato_come" || riga == "europa_come" ||
            riga == "bordo_etichette" || riga == "connetto_globale" || riga == "morsetti_come" ||
            riga == "griglia_come")
            tag = riga;
        else
            read_line(riga, tag, DocumentFormat::pn2);
    }
    EXPECT_EQ(testo_scritto(), scritto);
}

TEST(OlderFormats, ExtensionChecks) {
    struct caso {
        const char* nome;
        bool pn2;
        int messaggio;
    };
    // Upper case passes, mixed case does not; a name must have a three-letter extension.
    for (const caso& c : {caso{"", true, 93}, caso{"ab", true, 90}, caso{".b", true, 91},
                          caso{"x.Pn2", true, 91}, caso{"x.pn0", true, 91}, caso{"x.pn2", false, 91}}) {
        stato_pulito();
        std::vector<int> numeri;
        const MessageSink vecchio = set_message_sink([&](int n) { numeri.push_back(n); });
        if (c.pn2)
            carica_pn2(0, c.nome);
        else
            carica_pn0(0, c.nome);
        set_message_sink(vecchio);
        EXPECT_EQ(numeri, std::vector<int>{c.messaggio}) << c.nome;
    }
}

} // namespace
