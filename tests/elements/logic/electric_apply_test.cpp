// The OKs of the electric pages apart from the widgets: every check with its message and before
// the undo snapshot, the record fields each page writes into a fresh slot, the labels' places,
// timer numbers of timed coils.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/undo.h"
#include "editor/cylinder_placement.h"
#include "editor/valve_placement.h"
#include "elements/logic/electric_apply.h"
#include "model/logico.h"
#include "model/message_recorder.h"
#include "model/plc_lookups.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

class ElectricApply : public ::testing::Test {
  protected:
    // Each test starts from an empty store at zoom level 3, no scroll offset, the Europa region
    // and nothing waiting to be placed.
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        regione = "Europa";
        piazzamento_in_attesa = 0;
        nuovo_cilindro_in_attesa = 0;
        nuova_valvola_da_posare = 0;
        undo_pending = 0;
    }
    void TearDown() override {
        regione = "Europa";
        piazzamento_in_attesa = 0;
        nuovo_cilindro_in_attesa = 0;
        nuova_valvola_da_posare = 0;
    }
    // A refusal: the message, no snapshot, nothing written.
    void rifiutato(int esito, int messaggio) {
        // A refusal returns 0 and shows exactly the one message given.
        EXPECT_EQ(esito, 0);
        EXPECT_EQ(messages.numbers, std::vector<int>{messaggio});
        EXPECT_EQ(undo_pending, 0);
        messages.numbers.clear();
    }
    static cilindro& c(int i) { return cilindri[static_cast<size_t>(i)]; }
    static valvola& v(int i) { return valvole[static_cast<size_t>(i)]; }
    static void metti_cilindro(int i, const std::string& nome, const std::string& tipo, const std::string& comando = "") {
        c(i).set_nome(nome);
        c(i).set_tipo(tipo);
        c(i).set_primo_finecorsa(comando);
    }
    // A contact record as nuovo_contatto writes one: 10 ways and the contact kind in the left
    // command.
    static void metti_contatto(int i, const std::string& nome, const std::string& comando) {
        v(i).set_nome(nome);
        v(i).set_numero_vie(10);
        v(i).set_comando_sinistro(comando);
    }
    static DatiRele rele(const std::string& nome, const std::string& comando = "mono") {
        DatiRele d;
        d.nome = nome;
        d.comando = comando;
        return d;
    }
    MessageRecorder messages;
};

TEST_F(ElectricApply, PlainCoilIsAFreshRecordWaitingWithItsNameLabel) {
    // The free slot once held a solenoid and a PLC output: nothing of it survives.
    c(1).set_monostabile(1);
    c(1).set_lato("destro");
    c(1).set_nome_sensore_1("1");
    etichette_primo_finecorsa[1].set_presente(1);
    // The coil's name is padded; nuova_bobina writes the trimmed name back into its argument.
    DatiRele d = rele("  K1 ");
    d.snap = true;
    ASSERT_EQ(nuova_bobina(d), 1);
    EXPECT_TRUE(messages.numbers.empty());
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(d.nome, "K1");
    EXPECT_EQ(c(1).get_nome(), "K1");
    // A plain coil is a "triplo" record with its command in the first limit-switch field and its
    // name repeated in the second.
    EXPECT_EQ(c(1).get_tipo(), "triplo");
    EXPECT_EQ(c(1).get_stato_stelo(), "dentro");
    EXPECT_EQ(c(1).get_orientamento(), "sotto");
    EXPECT_EQ(c(1).get_primo_finecorsa(), "mono");
    EXPECT_EQ(c(1).get_secondo_finecorsa(), "K1");
    EXPECT_EQ(c(1).get_soggetto_snap(), 1);
    // Fields the earlier occupant set are back to those of a default-constructed cilindro, and the
    // slot's limit-switch label is removed.
    EXPECT_EQ(c(1).get_monostabile(), cilindro{}.get_monostabile());
    EXPECT_EQ(c(1).get_lato(), "");
    EXPECT_EQ(c(1).get_nome_sensore_1(), "");
    EXPECT_EQ(c(1).get_numero_timer(), 0);
    EXPECT_EQ(etichette_primo_finecorsa[1].get_presente(), 0);
    EXPECT_EQ(nuovo_cilindro_in_attesa, 1);
    // While the coil waits it sits at x -100, and its name label at (-106, -98).
    EXPECT_EQ(c(1).get_x(), -100);
    EXPECT_EQ(etichette_nome_cilindro[1].get_presente(), 1);
    EXPECT_EQ(etichette_nome_cilindro[1].get_x(), -106);
    EXPECT_EQ(etichette_nome_cilindro[1].get_y(), -98);
    // Dropped from a frame round the upright coil, 6 by 7 steps: the coil lands at the top centre
    // and its label keeps its offset from it.
    posa_cilindro_in_attesa(56, 160, 49, 57);
    // The label keeps its offset of (-6, +2): the coil at (10, 20) puts it at (4, 22).
    EXPECT_EQ(c(1).get_x(), 10);
    EXPECT_EQ(c(1).get_y(), 20);
    EXPECT_EQ(etichette_nome_cilindro[1].get_x(), 4);
    EXPECT_EQ(etichette_nome_cilindro[1].get_y(), 22);
}

