// Every element kind is hit on the region it is drawn in, at two zoom levels and every
// orientation: one pixel inside each edge hits, one pixel outside misses.
#include <functional>
#include <string>
#include <vector>

#include "sheet/globals.h"
#include "drawing/actuator_widths.h"
#include "drawing/pick_measures.h"
#include "editor/hit_tests.h"
#include "editor/picking_records.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "test_support.h"

namespace {

using Prova = u8 (*)(int, int, int);

// An inclusive rectangle; the elements below sit at grid (10, 10).
struct Rett {
    // Bounds are inclusive window pixels, and the order is x1, x2, y1, y2 rather than corner
    // pairs, so every brace initialiser in the table lists both x bounds before both y bounds.
    int x1, x2, y1, y2;
};

// One table row: a label, the zoom level to switch to, a setup that places the element in slot 1,
// the hit function to probe, and the region it is expected to answer on.
struct Caso {
    std::string nome;
    int livello;
    std::function<void()> prepara; // writes slot 1
    // Called as prova(slot, x, y); the checks expect 1 for a hit and 0 for a miss.
    Prova prova;
    Rett r;
};

// Probes eight points: each edge of the rectangle must hit and the pixel just beyond it must miss,
// so a region one pixel too large or too small fails on that side.
void verifica_bordi(const Caso& c) {
    // Several rows share a label and differ only in zoom, so both go into the trace to tell
    // failures apart.
    SCOPED_TRACE(c.nome + " at zoom " + std::to_string(c.livello));
    const Rett& r = c.r;
    // Probe points a quarter of the way in, clear of the corners.
    const int xm = r.x1 + (r.x2 - r.x1) / 4, ym = r.y1 + (r.y2 - r.y1) / 4;
    // For the zoom-3 cylinder {80, 176, 104, 136}, xm = 80 + 96 / 4 = 104 and ym = 104 + 32 / 4 =
    // 112, so the left probes are (80, 112), which must hit, and (79, 112), which must miss.
    EXPECT_EQ(c.prova(1, r.x1, ym), 1) << "left edge";
    EXPECT_EQ(c.prova(1, r.x1 - 1, ym), 0) << "left of it";
    EXPECT_EQ(c.prova(1, r.x2, ym), 1) << "right edge";
    EXPECT_EQ(c.prova(1, r.x2 + 1, ym), 0) << "right of it";
    EXPECT_EQ(c.prova(1, xm, r.y1), 1) << "top edge";
    EXPECT_EQ(c.prova(1, xm, r.y1 - 1), 0) << "above it";
    EXPECT_EQ(c.prova(1, xm, r.y2), 1) << "bottom edge";
    EXPECT_EQ(c.prova(1, xm, r.y2 + 1), 0) << "below it";
}

// Writes only the name, type, orientation and grid position of cilindri[1]; any other field, such
// as the first limit switch set by the coil tests, keeps whatever it held before.
void cilindro_a(const std::string& tipo, const std::string& ori) {
    cilindro& c = cilindri[1];
    c.set_nome("A");
    c.set_tipo(tipo);
    c.set_orientamento(ori);
    c.set_x(10);
    c.set_y(10);
}

// Contacts and switches below pass ten ways together with a command string; plain valves leave the
// command empty and the type at "A".
void valvola_a(int vie, int posizioni, const std::string& ori, const std::string& comando = "",
               const std::string& tipo = "A") {
    valvola& v = valvole[1];
    v.set_nome("V");
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    v.set_orientamento(ori);
    v.set_comando_sinistro(comando);
    v.set_tipo(tipo);
    v.set_x(10);
    v.set_y(10);
}

// Unlike the cylinder and valve helpers, this one also marks the slot present. The orientation
// defaults to "des".
void logico_a(const std::string& tipo, int famiglia, const std::string& ori = "des") {
    logico& l = logici[1];
    l.set_presente(1);
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
    l.set_orientamento(ori);
    l.set_x(10);
    l.set_y(10);
}

// The regions at zoom 3 (s 8, M 32) and zoom 5 (s 15, M 60) of an element at grid (10, 10); the
// paint box lies 24 pixels above the picture.
std::vector<Caso> casi() {
    // At zoom 3 the element's origin is 10 * 8 = 80 across and 80 + 24 = 104 down; at zoom 5 it is
    // 150 and 174. The rows below are offsets from those two points.
    std::vector<Caso> v;
    // Horizontal orientations: a region three M wide and one M tall, the same at both levels (96
    // by 32, then 180 by 60).
    for (const char* o :
         {"ori_des_vie_sopra", "ori_des_vie_sotto", "ori_sin_vie_sopra", "ori_sin_vie_sotto"}) {
        // Zoom 3 uses a double-acting cylinder and zoom 5 a single-acting one, with the same
        // layout of region expected for both.
        v.push_back({std::string("cylinder ") + o,
                     3,
                     [o] { cilindro_a("doppio", o); },
                     clic_su_cilindro,
                     {80, 80 + 96, 104, 104 + 32}});
        v.push_back({std::string("cylinder ") + o,
                     5,
                     [o] { cilindro_a("semplice", o); },
                     clic_su_cilindro,
                     {150, 150 + 180, 174, 174 + 60}});
    }
    // Upright orientations swap the sides: one M wide and three M tall.
    for (const char* o :
         {"ver_sop_vie_sinistra", "ver_sop_vie_destra", "ver_sot_vie_sinistra", "ver_sot_vie_destra"}) {
        v.push_back({std::string("cylinder ") + o,
                     3,
                     [o] { cilindro_a("doppio", o); },
                     clic_su_cilindro,
                     {80, 80 + 32, 104, 104 + 96}});
        // The icon type is expected to take the same upright region as an ordinary cylinder.
        v.push_back({std::string("icon ") + o,
                     5,
                     [o] { cilindro_a("icona", o); },
                     clic_su_cilindro,
                     {150, 150 + 60, 174, 174 + 180}});
    }
    // Two-position valves.
    for (const char* o : {"ori_nor", "ori_cap"}) {
        // A two-position valve lying flat spans 2M by M; the number of ways (5 or 3) does not
        // change it.
        v.push_back({std::string("valve ") + o,
                     3,
                     [o] { valvola_a(5, 2, o); },
                     clic_su_valvola,
                     {80, 144, 104, 136}});
        v.push_back({std::string("valve ") + o,
                     5,
                     [o] { valvola_a(3, 2, o); },
                     clic_su_valvola,
                     {150, 270, 174, 234}});
    }
    // Upright, the two-position valve spans M by 2M, whether it has five or four ways.
    for (const char* o : {"ver_des", "ver_sin"}) {
        v.push_back({std::string("valve ") + o,
                     3,
                     [o] { valvola_a(5, 2, o); },
                     clic_su_valvola,
                     {80, 112, 104, 168}});
        v.push_back({std::string("valve ") + o,
                     5,
                     [o] { valvola_a(4, 2, o); },
                     clic_su_valvola,
                     {150, 210, 174, 294}});
    }
    // Three-position valves.
    const std::pair<const char*, Rett> tre3[] = {{"ori_nor", {80, 176, 104, 136}},
                                                 {"ori_cap", {48, 144, 104, 136}},
                                                 {"ver_des", {80, 112, 104, 200}},
                                                 {"ver_sin", {80, 112, 72, 168}}};
    // Three-position valves grow by one M, in a direction set by orientation: right for ori_nor
    // (176 = 80 + 96), left for ori_cap (48 = 80 - 32), down for ver_des (200 = 104 + 96) and up
    // for ver_sin (72 = 104 - 32). The init-capture copies the name into the lambda, because C++17
    // cannot capture a structured binding directly.
    for (const auto& [o, r] : tre3)
        v.push_back(
            {std::string("3-position valve ") + o, 3, [o = o] { valvola_a(5, 3, o); }, clic_su_valvola, r});
    // The same four shapes at zoom 5: 330 = 150 + 180, 90 = 150 - 60, 354 = 174 + 180 and 114 =
    // 174 - 60.
    const std::pair<const char*, Rett> tre5[] = {{"ori_nor", {150, 330, 174, 234}},
                                                 {"ori_cap", {90, 270, 174, 234}},
                                                 {"ver_des", {150, 210, 174, 354}},
                                                 {"ver_sin", {150, 210, 114, 294}}};
    for (const auto& [o, r] : tre5)
        v.push_back(
            {std::string("3-position valve ") + o, 5, [o = o] { valvola_a(5, 3, o); }, clic_su_valvola, r});
    // Contacts, push-buttons, limit switches and sensors.
    v.push_back({"contact sotto push",
                 3,
                 [] { valvola_a(10, 2, "sotto", "PULSANTE"); },
                 clic_su_valvola,
                 {64, 88, 104, 152}});
    // At zoom 5 the lever contact spans x 150 - 2s to 150 + s and rows 174 to 174 + 6s (s = 15).
    v.push_back({"contact sotto lever",
                 5,
                 [] { valvola_a(10, 2, "sotto", "LEVA"); },
                 clic_su_valvola,
                 {120, 165, 174, 264}});
    // Without a push-button the contact starts at 72 = 80 - s, one step right of the push-button's
    // 64.
    v.push_back({"contact sotto plain",
                 3,
                 [] { valvola_a(10, 2, "sotto", "CONTATTO"); },
                 clic_su_valvola,
                 {72, 88, 104, 152}});
    // Facing right, the contact spans x from 80 + s to 80 + 6s and rows from 104 - 4s to 104 + s.
    v.push_back({"contact destra push A",
                 3,
                 [] { valvola_a(10, 2, "destra", "PULSANTE", "A"); },
                 clic_su_valvola,
                 {88, 128, 72, 112}});
    v.push_back({"contact destra lever B",
                 5,
                 [] { valvola_a(10, 2, "destra", "LEVA", "B"); },
                 clic_su_valvola,
                 {165, 240, 144, 189}});
    // With one position, the PLC contact is centred on row 104, spanning 104 - 2s to 104 + 2s.
    v.push_back({"contact destra PLC",
                 3,
                 [] { valvola_a(10, 1, "destra", "CONTATTO"); },
                 clic_su_valvola,
                 {88, 128, 88, 120}});
    // The limit switch spans only the rows 174 - s to 174 + s.
    v.push_back({"contact destra limit switch",
                 5,
                 [] { valvola_a(10, 2, "destra", "FINECORSA"); },
                 clic_su_valvola,
                 {150, 240, 159, 189}});
    // Logic elements.
    v.push_back({"gate", 3, [] { logico_a("and", 0); }, clic_su_porta_logica, {80, 112, 104, 136}});
    v.push_back({"pressure gate sop",
                 5,
                 [] { logico_a("or_press", 0, "sop"); },
                 clic_su_porta_logica,
                 {150, 270, 174, 234}});
    v.push_back({"pressure gate des",
                 3,
                 [] { logico_a("and_press", 0, "des"); },
                 clic_su_porta_logica,
                 {80, 112, 104, 168}});
    v.push_back({"memory", 3, [] { logico_a("mem_1_ap", 0); }, clic_su_memoria, {80, 144, 104, 168}});
    v.push_back({"memory", 5, [] { logico_a("mem_2", 0); }, clic_su_memoria, {150, 270, 174, 294}});
    // Four modules of M each (128), plus 2s, starting one step left of the origin at 72.
    v.push_back({"sequencer sot, 4 modules",
                 3,
                 [] { logico_a("sequenziatore", 4, "sot"); },
                 clic_su_sequenziatore,
                 {72, 72 + 128 + 16, 104, 136}});
    // Facing des, three modules of M (180) plus 2s stack downward from 159 = 174 - s.
    v.push_back({"sequencer des, 3 modules",
                 5,
                 [] { logico_a("sequenziatore", 3, "des"); },
                 clic_su_sequenziatore,
                 {150, 210, 159, 159 + 180 + 30}});
    v.push_back({"counter family 1 sop",
                 3,
                 [] { logico_a("conta_su", 1, "sop"); },
                 clic_su_contatore,
                 {80, 128, 104, 168}});
    v.push_back({"counter family 1 des",
                 5,
                 [] { logico_a("conta_giu", 1, "des"); },
                 clic_su_contatore,
                 {150, 270, 174, 264}});
    // Family 2 reaches row 176, one step lower than family 1 at 168, so the family changes the
    // counter's height.
    v.push_back(
        {"counter family 2", 3, [] { logico_a("conta_su", 2); }, clic_su_contatore, {80, 128, 104, 176}});
    v.push_back({"PLC comparison (family 4)",
                 5,
                 [] { logico_a("confronto", 4); },
                 clic_su_contatore,
                 {150, 240, 174, 309}});
    // 104 + 160 + 24 = 288: five M plus three steps at zoom 3.
    v.push_back({"up-down counter family 3",
                 3,
                 [] { logico_a("conta_doppio", 3); },
                 clic_su_contatore,
                 {80, 128, 104, 104 + 160 + 24}});
    // 174 + 120 + 45 = 339: two M plus three steps at zoom 5.
    v.push_back({"PLC arithmetic (family 5)",
                 5,
                 [] { logico_a("somma", 5); },
                 clic_su_contatore,
                 {150, 240, 174, 174 + 120 + 45}});
    v.push_back({"PLC timer", 3, [] { logico_a("ton", 0); }, clic_su_temporizzatore, {80, 120, 104, 176}});
    v.push_back({"pneumatic timer sop",
                 5,
                 [] { logico_a("impulso", 0, "sot"); },
                 clic_su_temporizzatore,
                 {150, 240, 174, 294}});
    v.push_back({"pneumatic timer des",
                 3,
                 [] { logico_a("ritardo_ins", 0, "des"); },
                 clic_su_temporizzatore,
                 {80, 144, 104, 152}});
    v.push_back({"electric timer",
                 5,
                 [] { logico_a("ritardo_dis_uno", 0); },
                 clic_su_temporizzatore,
                 {150, 270, 174, 256}}); // trunc(150 + 82.5) + 24
    v.push_back({"double electric timer",
                 3,
                 [] { logico_a("ritardo_doppio", 0); },
                 clic_su_temporizzatore,
                 {80, 224, 104, 148}});
    // Junctions, PLC blocks and calls.
    auto giunzione_a = [] {
        // A junction needs only presence and position; the same setup serves both zoom rows.
        giunzioni[1].set_presente(1);
        giunzioni[1].set_x(10);
        giunzioni[1].set_y(10);
    };
    // The junction region is three pixels either side of its point, and this stays unscaled:
    // 77..83 around 80 at zoom 3, 147..153 around 150 at zoom 5.
    v.push_back({"junction", 3, giunzione_a, clic_su_giunzione, {77, 83, 101, 107}});
    v.push_back({"junction", 5, giunzione_a, clic_su_giunzione, {147, 153, 171, 177}});
    auto chiamata_a = [] {
        chiamate[1].set_presente(1);
        chiamate[1].set_x(10);
        chiamate[1].set_y(10);
    };
    // At zoom 3 the call spans x from 80 + s to 80 + 14s and rows 104 - 2s to 104 + 2s.
    v.push_back({"block call", 3, chiamata_a, clic_su_chiamata, {88, 192, 88, 120}});
    v.push_back({"block call", 5, chiamata_a, clic_su_chiamata, {165, 360, 165, 225}});
    auto programma_a = [] {
        programmi[1].set_presente(1);
        programmi[1].set_x(10);
        programmi[1].set_y(10);
        // A width of 3 gives a region 21 steps wide at every level: 168 at zoom 3, 105 at zoom 2
        // and 315 at zoom 5.
        programmi[1].set_larghezza(3);
    };
    // The start is 10 steps across, but the row ranges are set per level (heights 32, 20 and 60),
    // so a single scale rule would not reproduce them.
    v.push_back({"PLC block", 3, programma_a, clic_su_programma, {80, 80 + 168, 72 + 32, 72 + 64}});
    v.push_back({"PLC block", 2, programma_a, clic_su_programma, {50, 50 + 105, 45 + 49 - 20, 45 + 49}});
    v.push_back({"PLC block", 5, programma_a, clic_su_programma, {150, 150 + 315, 135 + 99 - 60, 135 + 99}});
    // Push-buttons and lamps carry their own per-zoom corrections.
    auto pulsante_a = [](const char* modo) {
        // The outer lambda returns a setup bound to one mode, so several rows can share it with
        // different modes.
        return [modo] {
            pulsanti[1].set_presente(1);
            pulsanti[1].set_modo(modo);
            pulsanti[1].set_x(10);
            pulsanti[1].set_y(10);
        };
    };
    v.push_back({"mono push-button", 3, pulsante_a("mono"), clic_su_pulsante, {80, 104, 104, 128}});
    // At zoom 6, 200 = 10 * 20, a level no other element row uses.
    v.push_back({"mono push-button", 6, pulsante_a("mono"), clic_su_pulsante, {200, 260, 200, 300}});
    v.push_back({"bista push-button", 4, pulsante_a("bista"), clic_su_pulsante, {100, 140, 120, 170}});
    v.push_back({"bista push-button", 5, pulsante_a("bista"), clic_su_pulsante, {150, 210, 165, 255}});
    auto lampada_a = [](const char* tipo) {
        return [tipo] {
            lampade[1].set_presente(1);
            lampade[1].set_tipo(tipo);
            lampade[1].set_x(10);
            lampade[1].set_y(10);
        };
    };
    v.push_back({"PLC lamp", 3, lampada_a("plc"), clic_su_lampada, {80, 96, 104, 120}});
    // The zoom-1 row tests the smallest level, where the PLC lamp is six pixels square.
    v.push_back({"PLC lamp", 1, lampada_a("plc"), clic_su_lampada, {30, 36, 51, 57}});
    // At zoom 5 the bounds are (y+3)s - 22.5 and (y+6)s - 22.5: rows 173 to 217.
    v.push_back({"wired lamp", 5, lampada_a("cablato"), clic_su_lampada, {150, 195, 173, 217}});
    v.push_back({"wired lamp", 3, lampada_a("cablato"), clic_su_lampada, {80, 104, 104, 128}});
    return v;
}

// Fixture: each case below resets the store and the zoom itself.
class HitTable : public EditorTest {};

// The store is reset before each case so that slot 1 starts from a clean state. Zoom is set before
// the setup and the probes, because every expected pixel was worked out for that level.
TEST_F(HitTable, EveryRegionHitsInsideAndMissesOutside) {
    for (const Caso& c : casi()) {
        reset_store();
        zoom(c.livello);
        c.prepara();
        verifica_bordi(c);
    }
}

} // namespace

