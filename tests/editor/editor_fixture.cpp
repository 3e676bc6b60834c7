/*
 * Sets up and tears down the editor test fixture. SetUp clears the store, the document and editor
 * services and the pointer state, then attaches the fixture's canvas to the sheet with recording
 * off. It sets the European region and literal contact lettering, turns simulation and the 3D view
 * off, and goes to zoom level 3. TearDown detaches the canvas and resets the stored window
 * geometry.
 */
#include "editor_fixture.h"

#include "drawing/drawing_state.h"
#include "drawing/grid.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "document/load_services.h"
#include "drawing/sheet_canvas.h"
#include "editor/picking_records.h"
#include "editor/editor_services.h"
#include "test_support.h"

void EditorTest::SetUp() {
    reset_store();
    reset_document_services();
    reset_editor_services();
    azzera_stato_puntamento();
    canvas.set_recording(false);
    set_sheet_canvas(&canvas);
    regione = "Europa";
    etichettatura_contatti = "letterale";
    simulazione_in_corso = 0;
    vista_3d = 0;
    zoom(3);
}

void EditorTest::TearDown() {
    set_sheet_canvas(nullptr);
    simulazione_in_corso = 0;
    stored_window_geometry = MainWindowGeometry{};
}

// The offsets are zeroed after the zoom measures are recomputed, so every level starts unscrolled.
void EditorTest::zoom(int livello) {
    livello_zoom = livello;
    aggiorna_misure_zoom();
    scostamento_x = 0;
    scostamento_y = 0;
}

void EditorTest::barre_a(int barre) {
    stored_window_geometry.horizontal_bar_position = barre;
    stored_window_geometry.vertical_bar_position = barre;
    calcola_prima_colonna();
    calcola_prima_riga();
}