TEST_F(ElectricApply, TimedCoilsTakeTimerNumbersAndTheirTimeLabelAtAFixedOffset) {
    // Number 1 is taken, so the timed coil gets 2 and marks it taken.
    numeri_timer_occupati[1] = 1;
    DatiRele d = rele("KT1", "timer_on");
    d.temporizzato = true;
    d.tempo = " 9999 ";
    d.verticale = false;
    ASSERT_EQ(nuova_bobina(d), 1);
    // " 9999 " is trimmed and parsed to 9999, which sets both the time and the running count.
    EXPECT_EQ(c(1).get_tempo_timer(), 9999);
    EXPECT_EQ(c(1).get_conteggio_timer(), 9999);
    EXPECT_EQ(c(1).get_numero_timer(), 2);
    EXPECT_EQ(numeri_timer_occupati[2], 1);
    // verticale false gives the "destra" orientation.
    EXPECT_EQ(c(1).get_orientamento(), "destra");
    // "destra": name at (x + 2, y - 5), time at (x + 2, y - 13) at every zoom level.
    EXPECT_EQ(etichette_nome_cilindro[1].get_y(), -105);
    EXPECT_EQ(etichette_primo_finecorsa[1].get_x(), -98);
    EXPECT_EQ(etichette_primo_finecorsa[1].get_y(), -113);
    EXPECT_EQ(etichette_primo_finecorsa[1].get_presente(), 1);

    // With every number taken the coil is refused before the snapshot, not made with number 0.
    for (int n = 1; n < max_numeri_timer; ++n)
        numeri_timer_occupati[static_cast<size_t>(n)] = 1;
    // The first coil left undo_pending and piazzamento_in_attesa set; they are cleared so
    // rifiutato can see that no snapshot was taken.
    undo_pending = 0;
    piazzamento_in_attesa = 0;
    DatiRele e = rele("KT2", "timer_off");
    e.temporizzato = true;
    e.tempo = "5";
    rifiutato(nuova_bobina(e), 791);
    // The refused coil leaves slot 2 empty.
    EXPECT_EQ(c(2).get_nome(), "");
}

TEST_F(ElectricApply, CoilChecksInOrder) {
    // A set coil KS, a monostable coil KM, a cylinder A1, a plain contact KC and a pushbutton S1
    // give the names to clash with.
    metti_cilindro(1, "KS", "triplo", "set");
    metti_cilindro(2, "KM", "triplo", "mono");
    metti_cilindro(3, "A1", "doppio");
    metti_contatto(1, "KC", "CONTATTO");
    metti_contatto(2, "S1", "PULSANTE");
    struct Caso {
        const char* nome;
        const char* comando;
        const char* tempo; // nullptr: not timed
        int messaggio;
    };
    // An empty name gives 487 and a comma 41; a set coil beside a set one, a reset coil beside a
    // monostable one, a cylinder's name and a pushbutton's name all give 500. Timed coils: empty
    // time 489, comma 41, and "12a", 10000 and -5 all give 490.
    const Caso casi[] = {
        {"", "mono", nullptr, 487},       {"K,1", "mono", nullptr, 41},   {"KS", "set", nullptr, 500},
        {"KM", "reset", nullptr, 500},    {"A1", "mono", nullptr, 500},   {"S1", "mono", nullptr, 500},
        {"KT", "timer_on", "", 489},      {"KT", "timer_on", "1,5", 41},  {"KT", "timer_on", "12a", 490},
        {"KT", "timer_on", "10000", 490}, {"KT", "timer_on", "-5", 490},
    };
    for (const Caso& k : casi) {
        DatiRele d = rele(k.nome, k.comando);
        d.temporizzato = k.tempo != nullptr;
        d.tempo = k.tempo ? k.tempo : "";
        SCOPED_TRACE(k.nome);
        rifiutato(nuova_bobina(d), k.messaggio);
    }
    // A reset coil beside a set coil of its name, and a coil of a plain contact's name, are made.
    for (auto [nome, comando] : {std::pair{"KS", "reset"}, std::pair{"KC", "mono"}}) {
        DatiRele d = rele(nome, comando);
        // Each accepted coil leaves the placement waiting, so it is cleared before the next one.
        piazzamento_in_attesa = 0;
        EXPECT_GT(nuova_bobina(d), 0) << nome;
    }
    EXPECT_TRUE(messages.numbers.empty());
}

