// The press on the sheet while editing: the first hit in the kind order wins, the selection is
// kept or cleared, a right press files the edit request, an empty press starts the rubber band,
// and the line command takes its slot only when a line starts.
#include <ostream>
#include <string>
#include <vector>

#include "../model/message_recorder.h"
#include "sheet/globals.h"
#include "document/load_services.h"
#include "editor/mouse_points.h"
#include "editor/picking_records.h"
#include "editor/insert_commands.h"
#include "editor/editor_services.h"
#include "sheet/placement.h"
#include "editor/sheet_press.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "test_support.h"

namespace {

// Fixture for the sheet-press tests; its helper lays valves on the grid so each test can aim its
// presses at known pixel boxes.
class SheetPress : public EditorTest {
  protected:
    // A two-position valve lying at grid (x, y): at zoom 3 it is hit on [8x, 8x + 64] x
    // [8y + 24, 8y + 56] in paint-box pixels.
    static valvola& valvola_a(int slot, int x, int y, int vie = 5) {
        // Writes straight into the shared store slot and returns it, so a test can change the
        // valve further; a second call on the same slot overwrites the first.
        valvola& v = valvole[slot];
        // Names follow the slot: V1, V2, and so on.
        v.set_nome("V" + std::to_string(slot));
        v.set_numero_vie(vie);
        v.set_numero_posizioni(2);
        v.set_orientamento("ori_nor");
        v.set_x(x);
        v.set_y(y);
        return v;
    }
};

// The cylinder at grid (10, 10) and its name label both cover pixel (90, 110). cerca_elemento must
// report the cylinder, so cylinders are searched before their name labels, and the press selects
// only that first hit.
TEST_F(SheetPress, FirstHitInKindOrderWinsAndALeftPressSelectsIt) {
    cilindro& c = cilindri[1];
    c.set_nome("A");
    c.set_tipo("doppio");
    c.set_orientamento("ori_des_vie_sopra");
    c.set_x(10);
    c.set_y(10);
    // Its name label lies over the same point.
    etichette_nome_cilindro[1].set_presente(1);
    etichette_nome_cilindro[1].set_x(10);
    etichette_nome_cilindro[1].set_y(13);
    const ElementoColpito e = cerca_elemento(90, 110);
    EXPECT_EQ(e.tipo, "cilindro");
    EXPECT_EQ(e.slot, 1);
    // Besides selecting, a left press on a cylinder arms the cylinder drag with its slot and
    // stores the press point for the later move.
    premi_foglio(ss_left, 90, 110);
    EXPECT_EQ(elemento_trovato, 1);
    EXPECT_EQ(c.get_selezionato(), 1);
    EXPECT_EQ(etichette_nome_cilindro[1].get_selezionato(), 0);
    EXPECT_EQ(cilindro_in_movimento, 1);
    EXPECT_EQ(indice_cilindro_in_movimento, 1);
    EXPECT_EQ(punto_pressione_x, 90);
    EXPECT_EQ(punto_pressione_y, 110);
}

TEST_F(SheetPress, ShiftAddsToTheSelectionAndAPlainPressStartsANewOne) {
    // Valve boxes: a spans x 80..144 and b spans x 240..304, both on y 104..136 (8 * 10 + 24 to 8
    // * 10 + 56). The presses at x 90 and 250 therefore hit one valve each.
    valvola& a = valvola_a(1, 10, 10);
    valvola& b = valvola_a(2, 30, 10);
    premi_foglio(ss_left, 90, 110);
    premi_foglio(ss_left | ss_shift, 250, 110);
    EXPECT_EQ(a.get_selezionato(), 1);
    EXPECT_EQ(b.get_selezionato(), 1);
    // The drag starts from the top-left corner of the enlarged selection.
    EXPECT_EQ(origine_trascinamento_x, 80);
    // a's left edge is 8 * 10 = 80, and presa_x keeps the press's distance from that corner: 250 -
    // 80 = 170.
    EXPECT_EQ(presa_x, 250 - 80);
    // A press on a selected element keeps the selection, so that it can be dragged as a group.
    premi_foglio(ss_left, 90, 110);
    EXPECT_EQ(b.get_selezionato(), 1);
    // A plain press on an element not selected starts a new selection.
    valvola& c = valvola_a(3, 50, 10);
    // c spans x 400..464. a and b are still selected up to here, so this press must clear them
    // before it selects c.
    premi_foglio(ss_left, 410, 110);
    EXPECT_EQ(a.get_selezionato(), 0);
    EXPECT_EQ(b.get_selezionato(), 0);
    EXPECT_EQ(c.get_selezionato(), 1);
}

TEST_F(SheetPress, DragReferenceIsTheSelectionCornerWhateverTheScrolling) {
    // The valve box now lies on y 8 * 4 + 24 = 56 .. 88. The press at y 40 falls inside it only
    // once scostamento_y (24) is added: 40 + 24 = 64.
    valvola_a(1, 10, 4);
    scostamento_y = 24;
    premi_foglio(ss_left, 85, 40);
    EXPECT_EQ(origine_trascinamento_x, 80);
    EXPECT_EQ(origine_trascinamento_y, 32);
    // The grip ignores the offsets: 85 - 80 = 5 and 40 - 32 = 8, where 32 = 8 * 4 is the corner's
    // unshifted top.
    EXPECT_EQ(presa_x, 5);
    EXPECT_EQ(presa_y, 8);
}

TEST_F(SheetPress, EmptySheetStartsTheRubberBandAndClearsTheSelectionUnlessShifted) {
    valvola& a = valvola_a(1, 10, 10);
    a.set_selezionato(1);
    scostamento_x = 80;
    // Even with scostamento_x at 80, the press at (37, 50) misses a on y (104..136), so it lands
    // on bare sheet; shift keeps a selected.
    premi_foglio(ss_left | ss_shift, 37, 50);
    EXPECT_EQ(a.get_selezionato(), 1);
    EXPECT_EQ(elemento_trovato, 0);
    EXPECT_EQ(selezione_a_riquadro, 1);
    EXPECT_EQ(angolo_riquadro_x, 4); // paint-box pixels / grid step: no offsets
    EXPECT_EQ(angolo_riquadro_y, 6);
    // The same empty spot without shift starts the rubber band again and drops the selection.
    premi_foglio(ss_left, 37, 50);
    EXPECT_EQ(a.get_selezionato(), 0);
}

TEST_F(SheetPress, FreeTextKeepsTheSelectionWithoutShift) {
    valvola& a = valvola_a(1, 10, 10);
    a.set_selezionato(1);
    labella& t = testi[1];
    t.set_presente(1);
    t.set_visibilita("due");
    t.set_testo("NOTE");
    t.set_dimensione(10);
    t.set_x(40);
    t.set_y(40);
    // The text lies at grid (40, 40); the press is 2 pixels into it (8 * 40 + 2 = 322), with the
    // vertical offset of 24 added on y.
    premi_foglio(ss_left, 322, 322 + 24);
    EXPECT_EQ(testo_in_movimento, 1);
    EXPECT_EQ(t.get_selezionato(), 1);
    // Unlike a plain press on an unselected element, a press on free text leaves the other
    // selected elements selected even without shift.
    EXPECT_EQ(a.get_selezionato(), 1);
}

TEST_F(SheetPress, RightPressFilesTheEditRequestOfTheKind) {
    struct Caso {
        std::function<void()> prepara;
        richiesta_modifica* attesa;
    };
    // The cylinder cases differ only by tipo; every kind but "doppio" takes the plain "destra"
    // orientation.
    auto cilindro_di = [](const char* tipo) {
        return [tipo] {
            cilindro& c = cilindri[1];
            c.set_nome("K");
            c.set_tipo(tipo);
            c.set_orientamento(std::string(tipo) == "doppio" ? "ori_des_vie_sopra" : "destra");
            c.set_x(10);
            c.set_y(13);
        };
    };
    // Each case names the request it must file. The first valve, at (10, 10), spans x 80..144 and
    // y 104..136, which contains the press point (97, 128).
    const Caso casi[] = {
        {[] { valvola_a(1, 10, 10, 5); }, &modifica_valvola},
        {[] { valvola_a(1, 10, 13, 10).set_orientamento("destra"); }, &modifica_contatto},
        {cilindro_di("triplo"), &modifica_rele},
        {cilindro_di("quadro"), &modifica_solenoide},
        {cilindro_di("doppio"), &modifica_cilindro},
    };
    for (const Caso& c : casi) {
        // Store and pointing state are cleared each round, so the previous case's element and
        // request cannot answer this press.
        reset_store();
        azzera_stato_puntamento();
        c.prepara();
        premi_foglio(ss_right, 97, 128);
        EXPECT_EQ(c.attesa->attiva, 1);
        EXPECT_EQ(c.attesa->indice, 1);
        EXPECT_EQ(valvole[1].get_selezionato() + cilindri[1].get_selezionato(), 0)
            << "a right press selects nothing";
        // A right press arms no drag either.
        EXPECT_FALSE(trascinamento_in_corso());
    }
    // A valve and a contact share one slot index.
    EXPECT_EQ(modifica_valvola.indice, modifica_contatto.indice);
}

TEST_F(SheetPress, RightPressOnALabelFilesNothingAndSelectsNothing) {
    valvole[1].set_nome("V1");
    etichette_nome_valvola[1].set_presente(1);
    etichette_nome_valvola[1].set_x(10);
    etichette_nome_valvola[1].set_y(10);
    // Preset as active on slot 1, so the test can see the press clear it.
    modifica_valvola = {1, 1};
    // Two pixels into the label at grid (10, 10), with the vertical offset of 24 on y.
    premi_foglio(ss_right, 82, 82 + 24);
    // The label is found, yet the press files no request for a label kind.
    EXPECT_EQ(elemento_trovato, 1);
    EXPECT_EQ(modifica_valvola.attiva, 0) << "every request is cleared first";
    EXPECT_EQ(etichette_nome_valvola[1].get_selezionato(), 0);
}

TEST_F(SheetPress, CountersRaiseTheirPageOfThePropertyEditorWhateverTheButton) {
    std::vector<std::string> pagine;
    // Records each page the press raises instead of showing it.
    editor_services().bring_page_to_front = [&](const std::string& p) { pagine.push_back(p); };
    logico& l = logici[1];
    l.set_presente(1);
    l.set_tipo("conta_su");
    l.set_famiglia(2);
    l.set_x(10);
    l.set_y(10);
    // The right press comes first, so the left press's clearing of requests is what the last check
    // sees.
    premi_foglio(ss_right, 90, 110);
    premi_foglio(ss_left, 90, 110);
    EXPECT_EQ(pagine, (std::vector<std::string>{"gruppo_edit_contatore", "gruppo_edit_contatore"}));
    EXPECT_EQ(modifica_contatore.attiva, 0) << "cleared by the left press";
    EXPECT_EQ(contatore_in_movimento, 1);
}

TEST_F(SheetPress, PolesOfAPlcBlockAreNeverPicked) {
    // The source's hit test reports slot 1 as hit at any point, so only the pole filter decides.
    editor_services().hit_source = [](int i, int, int) -> u8 { return i == 1 ? 1 : 0; };
    sorgenti[1].set_presente(1);
    programmi[1].set_presente(1);
    // Making source 1 the minus pole of program 1 takes it out of picking.
    programmi[1].set_indice_polo_meno(1);
    EXPECT_EQ(cerca_elemento(10, 10).tipo, "");
    programmi[1].set_indice_polo_meno(0);
    EXPECT_EQ(cerca_elemento(10, 10).tipo, "sorgente");
}

TEST_F(SheetPress, OnThePlanARobotComesBeforeALampUnderIt) {
    vista_3d = 1;
    direzione_vista = "z_men";
    // The robot's hit test always answers yes, so only the kind order and the view direction
    // decide.
    editor_services().hit_cartesian_robot = [](int, int, int) -> u8 { return 1; };
    elenco_robot[1].set_nome("R1");
    elenco_robot[1].set_tipo("cartesiano");
    // Preselected, to show that the press clears it and the pick selects it again.
    elenco_robot[1].set_selezionato(1);
    lampade[1].set_presente(1);
    lampade[1].set_tipo("plc");
    lampade[1].set_x(10);
    lampade[1].set_y(10);
    const ElementoColpito e = cerca_elemento(85, 110);
    EXPECT_EQ(e.tipo, "cartesiano");
    premi_foglio(ss_left, 85, 110);
    EXPECT_EQ(robot_cartesiano_in_movimento, 1);
    EXPECT_EQ(indice_robot_in_movimento, 1);
    EXPECT_EQ(elenco_robot[1].get_selezionato(), 1) << "cleared by the press, then selected by the pick";
    // With direction "3d" the robot is no longer picked at that point, and the lamp under it wins.
    direzione_vista = "3d";
    EXPECT_EQ(cerca_elemento(85, 110).tipo, "lampada_plc");
}

// A lamp's or push-button's label is picked only where the sheet writes it: a timer's or
// counter's indicator never writes its name label, a wired lamp's name and a wired push-button's
// labels are written in the 3D view only.
struct EtichettaVista {
    // Row description; PrintTo shows it and it also names the instance.
    const char* nome;
    bool pulsante; // else a lamp
    const char* tipo;
    bool indirizzo; // else the name label
    // True selects the 3D view with direction "3d".
    bool tre_d;
    const char* colpito; // the pick at the label, "" for none
};

// Prints only the row description, so a failure names its row.
void PrintTo(const EtichettaVista& c, std::ostream* os) {
    *os << c.nome;
}

class LabelWhereWritten : public EditorTest, public ::testing::WithParamInterface<EtichettaVista> {};

TEST_P(LabelWhereWritten, IsPickedOnlyWhereTheSheetWritesIt) {
    const EtichettaVista& c = GetParam();
    // Rows without tre_d leave vista_3d and direzione_vista as the fixture set them.
    if (c.tre_d) {
        vista_3d = 1;
        direzione_vista = "3d";
    }
    // The element far from its label, so that only the label lies under the press.
    labella* l = nullptr;
    if (c.pulsante) {
        pulsante& p = pulsanti[1];
        p.set_presente(1), p.set_nome("PB1"), p.set_indirizzo("I0.1"), p.set_tipo(c.tipo), p.set_modo("mono");
        p.set_x(40), p.set_y(40);
        // A push button carries both an address label and a name label; the row picks which one is
        // placed.
        l = c.indirizzo ? &etichette_indirizzo_pulsanti[1] : &etichette_nome_pulsanti[1];
    } else {
        lampada& k = lampade[1];
        k.set_presente(1), k.set_nome("T1"), k.set_indirizzo("Q0.1"), k.set_tipo(c.tipo), k.set_x(40),
            k.set_y(40);
        l = c.indirizzo ? &etichette_indirizzo_lampade[1] : &etichette_nome_lampade[1];
    }
    // The label sits at grid (10, 10) and the element at (40, 40), 30 steps apart.
    l->set_presente(1), l->set_x(10), l->set_y(10);
    const int g = passo_griglia;
    // One pixel inside the label's corner, with the vertical offset added on y.
    EXPECT_EQ(cerca_elemento(10 * g + 1, 10 * g + scarto_verticale + 1).tipo, c.colpito);
}

const EtichettaVista etichette_viste[] = {
    {"timer indicator name", false, "temporizzatore", false, false, ""},
    {"counter indicator name on the plan", false, "contatore", false, true, ""},
    {"wired lamp name", false, "cablato", false, false, ""},
    {"wired lamp name on the plan", false, "cablato", false, true, "et_nome_lamp"},
    {"PLC lamp name", false, "plc", false, false, "et_nome_lamp"},
    {"PLC lamp address", false, "plc", true, false, "et_indi_lamp"},
    {"wired push button name", true, "cablato", false, false, ""},
    {"wired push button address", true, "cablato", true, false, ""},
    {"wired push button name on the plan", true, "cablato", false, true, "et_nome_pul"},
    {"PLC push button address", true, "plc", true, false, "et_indi_pul"},
};

// Each row runs as its own test, named from its description.
INSTANTIATE_TEST_SUITE_P(EachLabel, LabelWhereWritten, ::testing::ValuesIn(etichette_viste),
                         [](const ::testing::TestParamInfo<EtichettaVista>& i) {
                             return nome_di_test(i.param.nome);
                         });

TEST_F(SheetPress, AWaitingNewElementIgnoresThePress) {
    valvola& a = valvola_a(1, 10, 10);
    // While a new source waits to be placed, the press selects nothing but still records the press
    // point.
    nuova_sorgente_in_attesa = 1;
    premi_foglio(ss_left, 90, 110);
    // The flag is global state, so it is put back before the checks.
    nuova_sorgente_in_attesa = 0;
    EXPECT_EQ(a.get_selezionato(), 0);
    EXPECT_EQ(punto_pressione_x, 90);
}

class LineCommand : public EditorTest {
  protected:
    // Every test starts with the line command on and no line slot taken; 0 stands for no slot.
    void SetUp() override {
        EditorTest::SetUp();
        comando_linea_attivo = 1;
        linea_in_costruzione = 0;
    }
    // What the click lays after a left press: one vertex of the line being drawn.
    void posa_vertice(int x, int y) {
        // Vertices are 1-based: the counter is raised first and then used as the index, and it is
        // also written as the trace's vertex count.
        tracciato& t = tracciati[linea_in_costruzione];
        ++vertici_linea_corrente;
        t.set_x(vertici_linea_corrente, x);
        t.set_y(vertici_linea_corrente, y);
        t.set_numero_vertici(vertici_linea_corrente);
        linea_iniziata = 1;
    }
};

TEST_F(LineCommand, APressThatStartsALineTakesItsSlotAndTheCloseTakesNone) {
    // With snap off, the start point is rounded to the grid. (43, 69) minus the 24-pixel vertical
    // offset is (43, 45), which rounds to the nearest multiple of 8: (40, 48).
    modo_snap = 0;
    premi_foglio(ss_left, 43, 24 + 45);
    EXPECT_EQ(inizio_linea_x, 40);
    EXPECT_EQ(inizio_linea_y, 48);
    const int l = linea_in_costruzione;
    // In an empty store the first free line slot is 1.
    ASSERT_EQ(l, 1);
    EXPECT_EQ(linee[l].get_presente(), 1);
    posa_vertice(5, 6);
    posa_vertice(5, 12);
    // A left press while drawing lays no vertex itself; posa_vertice stands for the click that
    // does.
    premi_foglio(ss_left, 40, 100); // the click lays it
    posa_vertice(9, 12);
    premi_foglio(ss_right, 72, 100);
    EXPECT_EQ(comando_linea_attivo, 0);
    EXPECT_EQ(tracciati[l].get_numero_vertici(), 3);
    EXPECT_EQ(linee[l].get_tratto(), "solid");
    // The bounds come from the vertices (5, 6), (5, 12) and (9, 12): x 5..9, y max 12.
    EXPECT_EQ(linee[l].get_x_minimo(), 5);
    EXPECT_EQ(linee[l].get_x_massimo(), 9);
    EXPECT_EQ(linee[l].get_y_massimo(), 12);
    EXPECT_EQ(linea_chiusa, 1);
    EXPECT_EQ(ultima_linea_chiusa, l);
    // Slot 0 is never a line, so the scan starts at 1.
    for (int i = 1; i < max_linee; ++i) {
        if (i != l) {
            EXPECT_EQ(linee[i].get_presente(), 0) << "no stale slot " << i;
        }
    }
}

TEST_F(LineCommand, ALineOfOneVertexIsDroppedAndAPneumaticLineIsNotSnapped) {
    premi_foglio(ss_left, 40, 64);
    const int l = linea_in_costruzione;
    posa_vertice(5, 5);
    // Closing with one vertex drops the line: its slot is freed and the vertex counter goes back
    // to 0.
    premi_foglio(ss_right, 40, 64);
    EXPECT_EQ(linee[l].get_presente(), 0);
    EXPECT_EQ(vertici_linea_corrente, 0);
    // The pneumatic command: whatever the snap, the line keeps 0.
    comando_linea_attivo = 1;
    // Snap is switched on and suspended for this line.
    snap_sospeso_linea = 1;
    modo_snap = 1;
    vertici_linea_corrente = 0;
    premi_foglio(ss_left, 40, 64);
    posa_vertice(5, 5);
    posa_vertice(5, 9);
    premi_foglio(ss_right, 40, 64);
    EXPECT_EQ(linee[ultima_linea_chiusa].get_snap(), 0);
}

TEST_F(LineCommand, ARightPressBeforeTheFirstPointLeavesTheCommandAndGivesTheSlotBack) {
    premi_foglio(ss_left, 40, 64);
    const int l = linea_in_costruzione;
    premi_foglio(ss_right, 40, 64);
    EXPECT_EQ(comando_linea_attivo, 0);
    EXPECT_EQ(linee[l].get_presente(), 0);
    EXPECT_EQ(linea_in_costruzione, 0);
}

TEST_F(LineCommand, AFullLineArrayRefusesTheLineAndTouchesNoOtherLine) {
    MessageRecorder messaggi;
    // Every slot from 1 up is taken, each with a 2-vertex trace, so no slot is free.
    for (int i = 1; i < max_linee; ++i) {
        linee[i].set_presente(1);
        tracciati[i].set_numero_vertici(2);
    }
    // Marks the last trace, to prove that the refused press writes nothing into it.
    tracciati[max_linee - 1].set_x(1, 3);
    premi_foglio(ss_left, 40, 64);
    // Exactly one message is raised.
    EXPECT_EQ(messaggi.numbers, (std::vector<int>{messaggio_linee_esaurite}));
    // The refused line leaves the command off and takes no slot.
    EXPECT_EQ(comando_linea_attivo, 0);
    EXPECT_EQ(linea_in_costruzione, 0);
    EXPECT_EQ(tracciati[max_linee - 1].get_numero_vertici(), 2);
    EXPECT_EQ(tracciati[max_linee - 1].get_x(1), 3);
}

} // namespace
