// The selection frame shows where what it carries lands: a cut, a copy or an import dropped with
// the mouse, an element dragged, at any scroll and at zoom 1 and 3 (that the frame round a kind
// covers it as the sheet draws it, frame_cover_test.cpp checks).
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/import_renumber.h"
#include "document/open.h"
#include "document/save.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "editor/edit_commands.h"
#include "editor/picking_records.h"
#include "editor/selection.h"
#include "editor/selection_box.h"
#include "editor/sheet_click.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "editor/sheet_snap.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

using Passi = std::pair<int, int>;

// A kind of the sheet, laid at (x, y) in slot 1: `dove` reads where the record of a slot stands.
struct Tipo {
    const char* nome;
    std::function<void(int, int)> posa;
    std::function<Passi(int)> dove;
    std::function<void()> uniti = nullptr; // checks that what it carries still meets it
};

template <typename A> std::function<Passi(int)> di(const A& array) {
    return [&array](int s) { return Passi(array[s].get_x(), array[s].get_y()); };
}

void cilindro_a(const char* tipo, const char* orientamento, int x, int y) {
    cilindro& c = cilindri[1];
    c.set_nome("K1"), c.set_tipo(tipo), c.set_orientamento(orientamento), c.set_x(x), c.set_y(y);
}

void valvola_a(int vie, int posizioni, const char* orientamento, int x, int y) {
    valvola& v = valvole[1];
    v.set_nome("V1"), v.set_numero_vie(vie), v.set_numero_posizioni(posizioni),
        v.set_orientamento(orientamento);
    v.set_posizione("NO"), v.set_comando_sinistro(vie == 10 ? "CONTATTO" : "MANUALE"), v.set_x(x), v.set_y(y);
}

void logico_a(const char* tipo, int famiglia, const char* orientamento, int x, int y) {
    logico& l = logici[1];
    l.set_presente(1), l.set_tipo(tipo), l.set_famiglia(famiglia), l.set_orientamento(orientamento);
    l.set_x(x), l.set_y(y);
}

void sorgente_a(const char* polarita, const char* forma, const char* orientamento, int x, int y) {
    sorgente& k = sorgenti[1];
    k.set_presente(1), k.set_polarita(polarita), k.set_forma(forma), k.set_orientamento(orientamento);
    k.set_x(x), k.set_y(y);
}

void testo_a(int dimensione, int x, int y) {
    labella& t = testi[1];
    t.set_presente(1), t.set_testo("Pressure"), t.set_dimensione(dimensione), t.set_carattere("Arial");
    t.set_visibilita("due"), t.set_x(x), t.set_y(y);
}

// A PLC block 3 wide with its two poles at its lower corners and a line down from each.
void blocco_a(int x, int y) {
    programma& k = programmi[1];
    k.set_presente(1), k.set_nome("B1"), k.set_larghezza(3), k.set_x(x), k.set_y(y);
    k.set_indice_polo_piu(1), k.set_indice_polo_meno(2);
    for (int s : {1, 2}) {
        sorgente& p = sorgenti[s];
        p.set_presente(1), p.set_polarita(s == 1 ? "piu" : "meno"), p.set_forma("num");
        p.set_orientamento("destra"), p.set_programma_plc(1);
        p.set_x(s == 1 ? x : x + 21), p.set_y(y + 5);
        linee[s].set_presente(1);
        tracciato& t = tracciati[s];
        t.set_numero_vertici(2);
        t.set_x(1, p.get_x()), t.set_y(1, y + 5), t.set_x(2, p.get_x()), t.set_y(2, y + 15);
        calcola_ingombro_linea(s);
    }
}

void poli_e_linee_uniti() {
    const programma& k = programmi[1];
    for (int s : {1, 2}) {
        const int x = s == 1 ? k.get_x() : k.get_x() + 21, y = k.get_y() + 5;
        EXPECT_EQ(Passi(sorgenti[s].get_x(), sorgenti[s].get_y()), Passi(x, y)) << "pole " << s;
        const tracciato& t = tracciati[s];
        EXPECT_EQ(Passi(t.get_x(1), t.get_y(1)), Passi(x, y)) << "line " << s;
        EXPECT_EQ(Passi(t.get_x(2), t.get_y(2)), Passi(x, y + 10)) << "line " << s;
    }
}

