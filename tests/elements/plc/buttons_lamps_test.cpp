// PLC push-buttons, wired push-buttons, PLC lamps and related lamps: the checks of every OK with
// their messages, and that a refusal changes nothing (no undo snapshot either).
#include <functional>

#include "elements/plc/plc_lamp_slots.h"
#include "plc_fixture.h"

namespace {

using Buttons = PlcFixture;

// Runs an OK that must refuse: one message, no undo snapshot.
template <typename F> void rifiuta(F&& ok, int messaggio, const std::string& caso) {
    // The label goes into every failure message raised inside this helper, so a failing row in a
    // table loop can be identified.
    SCOPED_TRACE(caso);
    // Cleared first, so a snapshot left by an earlier accepted OK in the same test cannot spoil
    // the check below; the zero then shows only what this call did.
    undo_pending = 0;
    // Made before the call, so it collects every message number raised during ok(); expecting a
    // vector of one means a refusal raises exactly one message, not a chain.
    MessageRecorder m;
    EXPECT_FALSE(ok());
    EXPECT_EQ(m.numbers, std::vector<int>{messaggio});
    EXPECT_EQ(undo_pending, 0);
}

TEST_F(Buttons, NewPlcButtonChecks) {
    // Rows such as S1, H1, KT, T1 and C1 expect a refusal only because circuito() puts elements of
    // those names in the store.
    circuito();
    // A double-acting cylinder named A1 gives the 602 row.
    cilindri[8].set_nome("A1");
    cilindri[8].set_tipo("doppio");
    // This lamp holds both the name HL and the address Q0.0, so it gives the HL row with 500 and
    // the S9/Q0.0 row with 591.
    lampade[2].set_presente(1);
    lampade[2].set_nome("HL");
    lampade[2].set_indirizzo("Q0.0");
    // A supply named F1 gives the 679 row.
    alimentatori[1].set_nome("F1");
    const struct {
        const char* nome;
        const char* indirizzo;
        int messaggio;
    } casi[] = {
        {"S9", "  ", 580}, {"S9", "I,0", 41}, {" ", "I0.0", 487}, {"S,9", "I0.0", 41}, {"S1", "I0.0", 500},
        {"F1", "I0.0", 679}, {"A1", "I0.0", 602}, {"H1", "I0.0", 500}, {"KT", "I0.0", 500},
        {"HL", "I0.0", 500}, {"T1", "I0.0", 653}, {"C1", "I0.0", 653}, {"S9", "Q0.0", 591},
    };
    // Each row starts from a fresh choice with only name and address set, so one bad field is
    // tried at a time.
    for (const auto& c : casi) {
        SceltaPulsante s;
        s.nome = c.nome;
        s.indirizzo = c.indirizzo;
        rifiuta([&] { return ok_nuovo_pulsante(s); }, c.messaggio, c.nome);
    }
    // After every refusal slot 1 is still unused, so no row left a half-made button behind.
    EXPECT_EQ(pulsanti[1].get_presente(), 0);
}

TEST_F(Buttons, NewPlcButtonWaitsAndItsLabelsFollowTheDrop) {
    SceltaPulsante s;
    s.nome = " SB1 ";
    s.indirizzo = " I0.1 ";
    s.mono = true;
    s.bista = false;
    s.na = false;
    s.nc = true;
    s.eti_indirizzo = false;
    // Unlike a block name, this name and address have their outer spaces trimmed, as the two
    // checks below show.
    ASSERT_TRUE(ok_nuovo_pulsante(s));
    EXPECT_EQ(undo_pending, 1);
    const pulsante& b = pulsanti[1];
    EXPECT_EQ(b.get_nome(), "SB1");
    EXPECT_EQ(b.get_indirizzo(), "I0.1");
    EXPECT_EQ(b.get_modo(), "mono");
    // nc set gives the contact "NC"; mono gives the mode "mono".
    EXPECT_EQ(b.get_contatto(), "NC");
    EXPECT_EQ(b.get_tipo(), "plc");
    // Only the name label is made; with eti_indirizzo false the address label's slot stays unused.
    EXPECT_EQ(etichette_nome_pulsanti[1].get_presente(), 1);
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_presente(), 0);
    // Like a new block, the button is not on the sheet yet; it waits for the drop.
    EXPECT_EQ(nuovo_pulsante_da_piazzare, 1);
    // Dropped at grid (10, 12): the button stands at x 10 and its name label at x 15, y 11, five
    // steps right of the drop and one step above it.
    posa_oggetti_plc(10 * passo_griglia, 12 * passo_griglia);
    EXPECT_EQ(b.get_x(), 10);
    EXPECT_EQ(etichette_nome_pulsanti[1].get_x(), 15);
    EXPECT_EQ(etichette_nome_pulsanti[1].get_y(), 11);
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_x(), -100); // not shown, not placed

    // A second one of the same address or name is refused; 728 comes before the snapshot.
    SceltaPulsante t;
    t.nome = "SB2";
    t.indirizzo = "I0.1";
    // I0.1 is already SB1's, so this gives 591, the same number as the address row of the first
    // test.
    rifiuta([&] { return ok_nuovo_pulsante(t); }, 591, "address");
    // Slot 1 holds SB1 and slots 2 onward are filled here, so none is free; with the new address
    // I0.2 passing its check, the refusal can only be for room.
    for (int i = 2; i < max_pulsanti; ++i) pulsanti[static_cast<size_t>(i)].set_presente(1);
    t.indirizzo = "I0.2";
    rifiuta([&] { return ok_nuovo_pulsante(t); }, 728, "full");
}

