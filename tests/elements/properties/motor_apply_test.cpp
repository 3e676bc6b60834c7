// The motor dialogs' applies and the motor checks before a run.
#include "elements/properties/motor_apply.h"
#include "model/message_recorder.h"
#include "property_fixture.h"
#include "simulation/control/motor_checks.h"

namespace {

class MotorApply : public PropertyFixture {};

// A motor entry that passes every check. Each refusal case changes one field of it.
VociNuovoMotore motore_valido() {
    VociNuovoMotore v;
    v.nome = "M1";
    v.contatto = "KM1";
    v.etichetta_nome = v.etichetta_contatto = v.etichetta_indirizzo = true;
    v.velocita = 3;
    return v;
}

// cilindri[9] is named A1 so the "name in use" case hits 500. Every refusal must return 0, raise
// exactly its one message, leave slot 1 unnamed and take no undo snapshot.
TEST_F(MotorApply, NewMotorRefusals) {
    cilindri[9].set_nome("A1");
    cilindri[9].set_tipo("doppio");
    struct Caso {
        const char* nome;
        void (*cambia)(VociNuovoMotore&);
        int messaggio;
    };
    const Caso casi[] = {
        {"blank name", [](VociNuovoMotore& v) { v.nome = "  "; }, 487},
        {"comma", [](VociNuovoMotore& v) { v.nome = "M,1"; }, 41},
        {"tab in name", [](VociNuovoMotore& v) { v.nome = "M\t1"; }, 845},
        {"no contact", [](VociNuovoMotore& v) { v.contatto = ""; }, 719},
        {"line break in contact", [](VociNuovoMotore& v) { v.contatto = "K\n1"; }, 845},
        {"plc without address", [](VociNuovoMotore& v) { v.plc = true; }, 580},
        {"control in address",
         [](VociNuovoMotore& v) {
             v.plc = true;
             // The literal is split so the \x01 escape cannot swallow the following 0 as another
             // hex digit.
             v.indirizzo = "Q\x01" "0";
         },
         845},
        {"name in use", [](VociNuovoMotore& v) { v.nome = "A1"; }, 500},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VociNuovoMotore v = motore_valido();
        c.cambia(v);
        MessageRecorder messaggi;
        EXPECT_EQ(applica_nuovo_motore(v), 0);
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio});
        EXPECT_EQ(cilindri[1].get_nome(), "");
        EXPECT_EQ(undo_pending, 0);
    }
}

// Slots 1 to max_cilindri-1 are all named. Both applies refuse, with 720 and then 468, and neither
// takes an undo snapshot.
TEST_F(MotorApply, FullArrayIsRefusedBeforeTheUndoSnapshot) {
    for (int i = 1; i < max_cilindri; ++i)
        cilindri[static_cast<size_t>(i)].set_nome("C" + std::to_string(i));
    MessageRecorder messaggi;
    EXPECT_EQ(applica_nuovo_motore(motore_valido()), 0);
    EXPECT_EQ(applica_nuovo_contatto_motore({"KM9", true, true}), 0);
    EXPECT_EQ(messaggi.numbers, (std::vector<int>{720, 468}));
    EXPECT_EQ(undo_pending, 0);
}

