// Program blocks and block calls: the checks of the OKs in their order (all before the undo
// snapshot), the two poles of a block, the one main program, and the drop on the sheet.
#include "plc_fixture.h"

namespace {

using Blocks = PlcFixture;

int blocchi_in_uso() {
    int n = 0;
    for (const programma& p : programmi) n += p.get_presente() == 1;
    return n;
}

TEST_F(Blocks, NewBlockChecksInTheirOrder) {
    programmi[4].set_presente(1);
    programmi[4].set_nome("B1");
    struct Caso {
        const char* nome;
        const char* larghezza;
        int messaggio;
    };
    const Caso casi[] = {
        {"", "3", 487},          {"A,B", "3", 41},   {"B", "  ", 476},   {"B", "4,", 41},
        {"B", "3a", 482},        {"B", "2", 588},    {"B", "11", 589},   {"B", "0003a", 482},
        {"B", "99999999999999999999", 589},          {"B1", "3", 752},   {"", "", 487},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.larghezza);
        MessageRecorder m;
        EXPECT_FALSE(ok_nuovo_blocco({c.nome, c.larghezza, true, false}));
        EXPECT_EQ(m.numbers, std::vector<int>{c.messaggio});
        EXPECT_EQ(undo_pending, 0);
        EXPECT_EQ(blocchi_in_uso(), 1);
        EXPECT_EQ(nuovo_programma_da_piazzare, 0);
    }
}

TEST_F(Blocks, NewBlockGetsItsTwoPolesAndTheDropPlacesThem) {
    sorgenti[1].set_presente(1); // a pole in use is never taken
    MessageRecorder m;
    ASSERT_TRUE(ok_nuovo_blocco({" Main", " 5 ", true, false}));
    EXPECT_TRUE(m.numbers.empty());
    EXPECT_EQ(undo_pending, 1);
    const programma& p = programmi[1];
    EXPECT_EQ(p.get_nome(), " Main"); // the name is taken as typed
    EXPECT_EQ(p.get_larghezza(), 5);
    EXPECT_EQ(p.get_x(), -100);
    const sorgente& piu = sorgenti[static_cast<size_t>(p.get_indice_polo_piu())];
    const sorgente& meno = sorgenti[static_cast<size_t>(p.get_indice_polo_meno())];
    EXPECT_EQ(p.get_indice_polo_piu(), 2);
    EXPECT_EQ(p.get_indice_polo_meno(), 3);
    EXPECT_EQ(piu.get_polarita(), "piu");
    EXPECT_EQ(meno.get_polarita(), "meno");
    EXPECT_EQ(piu.get_programma_plc(), 1);
    EXPECT_EQ(meno.get_programma_plc(), 1);
    EXPECT_EQ(nuovo_programma_da_piazzare, 1);
    EXPECT_EQ(piazzamento_in_attesa, 1);
    // The block waits with both poles where they will stand, on the lower ends of its sides, where
    // the block draws them: the frame fits the three of them, the block 5 high.
    EXPECT_EQ(p.get_selezionato(), 1);
    EXPECT_EQ(piu.get_selezionato(), 1);
    EXPECT_EQ(meno.get_selezionato(), 1);
    ASSERT_TRUE(calcola_riquadro_selezione());
    EXPECT_EQ(riquadro_mostrato.x_max - riquadro_mostrato.x_min, 7 * 5);
    EXPECT_EQ(riquadro_mostrato.y_max - riquadro_mostrato.y_min, 5);

    // Dropped, the block is drawn where the frame was released: its corner at the frame's corner.
    ASSERT_TRUE(posa_oggetti_plc(20 * passo_griglia + 2, 10 * passo_griglia));
    ASSERT_TRUE(calcola_riquadro_selezione());
    EXPECT_EQ(riquadro_mostrato.x_min, 20);
    EXPECT_EQ(p.get_x(), 20);
    EXPECT_EQ(p.get_y(), 10);
    EXPECT_EQ(piu.get_x(), 20);
    EXPECT_EQ(piu.get_y(), 15);
    EXPECT_EQ(meno.get_x(), 55);
    EXPECT_EQ(meno.get_y(), 15);
    EXPECT_EQ(nuovo_programma_da_piazzare, 0);
    EXPECT_EQ(piazzamento_in_attesa, 0);
}

