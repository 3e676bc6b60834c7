// Where the ports of the pneumatic symbols lie, by kind and orientation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/symbol_ports.h"
#include "symbol_support.h"

using engine::Punto;

// Every symbol sits at (10, 20); for example non_rit "des" puts port 1 at (10, 21) and port 2 at
// (18, 21), and "sin" swaps the two.
TEST(SymbolPorts, PortTableByKindAndOrientation) {
    struct Caso {
        std::string tipo, o;
        std::vector<Punto> porte; // ports 1.. of the kind, symbol at (10, 20)
    };
    const std::vector<Caso> casi = {
        {"non_rit", "su", {{10, 28}, {10, 20}}},
        {"non_rit", "des", {{10, 21}, {18, 21}}},
        {"non_rit", "sin", {{18, 21}, {10, 21}}},
        {"ape_pil", "su", {{12, 26}, {12, 18}, {10, 18}}},
        {"chiu_pil", "des", {{8, 22}, {16, 22}, {8, 20}}},
        {"stro_uni_no", "giu", {{11, 20}, {11, 28}}},
        {"far_nc", "xyz", {{10, 21}, {18, 21}}}, // an unknown orientation lies as "des"
        {"sca_rap", "sin", {{12, 18}, {8, 24}}},
        {"sca_rap", "", {{8, 22}, {14, 18}}}, // as "su"
        {"valv_reg", "giu", {{12, 17}, {12, 27}}},
        {"valv_seq_2", "des", {{7, 22}, {17, 22}, {12, 18}}},
        {"compress", "su", {{12, 26}, {12, 19}}},
        {"compress", "sin", {{16, 23}, {9, 23}}},
        {"serbat", "des", {{8, 22}, {22, 22}, {17, 19}, {13, 19}, {18, 25}}},
        {"manom", "sin", {{16, 22}}},
        {"pressost", "giu", {{7, 22}, {13, 27}}},
        {"filtro", "su", {{12, 18}, {12, 26}}},
        {"con_man", "sin", {{16, 22}, {16, 22}}},
        {"con_aut", "des", {{8, 22}, {16, 22}}},
        {"frml", "", {{12, 19}, {12, 29}}}, // as "giu"
        {"silenzio", "su", {{11, 27}}},
    };
    // A clean engine for each case, so no port field carries over from the case before.
    for (const Caso& c : casi) {
        motore_pulito();
        simbolo_in(1, c.tipo, c.o, 10, 20);
        calcola_porte_simboli();
        for (size_t k = 0; k < c.porte.size(); ++k)
            EXPECT_EQ(porta_simbolo(1, static_cast<int>(k) + 1), c.porte[k]) << c.tipo << " " << c.o << " port " << k + 1;
    }
}

// Compressor port 2 lies at y 19 for a symbol at y 20, 4 for y 5, 0 for y 0 and -100 for y -100,
// while port 1 lies at -93 for y -100.
TEST(SymbolPorts, CompressorTruncatesTowardZeroAndPortlessKindsKeepTheirFields) {
    motore_pulito();
    simbolo_in(1, "compress", "su", 10, 0);
    simbolo_in(2, "compress", "su", 10, 5);
    simbolo_in(3, "compress", "su", 10, -100);
    // Motor and crox get no computed ports: the values set here must survive, and unset fields
    // stay 0.
    simbolo& m = simbolo_in(4, "motor", "su", 10, 5);
    m.set_x_porta_1(3), m.set_y_porta_1(4);
    simbolo& c = simbolo_in(5, "crox", "", 10, 5);
    c.set_x_porta_2(7);
    // Unlike far_nc, non_rit has no fallback for an unknown orientation, so its port stays at (0,
    // 0).
    simbolo_in(6, "non_rit", "bah", 10, 5); // no port for an unknown orientation
    simbolo& v = simbolo_in(7, "valv_seq_2", "bah", 10, 20);
    v.set_x_porta_1(1);
    calcola_porte_simboli();
    EXPECT_EQ(porta_simbolo(1, 2), (Punto{12, 0}));
    EXPECT_EQ(porta_simbolo(2, 2), (Punto{12, 4}));
    EXPECT_EQ(porta_simbolo(3, 1), (Punto{12, -93}));
    EXPECT_EQ(porta_simbolo(3, 2), (Punto{12, -100}));
    EXPECT_EQ(porta_simbolo(4, 1), (Punto{3, 4}));
    EXPECT_EQ(porta_simbolo(5, 2), (Punto{7, 0}));
    EXPECT_EQ(porta_simbolo(6, 1), (Punto{0, 0}));
    // With an unknown orientation valv_seq_2 still places its pilot port at (8, 22), but port 1
    // keeps the x of 1 set above and a y of 0.
    EXPECT_EQ(porta_simbolo(7, 3), (Punto{8, 22}));
    EXPECT_EQ(porta_simbolo(7, 1), (Punto{1, 0}));
}
