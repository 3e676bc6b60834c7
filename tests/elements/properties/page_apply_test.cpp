// The applies of the property-editor pages, without the dialog: records, messages, undo steps
// and redraws.
#include "document/clear.h"
#include "elements/properties/page_apply.h"
#include "model/message_recorder.h"
#include "property_fixture.h"

namespace {

// Calls each page's applica_* function directly on the element arrays, with no dialog, and checks
// what it writes. Each test fills a slot through setters, calls the apply with a brace-initialised
// options struct, and reads back the record fields, the message numbers a MessageRecorder catches,
// the undo_pending count and the ridisegni redraw count. Several tests call the same apply again
// on the same slot to show what a removing call clears and what it leaves. The expectations assume
// the counters and arrays start empty, since PageApply adds nothing to PropertyFixture.
class PageApply : public PropertyFixture {};

TEST_F(PageApply, LineStyleSnapAndRemovalTakeOneUndoStepAndRedraw) {
    linea& l = linee[4];
    l.set_presente(1);
    l.set_tratto("solid");
    // The first call turns a solid style into "dash" and sets snap, taking exactly one undo step
    // and one redraw.
    applica_linea({4, false, true, false});
    EXPECT_EQ(l.get_tratto(), "dash");
    EXPECT_EQ(l.get_snap(), 1);
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(ridisegni, 1);
    // Applying again with every flag set removes the line and empties its style string; the redraw
    // count rises to 2.
    applica_linea({4, true, true, true});
    EXPECT_EQ(l.get_presente(), 0);
    EXPECT_EQ(l.get_tratto(), "");
    EXPECT_EQ(ridisegni, 2);
}

TEST_F(PageApply, RemovedJunctionKeepsTheSnapWritten) {
    giunzione& g = giunzioni[2];
    g.set_presente(1);
    g.set_x(7);
    // Removal zeroes presente and the x coordinate, but the snap flag is still written as 1 into
    // the freed slot.
    applica_giunzione({2, true, true});
    EXPECT_EQ(g.get_presente(), 0);
    EXPECT_EQ(g.get_x(), 0);
    EXPECT_EQ(g.get_snap(), 1);
    EXPECT_EQ(undo_pending, 1);
}

TEST_F(PageApply, AirSourceShapeBecomesTheSavedDefault) {
    sorgente& s = sorgenti[3];
    s.set_presente(1);
    s.set_polarita("aria");
    s.set_forma("palla");
    s.set_orientamento("ori_nor");
    // The stored default already equals the shape chosen below, yet the apply still saves it once
    // to forme_salvate.
    forma_sorgente_predefinita = "triangolo";
    // Fields are slot, shape radio, orientation radio and removal; the shape and orientation are
    // written and the shape is saved as the default.
    applica_sorgente_aria({3, "triangolo", "ver_des", false});
    EXPECT_EQ(s.get_forma(), "triangolo");
    EXPECT_EQ(s.get_orientamento(), "ver_des");
    EXPECT_EQ(forme_salvate, std::vector<std::string>{"triangolo"});
    // Neither radio checked: shape and file untouched.
    applica_sorgente_aria({3, std::nullopt, std::nullopt, false});
    EXPECT_EQ(s.get_forma(), "triangolo");
    EXPECT_EQ(forme_salvate.size(), 1u);
    // With removal set, the "palla" shape is neither written nor saved: presente and orientation
    // are cleared and forme_salvate keeps its single entry.
    applica_sorgente_aria({3, "palla", std::nullopt, true});
    EXPECT_EQ(s.get_presente(), 0);
    EXPECT_EQ(s.get_orientamento(), "");
    EXPECT_EQ(forme_salvate.size(), 1u);
}

TEST_F(PageApply, PoleChangeTakesNoUndoStepButRemovalDoes) {
    sorgente& s = sorgenti[5];
    s.set_presente(1);
    s.set_polarita("piu");
    s.set_orientamento("sotto");
    s.set_forma("let");
    s.set_x(9);
    // A pole change from "piu" turns it to "meno", sets orientation "destra", form "num" and snap
    // 1, and redraws without recording an undo step.
    applica_polo({5, false, false, false, true, false});
    EXPECT_EQ(s.get_polarita(), "meno");
    EXPECT_EQ(s.get_orientamento(), "destra");
    EXPECT_EQ(s.get_forma(), "num");
    EXPECT_EQ(s.get_snap(), 1);
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(ridisegni, 1);
    // Only this removing call records an undo step; it clears pole and form.
    applica_polo({5, true, true, true, false, true});
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(s.get_presente(), 0);
    EXPECT_EQ(s.get_polarita(), "");
    EXPECT_EQ(s.get_forma(), "");
    // The freed slot keeps its place, orientation and snap.
    EXPECT_EQ(s.get_x(), 9);
    EXPECT_EQ(s.get_orientamento(), "destra");
    EXPECT_EQ(s.get_snap(), 1);
}

TEST_F(PageApply, GateAndMemoryWriteOnlyWhatIsChecked) {
    logico& e = logici[6];
    e.set_presente(1);
    e.set_tipo("nand");
    e.set_orientamento("sop");
    // std::nullopt for the kind keeps "nand", while the orientation "sin" is still written.
    applica_porta({6, std::nullopt, "sin", false});
    EXPECT_EQ(e.get_tipo(), "nand");
    EXPECT_EQ(e.get_orientamento(), "sin");
    // The memory page writes into the same logici slot; its nullopt orientation leaves the "sin"
    // set by the gate page.
    applica_memoria({6, "mem_1_dp", std::nullopt, false});
    EXPECT_EQ(e.get_tipo(), "mem_1_dp");
    EXPECT_EQ(e.get_orientamento(), "sin");
    // Removal ignores the kind and orientation passed and empties tipo.
    applica_porta({6, "and", "des", true});
    EXPECT_EQ(e.get_presente(), 0);
    EXPECT_EQ(e.get_tipo(), "");
    // One redraw per apply, the removing one included: 3 in all.
    EXPECT_EQ(ridisegni, 3);
}

TEST_F(PageApply, SequencerModuleField) {
    struct Caso {
        const char* testo;
        int messaggio;
        int famiglia;
    };
    // Accepted texts are trimmed and read as decimal with leading zeros dropped ("007" gives 7,
    // the nineteen-digit "…05" gives 5) within 1 to 30. "31" and a twenty-digit number give 481,
    // while zero, negatives, inner blanks or tabs and letters give 482. An empty text raises no
    // message and keeps famiglia at 10, yet still counts as done with one undo step.
    const Caso casi[] = {
        {"", 0, 10},  {" 12 ", 0, 12}, {"007", 0, 7},   {"30", 0, 30},       {"31", 481, 10},
        {"0", 482, 10}, {"000", 482, 10}, {"-1", 482, 10}, {"1 2", 482, 10}, {"a", 482, 10},
        {"1\t2", 482, 10}, {"99999999999999999999", 481, 10}, {"0000000000000000005", 0, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        logico& e = logici[3];
        e.set_presente(1);
        e.set_tipo("sequenziatore");
        // famiglia is reset to 10 each round, so a refused text shows up as the value left
        // unchanged.
        e.set_famiglia(10);
        // Zeroed per case so the undo check counts only this case's apply.
        undo_pending = 0;
        MessageRecorder messaggi;
        const bool fatto = applica_sequenziatore({3, c.testo, std::nullopt, false});
        // The apply reports success exactly when no message was raised.
        EXPECT_EQ(fatto, c.messaggio == 0);
        EXPECT_EQ(messaggi.numbers, c.messaggio ? std::vector<int>{c.messaggio} : std::vector<int>{});
        EXPECT_EQ(e.get_famiglia(), c.famiglia);
        EXPECT_EQ(undo_pending, c.messaggio == 0 ? 1 : 0);
    }
}

TEST_F(PageApply, SequencerPastTheHundredthSlotIsRemovedWithItsSteps) {
    // Slots 150 and max_logici - 1 lie past the hundredth; tabelle_seq is indexed with the same
    // slot, up to the last logici slot.
    for (int slot : {5, 150, max_logici - 1}) {
        SCOPED_TRACE(slot);
        logico& e = logici[static_cast<size_t>(slot)];
        e.set_presente(1);
        e.set_tipo("sequenziatore");
        // An input step is filled so its clearing by removal can be seen.
        tabelle_seq[static_cast<size_t>(slot)].set_elemento_ingresso(3, "A1");
        tabelle_seq[static_cast<size_t>(slot)].set_indice_ingresso(3, 4);
        // Removal ignores a count that would be refused.
        EXPECT_TRUE(applica_sequenziatore({slot, "abc", std::nullopt, true}));
        EXPECT_EQ(e.get_presente(), 0);
        EXPECT_EQ(tabelle_seq[static_cast<size_t>(slot)].get_elemento_ingresso(3), "");
        EXPECT_EQ(tabelle_seq[static_cast<size_t>(slot)].get_indice_ingresso(3), 0);
    }
}

// Sets up cilindri[i] as a "quadro" solenoid named nome with orientation "sotto" and returns it,
// so refusals can be shown to leave name and orientation as they were.
cilindro& solenoide(int i, const std::string& nome) {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(nome);
    c.set_tipo("quadro");
    c.set_orientamento("sotto");
    return c;
}

TEST_F(PageApply, SolenoidNameRefusals) {
    cilindro& cil = cilindri[2];
    cil.set_nome("A1");
    cil.set_tipo("doppio");
    struct Caso {
        const char* nome;
        int messaggio;
    };
    // A comma gives 41, a tab or line break gives 845, and "A1", already the name of the "doppio"
    // cylinder in slot 2, gives 500.
    const Caso casi[] = {{"Y,1", 41}, {"Y\t1", 845}, {"Y\n1", 845}, {"A1", 500}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Slot 5 is put back to "Y1" each round, so a partly applied refusal would show.
        solenoide(5, "Y1");
        MessageRecorder messaggi;
        EXPECT_FALSE(applica_solenoide({5, c.nome, "Y1", false, true}));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio});
        EXPECT_EQ(cilindri[5].get_nome(), "Y1");
        EXPECT_EQ(cilindri[5].get_orientamento(), "sotto");
        // undo_pending is not reset in the loop; it stays 0 because no refused apply records a
        // step.
        EXPECT_EQ(undo_pending, 0);
    }
}

