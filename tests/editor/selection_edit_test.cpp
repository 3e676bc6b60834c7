// The selection and what acts on it: the rubber band per kind, the box round the selection, the
// move with its snap correction, the copy with unique names, the commands on the whole selection,
// and the mouse sequences of the sheet that drive them.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../model/message_recorder.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/drawing_state.h"
#include "drawing/grid.h"
#include "editor/band_select.h"
#include "editor/edit_commands.h"
#include "editor/mouse_points.h"
#include "editor/picking_records.h"
#include "editor/selection.h"
#include "editor/selection_box.h"
#include "editor/selection_copy.h"
#include "editor/selection_corner.h"
#include "editor/selection_move.h"
#include "editor/selection_state.h"
#include "editor/sheet_click.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "editor/sheet_snap.h"
#include "editor_fixture.h"
#include "simulation/control/diagnosis.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

cilindro& cilindro_a(int s, int x, int y, const std::string& orientamento = "ori_des_vie_sopra") {
    cilindro& c = cilindri[s];
    c.set_nome("A" + std::to_string(s));
    c.set_tipo("doppio");
    c.set_orientamento(orientamento);
    c.set_x(x);
    c.set_y(y);
    return c;
}
valvola& valvola_a(int s, int x, int y) {
    valvola& v = valvole[s];
    v.set_nome("V" + std::to_string(s));
    v.set_numero_vie(5);
    v.set_numero_posizioni(2);
    v.set_orientamento("ori_nor");
    v.set_posizione("NO");
    v.set_x(x);
    v.set_y(y);
    return v;
}
giunzione& giunzione_a(int s, int x, int y) {
    giunzione& g = giunzioni[s];
    g.set_presente(1);
    g.set_x(x);
    g.set_y(y);
    return g;
}
lampada& lampada_a(int s, int x, int y, const std::string& nome) {
    lampada& l = lampade[s];
    l.set_presente(1);
    l.set_tipo("plc");
    l.set_nome(nome);
    l.set_x(x);
    l.set_y(y);
    return l;
}
void linea_a(int s, std::vector<std::pair<int, int>> vertici) {
    linee[s].set_presente(1);
    tracciato& t = tracciati[s];
    t.set_numero_vertici(static_cast<int>(vertici.size()));
    for (size_t i = 0; i < vertici.size(); ++i) {
        t.set_x(static_cast<int>(i) + 1, vertici[i].first);
        t.set_y(static_cast<int>(i) + 1, vertici[i].second);
    }
    calcola_ingombro_linea(s);
}

class SelectionEdit : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        imposta_mostra_riquadro(calcola_e_mostra_riquadro);
        modo_snap = 0;
        modo_snap_comandi = 0;
        modo_copia = modo_taglia = modo_importa = 0;
        riquadro_visibile = riquadro_selezione_visibile = 0;
        selezione_presente = 0;
        clear_snapshots();
    }
    void TearDown() override {
        imposta_mostra_riquadro(nullptr);
        modo_copia = modo_taglia = modo_importa = 0;
        mostra_linee_trascinamento = 0;
        EditorTest::TearDown();
    }
};

// ---- Rubber band --------------------------------------------------------------------------------

TEST_F(SelectionEdit, BandSelectsWhatLiesWhollyInsideEdgesIncluded) {
    struct Caso {
        const char* orientamento;
        int x_max, y_max;
        u8 atteso;
    } casi[] = {
        {"ori_des_vie_sopra", 22, 14, 1}, // horizontal body 12 x 4: edges on the band count
        {"ori_des_vie_sopra", 21, 14, 0},
        {"ori_des_vie_sopra", 22, 13, 0},
        {"verticale", 14, 22, 1}, // vertical body 4 x 12
        {"verticale", 22, 14, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.orientamento) + " " + std::to_string(c.x_max));
        cilindro& k = cilindro_a(1, 10, 10, c.orientamento);
        k.set_selezionato(0);
        seleziona_cilindri_nel_riquadro(10, 10, c.x_max, c.y_max);
        EXPECT_EQ(k.get_selezionato(), c.atteso);
    }
}

TEST_F(SelectionEdit, BandSkipsWiredAndThreeDOnlyKindsAndNeverDeselects) {
    pulsante& cablato = pulsanti[1];
    cablato.set_presente(1);
    cablato.set_tipo("cablato");
    cablato.set_modo("mono");
    cablato.set_x(5);
    cablato.set_y(5);
    lampada& indicatore = lampada_a(1, 5, 5, "L");
    indicatore.set_tipo("contatore");
    lampada& plc = lampada_a(2, 6, 6, "P");
    labella& solo_3d = testi[1];
    solo_3d.set_presente(1);
    solo_3d.set_visibilita("tre");
    solo_3d.set_testo("x");
    giunzione& fuori = giunzione_a(1, 100, 100);
    fuori.set_selezionato(1);
    giunzione& dentro = giunzione_a(2, 20, 20);
    // A free slot with a stale flag and a position inside stays as it is: only slots in use count.
    giunzioni[3].set_x(20);
    giunzioni[3].set_y(20);
    seleziona_nel_riquadro(0, 0, 40, 40);
    EXPECT_EQ(cablato.get_selezionato(), 0);
    EXPECT_EQ(indicatore.get_selezionato(), 0);
    EXPECT_EQ(plc.get_selezionato(), 1);
    EXPECT_EQ(solo_3d.get_selezionato(), 0);
    EXPECT_EQ(fuori.get_selezionato(), 1); // a band only adds
    EXPECT_EQ(dentro.get_selezionato(), 1);
    EXPECT_EQ(giunzioni[3].get_selezionato(), 0);
}

// ---- Box and frame --------------------------------------------------------------------------------

// What the frame shows of a selection waiting in it (here a cut) is kept between moves of the
// pointer, and drawn again as soon as the selection, the zoom level or the symbol settings change:
// each change below alters what the sheet draws, and the kept rectangle follows it.
struct CambioMostrata {
    const char* nome;
    void (*posa)();
    void (*cambia)();
};

void PrintTo(const CambioMostrata& c, std::ostream* os) {
    *os << c.nome;
}

class KeptFrame : public SelectionEdit, public ::testing::WithParamInterface<CambioMostrata> {};

TEST_P(KeptFrame, FollowsWhatTheSheetDraws) {
    const CambioMostrata& c = GetParam();
    // The cut and the port names are given back whatever the outcome.
    struct Ridai {
        std::string porte = norma_porte;
        ~Ridai() {
            norma_porte = porte;
            modo_taglia = 0;
        }
    } ridai;
    zoom(3);
    c.posa();
    modo_taglia = 1;
    const std::optional<Estensione> prima = selezione_come_mostrata();
    ASSERT_TRUE(prima);
    EXPECT_EQ(selezione_come_mostrata()->x_min, prima->x_min) << "kept as it was";
    c.cambia();
    const std::optional<Estensione> kept = selezione_come_mostrata();
    ASSERT_TRUE(kept);
    ASSERT_TRUE(calcola_riquadro_selezione()); // drawn afresh
    const Estensione& fresca = riquadro_mostrato;
    ASSERT_NE(std::tie(prima->x_min, prima->y_min, prima->x_max, prima->y_max),
              std::tie(fresca.x_min, fresca.y_min, fresca.x_max, fresca.y_max))
        << "the change alters what is drawn";
    EXPECT_EQ(std::tie(kept->x_min, kept->y_min, kept->x_max, kept->y_max),
              std::tie(fresca.x_min, fresca.y_min, fresca.x_max, fresca.y_max));
}

void una_valvola() {
    valvola_a(1, 20, 20).set_selezionato(1);
}

