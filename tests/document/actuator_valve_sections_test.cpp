// Sections "cilindri" and "valvole": fixed fields, optional groups and fixed words.
#include <functional>

#include <gtest/gtest.h>

#include "model/store.h"
#include "writer_fixture.h"

namespace {
// Writes the whole document and returns the single line of section `tag`, flagging any other
// count. On zero lines it returns an empty string, so the later comparison still fails with a
// readable diff instead of indexing past the end.
std::string sola_riga(const std::string& tag) {
    const auto righe = righe_sezione(scrivi_documento_intero(), tag);
    EXPECT_EQ(righe.size(), 1u);
    return righe.empty() ? std::string() : righe[0];
}

// Fills slot `slot` of `cilindri` with a name, a type, x 1, y 2 and orientation "sotto". This is
// why most expected lines below read "…,1,2,tipo,dentro,sotto"; a case changes these only through
// the reference it gets back. The cast assumes `slot` is non-negative.
cilindro& nuovo_cilindro(int slot, const std::string& nome, const std::string& tipo) {
    cilindro& c = cilindri[static_cast<size_t>(slot)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    c.set_x(1);
    c.set_y(2);
    c.set_orientamento("sotto");
    return c;
}
} // namespace

TEST(CylinderSection, LineVariants) {
    struct Case {
        const char* what;
        std::function<void()> set_up;
        std::string line;
    };
    // In every expected line, field 6 is "dentro" without any case setting it. Field 14 holds the
    // sensor kind, or "zavorra" when it is not written. "separatore_plc_Vostrel" opens the five
    // PLC address fields, which are followed by the two limit-switch label contents.
    const Case cases[] = {
        {"double-acting without labels: 22 fields",
         [] {
             cilindro& c = nuovo_cilindro(1, "A", "doppio");
             c.set_x(10);
             c.set_y(20);
             c.set_orientamento("ori_des_vie_sopra");
             c.set_primo_finecorsa("a0");
             c.set_secondo_finecorsa("a1");
             c.set_velocita(10);
             c.set_soggetto_snap(1); // a double-acting cylinder never writes "snap"
             // These labels are not set present, so they add no position group; only their
             // contents "nome" land in the last two fields.
             etichette_primo_finecorsa[1].set_contenuto("nome");
             etichette_secondo_finecorsa[1].set_contenuto("nome");
         },
         "1,A,10,20,doppio,dentro,ori_des_vie_sopra,a0,a1,10,,,,zavorra,separatore_plc_Vostrel,,,,,,nome,"
         "nome"},
        {"sensor 2 named keeps tipo_sensori; PLC addresses in order",
         [] {
             cilindro& c = nuovo_cilindro(2, "B", "semplice");
             c.set_velocita(4);
             // Only sensor 2 is named, so field 12 carries "b2" with fields 11 and 13 empty, and
             // this name is enough for "elettrico" to be written in field 14.
             c.set_nome_sensore_2("b2");
             c.set_tipo_sensori("elettrico");
             c.set_indirizzo_primo_finecorsa("I0.0");
             c.set_indirizzo_secondo_finecorsa("I0.1");
             c.set_indirizzo_sensore_1("I0.2");
             c.set_indirizzo_sensore_2("I0.3");
             c.set_indirizzo_sensore_3("I0.4");
             etichette_primo_finecorsa[2].set_contenuto("indirizzo");
         },
         "2,B,1,2,semplice,dentro,sotto,,,4,,b2,,elettrico,separatore_plc_Vostrel,I0.0,I0.1,I0.2,I0.3,I0.4,"
         "indirizzo,"},
        {"named sensor with empty tipo_sensori falls back to zavorra",
         [] {
             cilindro& c = nuovo_cilindro(3, "C", "semplice");
             c.set_nome_sensore_1("c1");
         },
         "3,C,1,2,semplice,dentro,sotto,,,0,c1,,,zavorra,separatore_plc_Vostrel,,,,,,,"},
        {"sensor kind without sensor names is not written",
         [] {
             cilindro& c = nuovo_cilindro(3, "C", "semplice");
             // There is no sensor name, so "pneumatico" is dropped and field 14 falls back to
             // "zavorra", as in the case above with a name but no kind.
             c.set_tipo_sensori("pneumatico");
         },
         "3,C,1,2,semplice,dentro,sotto,,,0,,,,zavorra,separatore_plc_Vostrel,,,,,,,"},
        {"timer coil writes its time in field 10 and gets the snap group",
         [] {
             cilindro& c = nuovo_cilindro(4, "KT", "triplo");
             // With "timer_on" as the first limit switch, field 10 carries `tempo_timer` 5 rather
             // than `velocita` 10. The present name label writes "nome,7,8", followed by "snap,1".
             c.set_primo_finecorsa("timer_on");
             c.set_secondo_finecorsa("KT");
             c.set_tempo_timer(5);
             c.set_velocita(10);
             c.set_soggetto_snap(1);
             etichette_nome_cilindro[4].set_presente(1);
             etichette_nome_cilindro[4].set_x(7);
             etichette_nome_cilindro[4].set_y(8);
         },
         "4,KT,1,2,triplo,dentro,sotto,timer_on,KT,5,,,,zavorra,nome,7,8,snap,1,separatore_plc_Vostrel,,,,,,"
         ","},
        {"plain coil writes its speed",
         [] {
             cilindro& c = nuovo_cilindro(4, "K1", "triplo");
             // With "mono", field 10 is the speed 10 and the timer time 5 is not written. The snap
             // group appears as "snap,0" because `soggetto_snap` keeps its reset value.
             c.set_primo_finecorsa("mono");
             c.set_tempo_timer(5);
             c.set_velocita(10);
         },
         "4,K1,1,2,triplo,dentro,sotto,mono,,10,,,,zavorra,snap,0,separatore_plc_Vostrel,,,,,,,"},
        {"bistable solenoid ends with separatore_mono",
         [] {
             cilindro& c = nuovo_cilindro(5, "Y1", "quadro");
             c.set_secondo_finecorsa("Y1");
             c.set_lato("destro");
             c.set_monostabile(0);
             // Gives the name and both limit-switch labels of slot 5 the same position and
             // content. Each label then writes its own tagged group ("nome", "primo", "secondo"),
             // each followed by x 3 and y 4.
             for (auto* arr :
                  {&etichette_nome_cilindro, &etichette_primo_finecorsa, &etichette_secondo_finecorsa}) {
                 (*arr)[5].set_presente(1);
                 (*arr)[5].set_x(3);
                 (*arr)[5].set_y(4);
                 (*arr)[5].set_contenuto("nome");
             }
         },
         "5,Y1,1,2,quadro,dentro,sotto,,Y1,0,,,,zavorra,nome,3,4,primo,3,4,secondo,3,4,snap,0,"
         "separatore_plc_Vostrel,,,,,,nome,nome,separatore_mono,0,destro"},
        {"monostable solenoid",
         [] {
             // `lato` is left unset, so the line ends with an empty field after the `monostabile`
             // value 1.
             cilindro& c = nuovo_cilindro(5, "Y2+", "quadro");
             c.set_primo_finecorsa("piu");
             c.set_monostabile(1);
         },
         "5,Y2+,1,2,quadro,dentro,sotto,piu,,0,,,,zavorra,snap,0,separatore_plc_Vostrel,,,,,,,,separatore_"
         "mono,1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty sheet. Cases share slots 3, 4 and 5, so without this
        // reset a previous case's fields would show up in the next line.
        prepara_foglio_vuoto();
        c.set_up();
        EXPECT_EQ(sola_riga("cilindri"), c.line);
    }
    // The longest line: a solenoid with all three labels has 36 fields.
    prepara_foglio_vuoto();
    // `cases[6]` is the bistable solenoid. Counting its fields gives 1–14 fixed, 9 for the three
    // label groups, 2 for snap, 1+5 for the PLC block, 2 label contents and 3 for the
    // separatore_mono tail: 36. Reordering `cases` would point this check at a different line.
    cases[6].set_up();
    EXPECT_EQ(campi(sola_riga("cilindri")).size(), 36u);
}

TEST(ValveSection, LineVariants) {
    struct Case {
        const char* what;
        std::function<void()> set_up;
        std::string line;
    };
    // Gives a valve slot the name "V"+slot, position 10,12, type "A", "NO" and "ori_nor". The
    // lambdas that capture it by reference use it; the first case sets its fields by hand because
    // it needs another x and orientation.
    auto valvola_base = [](int slot) -> valvola& {
        valvola& v = valvole[static_cast<size_t>(slot)];
        v.set_nome("V" + std::to_string(slot));
        v.set_x(10);
        v.set_y(12);
        v.set_tipo("A");
        v.set_posizione("NO");
        v.set_orientamento("ori_nor");
        return v;
    };
    const Case cases[] = {
        {"push-button contact with its tail",
         [] {
             valvola& v = valvole[3];
             v.set_nome("S1");
             v.set_x(40);
             v.set_y(12);
             v.set_tipo("A");
             v.set_posizione("NO");
             v.set_orientamento("sotto");
             v.set_comando_sinistro("PULSANTE");
             v.set_numero_vie(10);
             v.set_etichetta_sinistra("nome");
             v.set_etichetta_destra("nome");
             v.set_soggetto_snap(1);
             v.set_morsetto_1("13");
             v.set_morsetto_2("14");
             v.set_colore_iec("GN");
             etichette_nome_valvola[3].set_presente(1);
             etichette_nome_valvola[3].set_testo("S1");
             etichette_nome_valvola[3].set_x(44);
             etichette_nome_valvola[3].set_y(12);
         },
         "3,S1,40,12,A,NO,sotto,PULSANTE,,10,0,,,nome,nome,nome,zavorra,44,12,1,13,14,GN"},
        {"5-port solenoid valve: actuator labels with their texts, no contact tail, no snap",
         [&] {
             valvola& v = valvola_base(4);
             v.set_comando_sinistro("ELETTRICO");
             v.set_comando_destro("ELETTRICO");
             v.set_numero_vie(5);
             v.set_numero_posizioni(2);
             v.set_indirizzo_sinistro("Q0.0");
             v.set_etichetta_sinistra("indirizzo");
             v.set_soggetto_snap(1);
             // With "ELETTRICO" actuators the label groups carry their texts ("primo,Y1,5,6"). The
             // set snap flag and the contact tail do not appear in this line.
             etichette_primo_solenoide[4].set_presente(1);
             etichette_primo_solenoide[4].set_testo("Y1");
             etichette_primo_solenoide[4].set_x(5);
             etichette_primo_solenoide[4].set_y(6);
             etichette_secondo_solenoide[4].set_presente(1);
             etichette_secondo_solenoide[4].set_testo("Y2");
             etichette_secondo_solenoide[4].set_x(7);
             etichette_secondo_solenoide[4].set_y(8);
         },
         "4,V4,10,12,A,NO,ori_nor,ELETTRICO,ELETTRICO,5,2,Q0.0,,indirizzo,,primo,Y1,5,6,secondo,Y2,7,8"},
        {"only the right actuator label in use",
         [&] {
             valvola& v = valvola_base(6);
             v.set_numero_vie(3);
             v.set_numero_posizioni(3);
             v.set_comando_sinistro("CHIUSI");
             v.set_comando_destro("PNE_MOL");
             // Only the second label is present: no "primo" group is written, and its unset x and
             // y come out as 0,0.
             etichette_secondo_solenoide[6].set_presente(1);
             etichette_secondo_solenoide[6].set_testo("P");
         },
         "6,V6,10,12,A,NO,ori_nor,CHIUSI,PNE_MOL,3,3,,,,,secondo,P,0,0"},
        {"PLC ladder contact",
         [&] {
             valvola& v = valvola_base(7);
             v.set_orientamento("destra");
             v.set_comando_sinistro("CONTATTO");
             v.set_comando_destro("I0.5");
             v.set_numero_vie(10);
             v.set_numero_posizioni(1);
             v.set_etichetta_destra("indirizzo");
             // This line ends with snap 1 and then three empty fields. In the push-button line
             // above, those three places hold the terminals and the colour.
             v.set_soggetto_snap(1);
         },
         "7,V7,10,12,A,NO,destra,CONTATTO,I0.5,10,1,,,,indirizzo,1,,,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepara_foglio_vuoto();
        c.set_up();
        EXPECT_EQ(sola_riga("valvole"), c.line);
    }
}

TEST(ValveSection, SelectionModeSkipsUnselectedButKeepsTheTag) {
    prepara_foglio_vuoto();
    cilindri[1].set_nome("A");
    valvole[2].set_nome("V");
    valvole[2].set_selezionato(1);
    write_all_sections(1);
    EXPECT_TRUE(righe_sezione(copia.attrezzatura_selezione, "cilindri").empty());
    EXPECT_EQ(copia.attrezzatura_selezione[0], "cilindri");
    EXPECT_EQ(righe_sezione(copia.attrezzatura_selezione, "valvole").size(), 1u);
}