TEST_F(ElectricApply, PlcOutputNamesAndAddresses) {
    DatiRele d = rele("", "set");
    d.plc = true;
    // A PLC output with no address is refused with 580.
    rifiutato(nuova_bobina(d), 580);
    d.indirizzo = " Q0.1 ";
    ASSERT_EQ(nuova_bobina(d), 1);
    // The address " Q0.1 " is trimmed, and an empty name becomes prefisso_interno followed by the
    // address.
    EXPECT_EQ(d.nome, prefisso_interno + "Q0.1");
    EXPECT_EQ(c(1).get_nome_sensore_1(), "1");
    EXPECT_EQ(c(1).get_nome_sensore_2(), "Q0.1");
    EXPECT_EQ(c(1).get_nome_sensore_3(), "Q0.1");
    EXPECT_EQ(c(1).get_primo_finecorsa(), "set");
    EXPECT_EQ(c(1).get_orientamento(), "destra");
    // A name of an existing output brings its address; the label shows the name when asked.
    DatiRele e = rele("MOTORE", "mono");
    e.plc = true;
    e.indirizzo = "Q0.2";
    e.etichetta_indirizzo = false;
    piazzamento_in_attesa = 0;
    ASSERT_EQ(nuova_bobina(e), 2);
    EXPECT_EQ(c(2).get_nome_sensore_3(), "MOTORE");
    // Making MOTORE at Q0.2 records the pair so each can be looked up from the other.
    EXPECT_EQ(indirizzo_correlato("MOTORE").indirizzo, "Q0.2");
    EXPECT_EQ(componente_correlato("Q0.2").nome, "MOTORE");
    // No PLC kind checked: nothing is made, the dialog closes.
    DatiRele f = rele("X", "");
    f.plc = true;
    f.indirizzo = "Q0.3";
    // With no command on a PLC output the call returns chiudi_senza_elemento and writes nothing to
    // slot 3.
    EXPECT_EQ(nuova_bobina(f), chiudi_senza_elemento);
    EXPECT_EQ(c(3).get_nome(), "");
}

// Contact input with a name and a kind, "_contatto" unless one is given.
DatiContatto contatto(const std::string& nome, const std::string& tipo = "_contatto") {
    DatiContatto d;
    d.nome = nome;
    d.tipo = tipo;
    return d;
}

TEST_F(ElectricApply, ContactRecordsByKindActingAndIecMarking) {
    DatiContatto d = contatto(" S1 ", "_pulsante");
    d.mono = false;
    d.na = false;
    d.iec = true;
    d.colore_visibile = true;
    d.colore = "YE";
    d.mo_1 = "13";
    d.mo_2 = " 14";
    ASSERT_EQ(nuovo_contatto(d), 1);
    EXPECT_EQ(v(1).get_nome(), "S1");
    EXPECT_EQ(v(1).get_numero_vie(), 10);
    // A pushbutton is stored with the "LEVA" command; with mono false its mode is "bista".
    EXPECT_EQ(v(1).get_comando_sinistro(), "LEVA");
    EXPECT_EQ(v(1).get_modo_contatto(), "bista");
    EXPECT_EQ(v(1).get_tipo(), "B");
    EXPECT_EQ(v(1).get_posizione(), "NO");
    EXPECT_EQ(v(1).get_orientamento(), "sotto");
    // With IEC ticked and the colour visible the colour is stored; the terminals are kept as
    // typed, " 14" with its space.
    EXPECT_EQ(v(1).get_colore_iec(), "YE");
    EXPECT_EQ(v(1).get_morsetto_1(), "13");
    EXPECT_EQ(v(1).get_morsetto_2(), " 14");
    EXPECT_EQ(v(1).get_numero_posizioni(), 0);
    EXPECT_EQ(etichette_nome_valvola[1].get_testo(), "S1");
    EXPECT_EQ(etichette_nome_valvola[1].get_presente(), 1);
    EXPECT_EQ(nuova_valvola_da_posare, 1);
    EXPECT_EQ(v(1).get_x(), -100);

    DatiContatto r = contatto("K1");
    r.iec = true;
    r.rif_visibile = true;
    r.nu_fo = "3";
    r.co_re = "B4";
    r.mo_1 = "13";
    r.mo_2 = "14";
    r.sotto = false;
    ASSERT_EQ(nuovo_contatto(r), 2);
    EXPECT_EQ(v(2).get_comando_sinistro(), "CONTATTO");
    // A relay reference is stored in the colour field as nu_fo and co_re joined by "-", "3-B4"
    // here; sotto false gives "destra".
    EXPECT_EQ(v(2).get_colore_iec(), "3-B4");
    EXPECT_EQ(v(2).get_orientamento(), "destra");
}