// With snap on a block lands two steps lower than with snap off; one subject to snap puts its own
// corner on the seven-step lattice, and its poles, five steps below, with it.
TEST_F(Blocks, WithSnapOnTheBlockLandsTwoStepsLower) {
    struct Caso {
        int snap;
        bool soggetto;
        int x, y;
    };
    // Released at (20g + 2, 10g), the frame puts the block's own corner at 20, 10.
    const Caso casi[] = {{0, true, 20, 10}, {1, false, 20, 12}, {1, true, 21, 9}};
    for (const Caso& c : casi) {
        SCOPED_TRACE("snap " + std::to_string(c.snap) + " subject " + std::to_string(c.soggetto));
        reset_store();
        azzera_posa();
        modo_snap = 0;
        ASSERT_TRUE(ok_nuovo_blocco({"B1", "5", c.soggetto, false}));
        modo_snap = static_cast<u8>(c.snap);
        ASSERT_TRUE(posa_oggetti_plc(20 * passo_griglia + 2, 10 * passo_griglia));
        const programma& p = programmi[1];
        const sorgente& piu = sorgenti[static_cast<size_t>(p.get_indice_polo_piu())];
        const sorgente& meno = sorgenti[static_cast<size_t>(p.get_indice_polo_meno())];
        EXPECT_EQ(p.get_x(), c.x);
        EXPECT_EQ(p.get_y(), c.y);
        EXPECT_EQ(piu.get_x(), c.x);
        EXPECT_EQ(piu.get_y(), c.y + 5);
        EXPECT_EQ(meno.get_x(), c.x + 35);
        EXPECT_EQ(meno.get_y(), c.y + 5);
    }
    modo_snap = 0;
}

TEST_F(Blocks, NoRoomForThePolesRefusesTheBlockBeforeAnyChange) {
    for (int i = 1; i < max_sorgenti; ++i) sorgenti[static_cast<size_t>(i)].set_presente(1);
    sorgenti[40].set_presente(0); // one free slot is not enough
    MessageRecorder m;
    EXPECT_FALSE(ok_nuovo_blocco({"B", "3", true, false}));
    EXPECT_EQ(m.numbers, std::vector<int>{790});
    EXPECT_EQ(blocchi_in_uso(), 0);
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(sorgenti[99].get_polarita(), ""); // slot 99 is no fallback
}

TEST_F(Blocks, FullBlockRangeGives587) {
    for (int i = 1; i <= 48; ++i) programmi[static_cast<size_t>(i)].set_presente(1);
    MessageRecorder m;
    EXPECT_FALSE(ok_nuovo_blocco({"B", "3", true, false}));
    EXPECT_EQ(m.numbers, std::vector<int>{587});
}

TEST_F(Blocks, OnlyOneMainProgram) {
    ASSERT_TRUE(ok_nuovo_blocco({"OB1", "4", true, true}));
    EXPECT_EQ(programmi[1].get_principale(), 1);
    EXPECT_TRUE(esiste_programma_principale());
    azzera_posa();
    undo_pending = 0;
    MessageRecorder m;
    EXPECT_FALSE(ok_nuovo_blocco({"OB2", "4", true, true})); // as Repeat Last Command asks it
    EXPECT_EQ(m.numbers, std::vector<int>{860});
    EXPECT_EQ(blocchi_in_uso(), 1);
    EXPECT_EQ(undo_pending, 0);
    ASSERT_TRUE(ok_nuovo_blocco({"FB1", "4", true, false})); // an ordinary block still may come
    ASSERT_TRUE(ok_modifica_blocco(1, {"", "", true, true}));
    EXPECT_FALSE(esiste_programma_principale());
}

