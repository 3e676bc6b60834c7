// The name and PLC-address checks: a small circuit and a table of (name, expected message) for the
// operand check, the timer/counter check and the PLC-bit check.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "model/name_checks_plc.h"
#include "model/store.h"
#include "test_support.h"

namespace {

cilindro& attuatore(int slot, const std::string& nome, const std::string& tipo) {
    cilindro& c = cilindri[static_cast<size_t>(slot)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    return c;
}

valvola& elemento_valvola(int slot, const std::string& nome, int vie, int posizioni) {
    valvola& v = valvole[static_cast<size_t>(slot)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(posizioni);
    return v;
}

logico& logico_in_uso(int slot, const std::string& nome, const std::string& tipo, int famiglia) {
    logico& l = logici[static_cast<size_t>(slot)];
    l.set_presente(1);
    l.set_nome(nome);
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
    return l;
}

// One element of every kind the checks tell apart.
void circuito() {
    reset_store();
    attuatore(1, "KPLC", "triplo").set_nome_sensore_1("1");
    cilindro& rele = attuatore(2, "K1", "triplo");
    rele.set_nome_sensore_1("2");
    rele.set_primo_finecorsa("set"); // a coil's command kind, not a limit switch
    rele.set_secondo_finecorsa("K1");
    attuatore(3, "Y1", "quadro").set_primo_finecorsa("piu");
    attuatore(4, "H1", "lampada").set_primo_finecorsa("red");
    attuatore(5, "M1", "motore");
    cilindro& icona = attuatore(6, "ICO", "icona");
    icona.set_primo_finecorsa("KOUT"); // follows the PLC output coil KOUT
    icona.set_secondo_finecorsa("S2I");
    cilindro& icona_motore = attuatore(7, "ICM", "icona");
    icona_motore.set_primo_finecorsa("MOT"); // follows a motor
    cilindro& a = attuatore(8, "A", "doppio");
    a.set_primo_finecorsa("a0");
    a.set_secondo_finecorsa("a1");
    a.set_indirizzo_secondo_finecorsa("I0.1");
    a.set_nome_sensore_1("s1");
    a.set_indirizzo_sensore_1("I0.2");
    a.set_nome_sensore_2("s2");
    a.set_indirizzo_sensore_2("I0.3");
    a.set_nome_sensore_3("s3");
    a.set_tipo_sensori("elettrico");
    cilindro& b = attuatore(9, "B", "semplice");
    b.set_nome_sensore_1("p1");
    b.set_tipo_sensori("pneumatico");
    // A free slot with leftovers: never a hit.
    cilindri[10].set_primo_finecorsa("old");

    elemento_valvola(1, "V1", 5, 2);
    elemento_valvola(2, "C1", 10, 2).set_comando_sinistro("CONTATTO");
    valvola& ingresso = elemento_valvola(3, "IN1", 10, 1);
    ingresso.set_comando_sinistro("CONTATTO");
    ingresso.set_comando_destro("I1.0");
    valvola& rif_timer = elemento_valvola(4, "TP", 10, 1); // a PLC contact of the PLC timer TP
    rif_timer.set_comando_sinistro("CONTATTO");
    rif_timer.set_comando_destro("TP");
    valvola& v = elemento_valvola(5, "V2", 5, 2);
    v.set_comando_sinistro("ELETTRICO");
    v.set_indirizzo_sinistro("Q0.0");
    v.set_comando_destro("ELETTRICO");
    etichette_primo_solenoide[5].set_testo("YA");
    etichette_secondo_solenoide[5].set_testo("YB");
    valvola& p = elemento_valvola(6, "V3", 3, 2);
    p.set_comando_sinistro("PN");
    etichette_primo_solenoide[6].set_testo("PIL");

    pulsante& pb = pulsanti[1];
    pb.set_presente(1);
    pb.set_nome("PB");
    pb.set_tipo("plc");
    pulsante& cab = pulsanti[2];
    cab.set_presente(1);
    cab.set_nome("CAB");
    cab.set_tipo("cablato");
    pulsante& cab_uscita = pulsanti[3]; // a wired push-button named like the PLC output coil
    cab_uscita.set_presente(1);
    cab_uscita.set_nome("KPLC");
    cab_uscita.set_tipo("cablato");
    lampade[1].set_presente(1);
    lampade[1].set_nome("L1");

    logico_in_uso(1, "C10", "conta_su", 3);
    logico_in_uso(2, "CP", "conta_su", 1);
    logico_in_uso(3, "TP", "ton", 0);
    logico_in_uso(4, "", "sequenziatore", 3);
}

struct Caso {
    std::string nome;
    int operando;       // controlla_operando_plc
    int timer_contatore; // controlla_nome_timer_contatore
    int bit;            // controlla_nome_bit_plc (0 = accepted)
};

const Caso casi[] = {
    {"KPLC", 600, 600, 0},      // PLC output coil; a wired push-button of that name is lifted too
    {"K1", 601, 601, 601},      // relay coil
    {"Y1", 601, 601, 601},      // solenoid
    {"H1", 601, 601, 601},      // lamp
    {"M1", 601, 601, 601},      // motor
    {"ICO", 722, 722, 722},     // icon
    {"KOUT", 603, 603, 0},      // the coil an icon follows
    {"MOT", 603, 603, 601},     // the motor an icon follows
    {"S2I", 603, 603, 723},     // an icon's second limit switch
    {"A", 602, 602, 602},       // cylinder
    {"a0", 603, 603, 603},      // limit switch without address
    {"a1", 600, 600, 0},        // limit switch with address
    {"s1", 600, 600, 0},        // sensor 1 with address
    {"s2", 600, 600, 0},        // sensor 2 with address: the bit check goes on and finds nothing
    {"s3", 601, 601, 601},      // electric sensor without address
    {"p1", 602, 602, 602},      // pneumatic sensor
    {"set", 0, 0, 0},           // a coil's command kind is no name
    {"red", 0, 0, 0},           // a lamp's colour
    {"piu", 0, 0, 0},           // a solenoid's sign
    {"2", 0, 0, 0},             // a coil's number
    {"old", 0, 0, 0},           // leftovers of a free slot
    {"V1", 602, 602, 602},      // valve
    {"C1", 601, 601, 601},      // contact
    {"IN1", 600, 600, 0},       // PLC contact with its own address
    {"TP", 664, 0, 0},          // PLC timer, and a PLC contact referring to it
    {"YA", 600, 600, 0},        // solenoid with address
    {"YB", 601, 601, 601},      // solenoid without address
    {"PIL", 602, 602, 602},     // pneumatic pilot
    {"PB", 600, 0, 0},          // PLC push-button
    {"CAB", 600, 0, 601},       // wired push-button
    {"L1", 600, 0, 0},          // PLC lamp
    {"C10", 0, 0, 0},           // PLC counter: the caller accepts it before asking
    {"c10", 0, 0, 0},           // letter case counts
    {"FREE", 0, 0, 0},
};

} // namespace

TEST(NameChecksPlc, EveryCheckOnEveryKindOfBearer) {
    circuito();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(controlla_operando_plc(c.nome), c.operando);
        {
            MessageRecorder m;
            EXPECT_EQ(controlla_nome_timer_contatore(c.nome), c.timer_contatore != 0);
            EXPECT_EQ(m.numbers, c.timer_contatore ? std::vector<int>{c.timer_contatore} : std::vector<int>{});
        }
        {
            // Decided first: at most one message, and only on refusal.
            MessageRecorder m;
            EXPECT_EQ(controlla_nome_bit_plc(c.nome), c.bit != 0);
            EXPECT_EQ(m.numbers, c.bit ? std::vector<int>{c.bit} : std::vector<int>{});
        }
    }
}

TEST(NameChecksPlc, CounterAndTimerNamesAndTheLowerSlotDeciding) {
    circuito();
    EXPECT_TRUE(nome_contatore_plc_usato("C10"));
    EXPECT_FALSE(nome_contatore_plc_usato("c10"));
    EXPECT_FALSE(nome_contatore_plc_usato("CP")); // a pneumatic counter
    EXPECT_TRUE(nome_timer_plc_usato("TP"));
    logici[3].set_presente(0);
    EXPECT_FALSE(nome_timer_plc_usato("TP"));
    // Two bearers: the lower slot decides (a cylinder before a later PLC output coil).
    attuatore(20, "DUP", "doppio");
    attuatore(21, "DUP", "triplo").set_nome_sensore_1("1");
    EXPECT_EQ(controlla_operando_plc("DUP"), 602);
    // Several wired push-buttons of one name: one message.
    for (int i = 10; i < 13; ++i) {
        pulsanti[static_cast<size_t>(i)].set_presente(1);
        pulsanti[static_cast<size_t>(i)].set_nome("CABS");
        pulsanti[static_cast<size_t>(i)].set_tipo("cablato");
    }
    MessageRecorder m;
    EXPECT_TRUE(controlla_nome_bit_plc("CABS"));
    EXPECT_EQ(m.numbers, std::vector<int>{601});
}