const CambioMostrata cambi_mostrata[] = {
    {"moved", una_valvola, [] { sposta_selezione(3, 2); }},
    {"another selected", una_valvola, [] { cilindro_a(2, 40, 30).set_selezionato(1); }},
    {"port names", una_valvola, [] { norma_porte = norma_porte == "iso" ? "din" : "iso"; }},
    {"zoom level", una_valvola,
     [] {
         livello_zoom = 1;
         aggiorna_misure_zoom();
     }},
};

INSTANTIATE_TEST_SUITE_P(EachChange, KeptFrame, ::testing::ValuesIn(cambi_mostrata),
                         [](const ::testing::TestParamInfo<CambioMostrata>& i) {
                             return nome_di_test(i.param.nome);
                         });

TEST_F(SelectionEdit, BoxStartsAndWidensByKind) {
    giunzione_a(1, 10, 10).set_selezionato(1);
    ASSERT_TRUE(calcola_riquadro_selezione());
    EXPECT_EQ((std::vector<int>{riquadro_x_min, riquadro_y_min, riquadro_x_max, riquadro_y_max}),
              (std::vector<int>{9, 9, 10, 10}));
    giunzione_a(2, 20, 20).set_selezionato(1);
    calcola_riquadro_selezione();
    EXPECT_EQ((std::vector<int>{riquadro_x_min, riquadro_y_min, riquadro_x_max, riquadro_y_max}),
              (std::vector<int>{9, 9, 21, 21}));

    // Frame at grid step 8: left and top in pixels, one pixel wider than the grid lines round the
    // junction's dot, which the box leaves the right and lower half of.
    giunzioni[2].set_selezionato(0);
    calcola_e_mostra_riquadro();
    EXPECT_EQ(riquadro_selezione_x, 72);
    EXPECT_EQ(riquadro_selezione_y, 72);
    EXPECT_EQ(riquadro_selezione_larghezza, 17);
    EXPECT_EQ(riquadro_selezione_altezza, 17);
    EXPECT_EQ(riquadro_selezione_visibile, 1);
}

TEST_F(SelectionEdit, BoxOfLinesBlockCallsAndEmptySelections) {
    linea_a(1, {{5, 5}, {15, 9}});
    linee[1].set_selezionato(1);
    ASSERT_TRUE(calcola_riquadro_selezione());
    EXPECT_EQ((std::vector<int>{riquadro_x_min, riquadro_y_min, riquadro_x_max, riquadro_y_max}),
              (std::vector<int>{5, 5, 15, 9}));
    deseleziona_tutto();

    chiamata& k = chiamate[1];
    k.set_presente(1);
    k.set_x(20);
    k.set_y(30);
    k.set_selezionato(1);
    calcola_riquadro_selezione();
    EXPECT_EQ(riquadro_y_min, 28);
    deseleziona_tutto();

    // Nothing selected, a free slot's stale flag, a symbol of no known kind: no box, globals kept.
    riquadro_x_min = 77;
    cilindri[2].set_selezionato(1); // no name: a free slot
    simbolo& s = simboli[1];
    s.set_presente(1);
    s.set_famiglia("PN");
    s.set_tipo("sconosciuto");
    s.set_selezionato(1);
    EXPECT_FALSE(calcola_riquadro_selezione());
    EXPECT_EQ(riquadro_x_min, 77);
}

// ---- Move ----------------------------------------------------------------------------------------

TEST_F(SelectionEdit, MoveTranslatesElementsLabelsAndLineVerticesOnly) {
    valvola& v = valvola_a(1, 10, 10);
    v.set_selezionato(1);
    etichette_nome_valvola[1].set_presente(1);
    etichette_nome_valvola[1].set_x(10);
    etichette_nome_valvola[1].set_y(8);
    linea_a(1, {{10, 20}, {30, 20}});
    linee[1].set_selezionato(1);
    linea_a(2, {{0, 0}, {10, 0}}); // not selected: its ends stay
    // A name label selected without its valve moves by itself.
    valvola_a(2, 50, 50);
    etichette_nome_valvola[2].set_presente(1);
    etichette_nome_valvola[2].set_selezionato(1);
    etichette_nome_valvola[2].set_x(50);
    etichette_nome_valvola[2].set_y(48);
    selezione_a_riquadro = 1;
    ASSERT_TRUE(sposta_selezione(3, -2));
    EXPECT_EQ(v.get_x(), 13);
    EXPECT_EQ(v.get_y(), 8);
    EXPECT_EQ(etichette_nome_valvola[1].get_x(), 13);
    EXPECT_EQ(etichette_nome_valvola[1].get_y(), 6);
    EXPECT_EQ(tracciati[1].get_x(1), 13);
    EXPECT_EQ(tracciati[1].get_y(2), 18);
    EXPECT_EQ(linee[1].get_x_massimo(), 33);
    EXPECT_EQ(tracciati[2].get_x(2), 10);
    EXPECT_EQ(etichette_nome_valvola[2].get_x(), 53);
    EXPECT_EQ(valvole[2].get_x(), 50);
    EXPECT_EQ(selezione_a_riquadro, 0);
}

TEST_F(SelectionEdit, MoveBringsTheReferenceOntoTheSnapGridAndTheRestFollows) {
    modo_snap = 1; // step 7 grid units
    lampada& l = lampada_a(1, 10, 14, "L1");
    l.set_snap(1);
    l.set_selezionato(1);
    valvola& v = valvola_a(1, 30, 30);
    v.set_selezionato(1);
    sposta_selezione(0, 0);
    EXPECT_EQ(l.get_x(), 7); // 10 -> 7 (3 is under half of 7), 14 stays
    EXPECT_EQ(l.get_y(), 14);
    EXPECT_EQ(v.get_x(), 27);
    EXPECT_EQ(v.get_y(), 30);

    // Snap off: exact offsets, no own snaps.
    modo_snap = 0;
    sposta_selezione(1, 1);
    EXPECT_EQ(l.get_x(), 8);
    EXPECT_EQ(v.get_x(), 28);
}

// Label n of the contact in slot 1: its name, its first and its second actuator's.
labella& etichetta_di_contatto(int n) {
    labella* e[] = {&etichette_nome_valvola[1], &etichette_primo_solenoide[1],
                    &etichette_secondo_solenoide[1]};
    return *e[n];
}

// Slot 1 holds a selected contact at (14, 21), its three labels in use at (16 + n, 19 - n).
valvola& contatto_con_etichette(int posizioni, const char* orientamento) {
    valvola& k = valvola_a(1, 14, 21);
    k.set_numero_vie(10), k.set_numero_posizioni(posizioni), k.set_orientamento(orientamento);
    k.set_comando_sinistro("CONTATTO"), k.set_selezionato(1);
    for (int n = 0; n < 3; ++n) {
        labella& e = etichetta_di_contatto(n);
        e.set_presente(1);
        e.set_x(16 + n);
        e.set_y(19 - n);
    }
    return k;
}

// The contact's labels moved by (dx, dy) from where contatto_con_etichette put them.
void etichette_spostate_di(int dx, int dy) {
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(etichetta_di_contatto(n).get_x(), 16 + n + dx) << n;
        EXPECT_EQ(etichetta_di_contatto(n).get_y(), 19 - n + dy) << n;
    }
}