const std::vector<Tipo>& tipi() {
    static const std::vector<Tipo> t = {
        {"cylinder", [](int x, int y) { cilindro_a("doppio", "ori_des_vie_sopra", x, y); }, di(cilindri)},
        {"relay coil", [](int x, int y) { cilindro_a("triplo", "destra", x, y); }, di(cilindri)},
        {"solenoid", [](int x, int y) { cilindro_a("quadro", "sotto", x, y); }, di(cilindri)},
        {"circuit lamp", [](int x, int y) { cilindro_a("lampada", "sotto", x, y); }, di(cilindri)},
        {"American circuit lamp",
         [](int x, int y) {
             regione = "USA";
             cilindro_a("lampada", "destra", x, y);
         },
         di(cilindri)},
        {"motor", [](int x, int y) { cilindro_a("motore", "sotto", x, y); }, di(cilindri)},
        {"valve", [](int x, int y) { valvola_a(5, 2, "ori_nor", x, y); }, di(valvole)},
        {"three-position valve", [](int x, int y) { valvola_a(5, 3, "ori_cap", x, y); }, di(valvole)},
        {"contact", [](int x, int y) { valvola_a(10, 1, "sotto", x, y); }, di(valvole)},
        {"American contact",
         [](int x, int y) {
             regione = "USA";
             valvola_a(10, 1, "destra", x, y);
         },
         di(valvole)},
        // Drawn across the other set's way, as a document made in it keeps them.
        {"sideways contact", [](int x, int y) { valvola_a(10, 1, "destra", x, y); }, di(valvole)},
        {"American upright contact",
         [](int x, int y) {
             regione = "USA";
             valvola_a(10, 1, "sotto", x, y);
         },
         di(valvole)},
        {"gate", [](int x, int y) { logico_a("and", 0, "des", x, y); }, di(logici)},
        {"timer", [](int x, int y) { logico_a("ton", 0, "des", x, y); }, di(logici)},
        {"counter", [](int x, int y) { logico_a("conta_su", 2, "des", x, y); }, di(logici)},
        {"memory", [](int x, int y) { logico_a("mem_2", 0, "des", x, y); }, di(logici)},
        {"sequencer", [](int x, int y) { logico_a("sequenziatore", 3, "sop", x, y); }, di(logici)},
        {"air source", [](int x, int y) { sorgente_a("aria", "palla", "ori_nor", x, y); }, di(sorgenti)},
        {"lettered pole", [](int x, int y) { sorgente_a("piu", "let", "destra", x, y); }, di(sorgenti)},
        {"numbered pole right", [](int x, int y) { sorgente_a("piu", "num", "destra", x, y); }, di(sorgenti)},
        {"numbered pole down", [](int x, int y) { sorgente_a("meno", "num", "sotto", x, y); }, di(sorgenti)},
        {"symbol",
         [](int x, int y) {
             simbolo& k = simboli[1];
             k.set_presente(1), k.set_famiglia("PN"), k.set_tipo("pressost"), k.set_orientamento("des");
             k.set_x(x), k.set_y(y);
         },
         di(simboli)},
        {"free text", [](int x, int y) { testo_a(12, x, y); }, di(testi)},
        {"junction",
         [](int x, int y) {
             giunzione& k = giunzioni[1];
             k.set_presente(1), k.set_x(x), k.set_y(y);
         },
         di(giunzioni)},
        {"line",
         [](int x, int y) {
             linee[1].set_presente(1);
             tracciato& t = tracciati[1];
             t.set_numero_vertici(3);
             t.set_x(1, x), t.set_y(1, y + 6), t.set_x(2, x), t.set_y(2, y), t.set_x(3, x + 9), t.set_y(3, y);
             calcola_ingombro_linea(1);
         },
         [](int s) { return Passi(tracciati[s].get_x(1), tracciati[s].get_y(2)); }},
        {"PLC lamp",
         [](int x, int y) {
             lampada& k = lampade[1];
             k.set_presente(1), k.set_tipo("plc"), k.set_nome("L1"), k.set_x(x), k.set_y(y);
         },
         di(lampade)},
        {"push-button",
         [](int x, int y) {
             pulsante& k = pulsanti[1];
             k.set_presente(1), k.set_tipo("plc"), k.set_modo("mono"), k.set_nome("P1"), k.set_x(x),
                 k.set_y(y);
         },
         di(pulsanti)},
        {"block call",
         [](int x, int y) {
             chiamata& k = chiamate[1];
             k.set_presente(1), k.set_nome_blocco("B1"), k.set_x(x), k.set_y(y);
         },
         di(chiamate)},
        {"PLC block",
         [](int x, int y) {
             programma& k = programmi[1];
             k.set_presente(1), k.set_nome("B1"), k.set_larghezza(3), k.set_x(x), k.set_y(y);
         },
         di(programmi)},
        {"PLC block with its poles and lines", blocco_a, di(programmi), poli_e_linee_uniti},
        {"PLC block under a lamp",
         [](int x, int y) {
             programma& k = programmi[1];
             k.set_presente(1), k.set_nome("B1"), k.set_larghezza(3), k.set_x(x), k.set_y(y + 8);
             lampada& l = lampade[1];
             l.set_presente(1), l.set_tipo("plc"), l.set_nome("L1"), l.set_x(x + 2), l.set_y(y);
         },
         di(lampade)},
    };
    return t;
}

