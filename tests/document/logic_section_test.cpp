// Section "porte": the extended part and its groups by family and kind.
#include <gtest/gtest.h>

#include "model/store.h"
#include "writer_fixture.h"

namespace {
// The inputs that vary between cases. The defaults describe a family-0 element with preset and
// delays at zero and no label.
struct Element {
    const char* tipo = "";
    int famiglia = 0;
    int preset = 0;
    int ritardo = 0;
    int secondo_ritardo = 0;
    bool label = false;
};

// Rebuilds an empty sheet and fills logic slot 5 with fixed position, orientation, name, operands
// and destination. It returns the only "porte" record, or "" if there is not exactly one.
std::string riga_porte(const Element& e) {
    prepara_foglio_vuoto();
    logico& l = logici[5];
    l.set_presente(1);
    l.set_x(12);
    l.set_y(8);
    l.set_tipo(e.tipo);
    l.set_orientamento("des");
    l.set_famiglia(e.famiglia);
    l.set_valore_preimpostato(e.preset);
    l.set_ritardo_impostato(e.ritardo);
    l.set_secondo_ritardo_impostato(e.secondo_ritardo);
    l.set_nome("T1");
    l.set_soggetto_snap(1);
    l.set_nome_primo_operando("C1");
    l.set_secondo_operando(20);
    l.set_destinazione("C2");
    // The label uses the same slot index as the element. Present, it is written as 1,15,9; absent,
    // as 0,0,0.
    if (e.label) {
        etichette_logici[5].set_presente(1);
        etichette_logici[5].set_x(15);
        etichette_logici[5].set_y(9);
    }
    const auto righe = righe_sezione(scrivi_documento_intero(), "porte");
    return righe.size() == 1 ? righe[0] : "";
}
} // namespace

// The first nine fields are slot, x, y, kind, orientation, family, preset, delay and second delay,
// with any zero written as "a". The field after them is 1 here, as set by set_soggetto_snap.
// Family and kind then decide which groups follow.
TEST(LogicSection, LineVariants) {
    struct Case {
        const char* what;
        Element element;
        std::string line;
    };
    const Case cases[] = {
        {"gate of family 0: nine fields, zeros as a", {"and"}, "5,12,8,and,des,a,a,a,a"},
        {"PLC timer of family 3: label group A and B",
         {"ton", 3, 0, 7, 0, true},
         "5,12,8,ton,des,3,a,7,a,1,T1,1,15,9,T1,1,15,9"},
        {"timer without its label: three zeros per group",
         {"tof", 0, 0, 4, 0, false},
         "5,12,8,tof,des,a,a,4,a,1,T1,0,0,0,T1,0,0,0"},
        {"delay kind of family 0: group C only",
         {"impulso", 0, 0, 3, 0, true},
         "5,12,8,impulso,des,a,a,3,a,1,T1,1,15,9"},
        {"delay kind of family 1: groups A and C",
         {"impulso", 1, 0, 3, 0, true},
         "5,12,8,impulso,des,1,a,3,a,1,T1,1,15,9,T1,1,15,9"},
        {"two-delay timer writes its second time",
         {"ritardo_doppio", 0, 0, 2, 6, false},
         "5,12,8,ritardo_doppio,des,a,a,2,6,1,T1,0,0,0"},
        {"counter with preset 10",
         {"conta_su", 2, 10, 0, 0, true},
         "5,12,8,conta_su,des,2,10,a,a,1,T1,1,15,9"},
        {"counter with preset 0 writes a",
         {"conta_giu", 1, 0, 0, 0, false},
         "5,12,8,conta_giu,des,1,a,a,a,1,T1,0,0,0"},
        {"comparison of family 4: operands only", {"and", 4}, "5,12,8,and,des,4,a,a,a,1,C1,0,,20"},
        {"arithmetic of family 5 adds the destination",
         {"addizione", 5},
         "5,12,8,addizione,des,5,a,a,a,1,C1,0,,20,C2"},
        {"sequencer never extended", {"sequenziatore", 3}, "5,12,8,sequenziatore,des,3,a,a,a"},
        {"family 6 is not a family", {"or", 6}, "5,12,8,or,des,6,a,a,a"},
        {"negative family is not a family", {"or", -1}, "5,12,8,or,des,-1,a,a,a"},
        {"timer of family 5: the longest line, 23 fields",
         {"rto", 5, 0, 9, 0, true},
         "5,12,8,rto,des,5,a,9,a,1,T1,1,15,9,T1,1,15,9,C1,0,,20,C2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(riga_porte(c.element), c.line);
    }
    // The family-5 timer (cases[13]) carries both label groups plus operands and destination,
    // which gives 23 fields.
    EXPECT_EQ(campi(cases[13].line).size(), 23u);
}