// A contact that snaps on its own (every PLC input contact does) keeps its name and left labels at
// their distances, by a drag with the frame hidden or shown and by Zoom All's shift; its right label,
// which holds its name for the name label to show, stays where it stood.
TEST_F(SelectionEdit, ASnappingContactCarriesItsLabelsOnce) {
    struct Caso {
        const char* come;
        bool riquadro;
        std::function<void()> sposta;
    };
    const std::vector<Caso> casi = {
        {"move", false, [] { sposta_selezione(7, 0); }},
        {"drag with the frame shown", true, [] { sposta_selezione(7, 0); }},
        {"Zoom All", false, [] { sposta_tutto(7, 0); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        modo_snap = 1;
        riquadro_selezione_visibile = c.riquadro ? 1 : 0;
        valvola& k = contatto_con_etichette(1, "destra");
        k.set_soggetto_snap(1);
        c.sposta();
        EXPECT_EQ(k.get_x(), 21);
        EXPECT_EQ(k.get_y(), 21);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(etichetta_di_contatto(n).get_x(), 16 + n + 7) << n;
            EXPECT_EQ(etichetta_di_contatto(n).get_y(), 19 - n) << n;
        }
        EXPECT_EQ(etichetta_di_contatto(2).get_x(), 18);
        EXPECT_EQ(etichetta_di_contatto(2).get_y(), 17);
    }
    riquadro_selezione_visibile = 0;
}

// A PLC input's right label holds the contact's name for its name label to show, and has no place
// of its own on the sheet: even flagged selected, it widens neither the box nor the corner, and
// moves neither with its contact nor alone.
TEST_F(SelectionEdit, APlcInputsTextOnlyLabelCountsInNoBoxAndMovesWithNothing) {
    valvola& k = valvola_a(1, 14, 21);
    k.set_numero_vie(10), k.set_numero_posizioni(1), k.set_orientamento("destra");
    k.set_comando_sinistro("CONTATTO"), k.set_selezionato(1);
    labella& l = etichette_secondo_solenoide[1];
    l.set_testo("SB1"), l.set_presente(1), l.set_selezionato(1), l.set_x(5), l.set_y(3);
    ASSERT_TRUE(calcola_riquadro_selezione());
    EXPECT_EQ(riquadro_x_min, 14);
    EXPECT_EQ(riquadro_y_min, 21);
    EXPECT_EQ(angolo_selezione("x"), 14);
    EXPECT_EQ(angolo_selezione("y"), 21);
    sposta_selezione(3, 1);
    EXPECT_EQ(k.get_x(), 17);
    k.set_selezionato(0);
    sposta_selezione(3, 1);
    EXPECT_EQ(l.get_x(), 5);
    EXPECT_EQ(l.get_y(), 3);
}

// orientation, the frame shown
using ContattoSolo = std::tuple<const char*, bool>;

class LoneContactMove : public SelectionEdit, public ::testing::WithParamInterface<ContattoSolo> {};

// A contact moved alone goes by the steps it is given, its labels with it, whether the frame shows
// or not: with the frame shown it went a step further, to make up for a frame that stood a step
// past its blade, and with the frame hidden its name went a step away from it.
TEST_P(LoneContactMove, GoesByItsStepsWithItsLabels) {
    const auto [orientamento, riquadro] = GetParam();
    riquadro_selezione_visibile = riquadro ? 1 : 0;
    valvola& k = contatto_con_etichette(2, orientamento);
    sposta_selezione(5, 3);
    EXPECT_EQ(k.get_x(), 19);
    EXPECT_EQ(k.get_y(), 24);
    etichette_spostate_di(5, 3);
}

INSTANTIATE_TEST_SUITE_P(BothWays, LoneContactMove,
                         ::testing::Combine(::testing::Values("sotto", "destra"), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<ContattoSolo>& i) {
                             return std::string(std::get<0>(i.param)) +
                                    (std::get<1>(i.param) ? "_frame_shown" : "_frame_hidden");
                         });

// ---- Moves of a group with snap on --------------------------------------------------------------

// Where the selected elements and line vertices stand, kind by kind in slot order: a paste's
// copies take free slots in the order of their originals and are the selection afterwards.
std::vector<std::pair<int, int>> posizioni_selezionate() {
    std::vector<std::pair<int, int>> p;
    auto raccogli = [&](const auto& a, int limite, auto in_uso) {
        for (int s = 1; s < limite; ++s)
            if (a[s].get_selezionato() == 1 && in_uso(a[s])) p.push_back({a[s].get_x(), a[s].get_y()});
    };
    auto presente = [](const auto& r) { return r.get_presente() == 1; };
    auto nominato = [](const auto& r) { return !r.get_nome().empty(); };
    raccogli(lampade, max_lampade, presente);
    raccogli(chiamate, max_chiamate, presente);
    raccogli(sorgenti, max_sorgenti, presente);
    raccogli(giunzioni, max_giunzioni, presente);
    raccogli(logici, max_logici, presente);
    raccogli(cilindri, max_cilindri, nominato);
    raccogli(valvole, max_valvole, nominato);
    for (int s = 1; s < max_linee; ++s)
        if (linee[s].get_selezionato() == 1 && linee[s].get_presente() == 1)
            for (int i = 1; i <= tracciati[s].get_numero_vertici(); ++i)
                p.push_back({tracciati[s].get_x(i), tracciati[s].get_y(i)});
    return p;
}

// A selected group with snap on moves as one: its reference element is brought onto the snap grid
// and every element and line vertex takes that same offset, so no element leaves its lines. The
// group's snapping elements do not lie on the grid with one another (as after a drawing made with
// snap off): each one used to snap on its own, away from the lines that end at it.
TEST_F(SelectionEdit, AGroupMovedWithSnapOnKeepsItsLinesOnItsElements) {
    struct Gruppo {
        const char* nome;
        std::pair<int, int> riferimento, resto; // the reference's place and its remainder of 7 after
        bool linea_agganciata;                  // a bent line that snaps belongs to the group
        std::vector<const char*> elementi;
    };
    const Gruppo gruppi[] = {
        {"a lamp first", {10, 12}, {0, 0}, true,
         {"lampada", "giunzione", "polo", "chiamata", "motore", "contatto", "contatore", "timer"}},
        // A counter sits one unit right of and above its snap point.
        {"a counter first", {52, 33}, {1, 6}, false, {"contatore", "timer", "motore"}},
        // A contact is rounded one unit on while the frame is shown; it lands on the snap point.
        {"a contact first", {45, 30}, {0, 0}, false, {"contatto", "contatore", "motore"}},
    };
    const int g = passo_griglia;
    auto trascina = [&](int px, int py) {
        // Press inside the valve, which is selected with the group, carry it, release.
        const int X = 60 * g + 4, Y = 20 * g + scarto_verticale + 4;
        premi_foglio(ss_left, X, Y);
        muovi_foglio(ss_left, X + px, Y + py);
        rilascia_foglio(0, X + px, Y + py);
    };
    auto col_riquadro = [&](void (*avvia)()) {
        avvia();
        click_where_the_frame_hangs(4 * g, 2 * g);
    };
    struct Mossa {
        const char* nome;
        std::function<void()> esegui;
    };
    const std::vector<Mossa> mosse = {
        {"Zoom All's shift", [] { sposta_tutto(4, 2); }},
        {"drag by the mouse", [&] { trascina(4 * g + 3, 2 * g + 3); }},
        {"cut placed with the frame", [&] { col_riquadro(avvia_taglio); }},
        {"copy placed with the frame", [&] { col_riquadro(avvia_copia); }},
        {"import placed with the frame",
         [&] {
             // As an import leaves it: the frame shown, the group parked far up and left.
             modo_importa = 1;
             piazzamento_in_attesa = 1;
             riquadro_visibile = 1;
             mostra_riquadro_selezione();
             sposta_selezione(-1000, -1000);
             click_where_the_frame_hangs(4 * g, 2 * g);
         }},
    };
    // The kinds that snap on their own, each at a place off the others' snap points.
    const std::map<std::string, std::function<void(int, int)>> posa = {
        {"lampada", [](int x, int y) { lampada_a(1, x, y, "L1").set_snap(1); }},
        {"giunzione", [](int x, int y) { giunzione_a(1, x, y).set_snap(1); }},
        {"polo",
         [](int x, int y) {
             sorgente& p = sorgenti[1];
             p.set_presente(1), p.set_forma("num"), p.set_polarita("piu"), p.set_snap(1);
             p.set_x(x), p.set_y(y);
         }},
        {"chiamata",
         [](int x, int y) {
             chiamata& k = chiamate[1];
             k.set_presente(1), k.set_nome_blocco("B1"), k.set_snap(1), k.set_x(x), k.set_y(y);
         }},
        {"motore",
         [](int x, int y) {
             cilindro& m = cilindro_a(1, x, y);
             m.set_tipo("motore"), m.set_soggetto_snap(1);
         }},
        {"contatto",
         [](int x, int y) {
             valvola& k = valvola_a(2, x, y);
             k.set_numero_vie(10), k.set_numero_posizioni(1), k.set_orientamento("destra");
             k.set_comando_sinistro("CONTATTO"), k.set_soggetto_snap(1);
         }},
        {"contatore",
         [](int x, int y) {
             logico& c = logici[1];
             c.set_presente(1), c.set_famiglia(2), c.set_tipo("conta_su"), c.set_soggetto_snap(1);
             c.set_x(x), c.set_y(y);
         }},
        {"timer",
         [](int x, int y) {
             logico& t = logici[2];
             t.set_presente(1), t.set_famiglia(3), t.set_tipo("ton"), t.set_soggetto_snap(1);
             t.set_x(x), t.set_y(y);
         }},
    };
    const std::map<std::string, std::pair<int, int>> dove = {
        {"lampada", {10, 12}}, {"giunzione", {19, 12}}, {"polo", {30, 12}},
        {"chiamata", {30, 24}}, {"motore", {40, 24}},   {"contatto", {45, 30}},
        {"contatore", {52, 33}}, {"timer", {58, 38}},
    };
    for (const Gruppo& gruppo : gruppi)
        for (const Mossa& mossa : mosse) {
            SCOPED_TRACE(std::string(gruppo.nome) + ", " + mossa.nome);
            reset_store();
            modo_snap = 1;
            modo_snap_comandi = 1;
            // Each element at its own place, a line from each to the next.
            int linea = 0;
            for (size_t k = 0; k < gruppo.elementi.size(); ++k) {
                const auto [x, y] = dove.at(gruppo.elementi[k]);
                posa.at(gruppo.elementi[k])(x, y);
                if (k > 0) {
                    const auto [x0, y0] = dove.at(gruppo.elementi[k - 1]);
                    linea_a(++linea, {{x0, y0}, {x, y}});
                }
            }
            valvola_a(1, 60, 20); // no line: the handle of the drag
            if (gruppo.linea_agganciata) {
                linea_a(++linea, {{19, 12}, {19, 16}, {30, 16}, {30, 24}});
                linee[linea].set_snap(1);
            }
            seleziona_tutto();
            const std::vector<std::pair<int, int>> prima = posizioni_selezionate();

            mossa.esegui();
            const std::vector<std::pair<int, int>> dopo = posizioni_selezionate();
            ASSERT_EQ(dopo.size(), prima.size());
            const int dx = dopo[0].first - prima[0].first, dy = dopo[0].second - prima[0].second;
            for (size_t k = 0; k < prima.size(); ++k) {
                EXPECT_EQ(dopo[k].first - prima[k].first, dx) << k;
                EXPECT_EQ(dopo[k].second - prima[k].second, dy) << k;
            }
            EXPECT_EQ((gruppo.riferimento.first + dx) % 7, gruppo.resto.first) << dx;
            EXPECT_EQ((gruppo.riferimento.second + dy) % 7, gruppo.resto.second) << dy;
        }
}

// ---- Copy ----------------------------------------------------------------------------------------

TEST_F(SelectionEdit, CopyGivesUniqueNamesAndKeepsEveryOtherField) {
    lampada_a(1, 10, 10, "L1").set_selezionato(1);
    lampade[1].set_colore("green");
    lampade[1].set_indirizzo("Q0.1");
    lampada_a(2, 40, 40, "_L1");
    // A stale free slot: the copy leaves nothing of it.
    lampade[3].set_tipo("cablato");
    lampade[3].set_colore("blue");
    cilindro& c = cilindro_a(1, 20, 20);
    c.set_primo_finecorsa("a0");
    c.set_secondo_finecorsa(""); // no second limit switch: stays empty
    c.set_selezionato(1);
    cilindro& m = cilindri[2];
    m.set_nome("M1");
    m.set_tipo("motore");
    m.set_secondo_finecorsa("visibile");
    m.set_x(50);
    m.set_y(50);
    m.set_selezionato(1);
    modo_copia = 1;
    ASSERT_TRUE(sposta_selezione(0, 30));
    const lampada& copia = lampade[3];
    EXPECT_EQ(copia.get_nome(), "__L1");
    EXPECT_EQ(copia.get_tipo(), "plc");
    EXPECT_EQ(copia.get_colore(), "green");
    EXPECT_EQ(copia.get_indirizzo(), "Q0.1");
    EXPECT_EQ(copia.get_y(), 40);
    EXPECT_EQ(copia.get_selezionato(), 1);
    EXPECT_EQ(lampade[1].get_selezionato(), 0);
    EXPECT_EQ(lampade[1].get_y(), 10);
    const cilindro& cc = cilindri[3];
    EXPECT_EQ(cc.get_nome(), "_A1");
    EXPECT_EQ(cc.get_primo_finecorsa(), "_a0");
    EXPECT_EQ(cc.get_secondo_finecorsa(), "");
    EXPECT_EQ(cc.get_y(), 50);
    const cilindro& mc = cilindri[4];
    EXPECT_EQ(mc.get_nome(), "_M1");
    EXPECT_EQ(mc.get_secondo_finecorsa(), "visibile");
}

TEST_F(SelectionEdit, UniqueNameGoesOnPastThirtyPrefixes) {
    std::string nome = "K";
    for (int i = 1; i <= 35; ++i) {
        lampada_a(i, 0, 0, nome);
        nome = "_" + nome;
    }
    EXPECT_EQ(rendi_nome_univoco("_K"), nome); // 35 underscores
}

TEST_F(SelectionEdit, CopiedTimersTakeFreeNumbersOrTheCopyIsRefused) {
    logico& t = logici[1];
    t.set_presente(1);
    t.set_tipo("ritardo_doppio");
    t.set_selezionato(1);
    numeri_timer_occupati.fill(0);
    numeri_timer_occupati[1] = numeri_timer_occupati[3] = 1;
    modo_copia = 1;
    ASSERT_TRUE(sposta_selezione(0, 10));
    EXPECT_EQ(logici[2].get_numero(), 4);
    EXPECT_EQ(numeri_timer_occupati[5], 1);

    // No pair left: refused with its message, nothing written.
    numeri_timer_occupati.fill(1);
    logici[2].set_selezionato(0);
    logici[1].set_selezionato(1);
    MessageRecorder messaggi;
    EXPECT_FALSE(sposta_selezione(0, 10));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio_copia_senza_timer});
    EXPECT_EQ(logici[3].get_presente(), 0);
    numeri_timer_occupati.fill(0);
}

