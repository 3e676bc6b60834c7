// The selection frame shows where what it carries lands: a cut, a copy or an import dropped with
// the mouse, an element or a group dragged (each with the snap on too), at any scroll and at zoom
// 1, 3 and 4 (that the frame round a kind covers it as the sheet draws it, frame_cover_test.cpp
// checks).
#include <algorithm>
#include <array>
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
#include "editor/new_element_landing.h"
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

// A relay coil, a contact and a line from the coil: the snap goes by the line, a press by the coil.
void gruppo_a(int x, int y) {
    cilindro_a("triplo", "destra", x, y);
    valvola_a(10, 1, "sotto", x + 12, y + 3);
    linee[1].set_presente(1);
    tracciato& t = tracciati[1];
    t.set_numero_vertici(2);
    t.set_x(1, x + 7), t.set_y(1, y), t.set_x(2, x + 12), t.set_y(2, y);
    calcola_ingombro_linea(1);
}

void gruppo_unito() {
    const cilindro& c = cilindri[1];
    const tracciato& t = tracciati[1];
    EXPECT_EQ(Passi(t.get_x(1), t.get_y(1)), Passi(c.get_x() + 7, c.get_y())) << "line";
    EXPECT_EQ(Passi(valvole[1].get_x(), valvole[1].get_y()), Passi(c.get_x() + 12, c.get_y() + 3))
        << "contact";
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
        {"relay coil with a contact and a line", gruppo_a, di(cilindri), gruppo_unito},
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

// ---- Cut, copy and import -----------------------------------------------------------------------

enum class Attesa { taglio, copia, importazione };

// kind, what waits in the frame, scrolled, zoom level
using CasoRiquadro = std::tuple<size_t, Attesa, bool, int>;

// The frame as the window shows it, and the frame round the selection as the sheet lays it,
// pixels: left, top, width, height.
using Cornice = std::array<int, 4>;

Cornice cornice_mostrata() {
    const AngoloRiquadro a = angolo_riquadro_mostrato();
    return {a.x, a.y, riquadro_selezione_larghezza, riquadro_selezione_altezza};
}

Cornice cornice_della_selezione() {
    const int g = passo_griglia;
    EXPECT_TRUE(calcola_riquadro_selezione());
    const Estensione& m = riquadro_mostrato;
    return {m.x_min * g - scostamento_x, m.y_min * g - scostamento_y,
            (m.x_max - m.x_min) * g + 1, (m.y_max - m.y_min) * g + 1};
}

// Every kind's snap flag on: the snap, when on, takes whichever the move picks to its lattice.
void agganciati() {
    lampade[1].set_snap(1), pulsanti[1].set_snap(1), chiamate[1].set_snap(1), programmi[1].set_snap(1);
    sorgenti[1].set_snap(1), giunzioni[1].set_snap(1), linee[1].set_snap(1);
    valvole[1].set_soggetto_snap(1), logici[1].set_soggetto_snap(1), cilindri[1].set_soggetto_snap(1);
}

class FrameWait : public FrameDrop {
  protected:
    void TearDown() override {
        modo_snap_comandi = 0;
        FrameDrop::TearDown();
    }

    // The kind laid and selected, and made to wait in the frame by Cut, Copy, or Import of a file
    // it was saved to with Save Selection. Returns the place of what waits and the selection's
    // shown corner (an imported group's as the import read it back, parked off the sheet).
    std::pair<Passi, Passi> metti_in_attesa(const Tipo& t, Attesa attesa, bool scorre, int livello) {
        const int g = passo_griglia;
        t.posa(scostamento_x / g + 20, scostamento_y / g + 15);
        if (modo_snap == 1) agganciati();
        seleziona_tutto();
        originale = cornice_della_selezione();
        if (attesa == Attesa::importazione) {
            const std::string file = join_path(make_temp_folder(), "selection.pn2");
            EXPECT_TRUE(write_to_file(file, 1));
            const int snap = modo_snap;
            reset_store();
            modo_snap = snap;
            zoom(livello);
            barre_a(scorre ? 30 : 0);
            modo_importa = 1;
            EXPECT_TRUE(carica_pn2(1, file));
            EXPECT_EQ(modo_importa, 1);
        } else {
            attesa == Attesa::copia ? avvia_copia() : avvia_taglio();
            EXPECT_EQ(attesa == Attesa::copia ? modo_copia : modo_taglia, 1);
            // Round the selection where the sheet shows it (with the snap on, where the snap
            // takes it).
            if (modo_snap == 0) {
                EXPECT_EQ(cornice_mostrata(), cornice_della_selezione());
            }
        }
        return {t.dove(1), angolo_mostrato()};
    }

    // The frame round the selection once dropped. A copy's is the original's, carried as far as the
    // copy went: the copy's own name, an underscore longer, may draw a coil or solenoid a step
    // wider, which no frame shown before the copy is made can know.
    Cornice cornice_posata(const Tipo& t, Attesa attesa, Passi prima) const {
        if (attesa != Attesa::copia) return cornice_della_selezione();
        const int g = passo_griglia;
        const Passi copia = t.dove(2);
        return {originale[0] + (copia.first - prima.first) * g, originale[1] + (copia.second - prima.second) * g,
                originale[2], originale[3]};
    }

    // The pointer onto the sheet, a press on the frame, a carry of `passi` grid steps on that
    // leaves the frame's corner between grid lines, with the guides shown, the click and the
    // release, as the user drops it. Returns the frame shown before the click, whose edges the
    // guides stand on, and the grid line of the sheet under the corner of the frame carried.
    std::pair<Cornice, Passi> porta_e_lascia(Passi passi) {
        const int g = passo_griglia, X = 400, Y = 300;
        mostra_linee_trascinamento = 1;
        muovi_foglio(0, X, Y);
        premi_foglio(ss_left, X, Y);
        const Passi griglia((X + scostamento_x) / g + passi.first, (Y + scostamento_y) / g + passi.second);
        const int parte = std::max(g / 2, 1);
        const int x = griglia.first * g + parte - scostamento_x + riquadro_selezione_larghezza / 2;
        const int y = griglia.second * g + parte - scostamento_y + scarto_verticale;
        canvas.set_recording(true);
        canvas.clear_ops();
        muovi_foglio(ss_left, x, y);
        canvas.set_recording(false);
        EXPECT_EQ(sotto_il_riquadro(), griglia);
        const Cornice mostrata = cornice_mostrata();
        const std::vector<std::pair<QPoint, QPoint>> righe = lines_drawn(canvas);
        EXPECT_GE(righe.size(), 2u);
        if (righe.size() >= 2) {
            EXPECT_EQ(righe[righe.size() - 2].first.y(), mostrata[1]) << "the guide across";
            EXPECT_EQ(righe.back().first.x(), mostrata[0]) << "the guide down";
        }
        clic_foglio(false);
        rilascia_foglio(0, x, y);
        EXPECT_EQ(modo_copia + modo_taglia + modo_importa, 0);
        EXPECT_EQ(riquadro_selezione_visibile, 0);
        return {mostrata, griglia};
    }

    Cornice originale{}; // the frame round the selection where it was laid
};

class WaitingFrameDrop : public FrameWait, public ::testing::WithParamInterface<CasoRiquadro> {};

// Cut, Copy or an Import, then the pointer onto the sheet, a press on the frame, a carry of a few
// steps that leaves the frame's corner between grid lines, the click and the release, as the
// user drops it. The frame stands round the selection where the sheet shows it when Cut or Copy
// is chosen; carried, it stands where the drop puts the selection, the guides on its edges; and
// the selection (the copies, for a copy) lands there with what it carries. The frame followed
// the pointer to the pixel while the drop takes the grid line at or before its corner: everything
// landed up to a step up and left of its frame. The cut moved the selection by the frame's place
// without the scroll, so on a scrolled sheet (and always at zoom 1, where the sheet stands a step
// in) it landed that far from its frame; a PLC block's own box lies above it, and a lamp of the
// American set's beside it.
TEST_P(WaitingFrameDrop, TheSelectionLandsWhereTheFrameShowsIt) {
    const auto [k, attesa, scorre, livello] = GetParam();
    const Tipo& t = tipi()[k];
    zoom(livello);
    barre_a(scorre ? 30 : 0);
    ASSERT_EQ(scostamento_x > 0, scorre || livello == 1);
    const auto [prima, angolo] = metti_in_attesa(t, attesa, scorre, livello);
    ASSERT_FALSE(HasFailure());
    const auto [mostrata, dove] = porta_e_lascia({5, 3});

    EXPECT_EQ(mostrata, cornice_posata(t, attesa, prima));
    const Passi portato(prima.first + dove.first - angolo.first, prima.second + dove.second - angolo.second);
    if (attesa == Attesa::copia) {
        EXPECT_EQ(t.dove(2), portato); // the copy, in the next slot, lands where the original would
        EXPECT_EQ(t.dove(1), prima);   // the original stays
        return;
    }
    // The drop goes by the grid line at or before the frame's corner, as it did.
    EXPECT_EQ(angolo_mostrato(), dove);
    EXPECT_EQ(t.dove(1), portato);
    if (t.uniti) t.uniti();
}

const char* nome_attesa(Attesa a) {
    return a == Attesa::taglio ? "Cut_" : a == Attesa::copia ? "Copy_" : "Import_";
}

std::string nome_riquadro(const ::testing::TestParamInfo<CasoRiquadro>& i) {
    const auto [k, attesa, scorre, livello] = i.param;
    return nome_di_test(std::string(nome_attesa(attesa)) + tipi()[k].nome + (scorre ? "_scrolled" : "") +
                        "_zoom" + std::to_string(livello));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WaitingFrameDrop,
                         ::testing::Combine(::testing::Range<size_t>(0, tipi().size()),
                                            ::testing::Values(Attesa::taglio, Attesa::copia,
                                                              Attesa::importazione),
                                            ::testing::Bool(), ::testing::Values(1, 3, 4)),
                         nome_riquadro);

// kind, what waits in the frame, zoom level; the sheet scrolled, the snap on
using CasoAgganciato = std::tuple<size_t, Attesa, int>;

class SnappedFrameDrop : public FrameWait, public ::testing::WithParamInterface<CasoAgganciato> {};

// With the snap on, the drop takes the selection on from the grid under the frame until the
// element it goes by stands on the snap's lattice: the frame stands there too. It stood on the
// grid, up to three steps off.
TEST_P(SnappedFrameDrop, TheFrameShowsWhereTheSnapPutsTheSelection) {
    const auto [k, attesa, livello] = GetParam();
    const Tipo& t = tipi()[k];
    zoom(livello);
    barre_a(30);
    modo_snap = 1;
    modo_snap_comandi = 1; // the snap button
    const Passi prima = metti_in_attesa(t, attesa, true, livello).first;
    ASSERT_FALSE(HasFailure());
    const auto [mostrata, dove] = porta_e_lascia({5, 4});
    EXPECT_EQ(mostrata, cornice_posata(t, attesa, prima));
    EXPECT_NE(Passi(mostrata[0] + scostamento_x, mostrata[1] + scostamento_y),
              Passi(dove.first * passo_griglia, dove.second * passo_griglia))
        << "the snap took the selection on";
}

// The kinds the snap takes by an element of their own.
std::vector<size_t> agganciabili() {
    std::vector<size_t> v;
    for (size_t k = 0; k < tipi().size(); ++k)
        for (const char* nome :
             {"relay coil", "solenoid", "circuit lamp", "contact", "American contact", "counter", "timer",
              "lettered pole", "numbered pole down", "junction", "line", "PLC lamp", "push-button",
              "block call", "PLC block with its poles and lines", "relay coil with a contact and a line"})
            if (tipi()[k].nome == std::string(nome)) v.push_back(k);
    return v;
}

std::string nome_agganciato(const ::testing::TestParamInfo<CasoAgganciato>& i) {
    const auto [k, attesa, livello] = i.param;
    return nome_di_test(std::string(nome_attesa(attesa)) + tipi()[k].nome + "_zoom" +
                        std::to_string(livello));
}

INSTANTIATE_TEST_SUITE_P(SnapOn, SnappedFrameDrop,
                         ::testing::Combine(::testing::ValuesIn(agganciabili()),
                                            ::testing::Values(Attesa::taglio, Attesa::copia,
                                                              Attesa::importazione),
                                            ::testing::Values(1, 3)),
                         nome_agganciato);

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
        const Cornice mostrata = cornice_mostrata();
        premi_foglio(ss_left, X, Y);
        clic_foglio(false);
        rilascia_foglio(0, X, Y);
        EXPECT_EQ(modo_importa, 0);
        EXPECT_EQ(angolo_mostrato(), dove);
        EXPECT_EQ(mostrata, cornice_della_selezione());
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

class FrameDrag : public FrameDrop {
  protected:
    // The kind laid at zoom `livello`, on a sheet scrolled or not, with the snap on or off (and
    // every snap flag on with it), all selected (a press on a selected element keeps the
    // selection), the guides shown, and a press where it is picked: the pixel pressed.
    std::pair<int, int> afferra(const Tipo& t, bool scorre, int livello, bool snap) {
        zoom(livello);
        barre_a(scorre ? 30 : 0);
        const int g = passo_griglia;
        t.posa(scostamento_x / g + 20, scostamento_y / g + 15);
        modo_snap = snap ? 1 : 0;
        if (snap) agganciati();
        seleziona_tutto();
        mostra_linee_trascinamento = 1;
        const auto [X, Y] = dove_premere(t);
        premi_foglio(ss_left, X, Y);
        EXPECT_TRUE(trascinamento_in_corso());
        return {X, Y};
    }

    // The guides are the last two lines drawn: one across at a top or bottom edge of the frame
    // shown, one down at a left or right edge.
    void guide_sui_bordi() const {
        const Cornice c = cornice_mostrata();
        const int sinistra = c[0], alto = c[1], destra = c[0] + c[2] - 1, basso = c[1] + c[3] - 1;
        const std::vector<std::pair<QPoint, QPoint>> righe = lines_drawn(canvas);
        ASSERT_GE(righe.size(), 2u);
        const int guida_y = righe[righe.size() - 2].first.y(), guida_x = righe.back().first.x();
        EXPECT_TRUE(guida_y == alto || guida_y == basso) << guida_y << " against " << alto << ", " << basso;
        EXPECT_TRUE(guida_x == sinistra || guida_x == destra)
            << guida_x << " against " << sinistra << ", " << destra;
    }
};

// kind, scrolled, zoom level
using CasoTrascinamento = std::tuple<size_t, bool, int>;

class DragDrop : public FrameDrag, public ::testing::WithParamInterface<CasoTrascinamento> {};

// A drag of ten moves, as a hand makes it: at every move the frame shows where the selection
// would drop, the guides stand on its edges, and the release drops it there. A lamp, push-button,
// block call, source, symbol or PLC block drops where the frame stood a move earlier, and its
// frame stood a move ahead; a pole pointing right stood two grid steps lower than it is drawn at
// zoom 3; a three-position valve turned left, or a PLC block with its poles, stood off its box.
TEST_P(DragDrop, TheFrameShowsWhereTheSelectionDrops) {
    const auto [k, scorre, livello] = GetParam();
    const Tipo& t = tipi()[k];
    const auto [X, Y] = afferra(t, scorre, livello, false);
    ASSERT_FALSE(HasFailure());
    const int g = passo_griglia;
    canvas.set_recording(true);
    int x = X, y = Y;
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE("move " + std::to_string(m));
        x += g + 3 * (m % 2);
        y += (m % 3) * g / 2;
        canvas.clear_ops();
        muovi_foglio(ss_left, x, y);
        ASSERT_EQ(riquadro_selezione_visibile, 1);
        guide_sui_bordi();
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

// kind, scrolled, zoom level; the snap on
class SnappedDragDrop : public FrameDrag, public ::testing::WithParamInterface<CasoTrascinamento> {};

// With the snap on, the release takes the selection on from where the drag carried it until the
// element it goes by stands on the snap's lattice: the frame, and the guides on its edges, stand
// there while it is carried. They stood where the drag carried it, up to three steps off (a PLC
// lamp landed 16 pixels off its frame).
TEST_P(SnappedDragDrop, TheFrameShowsWhereTheSnapPutsTheSelection) {
    const auto [k, scorre, livello] = GetParam();
    const Tipo& t = tipi()[k];
    const auto [X, Y] = afferra(t, scorre, livello, true);
    ASSERT_FALSE(HasFailure());
    const int g = passo_griglia;
    const Passi angolo = angolo_mostrato();
    // A few moves, the last leaving the pointer between grid lines.
    canvas.set_recording(true);
    int x = X, y = Y;
    for (int m = 1; m <= 3; ++m) {
        x += 2 * g + 1;
        y += g + g / 2;
        canvas.clear_ops();
        muovi_foglio(ss_left, x, y);
    }
    canvas.set_recording(false);
    ASSERT_EQ(riquadro_selezione_visibile, 1);
    guide_sui_bordi();
    const Cornice mostrata = cornice_mostrata();
    const Passi registrati((posizione_trascinamento_x - origine_trascinamento_x) / g,
                           (posizione_trascinamento_y - origine_trascinamento_y) / g);
    rilascia_foglio(0, x, y);
    EXPECT_EQ(mostrata, cornice_della_selezione());
    EXPECT_NE(angolo_mostrato(), Passi(angolo.first + registrati.first, angolo.second + registrati.second))
        << "the snap took the selection on";
    if (t.uniti) t.uniti();
}

// The kinds the snap takes by an element of their own that a press drags with a frame shown (a
// junction alone moves an unseen one).
std::vector<size_t> trascinabili_agganciati() {
    std::vector<size_t> v;
    for (const size_t k : agganciabili())
        if (tipi()[k].nome != std::string("junction")) v.push_back(k);
    return v;
}

INSTANTIATE_TEST_SUITE_P(SnapOn, SnappedDragDrop,
                         ::testing::Combine(::testing::ValuesIn(trascinabili_agganciati()), ::testing::Bool(),
                                            ::testing::Values(1, 3)),
                         nome_trascinamento);

// kind, the snap on
using CasoRitorno = std::pair<const char*, bool>;

class DragBack : public FrameDrag, public ::testing::WithParamInterface<CasoRitorno> {};

// A drag that comes back to the pixel it was pressed at moves nothing when released there: its
// frame stands round the selection where it is. A lamp's frame stood where the move before had
// carried it, and with the snap on a frame stood where the snap would take an element off its
// lattice.
TEST_P(DragBack, BackWhereItWasPressedTheFrameStandsRoundTheSelection) {
    const auto [nome, snap] = GetParam();
    const auto k = std::find_if(tipi().begin(), tipi().end(),
                                [&](const Tipo& t) { return t.nome == std::string(nome); });
    ASSERT_NE(k, tipi().end());
    const auto [X, Y] = afferra(*k, true, 3, snap);
    ASSERT_FALSE(HasFailure());
    const int g = passo_griglia;
    const Passi prima = k->dove(1);
    const Cornice ferma = cornice_della_selezione();
    muovi_foglio(ss_left, X + 3 * g, Y + 2 * g);
    muovi_foglio(ss_left, X + 5 * g, Y + 4 * g);
    muovi_foglio(ss_left, X, Y);
    EXPECT_EQ(cornice_mostrata(), ferma);
    rilascia_foglio(0, X, Y);
    EXPECT_EQ(k->dove(1), prima);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DragBack,
                         ::testing::Values(CasoRitorno{"PLC lamp", false}, CasoRitorno{"relay coil", true}),
                         [](const ::testing::TestParamInfo<CasoRitorno>& i) {
                             return nome_di_test(std::string(i.param.first) +
                                                 (i.param.second ? "_snap" : ""));
                         });

} // namespace