TEST_F(PageApply, SolenoidSignOrientationAndSymbol) {
    cilindro& c = solenoide(5, "Y1+");
    c.set_monostabile(1);
    // " Y2- " is trimmed to "Y2-"; the trailing minus writes "meno" as primo_finecorsa, the name
    // goes to secondo_finecorsa, monostabile is cleared and lato becomes "sinistro", with one undo
    // step.
    EXPECT_TRUE(applica_solenoide({5, " Y2- ", "Y1+", true, true, true, false, false}));
    EXPECT_EQ(c.get_nome(), "Y2-");
    EXPECT_EQ(c.get_primo_finecorsa(), "meno");
    EXPECT_EQ(c.get_secondo_finecorsa(), "Y2-");
    EXPECT_EQ(c.get_monostabile(), 0);
    EXPECT_EQ(c.get_lato(), "sinistro");
    EXPECT_EQ(undo_pending, 1);
    // An empty name keeps the name, clears the sign and takes no undo step; a horizontal one
    // keeps its symbol.
    undo_pending = 0;
    EXPECT_TRUE(applica_solenoide({5, "", "Y2-", false, false, true, true, true}));
    EXPECT_EQ(c.get_nome(), "Y2-");
    EXPECT_EQ(c.get_primo_finecorsa(), "");
    EXPECT_EQ(c.get_orientamento(), "destra");
    EXPECT_EQ(c.get_lato(), "sinistro");
    EXPECT_EQ(undo_pending, 0);
    // With the old name also empty and other flags, the name and lato are cleared and one undo
    // step is taken.
    EXPECT_TRUE(applica_solenoide({5, "", "", true, false, false, true, true, true}));
    EXPECT_EQ(c.get_nome(), "");
    EXPECT_EQ(c.get_lato(), "");
    EXPECT_EQ(undo_pending, 1);
}