TEST_F(SelectionEdit, CopyIntoAFullArrayIsRefusedBeforeAnyWrite) {
    for (int s = 1; s < max_giunzioni; ++s)
        giunzione_a(s, s, s);
    giunzioni[1].set_selezionato(1);
    lampada_a(1, 5, 5, "L1").set_selezionato(1);
    modo_copia = 1;
    MessageRecorder messaggi;
    EXPECT_FALSE(sposta_selezione(0, 10));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio_copia_senza_posto});
    EXPECT_EQ(giunzioni[1].get_y(), 1);
    EXPECT_EQ(lampade[2].get_presente(), 0);
}

// A cylinder copied with its roller valves: the valves take the new names of the limit switches
// they are named after, so the copy passes the checks before a run.
TEST_F(SelectionEdit, RollerValvesCopiedWithTheirCylinderFollowItsNewLimitSwitches) {
    cilindro& a = cilindro_a(1, 20, 10);
    a.set_primo_finecorsa("a0"), a.set_secondo_finecorsa("a1");
    a.set_selezionato(1);
    for (auto [s, nome] : {std::pair{1, "a0"}, std::pair{2, "a1"}}) {
        valvola& r = valvola_a(s, 10 * s, 30);
        r.set_nome(nome), r.set_numero_vie(3), r.set_comando_sinistro("ROTELLA"),
            r.set_comando_destro("MOLLA");
        r.set_selezionato(1);
    }
    valvola& s = valvola_a(3, 40, 30); // a valve named like nothing of the cylinder
    s.set_nome("S");
    s.set_selezionato(1);
    modo_copia = 1;
    ASSERT_TRUE(sposta_selezione(0, 30));
    const cilindro& copia = cilindri[2];
    EXPECT_EQ(copia.get_nome(), "_A1");
    EXPECT_EQ(copia.get_primo_finecorsa(), "_a0");
    EXPECT_EQ(copia.get_secondo_finecorsa(), "_a1");
    EXPECT_EQ(valvole[4].get_nome(), "_a0");
    EXPECT_EQ(valvole[5].get_nome(), "_a1");
    EXPECT_EQ(valvole[6].get_nome(), "_S");
    MessageRecorder messaggi;
    EXPECT_EQ(controlla_finecorsa_sensori(), 0);
    EXPECT_EQ(controlla_valvole_rotella(), 0);
    EXPECT_TRUE(messaggi.numbers.empty());

    // A roller valve copied alone takes a fresh name of its own.
    deseleziona_tutto();
    valvole[1].set_selezionato(1);
    ASSERT_TRUE(sposta_selezione(0, 60));
    EXPECT_EQ(valvole[7].get_nome(), "__a0");
}