// Undo frees the slot but leaves the name in it: the name is free again all the same.
TEST_F(Buttons, APushButtonOrLampTakenBackByUndoLeavesItsNameFree) {
    SceltaPulsante s;
    s.nome = "SB1";
    s.indirizzo = "I0.0";
    SceltaLampada l;
    l.nome = "H1";
    l.indirizzo = "Q0.0";
    // Both OKs run the same create, drop, undo and create-again sequence, one for a button and one
    // for a lamp.
    for (const auto& ok : std::initializer_list<std::function<bool()>>{[&] { return ok_nuovo_pulsante(s); },
                                                                       [&] { return ok_nuova_lampada(l); }}) {
        ASSERT_TRUE(ok());
        posa_oggetti_plc(10 * passo_griglia, 12 * passo_griglia);
        ripristina_undo();
        // The sum is zero whichever kind was just made: undo left its slot 1 free.
        ASSERT_EQ(pulsanti[1].get_presente() + lampade[1].get_presente(), 0);
        MessageRecorder m;
        // Accepted with no message: a name left behind in a freed slot does not count as taken,
        // unlike a slot still in use.
        EXPECT_TRUE(ok());
        EXPECT_TRUE(m.numbers.empty());
        // Dropped and undone again, so the lamp pass starts with slot 1 free as well.
        posa_oggetti_plc(10 * passo_griglia, 12 * passo_griglia);
        ripristina_undo();
    }
}

TEST_F(Buttons, EditPlcButton) {
    circuito();
    SceltaPulsante s;
    s.nome = "SB1";
    s.indirizzo = "I0.1";
    ASSERT_TRUE(ok_nuovo_pulsante(s));
    posa_oggetti_plc(10 * passo_griglia, 12 * passo_griglia);
    s.nome = "SB2";
    s.indirizzo = "I0.2";
    // SB2 is left waiting, unplaced; it still holds its name and address for the edit checks.
    ASSERT_TRUE(ok_nuovo_pulsante(s));
    const struct {
        const char* nome;
        const char* indirizzo;
        int messaggio;
    } casi[] = {{"S,B", "", 41}, {"SB2", "", 500}, {"S1", "", 500}, {"T1", "", 653}, {"", "I,9", 41},
                {"", "I0.2", 591}};
    // An empty field keeps the button's own value, so each row tests the other field alone; I0.2
    // is refused because SB2 holds it.
    for (const auto& c : casi) {
        SceltaPulsante e;
        e.nome = c.nome;
        e.indirizzo = c.indirizzo;
        rifiuta([&] { return ok_modifica_pulsante(1, e); }, c.messaggio, c.nome + std::string("/") + c.indirizzo);
    }
    // None of the refused edits reached the name.
    EXPECT_EQ(pulsanti[1].get_nome(), "SB1");
    SceltaPulsante e; // both new fields empty: the labels show the old name and address
    e.mono = true;
    e.bista = false;
    e.eti_nome = true;
    e.eti_indirizzo = true;
    ASSERT_TRUE(ok_modifica_pulsante(1, e));
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(pulsanti[1].get_modo(), "mono");
    EXPECT_EQ(etichette_nome_pulsanti[1].get_testo(), "SB1");
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_testo(), "I0.1");
    // Turning the address label off empties its slot, even though the label existed after the last
    // edit.
    e.eti_indirizzo = false;
    e.nome = "SB9";
    ASSERT_TRUE(ok_modifica_pulsante(1, e));
    EXPECT_EQ(pulsanti[1].get_nome(), "SB9");
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_presente(), 0);
    e.elimina = true;
    undo_pending = 0;
    ASSERT_TRUE(ok_modifica_pulsante(1, e));
    EXPECT_EQ(undo_pending, 1); // a deletion is one undo step too
    // Deleting clears the slot, so its name is empty afterwards.
    EXPECT_TRUE(pulsanti[1].get_nome().empty());
}

