// The names the contact and coil boxes offer, by mode and kind, on one small circuit.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/name_lists.h"
#include "model/store.h"
#include "test_support.h"

namespace {

using Nomi = std::vector<std::string>;

// Fills every array from slot 1 after reset_store, so slot 0 of each is left as reset_store made
// it; each element is placed to be caught or passed over by one mode and kind below.
void circuito() {
    reset_store();
    // Push-buttons and lamps: a PLC button and a lamp share "P1"; wired and indicator kinds.
    const struct {
        const char* nome;
        const char* tipo;
    } pulsanti_[] = {{"P1", "plc"}, {"PW", "cablato"}};
    // P1 is both a PLC push-button and a PLC lamp yet is expected once in the PLC lists; the wired
    // button PW is expected in none.
    for (int i = 0; i < 2; ++i) {
        pulsanti[static_cast<size_t>(i + 1)].set_presente(1);
        pulsanti[static_cast<size_t>(i + 1)].set_nome(pulsanti_[i].nome);
        pulsanti[static_cast<size_t>(i + 1)].set_tipo(pulsanti_[i].tipo);
    }
    const struct {
        const char* nome;
        const char* tipo;
    } lampade_[] = {{"P1", "plc"}, {"LW", "cablato"}, {"C10", "contatore"}, {"T5", "temporizzatore"}};
    // Of these lamps only P1 and LW are expected in the PLC lists; the counter lamp C10 and the
    // timer lamp T5 appear nowhere.
    for (int i = 0; i < 4; ++i) {
        lampade[static_cast<size_t>(i + 1)].set_presente(1);
        lampade[static_cast<size_t>(i + 1)].set_nome(lampade_[i].nome);
        lampade[static_cast<size_t>(i + 1)].set_tipo(lampade_[i].tipo);
    }
    // A valve with an addressed left solenoid, contacts of every kind, PLC contacts.
    valvola& v = valvole[1];
    v.set_nome("V1");
    v.set_numero_vie(5);
    v.set_numero_posizioni(2);
    // Only the left solenoid gets an address, so YA is expected in the PLC lists and YB in none.
    v.set_indirizzo_sinistro("Q0.0");
    etichette_primo_solenoide[1].set_testo("YA");
    etichette_secondo_solenoide[1].set_testo("YB");
    const struct {
        const char* nome;
        const char* comando;
        int posizioni;
        const char* destro;
    } contatti[] = {{"K1", "CONTATTO", 2, ""},      {"FC1", "FINECORSA", 2, ""}, {"SE1", "SENSORE", 2, ""},
                    {"TA", "TIMER_RITAP", 2, ""},   {"TC", "TIMER_RICHIUS", 2, ""}, {"IN1", "CONTATTO", 1, "I0.0"},
                    {"TPLC", "CONTATTO", 1, "TPLC"}, {"123_321X", "CONTATTO", 1, "I0.1"}, {"k1", "CONTATTO", 2, ""}};
    int slot = 2;
    for (const auto& c : contatti) {
        valvola& e = valvole[static_cast<size_t>(slot++)];
        e.set_nome(c.nome);
        e.set_numero_vie(10);
        e.set_comando_sinistro(c.comando);
        // One-position contacts with a right-hand address or their own name, IN1 and TPLC, are
        // expected in the PLC lists; 123_321X, whose name begins with the internal prefix 123_321,
        // is expected in none.
        e.set_numero_posizioni(c.posizioni);
        e.set_comando_destro(c.destro);
    }
    // Cylinders: wired and addressed limit switches, electric sensors with and without address,
    // a pneumatic sensor; coils of every command kind; a PLC output coil; an icon following KOUT.
    cilindro& a = cilindri[1];
    // a1 and sA have addresses and are expected in the PLC lists; a0 and sB have none and appear
    // under finecorsa and sensore instead.
    a.set_nome("A");
    a.set_tipo("doppio");
    a.set_primo_finecorsa("a0");
    a.set_secondo_finecorsa("a1");
    a.set_indirizzo_secondo_finecorsa("I1.1");
    a.set_sensore_1_presente(1);
    a.set_nome_sensore_1("sA");
    a.set_indirizzo_sensore_1("I1.2");
    a.set_sensore_2_presente(1);
    a.set_nome_sensore_2("sB");
    a.set_tipo_sensori("elettrico");
    cilindro& b = cilindri[2];
    b.set_nome("B");
    b.set_tipo("semplice");
    b.set_primo_finecorsa("FC1"); // the same name as a limit-switch contact: listed once
    b.set_sensore_1_presente(1);
    b.set_nome_sensore_1("pB");
    // The pneumatic sensor pB is expected in no list.
    b.set_tipo_sensori("pneumatico");
    const struct {
        const char* nome;
        const char* comando;
        const char* numero;
    } bobine[] = {{"KM", "mono", "2"},  {"KB", "bista", "3"},      {"KS", "set", "4"},
                  {"KOFF", "timer_off", "5"}, {"KON", "timer_on", "1"}, {"QOUT", "mono", "1"},
                  {"123_321Q", "mono", "1"}};
    // Coils fill slots 3 to 9 with the command kind as first limit switch and the number as sensor
    // 1's name: KON and QOUT, numbered 1, are expected in the PLC lists, KM, KS and KOFF only as
    // contacts, KOFF and KON under rit_ape and rit_chiu, and 123_321Q nowhere.
    slot = 3;
    for (const auto& c : bobine) {
        cilindro& k = cilindri[static_cast<size_t>(slot++)];
        k.set_nome(c.nome);
        k.set_tipo("triplo");
        k.set_primo_finecorsa(c.comando);
        k.set_nome_sensore_1(c.numero);
    }
    cilindro& icona = cilindri[static_cast<size_t>(slot)];
    icona.set_nome("ICO");
    icona.set_tipo("icona");
    // KOUT is expected only in the new_rele PLC list, not in edit_rele.
    icona.set_primo_finecorsa("KOUT");
    icona.set_secondo_finecorsa("si");
    // Logic: a PLC counter, a pneumatic counter, a PLC timer.
    const struct {
        const char* nome;
        const char* tipo;
        int famiglia;
    } logici_[] = {{"C3", "conta_su", 3}, {"C1", "conta_su", 1}, {"T1", "ton", 0}};
    // C3, family 3, and the ton timer T1 are expected only in the new and edit PLC lists; C1,
    // family 1, in none.
    for (int i = 0; i < 3; ++i) {
        logico& l = logici[static_cast<size_t>(i + 1)];
        l.set_presente(1);
        l.set_nome(logici_[i].nome);
        l.set_tipo(logici_[i].tipo);
        l.set_famiglia(logici_[i].famiglia);
    }
}

} // namespace