TEST_F(Blocks, EditChangesWidthNameAndSnapOrRefuses) {
    ASSERT_TRUE(ok_nuovo_blocco({"B1", "3", true, false}));
    posa_oggetti_plc(7 * passo_griglia, 7 * passo_griglia);
    ASSERT_TRUE(ok_nuovo_blocco({"B2", "3", true, false}));
    posa_oggetti_plc(0, 0);
    const struct {
        const char* nome;
        const char* larghezza;
        int messaggio;
    } rifiuti[] = {{"X,Y", "", 41}, {"", "x", 482}, {"", "2", 588}, {"", "11", 589}, {" B2 ", "", 752}};
    for (const auto& r : rifiuti) {
        undo_pending = 0;
        MessageRecorder m;
        EXPECT_FALSE(ok_modifica_blocco(1, {r.nome, r.larghezza, false, false}));
        EXPECT_EQ(m.numbers, std::vector<int>{r.messaggio}) << r.nome << r.larghezza;
        EXPECT_EQ(undo_pending, 0);
        EXPECT_EQ(programmi[1].get_snap(), 1);
    }
    const programma& p = programmi[1];
    const sorgente& meno = sorgenti[static_cast<size_t>(p.get_indice_polo_meno())];
    const sorgente& piu = sorgenti[static_cast<size_t>(p.get_indice_polo_piu())];
    ASSERT_TRUE(ok_modifica_blocco(1, {" B1 ", " 6 ", false, false}));
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(p.get_nome(), "B1");
    EXPECT_EQ(p.get_larghezza(), 6);
    EXPECT_EQ(meno.get_x(), p.get_x() + 42);
    EXPECT_EQ(piu.get_x(), p.get_x());
    EXPECT_EQ(p.get_snap(), 0);
    ASSERT_TRUE(ok_modifica_blocco(1, {"", "", true, false})); // only the snap
    EXPECT_EQ(p.get_larghezza(), 6);
    EXPECT_EQ(p.get_snap(), 1);

    undo_pending = 0;
    const int polo = p.get_indice_polo_piu();
    ASSERT_TRUE(ok_modifica_blocco(1, {"ignored,", "99", true, true})); // uninstall reads nothing else
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(p.get_presente(), 0);
    EXPECT_EQ(sorgenti[static_cast<size_t>(polo)].get_presente(), 0);
}

TEST_F(Blocks, CallsAreCreatedEditedAndRemoved) {
    const struct {
        const char* nome;
        int messaggio;
    } rifiuti[] = {{"", 487}, {"A,B", 41}};
    for (const auto& r : rifiuti) {
        MessageRecorder m;
        EXPECT_FALSE(ok_nuova_chiamata(r.nome, true));
        EXPECT_EQ(m.numbers, std::vector<int>{r.messaggio});
        EXPECT_EQ(undo_pending, 0);
    }
    ASSERT_TRUE(ok_nuova_chiamata("NoSuchBlock", true)); // a call may name any block
    EXPECT_EQ(chiamate[1].get_nome_blocco(), "NoSuchBlock");
    EXPECT_EQ(nuova_chiamata_da_piazzare, 1);
    posa_oggetti_plc(3 * passo_griglia, 4 * passo_griglia);
    EXPECT_EQ(chiamate[1].get_x(), 3);
    EXPECT_EQ(chiamate[1].get_y(), 6); // drawn from 2 steps above its y: it fills the frame

    MessageRecorder m;
    EXPECT_FALSE(ok_modifica_chiamata(1, "X,Y", true, false));
    EXPECT_EQ(m.numbers, std::vector<int>{41});
    ASSERT_TRUE(ok_modifica_chiamata(1, "   ", false, false));
    EXPECT_EQ(chiamate[1].get_nome_blocco(), "NoSuchBlock");
    EXPECT_EQ(chiamate[1].get_snap(), 0);
    ASSERT_TRUE(ok_modifica_chiamata(1, " FB2 ", true, false));
    EXPECT_EQ(chiamate[1].get_nome_blocco(), "FB2");
    ASSERT_TRUE(ok_modifica_chiamata(1, "", true, true));
    EXPECT_EQ(chiamate[1].get_presente(), 0);

    for (int i = 1; i <= 198; ++i) chiamate[static_cast<size_t>(i)].set_presente(1);
    MessageRecorder pieno;
    EXPECT_FALSE(ok_nuova_chiamata("B", true));
    EXPECT_EQ(pieno.numbers, std::vector<int>{590});
}

} // namespace
