// The document as a whole: the worked example, the target lists and the framing rules.
#include <cmath>

#include <gtest/gtest.h>

#include <limits>

#include "document/text_forms.h"
#include "model/store.h"
#include "writer_fixture.h"

namespace {
// The settings section as fourteen lines, seven tags each followed by its value line. They are
// written after every other section, so an empty sheet writes exactly these, and every target list
// ends with them.
const std::vector<std::string> settings_lines = {"regione",          "Europa,,",    "bucato_come",     "0,,",
                                                 "europa_come",      "letterale,,", "bordo_etichette", "no,,",
                                                 "connetto_globale", "iso,,",       "morsetti_come",   "no,,",
                                                 "griglia_come",     "no,0,0,"};

// Builds the expected whole-file text by ending every line with CRLF, the last one too. An empty
// list gives an empty string.
std::string joined_crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\r\n";
    return s;
}

// Appends the settings lines after the given section lines, because the writer puts the settings
// section last.
std::vector<std::string> with_settings(std::vector<std::string> lines) {
    lines.insert(lines.end(), settings_lines.begin(), settings_lines.end());
    return lines;
}
} // namespace

// Each section tag is followed by its records, and each record starts with its slot number. The
// cylinder line shows that fields which are not set are still written, as empty or "nome"
// placeholders, so every field keeps its position.
TEST(DocumentWriter, WorkedExampleLineForLine) {
    prepara_foglio_vuoto();
    carica_esempio_documento();
    const auto expected = with_settings({
        "cilindri",
        "1,A,10,20,doppio,dentro,ori_des_vie_sopra,a0,a1,10,,,,zavorra,nome,12,18,primo,8,24,secondo,14,24,"
        "separatore_plc_Vostrel,,,,,,nome,nome",
        "valvole",
        "1,V1,10,30,A,NO,ori_nor,LEVA,MOLLA,3,2,,,nome,nome,nome,zavorra,6,31",
        "linee",
        "1,10,24,10,29,10,24,10,29,solid,1",
        "segmenti",
        "1,2,10,24,10,29",
        "giunzioni",
        "1,10,27,1",
    });
    // The same document is checked twice: as the returned list of lines and as the CRLF text
    // stored in copia.attrezzatura.
    EXPECT_EQ(scrivi_documento_intero().lines(), expected);
    EXPECT_EQ(copia.attrezzatura.text(), joined_crlf(expected));
}

// A kind with no present record writes no tag at all, so nothing but the settings is left.
TEST(DocumentWriter, EmptySheetWritesOnlyTheSettings) {
    prepara_foglio_vuoto();
    EXPECT_EQ(scrivi_documento_intero().lines(), settings_lines);
}

// The writers append to the target list and never clear it first: one line already there plus the
// 14 settings lines makes 15, and the old line stays first.
TEST(DocumentWriter, WritersAppendAndNeverClear) {
    prepara_foglio_vuoto();
    copia.attrezzatura.add("earlier");
    write_all_sections(0);
    ASSERT_EQ(copia.attrezzatura.count(), 15);
    EXPECT_EQ(copia.attrezzatura[0], "earlier");
}

// The first field of a record is its slot index, not a running count, so empty slots 2, 3 and 5 to
// 8 leave gaps in the numbering.
TEST(DocumentWriter, SlotNumbersKeepTheirGaps) {
    prepara_foglio_vuoto();
    for (int slot : {1, 4, 9}) {
        giunzioni[static_cast<size_t>(slot)].set_presente(1);
        giunzioni[static_cast<size_t>(slot)].set_x(slot);
    }
    // A cylinder slot with only a name and a type is still written. rfind with position 0 checks
    // that the line starts with "7,C7,".
    cilindri[7].set_nome("C7");
    cilindri[7].set_tipo("semplice");
    const TextList& doc = scrivi_documento_intero();
    EXPECT_EQ(righe_sezione(doc, "giunzioni"), (std::vector<std::string>{"1,1,0,0", "4,4,0,0", "9,9,0,0"}));
    const auto cil = righe_sezione(doc, "cilindri");
    ASSERT_EQ(cil.size(), 1u);
    EXPECT_EQ(cil[0].rfind("7,C7,", 0), 0u);
}

// The last slot below each bound is written. The test expects "999", so it takes max_valvole - 1
// and max_giunzioni - 1 to be 999.
TEST(DocumentWriter, LastSlotBeforeTheBoundIsWritten) {
    prepara_foglio_vuoto();
    valvole[max_valvole - 1].set_nome("V999");
    giunzioni[max_giunzioni - 1].set_presente(1);
    const TextList& doc = scrivi_documento_intero();
    ASSERT_EQ(righe_sezione(doc, "valvole").size(), 1u);
    EXPECT_EQ(campi(righe_sezione(doc, "valvole")[0])[0], "999");
    EXPECT_EQ(righe_sezione(doc, "giunzioni"), std::vector<std::string>{"999,0,0,0"});
}