TEST(NameLists, EachKindOffersWhatItCanReferTo) {
    circuito();
    struct Caso {
        std::string modo, tipo;
        Nomi nomi;
    };
    // A mode or kind with no list, such as altro or pulsante, is expected to give an empty result.
    const Caso casi[] = {
        {"new", "PLC", {"P1", "LW", "YA", "IN1", "TPLC", "a1", "sA", "KON", "QOUT", "C3", "T1"}},
        {"edit", "PLC", {"P1", "LW", "YA", "IN1", "TPLC", "a1", "sA", "KON", "QOUT", "C3", "T1"}},
        {"new_rele", "PLC", {"P1", "LW", "YA", "IN1", "KOUT", "a1", "sA", "KON", "QOUT"}},
        {"edit_rele", "PLC", {"P1", "LW", "YA", "IN1", "a1", "sA", "KON", "QOUT"}},
        {"new", "finecorsa", {"FC1", "a0"}},
        {"new", "sensore", {"SE1", "sB"}},
        {"edit", "contatto", {"KM", "KS", "KOFF", "K1", "FC1", "SE1", "TA", "TC", "k1", "a0", "sB"}},
        {"new", "rit_ape", {"KOFF", "TA"}},
        {"new", "rit_chiu", {"KON", "TC"}},
        {"new_rele", "contatto", {}},
        {"new", "pulsante", {}},
        {"altro", "PLC", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo + " " + c.tipo);
        EXPECT_EQ(nomi_per_elenco(c.modo, c.tipo), c.nomi);
    }
    // The relay list holds only the two-position contacts K1 and k1 and the timer contacts TA and
    // TC, in slot order; letter case keeps K1 and k1 apart.
    EXPECT_EQ(nomi_per_elenco_rele(), (Nomi{"K1", "TA", "TC", "k1"}));
}