class FrameDrop : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        imposta_mostra_riquadro(calcola_e_mostra_riquadro);
        modo_snap = 0;
        modo_copia = modo_taglia = modo_importa = 0;
        riquadro_visibile = riquadro_selezione_visibile = 0;
    }
    void TearDown() override {
        imposta_mostra_riquadro(nullptr);
        azzera_attese_riquadro();
        mostra_linee_trascinamento = 0;
        EditorTest::TearDown();
    }

    // The selection's corner as the frame shows it, grid units.
    static Passi angolo_mostrato() {
        EXPECT_TRUE(calcola_riquadro_selezione());
        return {riquadro_mostrato.x_min, riquadro_mostrato.y_min};
    }
    // The grid of the sheet under the frame's corner as it stands in the window.
    static Passi sotto_il_riquadro() {
        const int g = passo_griglia;
        const int x = riquadro_selezione_x + scostamento_x, y = riquadro_selezione_y + scostamento_y;
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        return {x / g, y / g};
    }
};

// ---- Cut and copy --------------------------------------------------------------------------------

// kind, copy rather than cut, scrolled, zoom level
using CasoRiquadro = std::tuple<size_t, bool, bool, int>;

class CutAndCopyDrop : public FrameDrop, public ::testing::WithParamInterface<CasoRiquadro> {};

// Cut or Copy, then the pointer onto the sheet, a press on the frame, a carry of a few steps and
// pixels, the click and the release, as the user drops it. The frame stands round the selection
// where the sheet shows it when the command is chosen, and the selection (the copies, for a copy)
// lands where the frame shows it, with what it carries. The cut moved the selection by the frame's
// place without the scroll, so on a scrolled sheet (and always at zoom 1, where the sheet stands a
// step in) it landed that far from its frame; a PLC block's own box lies above it, and a lamp of
// the American set's beside it; a contact, whose frame stood a step past its blade, went a step
// further than its frame showed.
TEST_P(CutAndCopyDrop, TheSelectionLandsWhereTheFrameShowsIt) {
    const auto [k, copia, scorre, livello] = GetParam();
    const Tipo& t = tipi()[k];
    zoom(livello);
    barre_a(scorre ? 30 : 0);
    const int g = passo_griglia, sx = scostamento_x, sy = scostamento_y;
    ASSERT_EQ(sx > 0, scorre || livello == 1);
    t.posa(sx / g + 20, sy / g + 15);
    seleziona_tutto();
    const Passi prima = t.dove(1), angolo = angolo_mostrato();

    copia ? avvia_copia() : avvia_taglio();
    ASSERT_EQ(copia ? modo_copia : modo_taglia, 1);
    EXPECT_EQ(riquadro_selezione_x, angolo.first * g - sx);
    EXPECT_EQ(riquadro_selezione_y, angolo.second * g - sy);

    const int X = 400, Y = 300;
    muovi_foglio(0, X, Y);
    premi_foglio(ss_left, X, Y);
    const int x = X + 5 * g + 2, y = Y + 3 * g + 1;
    muovi_foglio(ss_left, x, y);
    const Passi dove = sotto_il_riquadro();
    clic_foglio(false);
    rilascia_foglio(0, x, y);
    EXPECT_EQ(modo_copia + modo_taglia, 0);
    EXPECT_EQ(riquadro_selezione_visibile, 0);

    const Passi portato(prima.first + dove.first - angolo.first, prima.second + dove.second - angolo.second);
    if (copia) {
        // The copy, in the next slot, lands where the original would: its own name may draw it a
        // little wider.
        EXPECT_EQ(t.dove(2), portato);
        EXPECT_EQ(t.dove(1), prima); // the original stays
        return;
    }
    EXPECT_EQ(angolo_mostrato(), dove);
    EXPECT_EQ(t.dove(1), portato);
    if (t.uniti) t.uniti();
}