// A line that is present but has no vertices is left out of both "linee" and "segmenti", so only
// the settings remain.
TEST(DocumentWriter, LineRecordWithoutVerticesIsLeftOut) {
    prepara_foglio_vuoto();
    linee[3].set_presente(1);
    linee[3].set_tratto("solid");
    EXPECT_EQ(scrivi_documento_intero().lines(), settings_lines);
}

// Which list receives the lines, and whether the selection filters them.
TEST(DocumentWriter, TargetListAndSelectionByMode) {
    // One mode: the undo and redo flags and the selection argument, then the list expected to
    // receive the lines and whether only selected records reach it.
    struct Case {
        u8 annulla, ripeti, selezione;
        TextList* target;
        bool only_selected;
    };
    // Undo takes precedence over redo and over the selection. The selection filters only when
    // neither undo nor redo is set.
    const Case cases[] = {
        {0, 0, 0, &copia.attrezzatura, false},    {0, 0, 1, &copia.attrezzatura_selezione, true},
        {1, 0, 1, &Azavorra.attrezzatura, false}, // undo ignores the selection
        {1, 1, 0, &Azavorra.attrezzatura, false}, // undo wins over redo
        {0, 1, 1, &Azavorra.redo, false},         // the redo snapshot passes 1: no effect
    };
    for (const Case& c : cases) {
        // The trace shows the three flags as digits, for example "011" for redo with selection.
        SCOPED_TRACE(testing::Message() << int(c.annulla) << int(c.ripeti) << int(c.selezione));
        prepara_foglio_vuoto();
        giunzioni[2].set_presente(1);
        giunzioni[2].set_selezionato(1);
        giunzioni[5].set_presente(1);
        // These two globals, together with the argument, decide which list target_list returns.
        annulla_disponibile = c.annulla;
        scrivi_ripeti = c.ripeti;
        EXPECT_EQ(&target_list(c.selezione), c.target);
        write_all_sections(c.selezione);
        // Slot 2 is selected and slot 5 is not, so a filtered write keeps only "2,0,0,0".
        const auto expected = c.only_selected ? std::vector<std::string>{"2,0,0,0"}
                                              : std::vector<std::string>{"2,0,0,0", "5,0,0,0"};
        EXPECT_EQ(righe_sezione(*c.target, "giunzioni"), expected);
        // Every list that receives a document ends with the settings section.
        ASSERT_GE(c.target->count(), 14);
        EXPECT_EQ(std::vector<std::string>(c.target->lines().end() - 14, c.target->lines().end()),
                  settings_lines);
        // No other list may receive any line, so the sum of their counts must be 0.
        int others = 0;
        for (TextList* l :
             {&copia.attrezzatura, &copia.attrezzatura_selezione, &Azavorra.attrezzatura, &Azavorra.redo})
            if (l != c.target) others += l->count();
        EXPECT_EQ(others, 0);
    }
}

// When writing the selection, every section tag is written even if nothing of that kind is
// selected. Here "valvole" to "giunzioni" appear with no records. This differs from the whole
// document, where an empty kind writes no tag.
TEST(DocumentWriter, SelectionWritesTheTagOfAKindWithNothingSelected) {
    prepara_foglio_vuoto();
    carica_esempio_documento();
    cilindri[1].set_selezionato(1);
    write_all_sections(1);
    const TextList& sel = copia.attrezzatura_selezione;
    const auto expected = with_settings({
        "cilindri",
        "1,A,10,20,doppio,dentro,ori_des_vie_sopra,a0,a1,10,,,,zavorra,nome,12,18,primo,8,24,secondo,14,24,"
        "separatore_plc_Vostrel,,,,,,nome,nome",
        "valvole",
        "linee",
        "segmenti",
        "giunzioni",
    });
    EXPECT_EQ(sel.lines(), expected);
}

// The slot number is part of the record, so the same junction in slot 1 and in slot 2 gives
// different text.
TEST(DocumentWriter, DifferentSlotsGiveDifferentFiles) {
    prepara_foglio_vuoto();
    giunzioni[1].set_presente(1);
    const std::string first = scrivi_documento_intero().text();
    prepara_foglio_vuoto();
    giunzioni[2].set_presente(1);
    EXPECT_NE(scrivi_documento_intero().text(), first);
}

// double_as_int cuts toward zero (-12.9 gives -12, -0.5 gives 0). Values beyond the int range are
// clamped to INT_MAX or INT_MIN, and NaN gives 0.
TEST(DocumentWriter, DoublesAreTruncatedTowardZero) {
    const std::pair<double, int> cases[] = {
        {12.9, 12}, {-12.9, -12}, {-0.5, 0},  {7.99, 7}, {0.0, 0}, {-7.0, -7},
        {1e300, std::numeric_limits<int>::max()}, {-1e300, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(double_as_int(value), whole) << value;
}