TEST_F(PageApply, LampRenameAndColourReachTheRelatedLamp) {
    cilindro& c = cilindri[7];
    c.set_nome("H1");
    c.set_tipo("lampada");
    c.set_orientamento("sotto");
    c.set_x(20);
    c.set_y(10);
    c.set_primo_finecorsa("red");
    // Two wired lamps share the cylinder's name, so both relate to it.
    for (int k : {3, 4}) {
        lampade[static_cast<size_t>(k)].set_nome("H1");
        lampade[static_cast<size_t>(k)].set_tipo("cablato");
        lampade[static_cast<size_t>(k)].set_presente(1);
    }
    // Renaming H1 to H2 in green reaches only the first related lamp, slot 3: its name, its name
    // label and its colour, stored as "verde" while the cylinder keeps "green". Slot 4 stays "H1".
    EXPECT_TRUE(applica_lampada({7, "H2", "H1", "green", true, true, false}));
    EXPECT_EQ(c.get_nome(), "H2");
    EXPECT_EQ(c.get_primo_finecorsa(), "green");
    EXPECT_EQ(lampade[3].get_nome(), "H2");
    EXPECT_EQ(etichette_nome_lampade[3].get_testo(), "H2");
    EXPECT_EQ(lampade[3].get_colore(), "verde");
    EXPECT_EQ(lampade[4].get_nome(), "H1");
    // The cylinder's name label is made present at (15, 13), five left of and three below the
    // cylinder's (20, 10).
    const labella& e = etichette_nome_cilindro[7];
    EXPECT_EQ(e.get_presente(), 1);
    EXPECT_EQ(e.get_x(), 15);
    EXPECT_EQ(e.get_y(), 13);
    // Removal deletes the first related lamp and frees the next.
    lampade[3].set_nome("H2");
    lampade[4].set_nome("H2");
    // Removal clears the cylinder's name, empties the first related lamp's tipo, and frees slot 4
    // by clearing its name and presente.
    EXPECT_TRUE(applica_lampada({7, "", "H2", "", false, false, true}));
    EXPECT_EQ(c.get_nome(), "");
    EXPECT_EQ(lampade[3].get_tipo(), "");
    EXPECT_EQ(lampade[4].get_nome(), "");
    EXPECT_EQ(lampade[4].get_presente(), 0);
}