std::string nome_taglio(const ::testing::TestParamInfo<CasoRiquadro>& i) {
    const auto [k, copia, scorre, livello] = i.param;
    return nome_di_test(std::string(copia ? "Copy_" : "Cut_") + tipi()[k].nome + (scorre ? "_scrolled" : "") +
                        "_zoom" + std::to_string(livello));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CutAndCopyDrop,
                         ::testing::Combine(::testing::Range<size_t>(0, tipi().size()), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Values(1, 3)),
                         nome_taglio);

// ---- Import --------------------------------------------------------------------------------------

// An imported group waits in the frame and lands where it shows it: a PLC block's own box lies five
// steps above the block, and the import put the block that far below its frame.
TEST_F(FrameDrop, AnImportLandsWhereTheFrameShowsIt) {
    for (const int livello : {1, 3}) {
        SCOPED_TRACE(livello);
        reset_store();
        zoom(livello);
        blocco_a(30, 30);
        cilindro_a("triplo", "destra", 60, 40);
        const std::string file = join_path(make_temp_folder(), "group.pn2");
        ASSERT_TRUE(write_to_file(file, 0));
        reset_store();
        barre_a(30);
        modo_importa = 1;
        ASSERT_TRUE(carica_pn2(1, file));
        ASSERT_EQ(modo_importa, 1);
        const int X = 400, Y = 300;
        muovi_foglio(0, X, Y);
        const Passi dove = sotto_il_riquadro();
        premi_foglio(ss_left, X, Y);
        clic_foglio(false);
        rilascia_foglio(0, X, Y);
        EXPECT_EQ(modo_importa, 0);
        EXPECT_EQ(angolo_mostrato(), dove);
        // The block is the group's top left, its poles on its corners: it stands at the frame's
        // corner.
        EXPECT_EQ(Passi(programmi[1].get_x(), programmi[1].get_y()), dove);
        poli_e_linee_uniti();
    }
}

// A frame that a block call starts reaches the bottom of what is selected with it: it stopped five
// steps short, as if the call were a PLC block, whose box stands five steps above it.
TEST_F(FrameDrop, AFrameStartedByABlockCallReachesTheSelectionsBottom) {
    barre_a(30);
    const int g = passo_griglia, x = scostamento_x / g + 20, y = scostamento_y / g + 15;
    chiamata& k = chiamate[1];
    k.set_presente(1), k.set_nome_blocco("B1"), k.set_x(x), k.set_y(y);
    linee[1].set_presente(1);
    tracciato& t = tracciati[1];
    t.set_numero_vertici(2);
    t.set_x(1, x + 3), t.set_y(1, y + 2), t.set_x(2, x + 3), t.set_y(2, y + 20);
    calcola_ingombro_linea(1);
    seleziona_tutto();
    calcola_e_mostra_riquadro();
    EXPECT_EQ(riquadro_selezione_y, (y - 2) * g - scostamento_y);
    EXPECT_EQ(riquadro_selezione_y + riquadro_selezione_altezza - 1, (y + 20) * g - scostamento_y);
}

// ---- Drag ----------------------------------------------------------------------------------------