// Only PLC timers and counters take a new name in a copy; the others are copied without one, so
// that no two elements share a name.
TEST_F(SelectionEdit, CopiesOfLogicElementsNeverShareAName) {
    struct Unita {
        const char* tipo;
        int famiglia;
        const char* nome;
        const char* prima_copia;
        const char* seconda_copia;
    };
    const std::vector<Unita> unita = {
        {"ton", 3, "T1", "_T1", "__T1"},  {"conta_su", 3, "C1", "_C1", "__C1"},
        {"ritardo_ins", 1, "T2", "", ""}, {"conta_su", 2, "C2", "", ""},
        {"conta_giu", 1, "C3", "", ""},
    };
    for (size_t k = 0; k < unita.size(); ++k) {
        logico& l = logici[k + 1];
        l.set_presente(1), l.set_tipo(unita[k].tipo), l.set_famiglia(unita[k].famiglia),
            l.set_nome(unita[k].nome);
        l.set_x(10 * static_cast<int>(k)), l.set_y(10);
        l.set_selezionato(1);
    }
    const size_t n = unita.size();
    modo_copia = 1;
    ASSERT_TRUE(sposta_selezione(0, 20));
    for (size_t k = 0; k < n; ++k)
        logici[k + 1].set_selezionato(1); // the originals again
    ASSERT_TRUE(sposta_selezione(0, 40));
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(unita[k].nome);
        EXPECT_EQ(logici[k + 1].get_nome(), unita[k].nome);
        EXPECT_EQ(logici[n + k + 1].get_nome(), unita[k].prima_copia);
        EXPECT_EQ(logici[2 * n + k + 1].get_nome(), unita[k].seconda_copia);
    }
}

// A copy takes nothing of its original that removing the copy would take away with it: a label
// of the original, the poles of a PLC block copied without them, the PLC push-button of a lever
// valve, the timer number of a timer coil.
TEST_F(SelectionEdit, RemovingACopyLeavesItsOriginalWhole) {
    valvola& v = valvola_a(1, 10, 10);
    v.set_comando_sinistro("LEVA");
    v.set_pulsante_plc(1);
    v.set_selezionato(1);
    labella& nome_v = etichette_nome_valvola[1];
    nome_v.set_presente(1), nome_v.set_x(10), nome_v.set_y(8), nome_v.set_selezionato(1);
    valvola_a(2, 40, 10); // not copied: its label, selected alone, moves by the offset
    labella& sola = etichette_nome_valvola[2];
    sola.set_presente(1), sola.set_x(40), sola.set_y(8), sola.set_selezionato(1);
    pulsante& b = pulsanti[1];
    b.set_presente(1), b.set_nome("V1"), b.set_tipo("plc"), b.set_modo("mono"), b.set_indice_valvola(1);
    programma& p = programmi[1];
    p.set_presente(1), p.set_nome("B1"), p.set_larghezza(2), p.set_x(60), p.set_y(20), p.set_selezionato(1);
    for (int k : {1, 2}) {
        sorgente& polo = sorgenti[k];
        polo.set_presente(1), polo.set_polarita("piu"), polo.set_forma("let"), polo.set_orientamento("sotto");
        polo.set_x(k == 1 ? 60 : 74), polo.set_y(25);
    }
    p.set_indice_polo_piu(1), p.set_indice_polo_meno(2);
    cilindro& k = cilindri[1];
    k.set_nome("KT1"), k.set_tipo("triplo"), k.set_orientamento("sotto"), k.set_primo_finecorsa("timer_on");
    k.set_numero_timer(7), k.set_selezionato(1);
    numeri_timer_occupati.fill(0);
    numeri_timer_occupati[7] = 1;

    modo_copia = 1;
    ASSERT_TRUE(sposta_selezione(0, 30));
    EXPECT_EQ(nome_v.get_y(), 8);
    EXPECT_EQ(etichette_nome_valvola[3].get_y(), 38);
    EXPECT_EQ(sola.get_y(), 38);
    EXPECT_EQ(sola.get_selezionato(), 1);
    EXPECT_EQ(programmi[2].get_indice_polo_piu(), 0);
    EXPECT_EQ(programmi[2].get_indice_polo_meno(), 0);
    EXPECT_EQ(valvole[3].get_pulsante_plc(), 0);
    EXPECT_EQ(cilindri[2].get_numero_timer(), 1);
    EXPECT_EQ(numeri_timer_occupati[1], 1);

    modo_copia = 0;
    elimina_selezione(); // the copies are the selection
    EXPECT_TRUE(valvole[3].get_nome().empty());
    EXPECT_EQ(pulsanti[1].get_presente(), 1);
    EXPECT_EQ(valvole[1].get_pulsante_plc(), 1);
    EXPECT_EQ(sorgenti[1].get_presente(), 1);
    EXPECT_EQ(sorgenti[2].get_presente(), 1);
    EXPECT_EQ(numeri_timer_occupati[7], 1);
    EXPECT_EQ(numeri_timer_occupati[1], 0);
    EXPECT_EQ(nome_v.get_y(), 8);
    numeri_timer_occupati.fill(0);
}

// With no timer number left for a timer coil the copy is refused, as for a logic timer.
TEST_F(SelectionEdit, ATimerCoilWithNoNumberLeftIsNotCopied) {
    cilindro& k = cilindri[1];
    k.set_nome("KT1"), k.set_tipo("triplo"), k.set_primo_finecorsa("timer_off"), k.set_selezionato(1);
    numeri_timer_occupati.fill(1);
    modo_copia = 1;
    MessageRecorder messaggi;
    EXPECT_FALSE(sposta_selezione(0, 10));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio_copia_senza_timer});
    EXPECT_TRUE(cilindri[2].get_nome().empty());
    numeri_timer_occupati.fill(0);
}