TEST_F(PageApply, LampNameRefusals) {
    cilindro& c = cilindri[7];
    c.set_nome("H1");
    c.set_tipo("lampada");
    cilindri[8].set_nome("K1");
    cilindri[8].set_tipo("triplo");
    lampade[2].set_nome("P1");
    lampade[2].set_tipo("plc");
    lampade[2].set_presente(1);
    // A comma gives 41, a carriage return 845, "K1", the name of another cylinder, gives 500, and
    // "P1", the name of a "plc" lamp, gives 600.
    const std::pair<const char*, int> casi[] = {{"H,2", 41}, {"H\r2", 845}, {"K1", 500}, {"P1", 600}};
    for (const auto& [nome, messaggio] : casi) {
        SCOPED_TRACE(nome);
        MessageRecorder messaggi;
        EXPECT_FALSE(applica_lampada({7, nome, "H1", "red", true, true, false}));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio});
        EXPECT_EQ(c.get_nome(), "H1");
        // A refused rename writes nothing, the chosen colour included.
        EXPECT_EQ(c.get_primo_finecorsa(), "");
        EXPECT_EQ(undo_pending, 0);
    }
}

// Builds a set of fields that applica_nuovo_testo accepts; each refusal case below changes one of
// them.
VociNuovoTesto testo_valido() {
    VociNuovoTesto v;
    // The padding is trimmed on apply, giving "Hello".
    v.testo = "  Hello  ";
    v.carattere = "Verdana";
    v.dimensione = "18";
    v.colore = "Navy";
    v.stile = "Bold";
    v.visibilita = "cinque";
    return v;
}

TEST_F(PageApply, NewTextRefusals) {
    struct Caso {
        const char* nome;
        void (*cambia)(VociNuovoTesto&);
        int messaggio;
    };
    // One field spoils each case: a blank text 462, a comma 41, a tab or line break 845, a size
    // with a blank 464, no colour 465, an unknown font 466, an unknown style 467.
    const Caso casi[] = {
        {"blank", [](VociNuovoTesto& v) { v.testo = "   "; }, 462},
        {"comma", [](VociNuovoTesto& v) { v.testo = "a,b"; }, 41},
        {"tab", [](VociNuovoTesto& v) { v.testo = "a\tb"; }, 845},
        {"line break", [](VociNuovoTesto& v) { v.testo = "a\nb"; }, 845},
        {"size with blank", [](VociNuovoTesto& v) { v.dimensione = "8 "; }, 464},
        {"no colour", [](VociNuovoTesto& v) { v.colore = ""; }, 465},
        {"font", [](VociNuovoTesto& v) { v.carattere = "Comic"; }, 466},
        {"style", [](VociNuovoTesto& v) { v.stile = "Italic"; }, 467},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VociNuovoTesto v = testo_valido();
        c.cambia(v);
        MessageRecorder messaggi;
        // The apply returns 0 on refusal and otherwise the slot it filled.
        EXPECT_EQ(applica_nuovo_testo(v), 0);
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio});
        // Slot 1 is the first one handed out, so it staying free proves nothing was stored.
        EXPECT_EQ(testi[1].get_presente(), 0);
        EXPECT_EQ(undo_pending, 0);
    }
    // 398 texts at most: the last slot is never given out.
    for (int i = 1; i < max_testi - 1; ++i)
        testi[static_cast<size_t>(i)].set_presente(1);
    MessageRecorder messaggi;
    EXPECT_EQ(applica_nuovo_testo(testo_valido()), 0);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{463});
}

