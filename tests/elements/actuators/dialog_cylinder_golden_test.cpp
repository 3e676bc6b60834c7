// A cylinder made in the new-cylinder dialog and placed with a click runs like one read from a file:
// the lever valve of the circuit drives it out and back at the speed picked on the slider.
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>
#include <vector>

#include "editor/cylinder_placement.h"
#include "elements/actuators/new_cylinder_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "run_fixture.h"
#include "engine_fixture.h"
#include "sheet/globals.h"
#include "sheet/picking_state.h"
#include "sheet/placement.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {

int corsa() {
    return cilindri[static_cast<size_t>(cilindro_di("B"))].get_avanzamento_stelo();
}

TEST(DialogCylinder, RunsInTheCircuitItWasPlacedIn) {
    motore_pulito();
    ASSERT_TRUE(carica_fixture("sim_dialog_cylinder.pn2"));
    MessageRecorder messaggi;
    lingua_corrente = "Inglese";
    Tnew_cilindro dlg;
    new_cilindro = &dlg;
    dlg.FormActivate();
    dlg.Name->setText("B");
    dlg.combo_primo_fin->setEditText("b0");
    dlg.combo_secondo_fin->setEditText("b1");
    dlg.TrackBar1->setValue(7);
    dlg.OKClick();
    new_cilindro = nullptr;
    ASSERT_TRUE(messaggi.numbers.empty());
    ASSERT_EQ(nuovo_cilindro_in_attesa, 1);
    // Dropped where the circuit's lines reach the cylinder's two ports.
    posa_cilindro_in_attesa(58 * passo_griglia + 1, 10 * passo_griglia + 1, riquadro_selezione_larghezza,
                            riquadro_selezione_altezza);
    const int b = cilindro_di("B");
    ASSERT_GT(b, 0);
    EXPECT_EQ(cilindri[static_cast<size_t>(b)].get_x(), 58);

    avvia_contatori_passi();
    prepara_esecuzione();
    esegui_tick(2);
    EXPECT_EQ(cilindri[static_cast<size_t>(b)].get_stato_pressione(), "carico_des");
    valvole[static_cast<size_t>(valvola_di("V2"))].set_posizione("SI");
    std::vector<int> corse;
    for (int k = 0; k < 28; ++k) {
        esegui_tick();
        corse.push_back(corsa());
    }
    // Speed 7: one step every fourth tick, as for the same cylinder read from a file.
    EXPECT_EQ(corse, (std::vector<int>{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                       4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7}));
    valvole[static_cast<size_t>(valvola_di("V2"))].set_posizione("NO");
    esegui_tick(28);
    EXPECT_EQ(corsa(), 0);
}

} // namespace
