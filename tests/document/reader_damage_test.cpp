// A damaged document never crashes and never writes past an array: it is refused with a numbered
// message and the document that was open stays as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../model/message_recorder.h"
#include "document/import_renumber.h"
#include "document/open.h"
#include "document/reader.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "test_support.h"

namespace {

constexpr int danneggiato = 762;

// Opens (or imports) `contenuto` over the plc fixture; returns whether it was read. When it was
// refused the open document must be unchanged and the message must be the damaged-document one.
bool apri_sopra_documento(const std::string& contenuto, const std::string& estensione, u8 importa = 0) {
    stato_pulito();
    EXPECT_TRUE(carica_pn2(0, fixture("plc.pn2")));
    const std::string prima = testo_scritto();
    MessageRecorder messaggi;
    modo_importa = importa;
    bool letto = false;
    if (estensione == "pn2")
        letto = carica_pn2(importa, file_temporaneo(contenuto, estensione));
    else if (estensione == "pn0")
        letto = carica_pn0(importa, file_temporaneo(contenuto, estensione));
    else
        letto = carica_pn8(importa, file_temporaneo(contenuto, estensione));
    if (!letto) {
        EXPECT_EQ(messaggi.numbers, std::vector<int>{danneggiato});
        EXPECT_EQ(testo_scritto(), prima);
    }
    return letto;
}

TEST(NotADocument, TextWithoutAnySectionIsRefusedAndBlankTextOpens) {
    for (const char* estensione : {"pn2", "pn0", "pn8"}) {
        EXPECT_FALSE(apri_sopra_documento("Shopping list\r\nmilk, bread\r\n", estensione)) << estensione;
        EXPECT_FALSE(apri_sopra_documento(std::string("\x89PNG\r\n\x1a\n\0\0", 10), estensione)) << estensione;
        EXPECT_TRUE(apri_sopra_documento("", estensione)) << estensione;
        EXPECT_TRUE(apri_sopra_documento("\r\n  \r\n", estensione)) << estensione;
    }
}

// A damaged first tag line leaves its rows before any tag: the document is refused, never opened
// or imported with that section missing. Blank lines and a UTF-8 byte-order mark before it are no
// damage.
TEST(DamagedFirstTag, IsRefusedByOpenAndImport) {
    struct Caso {
        const char* caso;
        std::string (*riga)(const std::string& tag); // the first tag line as it comes
        bool letto;
    };
    const Caso casi[] = {
        {"a UTF-32 byte-order mark", [](const std::string& t) { return std::string("\xFF\xFE\0\0", 4) + t; },
         false},
        {"a big-endian UTF-32 mark", [](const std::string& t) { return std::string("\0\0\xFE\xFF", 4) + t; },
         false},
        {"a UTF-16 byte-order mark", [](const std::string& t) { return "\xFF\xFE" + t; }, false},
        {"a UTF-8 mark twice", [](const std::string& t) { return "\xEF\xBB\xBF\xEF\xBB\xBF" + t; }, false},
        {"a stray letter", [](const std::string& t) { return "x" + t; }, false},
        {"a stray control byte", [](const std::string& t) { return "\x1A" + t; }, false},
        {"a blank before the tag", [](const std::string& t) { return " " + t; }, false},
        {"a blank after the tag", [](const std::string& t) { return t + " "; }, false},
        {"a misspelt tag", [](const std::string& t) { return t.substr(0, t.size() - 1) + "x"; }, false},
        {"the tag line lost", [](const std::string&) { return std::string(); }, false},
        {"a UTF-8 byte-order mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }, true},
        {"blank lines before", [](const std::string& t) { return "\r\n \t\r\n\n" + t; }, true},
    };
    // First tags of each kind: a circuit section, a work-cell device and a cell block (whose first
    // row is a "risorse" line), and the two older formats.
    for (const char* nome : {"circuit.pn2", "cell.pn2", "robots.pn2", "older.pn0", "older.pn8"}) {
        const std::string testo = read_file(fixture(nome));
        const std::string estensione = std::string(nome).substr(std::string(nome).size() - 3);
        const size_t fine_tag = testo.find("\r\n");
        const std::string tag = testo.substr(0, fine_tag);
        const std::string resto = testo.substr(fine_tag + 2);
        ASSERT_TRUE(apri_sopra_documento(testo, estensione));
        const std::string intero = testo_scritto();
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(nome) + ": " + c.caso);
            const std::string riga = c.riga(tag);
            const std::string guasto = (riga.empty() ? std::string() : riga + "\r\n") + resto;
            EXPECT_EQ(apri_sopra_documento(guasto, estensione), c.letto);
            if (c.letto) {
                EXPECT_EQ(testo_scritto(), intero); // nothing left out
            }
            EXPECT_EQ(apri_sopra_documento(guasto, estensione, 1), c.letto);
        }
    }
}

