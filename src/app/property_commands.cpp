/*
 * Fills the property services used by the property editor and the motor dialogs with the main
 * window's actions and the settings files, and routes the text and motor buttons and menu items to
 * the dialogs that insert them. The services are lambdas, so Form1 is reached only when a service
 * is called.
 */
#include "app/property_commands.h"

#include <QPushButton>

#include "app/component_panels.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/view_switch.h"
#include "elements/properties/motor_forms.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_services.h"

void installa_servizi_proprieta() {
    PropertyServices& s = property_services();
    s.switch_to_2d = [] { passa_a_vista_2d(); };
    s.switch_to_3d = [] { passa_a_vista_3d(); };
    s.save_source_shape = [](const std::string& forma) { scrivi_forma_sorgente(forma); };
    // Taller than wide gives "verticale"; a square or wider panel gives "orizzontale".
    s.arrange_pneumatic_panel = [] {
        // Form1 is checked when the service runs, not when it is installed.
        if (!Form1) return;
        disponi_pannello_pneumatico(Form1->Panel_pneu->height() > Form1->Panel_pneu->width() ? "verticale"
                                                                                              : "orizzontale");
    };
    s.read_text_defaults = [](std::array<std::string, 4>& campi) { return leggi_testo_predefinito(campi); };
    s.save_text_defaults = [](const std::array<std::string, 4>& campi) { scrivi_testo_predefinito(campi); };
    s.focus_main_window = [] {
        if (Form1) Form1->prendi_fuoco->setFocus();
    };
}

// A motor or a motor contact is not repeated: only the new text is.
void ripeti_comando_proprieta(const std::string& comando) {
    // Any other command is ignored here.
    if (comando == "nuovo_testo") pagina_nuovo_testo_aperta();
}

void TForm1::TextClick() { pagina_nuovo_testo_aperta(); }
void TForm1::b_testoClick() { pagina_nuovo_testo_aperta(); }
void TForm1::menu_motoreClick() { nuovo_motore_aperto(); }
void TForm1::b_motoreClick() { nuovo_motore_aperto(); }
void TForm1::menu_contatto_motoreClick() { nuovo_contatto_motore_aperto(); }
// The euro and usa buttons open the same motor-contact dialog.
void TForm1::b_motore_euroClick() { nuovo_contatto_motore_aperto(); }
void TForm1::b_motore_usaClick() { nuovo_contatto_motore_aperto(); }