TEST_F(Buttons, WiredButtonsOperateLeversAndPushButtons) {
    circuito();
    const struct {
        const char* nome;
        int messaggio;
    } casi[] = {{"", 487}, {"V,1", 41}, {"FC", 711}, {"H1", 711}, {"XX", 711}};
    // 711 comes alike for H1, a name the circuit holds, and for XX.
    for (const auto& c : casi)
        rifiuta([&] { return ok_nuovo_pulsante_cablato({c.nome, true, true, false}); }, c.messaggio, c.nome);
    // The link is kept on both sides: the button records valve slot 2 and that valve records
    // button 1.
    ASSERT_TRUE(ok_nuovo_pulsante_cablato({" V1 ", true, true, false}));
    EXPECT_EQ(pulsanti[1].get_tipo(), "cablato");
    EXPECT_EQ(pulsanti[1].get_modo(), "bista");
    EXPECT_EQ(pulsanti[1].get_indice_valvola(), 2);
    EXPECT_EQ(valvole[2].get_pulsante_plc(), 1);
    // A second wired button for V1 is refused with 500.
    rifiuta([&] { return ok_nuovo_pulsante_cablato({"V1", true, true, false}); }, 500, "second");

    // Edit: another element; a refusal changes nothing and takes no snapshot.
    rifiuta([&] { return ok_modifica_pulsante_cablato(1, {"FC", true, true, false}); }, 711, "edit");
    // The refused edit left the valve's link in place.
    EXPECT_EQ(valvole[2].get_pulsante_plc(), 1);
    ASSERT_TRUE(ok_modifica_pulsante_cablato(1, {"S1", true, false, false}));
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(pulsanti[1].get_nome(), "S1");
    EXPECT_EQ(pulsanti[1].get_modo(), "mono");
    // The edit moves the link: valve 2 is cleared and valve 4, which S1 names, now points at
    // button 1.
    EXPECT_EQ(valvole[2].get_pulsante_plc(), 0);
    EXPECT_EQ(valvole[4].get_pulsante_plc(), 1);
    EXPECT_EQ(pulsanti[1].get_snap(), 0);
    undo_pending = 0;
    ASSERT_TRUE(ok_modifica_pulsante_cablato(1, {"", true, true, true}));
    EXPECT_EQ(undo_pending, 1);
    // Deleting also clears the link on the valve side.
    EXPECT_EQ(valvole[4].get_pulsante_plc(), 0);
    EXPECT_TRUE(pulsanti[1].get_nome().empty());
}