// ---- Commands ------------------------------------------------------------------------------------

TEST_F(SelectionEdit, DeleteCutAndCopyTakeOneSnapshotEachAndNoneOnAnEmptySelection) {
    elimina_selezione();
    avvia_copia();
    avvia_taglio();
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(modo_copia, 0);
    EXPECT_EQ(modo_taglia, 0);

    valvola& v = valvola_a(1, 10, 10);
    v.set_selezionato(1);
    avvia_taglio();
    avvia_copia(); // the copy replaces the cut
    EXPECT_EQ(modo_taglia, 0);
    EXPECT_EQ(modo_copia, 1);
    EXPECT_EQ(riquadro_selezione_visibile, 1);
    riquadro_selezione_x += 5 * passo_griglia;
    rilascia_bordo_riquadro();
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(modo_copia, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    EXPECT_EQ(valvole[2].get_nome(), "_V1");
    EXPECT_EQ(valvole[2].get_x(), 15);

    clear_snapshots();
    elimina_selezione(); // the copy is the selection now
    EXPECT_EQ(undo_pending, 1);
    EXPECT_TRUE(valvole[2].get_nome().empty());
    EXPECT_EQ(valvole[1].get_nome(), "V1");
}

// A copy refused for want of room takes no snapshot: Undo still reverses the change before it.
TEST_F(SelectionEdit, ARefusedCopyKeepsTheUndoStepBeforeIt) {
    for (int s = 1; s < max_giunzioni; ++s)
        giunzione_a(s, s, s);
    valvola& v = valvola_a(1, 10, 10);
    take_undo_snapshot();
    v.set_x(20); // the change the user may still undo
    giunzioni[1].set_selezionato(1);
    avvia_copia();
    riquadro_selezione_x += 5 * passo_griglia;
    MessageRecorder messaggi;
    rilascia_bordo_riquadro();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio_copia_senza_posto});
    EXPECT_EQ(modo_copia, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    ripristina_undo();
    EXPECT_EQ(valvole[1].get_x(), 10);
}

TEST_F(SelectionEdit, ACutMovesTheSelectionByTheFramesTravelWithOneSnapshot) {
    valvola& v = valvola_a(1, 10, 10);
    v.set_selezionato(1);
    avvia_copia();
    avvia_taglio(); // the cut replaces the copy
    EXPECT_EQ(modo_copia, 0);
    // A press on the frame, a drag of 4 and 2 grid steps, the click and the release.
    const auto [X, Y] = where_the_frame_hangs();
    const int x = X + 4 * passo_griglia, y = Y + 2 * passo_griglia;
    premi_foglio(ss_left, X, Y);
    muovi_foglio(ss_left, x, y);
    clic_foglio(false); // a click commits nothing for a cut
    EXPECT_EQ(modo_taglia, 1);
    rilascia_foglio(0, x, y);
    EXPECT_EQ(modo_taglia, 0);
    EXPECT_EQ(v.get_x(), 14);
    EXPECT_EQ(v.get_y(), 12);
    EXPECT_TRUE(valvole[2].get_nome().empty());
    EXPECT_EQ(undo_pending, 1);
}

