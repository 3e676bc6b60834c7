/*
 * Helpers that put engine tests in a known state, load fixture documents and collect marked grid
 * points.
 */
#include "engine_fixture.h"

#include "sheet/globals.h"
#include "document/load_services.h"
#include "document/open.h"
#include "platform/clock.h"
#include "sheet/marked_points.h"
#include "test_support.h"

void motore_pulito() {
    reset_store();
    reset_document_services();
    // Any save prompt raised while a test runs is answered no without asking.
    document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
    imposta_livello_zoom(3);
    scostamento_x = 0;
    scostamento_y = 0;
    regione = "Europa";
    azzera_punti_marcati();
    clear_test_clock();
}

bool carica_fixture(const std::string& name) {
    return carica_pn2(0, std::string(QUORVANE_FIXTURES) + "/" + name);
}

std::set<punto_griglia> punti_segnati() {
    std::set<punto_griglia> r;
    // Only used slots count; the set orders points by x, then by y, and drops duplicates.
    for (size_t i = 0; i < max_punti_marcati; ++i)
        if (punti_marcati_usati[i]) r.insert({punti_marcati_x[i], punti_marcati_y[i]});
    return r;
}
