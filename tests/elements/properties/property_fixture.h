/*
 * Prepares each property-editor test on a reset store at zoom level 3, with English language, a
 * European region, literal contact labels, 3D off, no scroll offset, and no pending undo or text
 * placement. It then replaces the scroll-bar, source-shape, text-default and 3D-switch services
 * with lambdas that write into the fixture's own counters and logs. TearDown clears those hooks
 * and the 3D, pending-placement and default-shape globals again. A derived fixture must call both
 * base methods, SetUp first and TearDown last.
 */
#pragma once
// A clean store for the property-editor tests, with the redraws counted, the undo snapshot
// watched and the frame's services recorded.
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "document/undo.h"
#include "drawing/drawing_services.h"
#include "editor/text_placement.h"
#include "elements/properties/property_services.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

class PropertyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        // Recomputed right after the level is set, so every zoom-derived measure the code under
        // test reads matches level 3 and not what an earlier test left behind.
        aggiorna_misure_zoom();
        lingua_corrente = "Inglese";
        regione = "Europa";
        etichettatura_contatti = "letterale";
        vista_3d = 0;
        scostamento_x = scostamento_y = 0;
        undo_pending = 0;
        piazzamento_testo = 0;
        piazzamento_in_attesa = 0;
        forma_sorgente_predefinita.clear();
        // Each lambda captures this, which is why TearDown must null these hooks before gtest
        // destroys the fixture.
        drawing_services().update_scroll_bars = [this] {
            ++ridisegni;
            return false;
        };
        PropertyServices& s = property_services();
        s.save_source_shape = [this](const std::string& f) { forme_salvate.push_back(f); };
        s.save_text_defaults = [this](const std::array<std::string, 4>& c) { testi_salvati.push_back(c); };
        // Counts the request and also sets vista_3d itself, so a test can check both that the
        // switch was asked for and that its effect happened.
        s.switch_to_3d = [this] {
            ++passaggi_3d;
            vista_3d = 1;
        };
    }
    void TearDown() override {
        reset_property_services();
        drawing_services().update_scroll_bars = nullptr;
        vista_3d = 0;
        piazzamento_in_attesa = 0;
        forma_sorgente_predefinita.clear();
    }

    // Written only by the SetUp lambdas; gtest builds a fresh fixture per test, so each test
    // starts with zero counts and empty logs.
    int ridisegni = 0;
    int passaggi_3d = 0;
    std::vector<std::string> forme_salvate;
    std::vector<std::array<std::string, 4>> testi_salvati;
};