TEST_F(ElectricApply, ContactChecksInOrderIncludingCommasInTheIecFields) {
    metti_cilindro(1, "A1", "doppio");
    metti_cilindro(2, "Y1", "quadro");
    metti_contatto(1, "K1", "CONTATTO");
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* nu_fo; // nullptr: no relay reference
        const char* co_re;
        const char* mo_1; // nullptr: IEC unticked
        const char* mo_2;
        int messaggio;
    };
    // Order by case: a blank name 487, a comma 41, a solenoid's name 500, a cylinder's name 488
    // and a pushbutton beside contact K1 500. In the IEC fields: a dash in nu_fo or in the first
    // terminal gives 756, "B;4" 759, blank nu_fo 757, empty co_re 758, empty terminals 760 and
    // 761, and a comma in any of them 41.
    const Caso casi[] = {
        {"  ", "_contatto", nullptr, "", nullptr, "", 487},
        {"a,b", "_contatto", nullptr, "", nullptr, "", 41},
        {"Y1", "_contatto", nullptr, "", nullptr, "", 500},
        {"A1", "_contatto", nullptr, "", nullptr, "", 488},
        {"K1", "_pulsante", nullptr, "", nullptr, "", 500},
        {"K2", "_contatto", "3-1", "B4", "1", "2", 756},
        {"K2", "_contatto", "3", "B;4", "1", "2", 759},
        {"K2", "_contatto", "3", "B,4", "1", "2", 41},
        {"K2", "_contatto", " ", "B4", "1", "2", 757},
        {"K2", "_contatto", "3", "", "1", "2", 758},
        {"K2", "_contatto", "3", "B4", "1,3", "2", 41},
        {"K2", "_contatto", "3", "B4", "1", "2,4", 41},
        {"K2", "_contatto", "3", "B4", "1-", "2", 756},
        {"K2", "_contatto", "3", "B4", "", "2", 760},
        {"K2", "_contatto", "3", "B4", "1", " ", 761},
    };
    for (const Caso& k : casi) {
        DatiContatto d = contatto(k.nome, k.tipo);
        // A null mo_1 unticks IEC and a null nu_fo hides the relay reference, each leaving its
        // field empty.
        d.iec = k.mo_1 != nullptr;
        d.mo_1 = k.mo_1 ? k.mo_1 : "";
        d.mo_2 = k.mo_2;
        d.rif_visibile = k.nu_fo != nullptr;
        d.nu_fo = k.nu_fo ? k.nu_fo : "";
        d.co_re = k.co_re;
        SCOPED_TRACE(std::string(k.nome) + " " + d.nu_fo + " " + d.co_re + " " + d.mo_1 + " " + d.mo_2);
        rifiutato(nuovo_contatto(d), k.messaggio);
    }
    // Another contact of a coil's name is accepted.
    DatiContatto d = contatto("K1");
    EXPECT_GT(nuovo_contatto(d), 0);
}

