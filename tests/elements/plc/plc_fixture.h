#pragma once
// A clean store, the sheet at zoom 3 with no scroll, and the PLC dialog's placement state reset.
#include <gtest/gtest.h>

#include "document/undo.h"
#include "editor/plc_placement.h"
#include "editor/selection.h"
#include "editor/selection_box.h"
#include "elements/plc/plc_apply.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

class PlcFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        lingua_corrente = "Inglese";
        modo_snap = 0;
        azzera_posa();
        undo_pending = 0;
    }
    void TearDown() override {
        azzera_posa();
        lingua_corrente = "Inglese";
    }
    static void azzera_posa() {
        piazzamento_in_attesa = 0;
        nuovo_programma_da_piazzare = nuova_chiamata_da_piazzare = nuovo_pulsante_da_piazzare = 0;
        posa_lampada_attiva = 0;
    }
    // A circuit lamp, a valve worked by a lever, a contact worked by a push-button, a counter
    // and two timers, in the slots the tests name.
    static void circuito() {
        cilindri[3].set_nome("H1");
        cilindri[3].set_tipo("lampada");
        cilindri[3].set_primo_finecorsa("red");
        cilindri[5].set_nome("KT");
        cilindri[5].set_tipo("triplo");
        cilindri[5].set_primo_finecorsa("timer_off");
        cilindri[5].set_tempo_timer(4);
        valvole[2].set_nome("V1");
        valvole[2].set_numero_vie(3);
        valvole[2].set_comando_sinistro("LEVA");
        valvole[4].set_nome("S1");
        valvole[4].set_numero_vie(10);
        valvole[4].set_comando_sinistro("PULSANTE");
        valvole[6].set_nome("FC");
        valvole[6].set_numero_vie(10);
        valvole[6].set_comando_sinistro("FINECORSA");
        logici[7].set_presente(1);
        logici[7].set_nome("C1");
        logici[7].set_tipo("conta_su");
        logici[7].set_famiglia(1);
        logici[7].set_valore_preimpostato(10);
        logici[9].set_presente(1);
        logici[9].set_nome("T1");
        logici[9].set_tipo("ritardo_doppio");
        logici[9].set_ritardo_impostato(5);
        logici[9].set_secondo_ritardo_impostato(3);
    }
};