// A pixel of the paint box that picks the kind laid at slot 1.
std::pair<int, int> dove_premere(const Tipo& t) {
    const int g = passo_griglia;
    const auto [x, y] = t.dove(1);
    const std::string atteso = t.nome == std::string("free text") ? "commento" : "";
    for (int r = 0; r <= 3 * g; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int X = x * g - scostamento_x + dx, Y = y * g - scostamento_y + scarto_verticale + dy;
                const ElementoColpito c = cerca_elemento(X, Y);
                if (c.slot == 1 && (atteso.empty() || c.tipo == atteso)) return {X, Y};
            }
    ADD_FAILURE() << "nothing picks " << t.nome;
    return {0, 0};
}

// kind, scrolled, zoom level
using CasoTrascinamento = std::tuple<size_t, bool, int>;

class DragDrop : public FrameDrop, public ::testing::WithParamInterface<CasoTrascinamento> {};

// A drag of ten moves, as a hand makes it: at every move the frame shows where the selection
// would drop, the guides stand on its edges, and the release drops it there. A lamp, push-button,
// block call, source, symbol or PLC block drops where the frame stood a move earlier, and its
// frame stood a move ahead; a pole pointing right stood two grid steps lower than it is drawn at
// zoom 3; a three-position valve turned left, or a PLC block with its poles, stood off its box.
TEST_P(DragDrop, TheFrameShowsWhereTheSelectionDrops) {
    const auto [k, scorre, livello] = GetParam();
    const Tipo& t = tipi()[k];
    zoom(livello);
    barre_a(scorre ? 30 : 0);
    const int g = passo_griglia, sx = scostamento_x, sy = scostamento_y;
    t.posa(sx / g + 20, sy / g + 15);
    seleziona_tutto(); // a press on a selected element keeps the selection
    mostra_linee_trascinamento = 1;
    const auto [X, Y] = dove_premere(t);
    premi_foglio(ss_left, X, Y);
    ASSERT_TRUE(trascinamento_in_corso());
    canvas.set_recording(true);
    int x = X, y = Y;
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE("move " + std::to_string(m));
        x += g + 3 * (m % 2);
        y += (m % 3) * g / 2;
        canvas.clear_ops();
        muovi_foglio(ss_left, x, y);
        ASSERT_EQ(riquadro_selezione_visibile, 1);
        const int sinistra = riquadro_selezione_x, alto = riquadro_selezione_y;
        const int destra = sinistra + riquadro_selezione_larghezza - 1,
                  basso = alto + riquadro_selezione_altezza - 1;
        // The guides are the last two lines drawn: one across at a top or bottom edge, one down at
        // a left or right edge.
        const std::vector<std::pair<QPoint, QPoint>> righe = lines_drawn(canvas);
        ASSERT_GE(righe.size(), 2u);
        const int guida_y = righe[righe.size() - 2].first.y(), guida_x = righe.back().first.x();
        EXPECT_TRUE(guida_y == alto || guida_y == basso) << guida_y << " against " << alto << ", " << basso;
        EXPECT_TRUE(guida_x == sinistra || guida_x == destra)
            << guida_x << " against " << sinistra << ", " << destra;
    }
    canvas.set_recording(false);
    const Passi dove = sotto_il_riquadro();
    rilascia_foglio(0, x, y);
    EXPECT_EQ(angolo_mostrato(), dove);
    if (t.uniti) t.uniti();
}

// The kinds a press picks up one by one (a group's poles are not picked).
std::vector<size_t> trascinabili() {
    std::vector<size_t> v;
    for (size_t k = 0; k < tipi().size(); ++k)
        if (std::string(tipi()[k].nome) != "junction" && std::string(tipi()[k].nome) != "line")
            v.push_back(k);
    return v;
}

std::string nome_trascinamento(const ::testing::TestParamInfo<CasoTrascinamento>& i) {
    const auto [k, scorre, livello] = i.param;
    return nome_di_test(std::string(tipi()[k].nome) + (scorre ? "_scrolled" : "") + "_zoom" +
                        std::to_string(livello));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DragDrop,
                         ::testing::Combine(::testing::ValuesIn(trascinabili()), ::testing::Bool(),
                                            ::testing::Values(1, 3)),
                         nome_trascinamento);

} // namespace