TEST_F(ElectricApply, PlcInputsTakeNameOrAddress) {
    DatiContatto d = contatto("START");
    d.plc = true;
    // A PLC input without an address is refused with 580.
    rifiutato(nuovo_contatto(d), 580);
    d.indirizzo = "I0.0";
    d.etichetta_nome = true;
    ASSERT_EQ(nuovo_contatto(d), 1);
    // A PLC input has one position, keeps the address in its right command, is laid "destra" and
    // is subject to snap.
    EXPECT_EQ(v(1).get_numero_posizioni(), 1);
    EXPECT_EQ(v(1).get_comando_destro(), "I0.0");
    // etichetta_nome makes the right label show the name, so the label's text is START.
    EXPECT_EQ(v(1).get_etichetta_destra(), "nome");
    EXPECT_EQ(v(1).get_orientamento(), "destra");
    EXPECT_EQ(v(1).get_soggetto_snap(), 1);
    EXPECT_EQ(etichette_secondo_solenoide[1].get_testo(), "START");
    EXPECT_EQ(etichette_nome_valvola[1].get_testo(), "START");
    // An empty name takes the name of the address's component.
    DatiContatto e = contatto("");
    e.plc = true;
    e.indirizzo = "I0.0";
    piazzamento_in_attesa = 0;
    ASSERT_EQ(nuovo_contatto(e), 2);
    EXPECT_EQ(e.nome, "START");
    // Without etichetta_nome the name label shows the address instead.
    EXPECT_EQ(etichette_nome_valvola[2].get_testo(), "I0.0");
}

TEST_F(ElectricApply, SolenoidsAndLampsAndPoles) {
    metti_cilindro(1, "K1", "triplo", "mono");
    DatiSolenoide s;
    s.nome = "K1";
    // A solenoid cannot take coil K1's name: 500.
    rifiutato(nuovo_solenoide(s), 500);
    // A reused slot: the IEC symbol group is hidden, so monostable and side start from the defaults.
    c(2).set_monostabile(1);
    c(2).set_lato("sinistro");
    s.nome = " Y1+ ";
    // " Y1+ " is trimmed, stored as a "quadro" record, and its trailing "+" gives "piu"; "Y2-"
    // below gives "meno".
    ASSERT_EQ(nuovo_solenoide(s), 2);
    EXPECT_EQ(c(2).get_tipo(), "quadro");
    EXPECT_EQ(c(2).get_primo_finecorsa(), "piu");
    EXPECT_EQ(c(2).get_secondo_finecorsa(), "Y1+");
    EXPECT_EQ(c(2).get_monostabile(), cilindro{}.get_monostabile());
    EXPECT_EQ(c(2).get_lato(), "");
    // The solenoid's name label starts at x -105.
    EXPECT_EQ(etichette_nome_cilindro[2].get_x(), -105);
    DatiSolenoide b;
    b.nome = "Y2-";
    // With the symbol group shown, monostable and side come from the input: 0 and "destro".
    b.simbolo_visibile = true;
    b.destro = true;
    nuovo_cilindro_in_attesa = piazzamento_in_attesa = 0; // Y1+ put down
    ASSERT_EQ(nuovo_solenoide(b), 3);
    EXPECT_EQ(c(3).get_primo_finecorsa(), "meno");
    EXPECT_EQ(c(3).get_monostabile(), 0);
    EXPECT_EQ(c(3).get_lato(), "destro");

    DatiLampada l;
    l.nome = "Y1+";
    // The solenoids left undo_pending set; it is cleared so the refusal's no-snapshot check holds.
    undo_pending = 0;
    rifiutato(nuova_lampada_circuito(l), 500);
    l.nome = "H1";
    l.colore = "green";
    // In the USA region the lamp's second field is "invisibile" and no name label is made.
    regione = "USA";
    nuovo_cilindro_in_attesa = piazzamento_in_attesa = 0; // Y2- put down
    ASSERT_EQ(nuova_lampada_circuito(l), 4);
    EXPECT_EQ(c(4).get_tipo(), "lampada");
    EXPECT_EQ(c(4).get_primo_finecorsa(), "green");
    EXPECT_EQ(c(4).get_secondo_finecorsa(), "invisibile");
    EXPECT_EQ(c(4).get_orientamento(), "destra");
    EXPECT_EQ(etichette_nome_cilindro[4].get_presente(), 0);

    piazzamento_in_attesa = 0;
    // The new pole takes the first source slot, with polarity "meno", form "num", orientation
    // "sotto" and snap on.
    nuovo_polo(false, true, true);
    EXPECT_EQ(sorgenti[1].get_presente(), 1);
    EXPECT_EQ(sorgenti[1].get_polarita(), "meno");
    EXPECT_EQ(sorgenti[1].get_forma(), "num");
    EXPECT_EQ(sorgenti[1].get_orientamento(), "sotto");
    EXPECT_EQ(sorgenti[1].get_snap(), 1);
}

} // namespace