TEST_F(Buttons, PlcLampChecksAndEdit) {
    circuito();
    const struct {
        const char* nome;
        const char* indirizzo;
        int messaggio;
    } casi[] = {{"", "", 580}, {"   ", "Q0.1", 487}, {"H,2", "Q0.1", 41}, {"S1", "Q0.1", 500},
                {"H1", "Q0.1", 500}, {"T1", "Q0.1", 653}};
    for (const auto& c : casi)
        rifiuta([&] { return ok_nuova_lampada({c.nome, c.indirizzo, "rosso"}); }, c.messaggio, c.nome);
    // A slot in use whose name is OLD makes that name taken, unlike the name left in a freed slot
    // by undo.
    lampade[150].set_presente(1);
    lampade[150].set_nome("OLD");
    rifiuta([&] { return ok_nuova_lampada({"OLD", "Q0.1", "rosso"}); }, 500, "named slot");
    // The slot is reset to a default lamp so that it cannot affect the creation below.
    lampade[150] = lampada{};
    // The new lamp takes slot 1 and keeps the colour as given.
    ASSERT_TRUE(ok_nuova_lampada({"HL1", "Q0.1", "verde"}));
    EXPECT_EQ(lampade[1].get_colore(), "verde");
    EXPECT_EQ(lampade[1].get_tipo(), "plc");
    // The lamp waits for the drop through this flag rather than a counter of the new object.
    EXPECT_EQ(posa_lampada_attiva, 1);
    // Dropped at grid (8, 8): the name label goes to x 12, and the address label one step below
    // the drop.
    posa_oggetti_plc(8 * passo_griglia, 8 * passo_griglia);
    EXPECT_EQ(etichette_nome_lampade[1].get_x(), 12);
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_y(), 9);

    // The timer name T1 is refused at edit time with 653, the same number as at creation.
    rifiuta([&] { return ok_modifica_lampada(1, {"T1", "", ""}); }, 653, "edit timer name");
    rifiuta([&] { return ok_modifica_lampada(1, {"", "Q0.1,", ""}); }, 41, "edit address");
    // The empty name keeps HL1, which the name label still shows afterwards.
    ASSERT_TRUE(ok_modifica_lampada(1, {"", "Q0.2", "blu", true, false, false}));
    EXPECT_EQ(undo_pending, 1); // the edit is an undo step
    EXPECT_EQ(lampade[1].get_indirizzo(), "Q0.2");
    EXPECT_EQ(lampade[1].get_colore(), "blu");
    EXPECT_EQ(lampade[1].get_snap(), 0);
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 0);
    EXPECT_EQ(etichette_nome_lampade[1].get_testo(), "HL1");
}

TEST_F(Buttons, RelatedLampRepeatsACircuitLampAndLeavesNothingBehind) {
    circuito();
    rifiuta([&] { return ok_nuova_lampada_cablata({"", true, true, false}); }, 487, "empty");
    // A name with no circuit lamp behind it gives 731.
    rifiuta([&] { return ok_nuova_lampada_cablata({"V1", true, true, false}); }, 731, "no lamp");
    ASSERT_TRUE(ok_nuova_lampada_cablata({" H1 ", true, true, false}));
    EXPECT_EQ(lampade[1].get_tipo(), "cablato");
    // The colour comes from the circuit lamp and is not chosen here; a related lamp keeps its
    // address hidden.
    EXPECT_EQ(lampade[1].get_colore(), "rosso");
    EXPECT_EQ(lampade[1].get_mostra_indirizzo(), 0);
    // A second related lamp of the same circuit lamp is accepted.
    ASSERT_TRUE(ok_nuova_lampada_cablata({"H1", false, true, false}));

    // Lit on purpose, to show that deletion clears this field too.
    lampade[1].set_accesa(1);
    undo_pending = 0;
    ASSERT_TRUE(ok_modifica_lampada_cablata(1, {"", true, true, true}));
    EXPECT_EQ(undo_pending, 1);
    // The slot is empty whole: a later indicator in it starts from defaults.
    EXPECT_EQ(lampade[1].get_colore(), "");
    EXPECT_EQ(lampade[1].get_accesa(), 0);
    EXPECT_EQ(etichette_nome_lampade[1].get_testo(), "");
    // The counter indicator taking slot 1 gets an empty colour, not the red left by the deleted
    // lamp.
    ASSERT_TRUE(ok_nuovo_indicatore_contatore({"C1", true, true, false}));
    EXPECT_EQ(lampade[1].get_tipo(), "contatore");
    EXPECT_EQ(lampade[1].get_colore(), "");
}

TEST_F(Buttons, RelatedLampEditRenamesAndRecolours) {
    circuito();
    // This cylinder slot is set up as a circuit lamp named H2 whose primo_finecorsa holds "green";
    // the edit turns it into the colour "verde".
    cilindri[11].set_nome("H2");
    cilindri[11].set_tipo("lampada");
    cilindri[11].set_primo_finecorsa("green");
    ASSERT_TRUE(ok_nuova_lampada_cablata({"H1", false, true, false}));
    rifiuta([&] { return ok_modifica_lampada_cablata(1, {"V1", true, true, false}); }, 731, "no lamp");
    ASSERT_TRUE(ok_modifica_lampada_cablata(1, {"H2", true, true, false}));
    EXPECT_EQ(lampade[1].get_nome(), "H2");
    EXPECT_EQ(lampade[1].get_colore(), "verde");
    EXPECT_EQ(etichette_nome_lampade[1].get_presente(), 1);
    EXPECT_EQ(etichette_nome_lampade[1].get_testo(), "H2");
}

} // namespace