TEST_F(MotorApply, NewMotorSpeedWiringAndLabels) {
    VociNuovoMotore v = motore_valido();
    // The entry is not PLC, so the leftover address yields no address label.
    v.indirizzo = "Q0.1"; // left over from an earlier PLC choice
    const int i = applica_nuovo_motore(v);
    ASSERT_EQ(i, 1);
    const cilindro& m = cilindri[1];
    EXPECT_EQ(m.get_tipo(), "icona");
    EXPECT_EQ(m.get_orientamento(), "ori_des_vie_sotto");
    EXPECT_EQ(m.get_primo_finecorsa(), "KM1");
    EXPECT_EQ(m.get_secondo_finecorsa(), "");
    EXPECT_EQ(etichette_secondo_finecorsa[1].get_presente(), 0); // a wired motor has no address label
    EXPECT_EQ(etichette_primo_finecorsa[1].get_contenuto(), "nome");
    EXPECT_EQ(m.get_x(), -100);
    EXPECT_EQ(m.get_selezionato(), 1);
    EXPECT_FLOAT_EQ(velocita_cilindri[1], 7);
    EXPECT_EQ(undo_pending, 1);
    // Speed 3 gives 7, 0 gives 30, and 10 gives 0. Each pass uses a fresh name because names must
    // be unique.
    for (const auto& [p, attesa] : std::initializer_list<std::pair<int, float>>{{0, 30}, {10, 0}}) {
        v.nome = "M" + std::to_string(10 + p);
        v.velocita = p;
        const int k = applica_nuovo_motore(v);
        EXPECT_FLOAT_EQ(velocita_cilindri[static_cast<size_t>(k)], attesa);
    }
}

TEST_F(MotorApply, NewMotorContactFollowsTheSymbolSet) {
    regione = "USA";
    // Under region USA the trimmed contact gets orientation "destra", its second limit is set to
    // "invisibile", and its name label is absent.
    const int i = applica_nuovo_contatto_motore({" KM1 ", false, true});
    ASSERT_EQ(i, 1);
    EXPECT_EQ(cilindri[1].get_nome(), "KM1");
    EXPECT_EQ(cilindri[1].get_tipo(), "motore");
    EXPECT_EQ(cilindri[1].get_orientamento(), "destra");
    EXPECT_EQ(cilindri[1].get_secondo_finecorsa(), "invisibile");
    EXPECT_EQ(etichette_nome_cilindro[1].get_presente(), 0);
}

// Writes a motor record. The contact goes in primo_finecorsa and the address in both address
// fields; an empty address means a wired motor.
cilindro& motore(int i, const std::string& nome, const std::string& contatto, const std::string& indirizzo) {
    cilindro& m = cilindri[static_cast<size_t>(i)];
    m.set_nome(nome);
    m.set_tipo("icona");
    m.set_primo_finecorsa(contatto);
    m.set_secondo_finecorsa(indirizzo);
    m.set_indirizzo_secondo_finecorsa(indirizzo);
    return m;
}

// ridisegni counts redraws. The refused edit adds none, and each of the three successful applies
// adds one. The uninstall takes one undo snapshot, which ripristina_undo uses to bring M1 back.
TEST_F(MotorApply, MotorEdit) {
    cilindro& m = motore(4, "M1", "KM1", "");
    VociModificaMotore v;
    v.indice = 4;
    v.nome_vecchio = "M1";
    v.plc = true;
    v.era_cablato = true;
    {
        MessageRecorder messaggi;
        EXPECT_FALSE(applica_modifica_motore(v));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{580});
        EXPECT_EQ(ridisegni, 0);
    }
    v.indirizzo = "Q0.3";
    v.etichetta_indirizzo = true;
    v.velocita = 5;
    EXPECT_TRUE(applica_modifica_motore(v));
    EXPECT_EQ(m.get_nome(), "M1");
    EXPECT_EQ(m.get_secondo_finecorsa(), "Q0.3");
    EXPECT_EQ(m.get_indirizzo_secondo_finecorsa(), "Q0.3");
    EXPECT_EQ(etichette_secondo_finecorsa[4].get_presente(), 1);
    EXPECT_EQ(etichette_secondo_finecorsa[4].get_contenuto(), "indirizzo");
    EXPECT_FLOAT_EQ(velocita_cilindri[4], 5);
    EXPECT_EQ(ridisegni, 1); // the changed motor is drawn at once
    // Back to wired: the address and its label go.
    v.plc = false;
    v.era_cablato = false;
    v.indirizzo = "";
    EXPECT_TRUE(applica_modifica_motore(v));
    EXPECT_EQ(m.get_secondo_finecorsa(), "");
    EXPECT_EQ(etichette_secondo_finecorsa[4].get_presente(), 0);
    // Uninstall: one undo step, and the removed motor leaves the screen.
    undo_pending = 0;
    v.elimina = true;
    EXPECT_TRUE(applica_modifica_motore(v));
    EXPECT_EQ(m.get_nome(), "");
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(ridisegni, 3);
    ripristina_undo();
    EXPECT_EQ(cilindri[4].get_nome(), "M1");
}