TEST_F(SelectionEdit, SelectAllLeavesWiredAndIndicatorKindsAndAReplacedDocumentEndsEveryDrop) {
    lampada_a(1, 5, 5, "L1").set_tipo("cablato");
    lampada_a(2, 5, 5, "L2");
    valvola_a(1, 10, 10);
    seleziona_tutto();
    EXPECT_EQ(lampade[1].get_selezionato(), 0);
    EXPECT_EQ(lampade[2].get_selezionato(), 1);
    EXPECT_EQ(valvole[1].get_selezionato(), 1);

    avvia_copia();
    modo_importa = 1;
    valvola_in_movimento = 1;
    azzera_attese_riquadro();
    EXPECT_EQ(modo_copia, 0);
    EXPECT_EQ(modo_importa, 0);
    EXPECT_EQ(valvola_in_movimento, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    EXPECT_FALSE(posa_in_attesa());
}

// ---- Mouse sequences -----------------------------------------------------------------------------

TEST_F(SelectionEdit, ADraggedValveLandsOnTheGridAndOneUndoPutsItBack) {
    valvola& v = valvola_a(1, 10, 10);
    etichette_nome_valvola[1].set_presente(1);
    etichette_nome_valvola[1].set_x(10);
    etichette_nome_valvola[1].set_y(8);
    const int g = passo_griglia;
    // Press inside the valve, carry it 43 pixels right and 20 down.
    const int X = 10 * g + 4, Y = 10 * g + scarto_verticale + 4;
    premi_foglio(ss_left, X, Y);
    ASSERT_EQ(valvola_in_movimento, 1);
    muovi_foglio(ss_left, X + 20, Y + 10);
    EXPECT_EQ(riquadro_selezione_visibile, 1);
    muovi_foglio(ss_left, X + 43, Y + 20);
    rilascia_foglio(0, X + 43, Y + 20);
    EXPECT_EQ(v.get_x(), 15); // 43 / 8 whole steps
    EXPECT_EQ(v.get_y(), 12);
    EXPECT_EQ(etichette_nome_valvola[1].get_x(), 15);
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(valvola_in_movimento, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);
    ripristina_undo();
    EXPECT_EQ(valvole[1].get_x(), 10);
    EXPECT_EQ(valvole[1].get_y(), 10);
}

// A kind dragged, where it is pressed (pixels right of and below its place) and the half of its
// frame that takes in the press.
struct GuideCase {
    const char* nome;
    std::function<void(int, int)> posa;
    int dentro_x, dentro_y;
    bool destra, basso;
};

const std::vector<GuideCase>& guide_cases() {
    auto simbolo_a = [](int x, int y) {
        simbolo& k = simboli[1];
        k.set_presente(1), k.set_famiglia("PN"), k.set_tipo("silenzio"), k.set_orientamento("des");
        k.set_x(x), k.set_y(y);
    };
    auto sorgente_a = [](int x, int y) {
        sorgente& k = sorgenti[1];
        k.set_presente(1), k.set_polarita("aria"), k.set_orientamento("ori_nor"), k.set_x(x), k.set_y(y);
    };
    static const std::vector<GuideCase> c = {
        {"lamp", [](int x, int y) { lampada_a(1, x, y, "L1"); }, 4, 4, false, false},
        {"lamp", [](int x, int y) { lampada_a(1, x, y, "L1"); }, 14, 14, true, true},
        {"symbol", simbolo_a, 44, 4, true, false},
        {"source", sorgente_a, 0, 16, false, true},
        {"cylinder", [](int x, int y) { cilindro_a(1, x, y); }, 20, 12, false, false},
        // Its frame reaches its limit-switch marks, nine steps past the end of its body.
        {"cylinder", [](int x, int y) { cilindro_a(1, x, y); }, 80, 28, false, true},
        {"valve", [](int x, int y) { valvola_a(1, x, y); }, 4, 4, false, false},
    };
    return c;
}

// kind, scroll bars' position, moves
using GuideParam = std::tuple<size_t, int, int>;

class DragGuides : public SelectionEdit, public ::testing::WithParamInterface<GuideParam> {};

// While an element is dragged the red guides mark, in the window, the edges of the frame, which
// shows the place it drops at: its left and top ones or, grabbed in its lower right, its right and
// bottom ones. On a scrolled sheet the guides stood off by the scroll offsets, and took the upper
// left half whatever half was grabbed.
TEST_P(DragGuides, TheGuidesMarkWhereTheElementDropsAtAnyScroll) {
    const auto [k, barre, mosse] = GetParam();
    const GuideCase& t = guide_cases()[k];
    barre_a(barre);
    const int g = passo_griglia, sx = scostamento_x, sy = scostamento_y;
    ASSERT_EQ(sx > 0, barre > 0);
    const int ex = sx / g + 20, ey = sy / g + 15;
    t.posa(ex, ey);
    mostra_linee_trascinamento = 1;
    canvas.set_recording(true);
    const int X = ex * g - sx + t.dentro_x, Y = ey * g - sy + scarto_verticale + t.dentro_y;
    premi_foglio(ss_left, X, Y);
    ASSERT_TRUE(trascinamento_in_corso());
    const QPoint passi[] = {{21, 13}, {60, 45}};
    for (int m = 0; m < mosse; ++m) {
        canvas.clear_ops();
        muovi_foglio(ss_left, X + passi[m].x(), Y + passi[m].y());
    }
    auto riga = [](QPoint a, QPoint b) {
        return "(" + std::to_string(a.x()) + "," + std::to_string(a.y()) + ")-(" + std::to_string(b.x()) +
               "," + std::to_string(b.y()) + ") ";
    };
    // The guides are the last two lines drawn.
    std::vector<std::string> righe;
    for (const auto& [a, b] : lines_drawn(canvas))
        righe.push_back(riga(a, b));
    ASSERT_GE(righe.size(), 2u);
    const std::string linee = righe[righe.size() - 2] + righe.back();
    const MainWindowGeometry f = main_window_geometry();
    auto attese = [&](int sinistra, int alto, int destra, int basso) {
        const int x = t.destra ? destra : sinistra, y = t.basso ? basso : alto;
        return riga({0, y}, {f.width, y}) + riga({x, 0}, {x, f.height});
    };
    const int sinistra = riquadro_selezione_x, alto = riquadro_selezione_y;
    EXPECT_EQ(linee, attese(sinistra, alto, sinistra + riquadro_selezione_larghezza - 1,
                            alto + riquadro_selezione_altezza - 1));
    const QPoint fine = passi[mosse - 1];
    rilascia_foglio(0, X + fine.x(), Y + fine.y());
    ASSERT_TRUE(calcola_riquadro_selezione());
    const Estensione& m = riquadro_mostrato;
    EXPECT_EQ(linee, attese(m.x_min * g - sx, m.y_min * g - sy, m.x_max * g - sx, m.y_max * g - sy));
}

std::string nome_guide(const ::testing::TestParamInfo<GuideParam>& i) {
    const auto [k, barre, mosse] = i.param;
    const GuideCase& t = guide_cases()[k];
    return nome_di_test(std::string(t.nome) + "_grabbed_at_" + std::to_string(t.dentro_x) + "_" +
                        std::to_string(t.dentro_y) + "_bars_at_" + std::to_string(barre) + "_" +
                        std::to_string(mosse) + "_moves");
}

INSTANTIATE_TEST_SUITE_P(EachKind, DragGuides,
                         ::testing::Combine(::testing::Range<size_t>(0, guide_cases().size()),
                                            ::testing::Values(0, 30), ::testing::Values(1, 2)),
                         nome_guide);

using Passi = std::pair<int, int>;

// A kind dragged: where it is pressed (pixels from its place), whether it drops a move behind the
// pointer, and what it carries that must still meet it.
struct LandingCase {
    const char* nome;
    std::function<void(int, int)> posa;
    std::function<Passi()> dove;
    int dentro_x, dentro_y;
    bool indietro;
    std::function<void()> uniti = nullptr;
};

const std::vector<LandingCase>& landing_cases() {
    auto a = [](const auto& array) { return [&array] { return Passi(array[1].get_x(), array[1].get_y()); }; };
    // An electric pole pointing right.
    auto polo = [](int x, int y, const char* forma) {
        sorgente& k = sorgenti[1];
        k.set_presente(1), k.set_polarita("piu"), k.set_forma(forma), k.set_orientamento("destra");
        k.set_x(x), k.set_y(y);
    };
    // A PLC block 3 wide with its two poles at its lower corners and, `con_linee`, a line down
    // from each pole, all of them selected.
    auto blocco = [](int x, int y, bool con_linee) {
        programma& k = programmi[1];
        k.set_presente(1), k.set_nome("B1"), k.set_larghezza(3), k.set_x(x), k.set_y(y);
        k.set_indice_polo_piu(1), k.set_indice_polo_meno(2), k.set_selezionato(con_linee ? 1 : 0);
        for (int s : {1, 2}) {
            sorgente& p = sorgenti[s];
            p.set_presente(1), p.set_polarita(s == 1 ? "piu" : "meno"), p.set_forma("num");
            p.set_orientamento("destra"), p.set_programma_plc(1);
            p.set_x(s == 1 ? x : x + 21), p.set_y(y + 5);
            if (!con_linee) continue;
            p.set_selezionato(1);
            linea_a(s, {{p.get_x(), y + 5}, {p.get_x(), y + 15}});
            linee[s].set_selezionato(1);
        }
    };
    // The poles stand at the block's lower corners and each line still starts on its pole.
    auto poli_e_linee = [] {
        const programma& k = programmi[1];
        for (int s : {1, 2}) {
            const int x = s == 1 ? k.get_x() : k.get_x() + 21, y = k.get_y() + 5;
            EXPECT_EQ(Passi(sorgenti[s].get_x(), sorgenti[s].get_y()), Passi(x, y)) << "pole " << s;
            if (linee[s].get_presente() != 1) continue;
            const tracciato& t = tracciati[s];
            EXPECT_EQ(Passi(t.get_x(1), t.get_y(1)), Passi(x, y)) << "line " << s;
            EXPECT_EQ(Passi(t.get_x(2), t.get_y(2)), Passi(x, y + 10)) << "line " << s;
        }
    };
    static const std::vector<LandingCase> c = {
        {"lamp", [](int x, int y) { lampada_a(1, x, y, "L1"); }, a(lampade), 4, 4, true},
        {"push-button",
         [](int x, int y) {
             pulsante& k = pulsanti[1];
             k.set_presente(1), k.set_tipo("plc"), k.set_modo("mono"), k.set_nome("P1"), k.set_x(x),
                 k.set_y(y);
         },
         a(pulsanti), 4, 4, true},
        {"call",
         [](int x, int y) {
             chiamata& k = chiamate[1];
             k.set_presente(1), k.set_nome_blocco("B1"), k.set_x(x), k.set_y(y);
         },
         a(chiamate), 12, 4, true},
        {"source",
         [](int x, int y) {
             sorgente& k = sorgenti[1];
             k.set_presente(1), k.set_polarita("aria"), k.set_orientamento("ori_nor"), k.set_x(x), k.set_y(y);
         },
         a(sorgenti), 0, 16, true},
        {"letter pole", [=](int x, int y) { polo(x, y, "let"); }, a(sorgenti), -4, 0, true},
        {"numbered pole", [=](int x, int y) { polo(x, y, "num"); }, a(sorgenti), -4, 0, true},
        {"symbol",
         [](int x, int y) {
             simbolo& k = simboli[1];
             k.set_presente(1), k.set_famiglia("PN"), k.set_tipo("silenzio"), k.set_orientamento("des");
             k.set_x(x), k.set_y(y);
         },
         a(simboli), 44, 4, true},
        {"PLC block", [=](int x, int y) { blocco(x, y, false); }, a(programmi), 4, 4, true, poli_e_linee},
        {"PLC block with its poles and lines", [=](int x, int y) { blocco(x, y, true); }, a(programmi), 4, 4,
         true, poli_e_linee},
        {"cylinder", [](int x, int y) { cilindro_a(1, x, y); }, a(cilindri), 20, 12, false},
        {"valve", [](int x, int y) { valvola_a(1, x, y); }, a(valvole), 4, 4, false},
    };
    return c;
}

// Moves in grid steps from the press; the release comes at the last one, or three steps right and
// two down with no move at all.
const std::vector<std::vector<Passi>>& serie_di_mosse() {
    static const std::vector<std::vector<Passi>> s = {{}, {{3, 2}}, {{1, 1}, {4, -2}, {6, 5}}};
    return s;
}

// kind, scroll bars' position, series of moves
using LandingParam = std::tuple<size_t, int, size_t>;

class DragLanding : public SelectionEdit, public ::testing::WithParamInterface<LandingParam> {};

// A drag carries the selection by whole grid steps, and the scroll changes none of them: every
// case expects the same steps scrolled or not. Cylinders and valves drop where the frame stands at
// the release; lamps, push-buttons, calls, sources, symbols and PLC blocks record the frame before
// moving it and so drop a move behind: with a single move they stay where they were. That first
// recorded place took the frame around the selection in sheet pixels for one in the window, and
// the element jumped by the scroll. It also took the corner of the selection's box for the drag's
// origin, from which the drop is measured: a PLC block's box starts five steps above the block
// and, with its poles, left of it, a pole pointing right has its box a step or two above its
// place, and these jumped even unscrolled.
TEST_P(DragLanding, ADraggedElementLandsTheSameStepsAwayAtAnyScroll) {
    const auto [k, barre, m] = GetParam();
    const LandingCase& t = landing_cases()[k];
    const std::vector<Passi>& mosse = serie_di_mosse()[m];
    barre_a(barre);
    const int g = passo_griglia, sx = scostamento_x, sy = scostamento_y;
    ASSERT_EQ(sx > 0, barre > 0);
    const Passi prima(sx / g + 20, sy / g + 15);
    t.posa(prima.first, prima.second);
    const int X = prima.first * g - sx + t.dentro_x,
              Y = prima.second * g - sy + scarto_verticale + t.dentro_y;
    premi_foglio(ss_left, X, Y);
    ASSERT_TRUE(trascinamento_in_corso());
    for (const auto& [dx, dy] : mosse)
        muovi_foglio(ss_left, X + dx * g, Y + dy * g);
    const Passi fine = mosse.empty() ? Passi(3, 2) : mosse.back();
    rilascia_foglio(0, X + fine.first * g, Y + fine.second * g);
    const Passi dove = t.dove();
    const Passi passi(dove.first - prima.first, dove.second - prima.second);
    const size_t n = mosse.size();
    if (n == 0) {
        EXPECT_EQ(passi, Passi(0, 0));
    } else if (!t.indietro) {
        EXPECT_EQ(passi, mosse[n - 1]);
    } else {
        EXPECT_EQ(passi, n >= 2 ? mosse[n - 2] : Passi(0, 0));
    }
    if (t.uniti) t.uniti();
}

std::string nome_atterraggio(const ::testing::TestParamInfo<LandingParam>& i) {
    const auto [k, barre, m] = i.param;
    return nome_di_test(std::string(landing_cases()[k].nome) + "_" +
                        std::to_string(serie_di_mosse()[m].size()) + "_moves_bars_at_" +
                        std::to_string(barre));
}

INSTANTIATE_TEST_SUITE_P(EachKind, DragLanding,
                         ::testing::Combine(::testing::Range<size_t>(0, landing_cases().size()),
                                            ::testing::Values(0, 30),
                                            ::testing::Range<size_t>(0, serie_di_mosse().size())),
                         nome_atterraggio);

TEST_F(SelectionEdit, RubberBandByMouseSelectsAndAnEmptyClickClearsUnlessShifted) {
    giunzione& g1 = giunzione_a(1, 10, 10);
    giunzione& g2 = giunzione_a(2, 60, 60);
    const int g = passo_griglia;
    // From grid (5, 5) to (20, 20) of the sheet, dragged bottom-right to top-left.
    premi_foglio(ss_left, 20 * g + 2, 20 * g + scarto_verticale + 2);
    EXPECT_EQ(selezione_a_riquadro, 1);
    muovi_foglio(ss_left, 5 * g, 5 * g + scarto_verticale);
    rilascia_foglio(0, 5 * g, 5 * g + scarto_verticale);
    EXPECT_EQ(g1.get_selezionato(), 1);
    EXPECT_EQ(g2.get_selezionato(), 0);
    EXPECT_EQ(selezione_presente, 1);
    EXPECT_EQ(undo_pending, 0);

    // Shift-click on empty sheet keeps the selection, a plain one clears it.
    premi_foglio(ss_left | ss_shift, 600, 600);
    clic_foglio(true);
    rilascia_foglio(ss_shift, 600, 600);
    EXPECT_EQ(g1.get_selezionato(), 1);
    premi_foglio(ss_left, 600, 600);
    clic_foglio(false);
    rilascia_foglio(0, 600, 600);
    EXPECT_EQ(g1.get_selezionato(), 0);
}

TEST_F(SelectionEdit, LinesAreDrawnVertexByVertexUpToTheirCapacity) {
    comando_linea_attivo = 1;
    const int g = passo_griglia;
    auto clic = [&](int x, int y) {
        premi_foglio(ss_left, x, y + scarto_verticale);
        muovi_foglio(ss_left, x, y + scarto_verticale);
        clic_foglio(false);
        rilascia_foglio(0, x, y + scarto_verticale);
    };
    clic(10 * g, 10 * g);
    clic(30 * g + 3, 11 * g); // locked to the horizontal, snapped to the step
    const int l = linea_in_costruzione;
    ASSERT_GE(l, 1);
    EXPECT_EQ(tracciati[l].get_numero_vertici(), 2);
    EXPECT_EQ(tracciati[l].get_x(2), 30);
    EXPECT_EQ(tracciati[l].get_y(2), 10);
    // Fill the trace; the fiftieth vertex is refused.
    for (int i = 3; i <= max_vertici; ++i)
        clic((i % 2 ? 30 : 31 + i) * g, (10 + i) * g);
    EXPECT_EQ(tracciati[l].get_numero_vertici(), max_vertici);
    MessageRecorder messaggi;
    clic(200 * g, 200 * g);
    EXPECT_EQ(tracciati[l].get_numero_vertici(), max_vertici);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio_vertici_esauriti});
    premi_foglio(ss_right, 5, 5); // the right button ends the line
    rilascia_foglio(0, 5, 5);
    EXPECT_EQ(comando_linea_attivo, 0);
    EXPECT_EQ(linee[l].get_presente(), 1);
}

TEST_F(SelectionEdit, AJunctionIsDroppedByClickOrRefusedWhenNoSlotIsFree) {
    giunzione_da_posare = 1;
    const int g = passo_griglia;
    const auto fuoco = std::make_shared<int>(0);
    document_services().focus_sheet = [fuoco] { ++*fuoco; };
    premi_foglio(ss_left, 12 * g + 5, 7 * g + scarto_verticale + 2);
    clic_foglio(false);
    EXPECT_EQ(*fuoco, 1); // the keys go back to the sheet
    rilascia_foglio(0, 12 * g + 5, 7 * g + scarto_verticale + 2);
    EXPECT_EQ(giunzione_da_posare, 0);
    EXPECT_EQ(giunzioni[1].get_presente(), 1);
    EXPECT_EQ(giunzioni[1].get_x(), 13); // 5 of 8 rounds up
    EXPECT_EQ(giunzioni[1].get_y(), 7);
    EXPECT_EQ(undo_pending, 1);

    for (int s = 1; s < max_giunzioni; ++s)
        giunzione_a(s, 1, 1);
    MessageRecorder messaggi;
    giunzione_da_posare = 1;
    posa_giunzione();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{messaggio_giunzioni_esaurite});
}

} // namespace
