/*
 * These cases check the look-ups that tell whether a name or label is already used by a valve, a
 * contact, a cylinder or electrical symbol, a limit switch or sensor, or a timer or counter. SetUp
 * resets the store and writes one fixed set of valves, cylinders and logic elements, with a few
 * slots placed to test order, duplicates and free slots. One table holds every single-argument
 * look-up with its expected answer. SlotsToSkip covers the look-ups whose second argument names a
 * slot to leave out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/name_checks_circuit.h"
#include "model/store.h"
#include "test_support.h"

namespace {

// Writes a valve and its two solenoid label texts into the same slot of the label tables. nome_sin
// and nome_des are what the label look-ups match. Ten ways is how these records mark a contact.
void valvola_(int slot, const char* nome, int vie, int posizioni, const char* sin, const char* des,
              const char* nome_sin = "", const char* nome_des = "", const char* ind_sin = "",
              const char* ind_des = "") {
    valvola& v = valvole[static_cast<std::size_t>(slot)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    v.set_comando_sinistro(sin);
    v.set_comando_destro(des);
    v.set_indirizzo_sinistro(ind_sin);
    v.set_indirizzo_destro(ind_des);
    etichette_primo_solenoide[static_cast<std::size_t>(slot)].set_testo(nome_sin);
    etichette_secondo_solenoide[static_cast<std::size_t>(slot)].set_testo(nome_des);
}

// Returns the slot's record, so callers can chain limit-switch and sensor settings onto the new
// cylinder.
cilindro& cilindro_(int slot, const char* nome, const char* tipo) {
    cilindro& c = cilindri[static_cast<std::size_t>(slot)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    return c;
}

// presente defaults to 1, so only an explicit 0 leaves an element out of use.
void logico_(int slot, const char* nome, const char* tipo, int famiglia, u8 presente = 1) {
    logico& l = logici[static_cast<std::size_t>(slot)];
    l.set_nome(nome);
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
    l.set_presente(presente);
}

class CircuitNameChecks : public ::testing::Test {
  protected:
    // Slots 3 and 5 share the name "K": a PLC contact with one position, and a plain one. Slots 12
    // and 13 share "KP", first a PLC contact, then a valve. Slot 14 has no name but carries a
    // label text, to show which look-ups ignore free slots.
    void SetUp() override {
        reset_store();
        valvola_(1, "V1", 5, 2, "LEVA", "MOLLA", "a", "b");
        valvola_(2, "V2", 3, 2, "ROTELLA", "MOLLA", "fc");
        valvola_(3, "K", 10, 1, "CONTATTO", "I0.0"); // PLC contact
        valvola_(5, "K", 10, 0, "CONTATTO", "");     // plain contact of the same name
        valvola_(6, "P1", 10, 0, "PULSANTE", "");
        valvola_(7, "F1", 10, 0, "FINECORSA", "");
        valvola_(8, "V3", 5, 2, "ELETTRICO", "PN", "Y1", "Z1", "Q0.0");
        valvola_(9, "V4", 5, 3, "CHIUSI", "ELE_MOL", "Y3", "Y4", "Q0.2");
        valvola_(10, "V5", 5, 2, "ELETTRICO", "MOLLA", "Y5");
        valvola_(11, "S1", 10, 0, "SENSORE", "");
        valvola_(12, "KP", 10, 1, "CONTATTO", "I0.1");   // a PLC contact first ...
        valvola_(13, "KP", 5, 2, "LEVA", "MOLLA");       // ... then a valve of the same name
        valvola_(14, "", 5, 2, "LEVA", "MOLLA", "free"); // a free slot with a label text

        // Cylinder A carries an address only on its second limit switch and has pneumatic sensors.
        // Cylinder B has an addressed electric sensor. "K1" is held both by the "triplo" in slot 2
        // and by a double cylinder in slot 9.
        cilindro& a = cilindro_(1, "A", "doppio");
        a.set_primo_finecorsa("a0");
        a.set_secondo_finecorsa("a1");
        a.set_indirizzo_secondo_finecorsa("I1.1");
        a.set_nome_sensore_2("SP");
        a.set_tipo_sensori("pneumatico");
        cilindro_(2, "K1", "triplo").set_nome_sensore_1("1");
        cilindro_(3, "K2", "triplo");
        cilindro_(4, "H1", "lampada");
        cilindro_(5, "M1", "motore");
        cilindro_(6, "Y9", "quadro");
        cilindro_(7, "IC", "icona").set_primo_finecorsa("M1");
        cilindro& b = cilindro_(8, "B", "semplice");
        b.set_nome_sensore_3("SE");
        b.set_indirizzo_sensore_3("I0.5");
        b.set_tipo_sensori("elettrico");
        cilindro_(9, "K1", "doppio"); // second bearer of a coil's name

        // The logic elements mix PLC and other timers and counters of families 0, 1, 3 and 4, plus
        // a "ton" that is not in use.
        logico_(1, "T1", "ton", 0);
        logico_(2, "C1", "conta_su", 3);
        logico_(3, "C2", "conta_giu", 1);
        logico_(4, "T2", "ritardo_ins", 0);
        logico_(5, "T3", "ton", 0, 0); // not in use
        logico_(6, "C3", "conta_doppio", 4);
    }
};

// Returning int lets look-ups that answer 0 or 1 sit beside those that return a slot number.
struct Caso {
    const char* test;
    std::function<int(const std::string&)> f;
    const char* nome;
    int atteso;
};

// skip0 passes slot 0 as the slot to skip, so every cylinder is searched and the two-argument
// look-up fits the table.
TEST_F(CircuitNameChecks, EveryLookUpAnswersAsItsTableSays) {
    const auto skip0 = [](auto g) { return [g](const std::string& n) { return int(g(n, 0)); }; };
    // The label look-up returns the slot and searches even nameless slot 14. The electric-actuator
    // check finds only unaddressed "Y5". The solenoid check needs an address, so "Y1" and "Y3"
    // pass while "Y4" and "Y5" do not. For "KP" the valve-or-contact check answers 0 although slot
    // 13 holds a valve, after the PLC contact in slot 12. The cylinder search returns 9 for "K1",
    // skipping the "triplo" in slot 2. The PLC timer/counter check counts families 0 and 3, the
    // other families 0 and 1, and only elements in use. A prefix counts only when more text
    // follows it.
    const Caso casi[] = {
        {"cerca_valvola_per_etichetta", cerca_valvola_per_etichetta, "b", 1},
        {"cerca_valvola_per_etichetta", cerca_valvola_per_etichetta, "Z1", 8},
        {"cerca_valvola_per_etichetta", cerca_valvola_per_etichetta, "free", 14}, // any slot
        {"cerca_valvola_per_etichetta", cerca_valvola_per_etichetta, "B", 0},     // case
        {"nome_azionatore_valvola_usato", nome_azionatore_valvola_usato, "Y4", 1},
        {"nome_azionatore_valvola_usato", nome_azionatore_valvola_usato, "free", 0}, // unnamed
        {"azionatore_non_elettrico_usato", azionatore_non_elettrico_usato, "Z1", 1},
        {"azionatore_non_elettrico_usato", azionatore_non_elettrico_usato, "Y1", 0},
        {"esiste_azionatore_pn", esiste_azionatore_pn, "Z1", 1},
        {"esiste_azionatore_pn", esiste_azionatore_pn, "a", 0},
        {"esiste_azionatore_elettrico", esiste_azionatore_elettrico, "Y5", 1},
        {"esiste_azionatore_elettrico", esiste_azionatore_elettrico, "Y1", 0}, // has an address
        {"esiste_solenoide_valvola", esiste_solenoide_valvola, "Y1", 1},
        {"esiste_solenoide_valvola", esiste_solenoide_valvola, "Y3", 1}, // three positions
        {"esiste_solenoide_valvola", esiste_solenoide_valvola, "Y4", 0}, // no address
        {"esiste_solenoide_valvola", esiste_solenoide_valvola, "Y5", 0},
        {"nome_valvola_usato", nome_valvola_usato, "V2", 1},
        {"nome_valvola_usato", nome_valvola_usato, "P1", 0},
        {"nome_valvola_usato", nome_valvola_usato, "V2 ", 0}, // no trimming
        {"nome_valvola_usato", nome_valvola_usato, "", 1}, // a free slot bears ""
        {"nome_elemento_valvola_usato", nome_elemento_valvola_usato, "P1", 1},
        {"nome_elemento_valvola_usato", nome_elemento_valvola_usato, "p1", 0},
        {"nome_usato_da_valvola_o_contatto", nome_usato_da_valvola_o_contatto, "K", 0},
        {"nome_usato_da_valvola_o_contatto", nome_usato_da_valvola_o_contatto, "KP", 0},
        {"nome_usato_da_valvola_o_contatto", nome_usato_da_valvola_o_contatto, "V1", 1},
        {"nome_usato_da_contatto_marcato", nome_usato_da_contatto_marcato, "K", 1},
        {"nome_usato_da_contatto_marcato", nome_usato_da_contatto_marcato, "F1", 0},
        {"nome_usato_da_contatto_marcato", nome_usato_da_contatto_marcato, "", 0},
        {"nome_contatto_usato", nome_contatto_usato, "K", 1}, // the plain one in slot 5
        {"nome_contatto_usato", nome_contatto_usato, "KP", 0},
        {"nome_contatto_non_compatibile", nome_contatto_non_compatibile, "F1", 0},
        {"nome_contatto_non_compatibile", nome_contatto_non_compatibile, "P1", 1},
        {"nome_valvola_non_rotella_usato", nome_valvola_non_rotella_usato, "V2", 0},
        {"nome_valvola_non_rotella_usato", nome_valvola_non_rotella_usato, "V1", 1},
        {"cerca_cilindro_per_nome", cerca_cilindro_per_nome, "B", 8},
        {"cerca_cilindro_per_nome", cerca_cilindro_per_nome, "K1", 9}, // a coil is no cylinder
        {"cerca_cilindro_per_nome", cerca_cilindro_per_nome, "", 0},
        {"nome_attuatore_usato", nome_attuatore_usato, "H1", 1},
        {"nome_attuatore_usato", nome_attuatore_usato, "", 1}, // free slots bear ""
        {"nome_attuatore_usato", nome_attuatore_usato, "h1", 0},
        {"nome_attuatore_usato", nome_attuatore_usato, " H1", 0},
        {"nome_simbolo_elettrico_usato", nome_simbolo_elettrico_usato, "Y9", 1},
        {"nome_simbolo_elettrico_usato", nome_simbolo_elettrico_usato, "A", 0},
        {"nome_uscita_elettrica_usato", nome_uscita_elettrica_usato, "K2", 1},
        {"nome_uscita_elettrica_usato", nome_uscita_elettrica_usato, "K1", 0},
        {"nome_uscita_elettrica_usato", nome_uscita_elettrica_usato, "Y9", 0},
        {"nome_bobina_o_motore_usato", nome_bobina_o_motore_usato, "M1", 1},
        {"nome_bobina_o_motore_usato", nome_bobina_o_motore_usato, "H1", 0},
        {"nome_solenoide_usato", nome_solenoide_usato, "Y9", 1},
        {"nome_solenoide_usato", nome_solenoide_usato, "K2", 0},
        {"nome_attuatore_non_lampada_usato", nome_attuatore_non_lampada_usato, "H1", 0},
        {"nome_attuatore_non_lampada_usato", nome_attuatore_non_lampada_usato, "K1", 1}, // slot 9
        {"nome_attuatore_non_uscita_plc_usato", nome_attuatore_non_uscita_plc_usato, "H1", 1},
        {"esiste_bobina_rele", esiste_bobina_rele, "K1", 1},
        {"esiste_bobina_rele", esiste_bobina_rele, "K2", 0},
        {"primo_nome_e_bobina_rele", primo_nome_e_bobina_rele, "K1", 1},
        {"primo_nome_e_bobina_rele", primo_nome_e_bobina_rele, "A", 0},
        {"finecorsa_usato", skip0(finecorsa_usato), "a1", 1},
        {"finecorsa_usato", skip0(finecorsa_usato), "A1", 0},
        {"finecorsa_usato", skip0(finecorsa_usato), "a1 ", 0},
        {"finecorsa_con_indirizzo_usato", finecorsa_con_indirizzo_usato, "a1", 1},
        {"finecorsa_con_indirizzo_usato", finecorsa_con_indirizzo_usato, "a0", 0},
        {"finecorsa_con_indirizzo_usato", finecorsa_con_indirizzo_usato, "SE", 1},
        {"finecorsa_con_indirizzo_usato", finecorsa_con_indirizzo_usato, "SP", 0},
        {"sensore_cilindro_usato", sensore_cilindro_usato, "SP", 1},
        {"sensore_cilindro_usato", sensore_cilindro_usato, "SE", 1},
        {"sensore_pneumatico_usato", sensore_pneumatico_usato, "SP", 1},
        {"sensore_pneumatico_usato", sensore_pneumatico_usato, "SE", 0},
        {"nome_timer_contatore_plc_usato", nome_timer_contatore_plc_usato, "T1", 1},
        {"nome_timer_contatore_plc_usato", nome_timer_contatore_plc_usato, "C1", 1},
        {"nome_timer_contatore_plc_usato", nome_timer_contatore_plc_usato, "C2", 0},
        {"nome_timer_contatore_plc_usato", nome_timer_contatore_plc_usato, "T3", 0}, // not in use
        {"nome_timer_contatore_usato", nome_timer_contatore_usato, "T2", 1},
        {"nome_timer_contatore_usato", nome_timer_contatore_usato, "C2", 1},
        {"nome_timer_contatore_usato", nome_timer_contatore_usato, "C1", 0},
        {"nome_timer_contatore_usato", nome_timer_contatore_usato, "C3", 0},
        {"ha_prefisso_interno", ha_prefisso_interno, "123_321", 0},
        {"ha_prefisso_interno", ha_prefisso_interno, "123_321I0.1", 1},
        {"ha_prefisso_interno", ha_prefisso_interno, "x123_321I0.1", 0},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(k.f(k.nome), k.atteso) << k.test << "(\"" << k.nome << "\")";
}

// Skipping slot 1 hides "a0", which only cylinder 1 holds, while skipping slot 2 still finds it.
// The valve-compatibility look-up refuses the lever valve V1 and the push-button contact P1,
// unless the asking slot is skipped. It accepts the roller valve V2 and the sensor contact S1.
TEST_F(CircuitNameChecks, SlotsToSkip) {
    EXPECT_EQ(finecorsa_usato("a0", 1), 0); // the cylinder itself is skipped
    EXPECT_EQ(finecorsa_usato("a0", 2), 1);
    EXPECT_EQ(nome_valvola_non_compatibile("V1", 0), 1); // a lever valve
    EXPECT_EQ(nome_valvola_non_compatibile("V1", 1), 0); // ... skipped
    EXPECT_EQ(nome_valvola_non_compatibile("V2", 0), 0); // a roller valve
    EXPECT_EQ(nome_valvola_non_compatibile("S1", 0), 0); // a sensor contact
    EXPECT_EQ(nome_valvola_non_compatibile("P1", 0), 1); // a push-button contact
}

} // namespace
