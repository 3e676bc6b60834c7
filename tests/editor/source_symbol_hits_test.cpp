// Hit tests of pneumatic symbols and of sources: the symbol's box by kind and turn, the source's
// body and the stem to its connection point.
#include "editor/source_symbol_hits.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

using SourceSymbolHits = EditorTest;

// A silencer at grid (10, 10). Turned "des", its box reaches 17 steps on x and 12 on y inclusive,
// and one pixel past misses; upright "su", the two spans swap.
TEST_F(SourceSymbolHits, ASymbolIsHitInsideItsTurnedOrUprightBox) {
    simbolo& k = simboli[1];
    k.set_presente(1);
    k.set_famiglia("PN");
    k.set_tipo("silenzio");
    k.set_x(10);
    k.set_y(10);
    const int s = passo_griglia;
    struct Caso {
        const char* orientamento;
        int a, b;
        u8 atteso;
    } casi[] = {
        {"des", 17 * s, 12 * s, 1}, {"des", 17 * s + 1, 12 * s, 0}, {"des", 12 * s, 17 * s, 0},
        {"su", 12 * s, 17 * s, 1},  {"su", 17 * s, 12 * s, 0},
    };
    for (const Caso& c : casi) {
        k.set_orientamento(c.orientamento);
        EXPECT_EQ(colpisce_simbolo(1, c.a, c.b), c.atteso) << c.orientamento << " " << c.a << "," << c.b;
    }
    // Outside the "PN" family the symbol is not hit, even at a point inside its box.
    k.set_famiglia("EL");
    EXPECT_EQ(colpisce_simbolo(1, 12 * s, 11 * s), 0);
}

TEST_F(SourceSymbolHits, AnAirSourceIsHitOnItsBodyAndWithinAPixelOfItsStem) {
    sorgente& k = sorgenti[1];
    k.set_presente(1);
    k.set_polarita("aria");
    k.set_orientamento("ori_nor");
    k.set_x(10);
    k.set_y(10);
    const int s = passo_griglia, x0 = 10 * s, y0 = 10 * s;
    // x0 + 1 hits and x0 + 2 misses: at y0 + 2 the stem takes presses within one pixel of x0.
    EXPECT_EQ(colpisce_sorgente(1, x0 + 1, y0 + 2), 1);
    EXPECT_EQ(colpisce_sorgente(1, x0 + 2, y0 + 2), 0);
    EXPECT_EQ(colpisce_sorgente(1, x0, y0 + 2 * s), 1); // body
    // With an orientation it does not know, the body point no longer hits.
    k.set_orientamento("storto");
    EXPECT_EQ(colpisce_sorgente(1, x0, y0 + 2 * s), 0);
}

} // namespace
