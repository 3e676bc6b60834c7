// The pre-run checks that every PLC input contact and output coil reads or drives an address some
// component carries.
#include <gtest/gtest.h>

#include "model/store.h"
#include "platform/forms/modal.h"
#include "simulation/control/plc_checks.h"
#include "test_support.h"

namespace {

class PlcAddressChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        valvola& c = valvole[1];
        c.set_nome("X1");
        c.set_numero_vie(10);
        c.set_numero_posizioni(1);
        c.set_comando_sinistro("CONTATTO");
        c.set_comando_destro("I3.0");
    }
    void TearDown() override { reset_store(); }
    ModalRecorder modal;
};

TEST_F(PlcAddressChecks, AnAddressOfTheWorkCellCountsAndOneOfNothingIsRefused) {
    EXPECT_EQ(controlla_indirizzi_assegnati_contatti(), 1); // carried by nothing
    alimentatori[1].set_nome("F1");
    alimentatori[1].set_indirizzo_sensore("I3.0");
    EXPECT_EQ(controlla_indirizzi_assegnati_contatti(), 0); // a feeder's sensor
    alimentatori[1] = alimentatore {};
    cilindro& a = cilindri[2];
    a.set_nome("A");
    a.set_tipo("doppio");
    a.set_nome_sensore_1("s1");
    a.set_indirizzo_sensore_1("I3.0");
    a.set_tipo_sensori("pneumatico");
    EXPECT_EQ(controlla_indirizzi_assegnati_contatti(), 1); // a pneumatic sensor has no PLC address
    a.set_tipo_sensori("elettrico");
    EXPECT_EQ(controlla_indirizzi_assegnati_contatti(), 0);
}

} // namespace