TEST_F(PageApply, NewTextWaitsToBePlacedAndSavesItsDefaults) {
    VociNuovoTesto v = testo_valido();
    v.salva_impostazioni = true;
    v.bordato = true;
    // With every slot empty the new text takes slot 1.
    const int i = applica_nuovo_testo(v);
    ASSERT_EQ(i, 1);
    const labella& t = testi[1];
    EXPECT_EQ(t.get_testo(), "Hello");
    // x = -100 keeps the selected text off the sheet until it is placed, with piazzamento_testo
    // set to 1 meanwhile.
    EXPECT_EQ(t.get_x(), -100);
    EXPECT_EQ(t.get_selezionato(), 1);
    EXPECT_EQ(t.get_dimensione(), 18);
    EXPECT_EQ(t.get_zoom_originale(), 3);
    EXPECT_EQ(t.get_bordato(), 1);
    EXPECT_EQ(piazzamento_testo, 1);
    EXPECT_EQ(undo_pending, 1);
    ASSERT_EQ(testi_salvati.size(), 1u);
    // The saved defaults are font, size, colour and style, in that order, as typed.
    EXPECT_EQ(testi_salvati[0], (std::array<std::string, 4>{"Verdana", "18", "Navy", "Bold"}));
    EXPECT_EQ(passaggi_3d, 0);
    // Placing the waiting text at (40, 80) sets its position to (6, 10) and clears
    // piazzamento_testo.
    EXPECT_TRUE(posa_testo_in_attesa(40, 80));
    EXPECT_EQ(t.get_x(), 6); // one step inside the frame's left edge
    EXPECT_EQ(t.get_y(), 10);
    EXPECT_EQ(piazzamento_testo, 0);
    // A text for the 3D view only switches to it.
    v.visibilita = "tre";
    // A second text takes slot 2; visibilita "tre" also counts one switch to the 3D view.
    EXPECT_EQ(applica_nuovo_testo(v), 2);
    EXPECT_EQ(passaggi_3d, 1);
}

TEST_F(PageApply, TextEdit) {
    labella& t = testi[4];
    t.set_presente(1);
    t.set_testo("Old");
    t.set_dimensione(12);
    t.set_colore("Red");
    t.set_visibilita("due");
    // Only size and border are given: the empty text and colour keep "Old" and "Red".
    VociModificaTesto v;
    v.indice = 4;
    v.dimensione = "28";
    v.bordato = true;
    // The size goes to both the current and the original size, and the edit takes no undo step.
    EXPECT_TRUE(applica_modifica_testo(v));
    EXPECT_EQ(t.get_testo(), "Old");
    EXPECT_EQ(t.get_dimensione(), 28);
    EXPECT_EQ(t.get_dimensione_originale(), 28);
    EXPECT_EQ(t.get_colore(), "Red");
    EXPECT_EQ(t.get_bordato(), 1);
    EXPECT_EQ(undo_pending, 0);
    // A comma gives 41 and a tab 845; each refusal returns false.
    for (const auto& [campo, messaggio] : std::initializer_list<std::pair<std::string, int>>{{"a,b", 41}, {"a\tb", 845}}) {
        v.testo = campo;
        MessageRecorder messaggi;
        EXPECT_FALSE(applica_modifica_testo(v));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio});
    }
    v.testo = "New";
    v.colore = "Purple";
    EXPECT_TRUE(applica_modifica_testo(v));
    EXPECT_EQ(t.get_testo(), "New");
    EXPECT_EQ(t.get_colore(), "Purple");
    // Removal is the edit that records an undo step, and restoring it makes the slot present
    // again.
    v.elimina = true;
    EXPECT_TRUE(applica_modifica_testo(v));
    EXPECT_EQ(t.get_presente(), 0);
    EXPECT_EQ(t.get_testo(), "New"); // the text stays in the freed slot
    EXPECT_EQ(undo_pending, 1);
    ripristina_undo();
    EXPECT_EQ(testi[4].get_presente(), 1);
}

} // namespace