namespace {

class ElectricSymbols : public EditorTest {};

// The upright coil: a body between open bounds and two leads 2 pixels either side of the centre
// line, never on the rows where body and leads meet.
TEST_F(ElectricSymbols, UprightCoilIsHitOnItsBodyAndLeadsButNotOnTheirBounds) {
    // At zoom 3, with xs = ys = 80 and s = 8, the body answers on x 57..103 and rows 121..143. The
    // upper lead answers on rows 105..119 and the lower on rows 145..159; each bound itself
    // misses.
    for (int livello : {3, 5}) {
        reset_store();
        zoom(livello);
        cilindro_a("triplo", "sotto");
        cilindri[1].set_nome("K1");
        cilindri[1].set_primo_finecorsa("mono");
        // s is read after zoom has been applied; 24 is the paint box offset used throughout the
        // table.
        const int s = passo_griglia, xs = 10 * s, ys = 10 * s, V = 24;
        const int w = coil_box_half_width(1);
        // Every point below depends on w, so the test stops here if the short-name width rule is
        // not met.
        ASSERT_EQ(w, 3 * s) << "a short name gives the box of three grid steps";
        const int mezzo = ys + V + 3 * s;
        const struct {
            int x, y;
            u8 esito;
        } punti[] = {
            {xs - w + 1, mezzo, 1},
            {xs - w, mezzo, 0},
            {xs + w - 1, mezzo, 1},
            {xs + w, mezzo, 0},
            {xs + 5, ys + V + 2 * s + 1, 1},
            {xs + 5, ys + V + 2 * s, 0},
            {xs + 5, ys + V + 5 * s - 1, 1},
            {xs + 5, ys + V + 5 * s, 0},
            // Upper lead.
            {xs + 2, ys + V + 1, 1},
            {xs + 3, ys + V + 1, 0},
            {xs - 2, ys + V + 1, 1},
            {xs, ys + V, 0},
            {xs, ys + V + 2 * s, 0},
            // Lower lead.
            {xs, ys + V + 5 * s + 1, 1},
            {xs, ys + V + 7 * s - 1, 1},
            {xs, ys + V + 7 * s, 0},
            {xs - 3, ys + V + 6 * s, 0},
        };
        // Each point is checked separately, with zoom and coordinates in the message.
        for (const auto& p : punti)
            EXPECT_EQ(clic_su_cilindro(1, p.x, p.y), p.esito)
                << "zoom " << livello << " at " << p.x << "," << p.y;
    }
}

// At zoom 3, s is 8 and xs is 80, so mezzo = 80 + 24 + 24 = 128, the body's middle row.
TEST_F(ElectricSymbols, BodyWidthFollowsTheCommandKindAndTheSolenoidLabelling) {
    zoom(3);
    cilindro_a("triplo", "sotto");
    cilindri[1].set_nome("K1");
    const int mezzo = 80 + 24 + 24;
    // Timer coils: the delay box on the left widens the body to (xs - 6s, xs + 3s).
    cilindri[1].set_primo_finecorsa("timer_on");
    // xs - 6s = 32 and xs + 3s = 104 are open bounds, so 33 and 103 hit while 32 and 104 miss.
    EXPECT_EQ(clic_su_cilindro(1, 80 - 47, mezzo), 1);
    EXPECT_EQ(clic_su_cilindro(1, 80 - 48, mezzo), 0);
    EXPECT_EQ(clic_su_cilindro(1, 80 + 23, mezzo), 1);
    EXPECT_EQ(clic_su_cilindro(1, 80 + 24, mezzo), 0);
    // A bistable coil answers on its leads only.
    cilindri[1].set_primo_finecorsa("bista");
    // Row 128 at x 70 lies inside the ordinary coil body but misses, while (80, 112), one step
    // down the upper lead, still hits.
    EXPECT_EQ(clic_su_cilindro(1, 80 - 10, mezzo), 0);
    EXPECT_EQ(clic_su_cilindro(1, 80, 80 + 24 + 8), 1);
    // A long name widens the box as the painter draws it.
    cilindri[1].set_primo_finecorsa("set");
    cilindri[1].set_nome("A_VERY_LONG_COIL_NAME");
    const int w = coil_box_half_width(1);
    ASSERT_GT(w, 24 + 3);
    EXPECT_EQ(clic_su_cilindro(1, 80 + w - 1, mezzo), 1);
    EXPECT_EQ(clic_su_cilindro(1, 80 + w, mezzo), 0);
    // A solenoid drawn upright with "iec" labelling is three grid steps wide whatever its name.
    cilindro_a("quadro", "sotto");
    cilindri[1].set_nome("A_VERY_LONG_SOLENOID_NAME");
    etichettatura_contatti = "iec";
    EXPECT_EQ(clic_su_cilindro(1, 80 + 23, mezzo), 1);
    EXPECT_EQ(clic_su_cilindro(1, 80 + 24, mezzo), 0);
}

// Each shape is reset inside the loop. Region is a global and is set before the setup, because it
// picks the layout: a USA lamp set to "sotto" is probed as sideways here.
TEST_F(ElectricSymbols, SidewaysSymbolsAndLampsFollowTheirLayout) {
    for (int livello : {3, 5}) {
        zoom(livello);
        const int s = passo_griglia, xs = 10 * s, y = 10 * s + 24;
        const struct {
            const char* tipo;
            const char* ori;
            const char* regione;
        } forme[] = {{"triplo", "destra", "Europa"},
                     {"quadro", "destra", "Europa"},
                     {"lampada", "sotto", "USA"},
                     {"motore", "sotto", "USA"}};
        for (const auto& f : forme) {
            SCOPED_TRACE(std::string(f.tipo) + " zoom " + std::to_string(livello));
            reset_store();
            regione = f.regione;
            cilindro_a(f.tipo, f.ori);
            cilindri[1].set_primo_finecorsa("mono");
            // Leads run along row y, at xs on the left and xs + 7s on the right; y + 2 is their
            // open bound, and the body's upper bound is y - 2s.
            EXPECT_EQ(clic_su_cilindro(1, xs, y + 1), 1); // left lead
            EXPECT_EQ(clic_su_cilindro(1, xs - 1, y), 0);
            EXPECT_EQ(clic_su_cilindro(1, xs, y + 2), 0);         // open bound of the lead
            EXPECT_EQ(clic_su_cilindro(1, xs + 7 * s, y - 1), 1); // right lead
            EXPECT_EQ(clic_su_cilindro(1, xs + 7 * s + 1, y), 0);
            EXPECT_EQ(clic_su_cilindro(1, xs + 3 * s, y - 2 * s + 1), 1); // body
            EXPECT_EQ(clic_su_cilindro(1, xs + 3 * s, y - 2 * s), 0);
        }
    }
    // With the European set a lamp stands upright with a body of (xs - 2s, xs + 2s).
    reset_store();
    zoom(3);
    regione = "Europa";
    cilindro_a("lampada", "destra");
    // 65 is xs - 2s + 1 and 64 is the open bound xs - 2s, at zoom 3.
    EXPECT_EQ(clic_su_cilindro(1, 80 - 15, 128), 1);
    EXPECT_EQ(clic_su_cilindro(1, 80 - 16, 128), 0);
    // Row 105 is just inside the upper lead of the upright lamp.
    EXPECT_EQ(clic_su_cilindro(1, 80, 104 + 1), 1);
}

TEST_F(ElectricSymbols, IndicatorWidthIsItsPaddedNameInArial12Bold) {
    zoom(3);
    lampade[1].set_presente(1);
    lampade[1].set_tipo("contatore");
    lampade[1].set_nome("COUNTER_ONE");
    lampade[1].set_x(10);
    lampade[1].set_y(10);
    // The canvas font is set to something unrelated, so the expected width comes only from
    // indicator_name_width, not from the sheet's current font.
    canvas.font.name = "Courier New";
    canvas.font.size = 30;
    // The name's width is divided by s = 8 with truncation, plus one step; a 70-pixel name would
    // give W = 9 and a right edge at (10 + 9) * 8 = 152, which must hit while 153 misses.
    const int W = indicator_name_width("COUNTER_ONE") / 8 + 1;
    ASSERT_GT(W, 5);
    EXPECT_EQ(clic_su_lampada(1, (10 + W) * 8, 110), 1);
    EXPECT_EQ(clic_su_lampada(1, (10 + W) * 8 + 1, 110), 0);
    // The measuring leaves the sheet's font as it was.
    EXPECT_EQ(canvas.font.name, "Courier New");
    EXPECT_EQ(canvas.font.size, 30);
}

class LinesAndSlots : public EditorTest {};

TEST_F(LinesAndSlots, OnlyAxisParallelSegmentsAreHitWithinOnePixel) {
    zoom(3);
    // Window pixels are the grid coordinate times s minus these offsets: vertex (10, 10) maps to
    // (64, 72), and (10, 20) to (64, 152).
    scostamento_x = 16;
    scostamento_y = 8;
    linee[1].set_presente(1);
    tracciato& t = tracciati[1];
    const int vertici[][2] = {{10, 10}, {10, 20}, {30, 20}, {40, 30}};
    t.set_numero_vertici(4);
    for (int i = 0; i < 4; ++i) {
        t.set_x(i + 1, vertici[i][0]);
        t.set_y(i + 1, vertici[i][1]);
    }
    // Window pixels: the vertical segment at x = 64, y 72..152; the horizontal one at y = 152.
    EXPECT_EQ(clic_su_linea(1, 65, 100), 1);
    EXPECT_EQ(clic_su_linea(1, 66, 100), 0);
    EXPECT_EQ(clic_su_linea(1, 64, 72), 1);
    EXPECT_EQ(clic_su_linea(1, 64, 71), 0);
    EXPECT_EQ(clic_su_linea(1, 200, 151), 1);
    EXPECT_EQ(clic_su_linea(1, 200, 154), 0);
    EXPECT_EQ(clic_su_linea(1, 264, 152), 0) << "the slanting segment is never hit";
    // With a single vertex there is no segment, so even the former vertex pixel misses.
    t.set_numero_vertici(1);
    EXPECT_EQ(clic_su_linea(1, 64, 72), 0) << "a line of one vertex";
}

// Slots are counted from 1. The free slot returned is marked present and records the zoom it was
// taken at.
TEST_F(LinesAndSlots, FirstFreeLineIsTakenWithTheZoomLevelAndAFullArrayGivesTheBound) {
    zoom(4);
    linee[1].set_presente(1);
    EXPECT_EQ(prima_linea_libera(), 2);
    EXPECT_EQ(linee[2].get_presente(), 1);
    EXPECT_EQ(linee[2].get_zoom_creazione(), 4);
    // Slots 1 to max_linee - 1 are all taken, so the returned max_linee is one past the last slot
    // set.
    for (int i = 1; i < max_linee; ++i)
        linee[i].set_presente(1);
    EXPECT_EQ(prima_linea_libera(), max_linee);
}

// The drag records are set first, so the test shows that a miss, far outside at (5000, 5000),
// still clears them.
TEST_F(LinesAndSlots, EveryTestClearsItsDragRecordHitOrNot) {
    valvola_in_movimento = 1;
    indice_valvola_in_movimento = 7;
    lampada_in_movimento = 1;
    EXPECT_EQ(clic_su_valvola(1, 5000, 5000), 0);
    EXPECT_EQ(clic_su_lampada(1, 5000, 5000), 0);
    EXPECT_EQ(valvola_in_movimento, 0);
    EXPECT_EQ(indice_valvola_in_movimento, 0);
    EXPECT_EQ(lampada_in_movimento, 0);
}

} // namespace