// The lines of a document text, and the text they make again.
std::vector<std::string> righe_di(const std::string& testo) {
    std::vector<std::string> righe;
    for (size_t inizio = 0; inizio < testo.size();) {
        const size_t fine = testo.find("\r\n", inizio);
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    return righe;
}
std::string testo_di(const std::vector<std::string>& righe) {
    std::string testo;
    for (const std::string& r : righe)
        testo += r + "\r\n";
    return testo;
}

// A second record of one slot in a section, or a second value line in a settings section (most
// often a misspelt tag's, read under the tag before it), would be read over the first: the document
// is damaged, opened or imported, and the open document stays as it was.
TEST(RepeatedRecord, IsRefusedByOpenAndImport) {
    // The element sections each format reads; ".pn8" passes over the PLC ones.
    const std::set<std::string> per_slot = {"cilindri", "valvole", "linee",    "segmenti", "programmi", "sorgenti",
                                            "giunzioni", "commenti", "porte",   "simboli",  "chiamate",  "pulsanti",
                                            "lampade",  "alimenti", "scarichi", "tra_lin",  "tra_rot"};
    const std::set<std::string> non_letti_pn8 = {"programmi", "chiamate", "pulsanti", "lampade"};
    const std::set<std::string> tag_cella = {"lineare", "rotativo", "robot"};
    std::set<std::string> provate;
    for (const char* nome : {"circuit.pn2", "plc.pn2", "cell.pn2", "robots.pn2", "older.pn0", "older.pn8"}) {
        const std::string estensione = std::string(nome).substr(std::string(nome).size() - 3);
        const std::vector<std::string> righe = righe_di(read_file(fixture(nome)));
        struct Guasto {
            std::string caso;
            std::vector<std::string> righe;
        };
        std::vector<Guasto> guasti;
        auto e_tag = [&](const std::string& r) {
            return per_slot.count(r) || tag_cella.count(r) || r == "regione" || r.find_first_of(",;") == std::string::npos;
        };
        for (size_t t = 0; t < righe.size(); ++t) {
            const std::string& tag = righe[t];
            const bool letta = per_slot.count(tag) && !(estensione == "pn8" && non_letti_pn8.count(tag));
            if (letta && t + 1 < righe.size() && !e_tag(righe[t + 1])) {
                // The second record takes the first one's slot; a lone record is given twice.
                std::vector<std::string> r = righe;
                const std::string primo = righe[t + 1];
                const std::string slot = primo.substr(0, primo.find(','));
                if (t + 2 < righe.size() && !e_tag(righe[t + 2]))
                    r[t + 2] = slot + righe[t + 2].substr(righe[t + 2].find(','));
                else
                    r.insert(r.begin() + static_cast<long>(t) + 2, primo);
                guasti.push_back({tag + " slot " + slot + " twice", r});
                provate.insert(tag);
            }
            if (tag == "regione") {
                std::vector<std::string> r = righe;
                r.insert(r.begin() + static_cast<long>(t) + 2, "USA,,");
                guasti.push_back({"a second symbol set", r});
            }
            // A part's block, or a robot's line, given twice in the cell.
            if ((tag == "lineare" || tag == "rotativo") && righe[t + 1].starts_with("risorse")) {
                size_t fine = t + 2;
                while (!righe[fine].starts_with("risorse") && !tag_cella.count(righe[fine]))
                    ++fine;
                std::vector<std::string> r = righe;
                r.insert(r.begin() + static_cast<long>(fine), righe.begin() + static_cast<long>(t) + 1,
                         righe.begin() + static_cast<long>(fine));
                guasti.push_back({tag + ": a part's block twice", r});
            }
            if (tag == "robot") {
                std::vector<std::string> r = righe;
                r.insert(r.begin() + static_cast<long>(t) + 1, righe[t + 1]);
                guasti.push_back({"a robot's line twice", r});
            }
            // A misspelt settings tag in the middle, and a text cut inside its last tag.
            if (tag == "griglia_come" || tag == "bordo_etichette") {
                std::vector<std::string> r = righe;
                r[t].back() = 'X';
                guasti.push_back({"a tag misspelt " + r[t], r});
            }
            if (tag == "griglia_come") {
                std::vector<std::string> r(righe.begin(), righe.begin() + static_cast<long>(t));
                r.push_back("griglia_c");
                guasti.push_back({"cut inside its last tag", r});
            }
        }
        for (const Guasto& g : guasti) {
            SCOPED_TRACE(std::string(nome) + ": " + g.caso);
            EXPECT_FALSE(apri_sopra_documento(testo_di(g.righe), estensione));
            EXPECT_FALSE(apri_sopra_documento(testo_di(g.righe), estensione, 1));
        }
    }
    EXPECT_EQ(provate, per_slot); // every element section met a repeated slot
}

// A section's slots are its own over all its tag lines: a slot given again under a second tag
// line of the section is a second record of it; another section may hold the same number.
TEST(RepeatedRecord, CountsOverEveryTagLineOfItsSection) {
    auto valvola = [](int slot) { return std::to_string(slot) + ",V,10,20,A,NO,ori_nor,LEVA,MOLLA,3,2\r\n"; };
    const std::string prima = "valvole\r\n" + valvola(1) + valvola(2) + "giunzioni\r\n1,10,27,1\r\n";
    const struct {
        const char* caso;
        std::string testo;
        bool letto;
    } casi[] = {
        {"the first slot again", prima + "valvole\r\n" + valvola(1), false},
        {"the last slot again", prima + "valvole\r\n" + valvola(3) + valvola(2), false},
        {"new slots up to the last of the array", prima + "valvole\r\n" + valvola(3) + valvola(999), true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(apri_sopra_documento(c.testo, "pn2"), c.letto);
        EXPECT_EQ(apri_sopra_documento(c.testo, "pn2", 1), c.letto);
    }
}

// A blank line after a setting's value is no second value: the setting keeps the value it has.
TEST(RepeatedRecord, ABlankLineAfterASettingsValueChangesNothing) {
    const std::string testo = read_file(fixture("plc.pn2")); // a reference grid of 8 by 12
    ASSERT_TRUE(apri_sopra_documento(testo, "pn2"));
    const std::string intero = testo_scritto();
    const std::string valore = "bordo_etichette\r\nsi,,\r\n";
    const size_t bordo = testo.find(valore) + valore.size();
    for (const std::string& guasto : {testo + "\r\n", testo.substr(0, bordo) + "\r\n" + testo.substr(bordo)}) {
        EXPECT_TRUE(apri_sopra_documento(guasto, "pn2"));
        EXPECT_EQ(testo_scritto(), intero);
    }
}

class EveryPrefix : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryPrefix, IsReadOrRefusedCleanly) {
    const std::string nome = GetParam();
    const std::string testo = read_file(fixture(nome));
    const std::string estensione = nome.substr(nome.size() - 3);
    ASSERT_FALSE(testo.empty());
    int rifiutati = 0;
    // Cut at every character: inside fields, at commas and at line ends. A work-cell line ends
    // every field with ";" and drops what follows the last one, so a cut inside one of its fields
    // reads as the cut before that field: only the cuts after a ";" are tried there.
    for (size_t n = 1; n < testo.size(); ++n) {
        const size_t riga = testo.rfind('\n', n - 1);
        const size_t inizio = riga == std::string::npos ? 0 : riga + 1;
        if (testo[n - 1] != ';' && testo.find(';', inizio) < n) continue;
        if (!apri_sopra_documento(testo.substr(0, n), estensione)) ++rifiutati;
    }
    EXPECT_GT(rifiutati, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryPrefix,
                         ::testing::Values("circuit.pn2", "plc.pn2", "cell.pn2", "robots.pn2", "older.pn0",
                                           "older.pn8"));

struct riga_guasta {
    const char* sezione;
    const char* riga;
};

class BadLine : public ::testing::TestWithParam<riga_guasta> {};

TEST_P(BadLine, IsRefused) {
    const riga_guasta r = GetParam();
    EXPECT_FALSE(apri_sopra_documento(std::string(r.sezione) + "\r\n" + r.riga + "\r\n", "pn2")) << r.riga;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadLine,
    ::testing::Values(
        riga_guasta{"cilindri", "1,A,1x,20,doppio,dentro,o,a0,a1,10"},    // not a number
        riga_guasta{"cilindri", "1000,A,10,20,doppio,dentro,o,a0,a1,10"}, // slot past the array
        riga_guasta{"valvole", "0,V,10,20,A,NO,ori_nor,LEVA,MOLLA,3,2"},  // slot 0
        riga_guasta{"valvole", "-3,V,10,20,A,NO,ori_nor,LEVA,MOLLA,3,2"},
        riga_guasta{"linee", "300,1,1,2,1,1,1,2,1,solid,0"},
        riga_guasta{"segmenti", "1,50,1,1"},                                     // 50 vertices
        riga_guasta{"segmenti", "1,-1"}, riga_guasta{"segmenti", "1,3,1,1,2,1"}, // vertices missing
        riga_guasta{"sorgenti", "1,4,40,ori_nor,aria,palla,1,50"},               // block past the array
        riga_guasta{"porte", "1,10,10,sequenziatore,des,31,a,a,a"},              // 31 steps
        riga_guasta{"porte", "1,10,10,ton,des,3,a,7,a,1,T1,1,x,9"},              // label position
        riga_guasta{"porte", "400,10,10,and,des,a,a,a,a"},
        riga_guasta{"commenti", "400,T,12,Black,Arial,Normal,5,5,3,due,no"},
        riga_guasta{"commenti", "1,T,12,Black,Arial,Normal,5,99999999,3,due,no"}, // huge position
        riga_guasta{"simboli", "100,20,44,PN,filtro,sin,"},
        riga_guasta{"programmi", "50,4,6,0,0,3,7,8,Main,1,1"},
        riga_guasta{"programmi", "1,4,6,0,0,3,100,8,Main,1,1"}, // pole past the sources
        riga_guasta{"lampade", "200,40,50,H1,0,red,Q0.0,40,48,40,52,plc,Q0.0"},
        riga_guasta{"pulsanti", "1,20,50,P1,1,mono,I0.0,a,48,0,0,NA,plc"},
        riga_guasta{"chiamate", "200,10,40,B1,0"}, riga_guasta{"griglia_come", "si,100,4,"},
        riga_guasta{"scarichi",
                    "1,U1,11,SU1,I2.1,Blu,30,6,20,20,10,300,200,0,0,1,EL,s,1,1000"}, // sensor index
        riga_guasta{"alimenti",
                    "1,F1,300,giu,S,I,A,,R,o,5,6,20,30,40,100,200,0,0,P,1,PLC,G,a,1,0"}, // body slot
        riga_guasta{"alimenti",
                    "1,F1,10,giu,S,I,A,,R,o,5,6,20,30,40,100,200,0,0,P,1,PLC,G,a,1,1000"}, // sensor index
        riga_guasta{"alimenti",
                    "1,F1,10,giu,S,I,A,,R,o,5,6,20,30,40,100,200,0,0,P,1,PLC,G,a,50,0"}, // body owner
        riga_guasta{"tra_lin",
                    "1,T1,12,X,S,V,M1,,d,50,6,112,56,8,400,200,0,2,1,PN,,21,16,P1,t,1"}, // sensor cell
        riga_guasta{"tra_rot", "50,R1,5,uno,A,G,M2,M3,o,56,40,500,300,0,1,1,A,o,a,,C2,d,0,t,1,0,1,0,d"},
        riga_guasta{"tra_rot", "1,R1,5,uno,A,G,M2,M3,o,56,40,5x0,300,0,1,1,A,o,a,,C2,d,0,t,1,0,1,0,d"},
        riga_guasta{"scarichi", "1,U1,11,SU1,I2.1,Blu,30,6,20,20,10,300,200,0,0,1,EL,s,50,0"}, // body owner
        riga_guasta{"robot", "risorse;300;"})); // cell part index

// What no dialog lets into a document is refused when a document brings it: a switching position
// other than rest and the two sides, a valve of other than two or three positions, a speed off the
// dialogs' scale of 0 to 10 (a timer coil's time stands in that field), a control character in a
// work-cell device's texts, a second feeder on one cylinder, a cell coordinate or size far past any
// cell, a block narrower or wider than the block dialog makes.
TEST(BadLine, WhatTheDialogsRefuseIsRefusedOnReading) {
    struct Caso {
        const char* caso;
        std::string testo;
        bool letto;
    };
    const std::string nul(1, '\0');
    auto valvola = [](const std::string& posizione, const std::string& vie_e_posizioni = "3,2") {
        return "valvole\r\n1,V,10,20,A," + posizione + ",ori_nor,LEVA,MOLLA," + vie_e_posizioni + "\r\n";
    };
    auto contatto = [](const std::string& posizioni) {
        return "valvole\r\n1,K1,50,12,B,NO,sotto,CONTATTO,,10," + posizioni + ",,,nome,nome,0,21,22,RD\r\n";
    };
    auto cilindro = [](const std::string& tipo, const std::string& comando, const std::string& velocita) {
        return "cilindri\r\n1,A,10,20," + tipo + ",dentro,sotto," + comando + ",," + velocita + "\r\n";
    };
    auto alimentatore = [](const std::string& nome, const std::string& attuatore, int corpo, int x) {
        return "1," + nome + "," + std::to_string(corpo) + ",giu,S,I," + attuatore + ",,R,o," + std::to_string(x) +
               ",6,20,30,40,100,200,0,0,P,1,PLC,G,a,1,0\r\n";
    };
    auto nastro = [](const std::string& lunghezza, const std::string& angolo) {
        return "tra_lin\r\n1,T1,12,X,ST1,Verde,M1,,des_giu,50,6," + lunghezza + ",56,8," + angolo +
               ",200,0,2,1,PN,,10,112,P1,trasportatore,1\r\n";
    };
    auto blocco = [](const std::string& larghezza) {
        return "programmi\r\n1,4,6,0,0," + larghezza + ",0,0,B1,1,0\r\n";
    };
    const Caso casi[] = {
        {"a valve at rest", valvola("NO"), true},
        {"a valve switched to its left side", valvola("SI"), true},
        {"a valve switched to its right side", valvola("DE"), true},
        {"a position of no valve", valvola("XX"), false},
        {"a position in small letters", valvola("si"), false},
        {"an empty position", valvola(""), false},
        {"a NUL for a position", valvola(nul), false},
        {"a valve of three positions", valvola("NO", "5,3"), true},
        {"a valve of one position", valvola("NO", "3,1"), false},
        {"a valve of four positions", valvola("NO", "5,4"), false},
        {"a valve of no position", valvola("NO", "3,0"), false},
        {"a valve of the largest count of positions", valvola("NO", "3,2147483647"), false},
        {"a valve of the smallest count of positions", valvola("NO", "3,-2147483648"), false},
        {"a relay contact", contatto("0"), true},
        {"a PLC contact", contatto("1"), true},
        {"a contact of two positions", contatto("2"), true},
        {"a cylinder at the slowest speed", cilindro("doppio", "a0", "0"), true},
        {"a cylinder at the fastest speed", cilindro("semplice", "a0", "10"), true},
        {"a cylinder one step past the fastest", cilindro("doppio", "a0", "11"), false},
        {"a cylinder of speed -1", cilindro("doppio", "a0", "-1"), false},
        {"a cylinder of the largest speed", cilindro("doppio", "a0", "2147483647"), false},
        {"a cylinder of the smallest speed", cilindro("semplice", "a0", "-2147483648"), false},
        {"a motor past the fastest speed", cilindro("icona", "M1", "11"), false},
        {"a timer coil's time", cilindro("triplo", "timer_on", "9999"), true},
        {"a feeder", "alimenti\r\n" + alimentatore("F1", "A", 10, 5), true},
        {"a tab in a feeder's name", "alimenti\r\n" + alimentatore("F\t1", "A", 10, 5), false},
        {"a NUL in a feeder's actuator", "alimenti\r\n" + alimentatore("F1", "A" + nul, 10, 5), false},
        {"two feeders on one cylinder",
         "alimenti\r\n" + alimentatore("F1", "A", 10, 5) + "2" + alimentatore("F2", "A", 11, 5).substr(1), false},
        {"two feeders on two cylinders",
         "alimenti\r\n" + alimentatore("F1", "A", 10, 5) + "2" + alimentatore("F2", "B", 11, 5).substr(1), true},
        {"a feeder far past the cell", "alimenti\r\n" + alimentatore("F1", "A", 10, 1000001), false},
        {"a feeder at the cell's edge", "alimenti\r\n" + alimentatore("F1", "A", 10, -1000000), true},
        {"a conveyor", nastro("112", "400"), true},
        {"a conveyor of the largest length", nastro("2147483647", "400"), false},
        {"a conveyor body at the largest corner", nastro("112", "2147483647"), false},
        {"a NUL in an unloader's name",
         "scarichi\r\n1,U" + nul + ",11,SU1,I2.1,Blu,30,6,20,20,10,300,200,0,0,1,EL,s,1,0\r\n", false},
        {"a rotary table centred past the cell",
         "tra_rot\r\n1,R1,5,uno,A,G,M2,M3,o,56,40,5000000,300,0,1,1,A,o,a,,C2,d,0,t,1,0,1,0,d\r\n", false},
        {"the narrowest block", blocco("3"), true},
        {"the widest block", blocco("10"), true},
        {"a block one module too narrow", blocco("2"), false},
        {"a block one module too wide", blocco("11"), false},
        {"a block of no width", blocco("0"), false},
        {"a block of width -1", blocco("-1"), false},
        {"a block of the largest width", blocco("2147483647"), false},
        {"a block of the smallest width", blocco("-2147483648"), false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(apri_sopra_documento(c.testo, "pn2"), c.letto) << c.caso;
        EXPECT_EQ(apri_sopra_documento(c.testo, "pn2", 1), c.letto) << c.caso << ", imported";
    }
}

TEST(BadLine, TooManyFields) {
    std::string riga = "1";
    for (int i = 0; i < 101; ++i)
        riga += ",0";
    EXPECT_FALSE(apri_sopra_documento("segmenti\r\n" + riga + "\r\n", "pn2"));
}

TEST(BadLine, ARefusedLineGivenAloneWritesNothing) {
    stato_pulito();
    read_line("5,A,10,20,doppio,dentro,o,a0,a1,1x", "cilindri", DocumentFormat::pn2);
    EXPECT_EQ(cilindri[5].get_nome(), "");
}

} // namespace