TEST_F(MotorApply, MotorContactEdit) {
    cilindro& k = cilindri[6];
    k.set_nome("KM1");
    k.set_tipo("motore");
    k.set_orientamento("sotto");
    k.set_x(30);
    k.set_y(12);
    motore(2, "M1", "KM1", "");
    cilindri[3].set_nome("A1");
    cilindri[3].set_tipo("doppio");
    {
        MessageRecorder messaggi;
        // The name A1 is already used and gives 500; a tab gives 845. The new message list holds
        // exactly these two, in order.
        EXPECT_FALSE(applica_modifica_contatto_motore({6, false, "A1", "KM1", true, false}));
        EXPECT_FALSE(applica_modifica_contatto_motore({6, false, "K\t2", "KM1", true, false}));
        EXPECT_EQ(messaggi.numbers, (std::vector<int>{500, 845}));
    }
    EXPECT_TRUE(applica_modifica_contatto_motore({6, false, "KM2", "KM1", true, true}));
    EXPECT_EQ(k.get_nome(), "KM2");
    EXPECT_EQ(cilindri[2].get_primo_finecorsa(), "KM1"); // the motor still names the old contact
    // The contact sits at (30, 12) facing "sotto", and its name label lands at (25, 15).
    EXPECT_EQ(etichette_nome_cilindro[6].get_x(), 25);
    EXPECT_EQ(etichette_nome_cilindro[6].get_y(), 15);
    // The next start reports the motor.
    MessageRecorder messaggi;
    EXPECT_EQ(controlla_contatti_motori(), 1);
    EXPECT_EQ(messaggi.numbers, std::vector<int>{724});
}

// controlla_contatti_motori gives 1 with one 724 per call, even though two motors lack a contact.
// M1 is reported first, then M2 once KM1 is a real contact. The PLC motor M3 raises 725 until its
// coil K3 gets nome_sensore_1. The last call raises nothing, so the list ends 724, 724, 725.
TEST_F(MotorApply, MotorChecksBeforeARun) {
    {
        MessageRecorder messaggi;
        EXPECT_EQ(controlla_contatti_motori(), 0);
        EXPECT_EQ(controlla_bobine_motori(), 0);
        EXPECT_TRUE(messaggi.numbers.empty());
    }
    motore(10, "M1", "KM1", "");
    motore(20, "M2", "KM2", "");
    motore(30, "M3", "K3", "Q0.1");
    cilindri[40].set_nome("KM1");
    cilindri[40].set_tipo("triplo"); // another kind under the contact's name
    cilindri[5].set_nome("K3");
    cilindri[5].set_tipo("triplo"); // a coil that is no PLC output
    MessageRecorder messaggi;
    EXPECT_EQ(controlla_contatti_motori(), 1);
    cilindri[40].set_tipo("motore");
    EXPECT_EQ(controlla_contatti_motori(), 1); // now the second wired motor
    cilindri[41].set_nome("KM2");
    cilindri[41].set_tipo("motore");
    EXPECT_EQ(controlla_contatti_motori(), 0);
    EXPECT_EQ(controlla_bobine_motori(), 1);
    cilindri[5].set_nome_sensore_1("1");
    EXPECT_EQ(controlla_bobine_motori(), 0);
    EXPECT_EQ(messaggi.numbers, (std::vector<int>{724, 724, 725}));
}

} // namespace
