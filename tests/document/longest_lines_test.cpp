// What the dialogs let into a text field, at its longest and in the widest characters, in every
// text field a line of each section carries: the program must read back whatever it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document/open.h"
#include "document/reader_fields.h"
#include "model/store.h"
#include "model/text_fields.h"
#include "platform/text_list.h"
#include "reader_fixture.h"

namespace {

// The longest text the check of every text field lets through, four bytes a character.
std::string piu_lungo(char segno) {
    std::string t(1, segno);
    while (numero_caratteri(t) < lunghezza_massima_campo)
        t += "\xF0\x9D\x84\x9E"; // a G clef
    return t;
}

void mostra(labella& l, int x, int y, const std::string& testo = {}) {
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
    if (!testo.empty()) l.set_testo(testo);
}

// The record of each section with the most texts, every text at its longest.
void riempi_al_limite() {
    // A cylinder with its limit switches, three sensors, their addresses and its three labels; a
    // solenoid, which adds its own fields after them.
    for (const char* tipo : {"doppio", "quadro"}) {
        const size_t s = tipo[0] == 'd' ? 1 : 2;
        cilindro& c = cilindri[s];
        c.set_nome(piu_lungo('A' + static_cast<char>(s)));
        c.set_tipo(tipo);
        c.set_orientamento("ver_sot_vie_destra");
        c.set_primo_finecorsa(piu_lungo('a'));
        c.set_secondo_finecorsa(piu_lungo('b'));
        c.set_nome_sensore_1(piu_lungo('c'));
        c.set_nome_sensore_2(piu_lungo('d'));
        c.set_nome_sensore_3(piu_lungo('e'));
        c.set_tipo_sensori("elettrico");
        c.set_indirizzo_primo_finecorsa(piu_lungo('f'));
        c.set_indirizzo_secondo_finecorsa(piu_lungo('g'));
        c.set_indirizzo_sensore_1(piu_lungo('h'));
        c.set_indirizzo_sensore_2(piu_lungo('i'));
        c.set_indirizzo_sensore_3(piu_lungo('j'));
        c.set_lato("destro");
        mostra(etichette_nome_cilindro[s], 10, 10);
        mostra(etichette_primo_finecorsa[s], 10, 10);
        mostra(etichette_secondo_finecorsa[s], 10, 10);
        etichette_primo_finecorsa[s].set_contenuto("indirizzo");
        etichette_secondo_finecorsa[s].set_contenuto("indirizzo");
    }
    // A contact with both actuator labels, its addresses, terminals and relay reference (two
    // fields of its page joined by "-").
    valvola& v = valvole[1];
    v.set_nome(piu_lungo('V'));
    v.set_tipo("A");
    v.set_posizione("NO");
    v.set_orientamento("sotto");
    v.set_comando_sinistro("CONTATTO");
    v.set_comando_destro(piu_lungo('k'));
    v.set_numero_vie(10);
    v.set_numero_posizioni(2);
    v.set_indirizzo_sinistro(piu_lungo('l'));
    v.set_indirizzo_destro(piu_lungo('m'));
    v.set_etichetta_sinistra("indirizzo");
    v.set_etichetta_destra("nome");
    v.set_morsetto_1(piu_lungo('n'));
    v.set_morsetto_2(piu_lungo('o'));
    v.set_colore_iec(piu_lungo('p') + "-" + piu_lungo('q'));
    mostra(etichette_nome_valvola[1], 10, 10);
    mostra(etichette_primo_solenoide[1], 10, 10, piu_lungo('r'));
    mostra(etichette_secondo_solenoide[1], 10, 10, piu_lungo('s'));
    // A PLC timer writes its name in two label groups; an arithmetic operation names its operands
    // and its destination.
    const struct {
        const char* tipo;
        int famiglia;
    } logici_al_limite[] = {{"ton", 3}, {"addizione", 5}};
    for (size_t s = 1; const auto& k : logici_al_limite) {
        logico& l = logici[s];
        l.set_presente(1);
        l.set_tipo(k.tipo);
        l.set_orientamento("sop");
        l.set_famiglia(k.famiglia);
        l.set_nome(piu_lungo('L'));
        l.set_nome_primo_operando(piu_lungo('t'));
        l.set_nome_secondo_operando(piu_lungo('u'));
        l.set_destinazione(piu_lungo('w'));
        mostra(etichette_logici[s], 10, 10);
        ++s;
    }
    labella& t = testi[1];
    mostra(t, 10, 10, piu_lungo('T'));
    t.set_dimensione(1000);
    t.set_colore("Black");
    t.set_carattere_originale("Times New Roman");
    t.set_stile("Underline");
    t.set_visibilita("cinque");
    simbolo& x = simboli[1];
    x.set_presente(1);
    x.set_famiglia("elettrico");
    x.set_tipo("crox");
    x.set_orientamento("ori");
    for (auto set : {&simbolo::set_contatto_na_1, &simbolo::set_contatto_na_2, &simbolo::set_contatto_na_3,
                     &simbolo::set_contatto_na_4, &simbolo::set_contatto_nc_1, &simbolo::set_contatto_nc_2,
                     &simbolo::set_contatto_nc_3, &simbolo::set_contatto_nc_4})
        (x.*set)(piu_lungo('X'));
    programma& p = programmi[1];
    p.set_presente(1);
    p.set_nome(piu_lungo('P'));
    p.set_larghezza(10);
    chiamate[1].set_presente(1);
    chiamate[1].set_nome_blocco(piu_lungo('P'));
    pulsante& b = pulsanti[1];
    b.set_presente(1);
    b.set_nome(piu_lungo('B'));
    b.set_modo("bista");
    b.set_indirizzo(piu_lungo('I'));
    b.set_contatto(piu_lungo('C'));
    b.set_tipo("cablato");
    mostra(etichette_nome_pulsanti[1], 10, 10, b.get_nome());
    mostra(etichette_indirizzo_pulsanti[1], 10, 10, b.get_indirizzo());
    lampada& h = lampade[1];
    h.set_presente(1);
    h.set_nome(piu_lungo('H'));
    h.set_colore("rosso");
    h.set_indirizzo(piu_lungo('Q'));
    h.set_tipo("plc");
    mostra(etichette_nome_lampade[1], 10, 10, h.get_nome());
    mostra(etichette_indirizzo_lampade[1], 10, 10, h.get_indirizzo());
}

TEST(LongestLines, EveryTextAtItsLimitStaysWithinTheReadersLineAndReadsBack) {
    stato_pulito();
    riempi_al_limite();
    const std::string scritto = testo_scritto();
    TextList righe;
    righe.set_text(scritto);
    size_t piu_lunga = 0;
    for (const std::string& riga : righe.lines()) {
        EXPECT_LE(riga.size(), LineFields::max_length) << riga.substr(0, 40);
        piu_lunga = std::max(piu_lunga, riga.size());
    }
    EXPECT_GT(piu_lunga, 10 * 4 * static_cast<size_t>(lunghezza_massima_campo)); // the texts are in

    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, file_temporaneo(scritto, "pn2")));
    EXPECT_EQ(testo_scritto(), scritto);
    EXPECT_EQ(cilindri[1].get_indirizzo_sensore_3(), piu_lungo('j'));
    EXPECT_EQ(valvole[1].get_colore_iec(), piu_lungo('p') + "-" + piu_lungo('q'));
    EXPECT_EQ(simboli[1].get_contatto_nc_4(), piu_lungo('X'));
}

// The one check that every dialog's text field goes through.
TEST(TextFields, SeparatorsControlCharactersAndLength) {
    const struct {
        std::string testo;
        int messaggio;
    } casi[] = {
        {"", 0},
        {"K1 é", 0},
        {piu_lungo('a'), 0},
        {"a,b", 41},
        {"a\nb", 845},
        {"a\tb", 845},
        {"a\x7f", 845},
        {piu_lungo('a') + "b", 907},
        {std::string(static_cast<size_t>(lunghezza_massima_campo) + 1, 'x'), 907},
    };
    for (const auto& c : casi)
        EXPECT_EQ(esito_caratteri_campo(c.testo), c.messaggio) << c.testo.substr(0, 10);
}

} // namespace
