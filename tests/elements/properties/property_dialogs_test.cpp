// The property editor and the motor dialogs: each page opened on stored elements shows them,
// an unchanged OK changes nothing, controls filled and OK pressed write the records.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <iterator>

#include "document/containers.h"
#include "document/save.h"
#include "document/writer.h"
#include "editor/picking_records.h"
#include "elements/properties/motor_forms.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_openers.h"
#include "elements/properties/property_widgets.h"
#include "model/message_recorder.h"
#include "platform/forms/modal.h"
#include "property_fixture.h"

namespace {

// Opens each property page and the two motor dialogs through their opener functions while a
// ModalRecorder is active. Its on_form callback runs once the dialog is shown, so a test can read
// or set controls and then click a button found by object name. SetUp points the globals
// edit_linea, motore_edit and motore_nuovo at forms owned by the fixture, and TearDown sets them
// back to null before the base teardown, so the pointers are set only while a test runs. Tests
// compare the documento() text before and after a dialog to show an unchanged OK writes nothing,
// and read undo_pending and ridisegni for removals.
class PropertyDialogs : public PropertyFixture {
  protected:
    void SetUp() override {
        PropertyFixture::SetUp();
        edit_linea = &editor;
        motore_edit = &modifica_motori;
        motore_nuovo = &nuovi_motori;
    }
    void TearDown() override {
        edit_linea = nullptr;
        motore_edit = nullptr;
        motore_nuovo = nullptr;
        PropertyFixture::TearDown();
    }
    // Opens through `apri` and presses the button named `ok` after `agisci` has worked on the form.
    template <typename Apri> void apri_e_premi(Apri apri, const char* ok, std::function<void(QDialog*)> agisci = {}) {
        // The recorder lives until apri returns, so on_form fires for the dialog apri shows.
        ModalRecorder modal;
        modal.on_form = [&](QDialog* d) {
            if (agisci) agisci(d);
            // A null ok clicks nothing, so only the dialog's contents are checked.
            if (ok) d->findChild<QPushButton*>(ok)->click();
        };
        apri();
    }
    static QGroupBox* davanti(Tedit_linea& f) {
        // The page in front is the last visible child group at (8, 8).
        QGroupBox* ultimo = nullptr;
        for (QObject* o : f.children())
            if (auto* g = qobject_cast<QGroupBox*>(o); g && g->isVisibleTo(&f) && g->pos() == QPoint(8, 8)) ultimo = g;
        return ultimo;
    }

    Tedit_linea editor;
    Tmotore_edit modifica_motori;
    Tmotore_nuovo nuovi_motori;
};

void metti_elementi() {
    linea& l = linee[1];
    l.set_presente(1);
    l.set_tratto("dashdot"); // neither style: shows as dashed
    giunzioni[1].set_presente(1);
    giunzioni[1].set_snap(1);
    sorgenti[1].set_presente(1);
    sorgenti[1].set_polarita("aria");
    sorgenti[1].set_forma("triangolo");
    sorgenti[1].set_orientamento("ver_sin");
    sorgenti[2].set_presente(1);
    sorgenti[2].set_polarita("meno");
    sorgenti[2].set_orientamento("destra");
    sorgenti[2].set_forma("num");
    testi[1].set_presente(1);
    testi[1].set_testo("Note");
    // The current font differs from the stored original, and the page shows the original "Tahoma".
    testi[1].set_carattere("Small Fonts");
    testi[1].set_carattere_originale("Tahoma");
    testi[1].set_dimensione(14);
    testi[1].set_colore("Navy");
    testi[1].set_stile("Bold");
    testi[1].set_visibilita("due");
    logici[1].set_presente(1);
    logici[1].set_tipo("or_press");
    logici[1].set_orientamento("sot");
    logici[2].set_presente(1);
    logici[2].set_tipo("mem_1_ap");
    logici[2].set_orientamento("sin");
    logici[3].set_presente(1);
    logici[3].set_tipo("sequenziatore");
    logici[3].set_orientamento("sop");
    logici[3].set_famiglia(6);
    cilindri[1].set_nome("Y1+");
    cilindri[1].set_tipo("quadro");
    cilindri[1].set_orientamento("sotto");
    cilindri[1].set_primo_finecorsa("piu");
    cilindri[1].set_secondo_finecorsa("Y1+");
    cilindri[2].set_nome("H1");
    cilindri[2].set_tipo("lampada");
    cilindri[2].set_orientamento("sotto");
    cilindri[2].set_primo_finecorsa("blue");
    cilindri[2].set_secondo_finecorsa("visibile");
    etichette_nome_cilindro[2].set_presente(1);
    cilindri[3].set_nome("KM1");
    cilindri[3].set_tipo("motore");
    cilindri[3].set_secondo_finecorsa("visibile");
    cilindri[3].set_soggetto_snap(1);
    etichette_nome_cilindro[3].set_presente(1);
    cilindri[4].set_nome("M1");
    cilindri[4].set_tipo("icona");
    cilindri[4].set_primo_finecorsa("KM1");
    cilindri[4].set_velocita(10);
    etichette_nome_cilindro[4].set_presente(1);
}

TEST_F(PropertyDialogs, EachPageShowsTheStoredStateAndAnUnchangedOkChangesNothing) {
    metti_elementi();
    // The sheet puts the text's font back from its stored original; the rest is as stored.
    forma_sorgente_predefinita = "triangolo";
    struct Caso {
        const char* nome;
        std::function<void()> apri;
        const char* ok;
        const char* pagina;
        std::function<void(Tedit_linea&)> verifica;
    };
    // Line and solenoid pass no OK here because their OK does change a field; each is pressed
    // separately below, and the field is then put back.
    const Caso casi[] = {
        {"line", [] { pagina_linea_aperta(1); }, nullptr, "gruppo_edita_linea",
         [](Tedit_linea& f) { EXPECT_TRUE(f.Dash->isChecked()); }},
        {"junction", [] { pagina_giunzione_aperta(1); }, "OK_3", "gruppo_edita_giunzione",
         [](Tedit_linea& f) { EXPECT_TRUE(f.giun_snap->isChecked()); }},
        {"air source", [] { pagina_sorgente_aperta(1); }, "OK_2", "gruppo_edita_sorgente",
         [](Tedit_linea& f) {
             EXPECT_TRUE(f.bottone_triangolo->isChecked());
             EXPECT_TRUE(f.ver_sin->isChecked());
             EXPECT_EQ(f.old_sorgente->property("figura").toString(), "sor_sin_tri");
         }},
        {"pole", [] { pagina_sorgente_aperta(2); }, "Button18", "_edit_electric_sor",
         [](Tedit_linea& f) {
             EXPECT_TRUE(f.meno_polo->isChecked());
             EXPECT_TRUE(f.polo_oriz->isChecked());
             EXPECT_TRUE(f.num->isChecked());
             EXPECT_EQ(f._old_fig_polo->property("figura").toString(), "meno_oriz");
         }},
        {"text", [] { pagina_testo_aperta(1); }, "OK_nuovo", "gruppo_edit_testo",
         [](Tedit_linea& f) {
             EXPECT_EQ(f.campo_carattere->text(), "Tahoma");
             EXPECT_EQ(f.campo_dimensioni->text(), "14");
             EXPECT_EQ(f.campo_edit_visi->text(), "2D");
             EXPECT_EQ(f.campo_bordo_old->text(), "No");
             EXPECT_TRUE(f.new_campo_colore->currentText().isEmpty());
         }},
        {"logic unit", [] { pagina_porta_aperta(1); }, "Button8", "gruppo_edit_porta",
         [](Tedit_linea& f) {
             EXPECT_TRUE(f.or_press->isChecked());
             EXPECT_TRUE(f.Rsot->isChecked());
             EXPECT_EQ(f.old_figura->property("figura").toString(), "or_press_giu");
         }},
        {"memory", [] { pagina_memoria_aperta(2); }, "OK_4", "gruppo_edit_memoria",
         [](Tedit_linea& f) {
             EXPECT_TRUE(f.Uscite_1_att->isChecked());
             EXPECT_EQ(f.old_figurone->property("figura").toString(), "U1_ap_sin");
         }},
        {"sequencer", [] { pagina_sequenziatore_aperta(3); }, "OK_5", "gruppo_edit_sequenziatore",
         [](Tedit_linea& f) {
             EXPECT_EQ(f.old_moduli->text(), "6");
             EXPECT_TRUE(f.sop_w->isChecked());
             EXPECT_EQ(f.old_frasc->property("figura").toString(), "seq_or_sop");
         }},
        {"solenoid", [] { pagina_sole_aperta(1); }, nullptr, "_edit_sole",
         [](Tedit_linea& f) {
             EXPECT_EQ(f.old_nome_sol->text(), "Y1+");
             EXPECT_TRUE(f.sol_vert->isChecked());
             EXPECT_TRUE(f.gruppo_tutti->isHidden());
         }},
        {"lamp", [] { pagina_lampada_aperta(2); }, "Button20", "_edit_lampada",
         [](Tedit_linea& f) {
             EXPECT_TRUE(f.lamp_blue->isChecked());
             EXPECT_EQ(f.old_nome_lampada->text(), "H1");
             EXPECT_EQ(f.old_label_lampada->text(), "Visible");
             EXPECT_EQ(f.old_colore_lampada->property("colore").toString(), "#00FFFF");
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Whole-document text taken before the dialog opens, compared once any field changed by OK
        // is restored.
        const std::string prima = documento();
        apri_e_premi(c.apri, c.ok ? c.ok : nullptr, [&](QDialog*) {
            EXPECT_EQ(davanti(editor)->objectName(), c.pagina);
            c.verifica(editor);
        });
        // The line's first pass only showed the page; this second pass presses OK.
        if (std::string(c.nome) == "line") {
            // A style neither solid nor dashed is stored as dashed by OK.
            apri_e_premi(c.apri, "OK");
            EXPECT_EQ(linee[1].get_tratto(), "dash");
            // Restored so the document comparison below still holds.
            linee[1].set_tratto("dashdot");
        }
        if (std::string(c.nome) == "solenoid") {
            // OK with an empty name clears the sign, as the page says; everything else stays.
            apri_e_premi(c.apri, "OK_sol");
            EXPECT_EQ(cilindri[1].get_primo_finecorsa(), "");
            // Restored for the same document comparison.
            cilindri[1].set_primo_finecorsa("piu");
        }
        EXPECT_EQ(documento(), prima);
        EXPECT_TRUE(editor.isHidden());
    }
}

// The lamp page's preview is the lamp its OK keeps, in the shade the sheet gives that lamp at rest:
// the lamp's own colour as the page opens, the colour clicked after that, in either symbol set. A
// colour the page has no radio for checks none: OK keeps the radio left checked, and so does the
// preview.
TEST_F(PropertyDialogs, LampPreviewShowsTheColourItsOkKeeps) {
    metti_elementi();
    using F = Tedit_linea;
    // spenta is the shade the sheet gives that lamp at rest, the colour the preview must be filled
    // with.
    const struct {
        const char* colore;
        QRadioButton* F::*radio;
        QColor spenta;
    } colori[] = {
        {"white", &F::lamp_white, QColor(192, 192, 192)}, {"red", &F::lamp_red, QColor(128, 0, 0)},
        {"yellow", &F::lamp_yellow, QColor(128, 128, 0)}, {"green", &F::lamp_green, QColor(0, 128, 0)},
        {"blue", &F::lamp_blue, QColor(0, 0, 255)},
    };
    // Counts pixels exactly equal to a colour: more than 20 in the expected shade, and none in any
    // other colour's shade.
    const auto in_colore = [&](const QLabel* l, const QColor& colore) {
        const QImage img = l->pixmap().toImage();
        const auto conta = [&img](const QColor& c) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += img.pixelColor(x, y) == c;
            return n;
        };
        EXPECT_GT(conta(colore), 20) << "the lamp is not filled with its colour";
        for (const auto& altro : colori)
            EXPECT_TRUE(altro.spenta == colore || conta(altro.spenta) == 0) << altro.colore;
    };
    for (const char* set : {"Europa", "USA"})
        for (size_t k = 0; k < std::size(colori); ++k) {
            const auto& di_prima = colori[k];
            // The next colour in the table, wrapping from blue back to white.
            const auto& scelto = colori[(k + 1) % std::size(colori)];
            SCOPED_TRACE(std::string(set) + ", " + di_prima.colore + " to " + scelto.colore);
            // regione picks the symbol set, which decides the preview's picture name.
            regione = set;
            cilindri[2].set_primo_finecorsa(di_prima.colore);
            apri_e_premi([] { pagina_lampada_aperta(2); }, "Button20", [&](QDialog*) {
                EXPECT_EQ(editor._figura_lampada->property("figura").toString(),
                          regione == "Europa" ? "lampada_ITA" : "lampada_USA");
                in_colore(editor._figura_lampada, di_prima.spenta);
                (editor.*scelto.radio)->click();
                in_colore(editor._figura_lampada, scelto.spenta);
            });
            // OK stores the English name of the radio last clicked.
            EXPECT_EQ(cilindri[2].get_primo_finecorsa(), scelto.colore);
        }
    // The last one clicked was white.
    cilindri[2].set_primo_finecorsa("viola");
    // "viola" has no radio, so white stays checked from the last round: the preview keeps white's
    // shade and OK writes "white".
    apri_e_premi([] { pagina_lampada_aperta(2); }, "Button20",
                 [&](QDialog*) { in_colore(editor._figura_lampada, colori[0].spenta); });
    EXPECT_EQ(cilindri[2].get_primo_finecorsa(), "white");
}

TEST_F(PropertyDialogs, RefusedOkKeepsTheDialogOpenWithWhatWasTyped) {
    metti_elementi();
    MessageRecorder messaggi;
    // No button is named; OK_5Click is called directly so a refused OK can be seen to leave the
    // dialog open.
    apri_e_premi([] { pagina_sequenziatore_aperta(3); }, nullptr, [&](QDialog*) {
        editor.new_moduli->setText(" 31 ");
        editor.OK_5Click();
        EXPECT_EQ(messaggi.numbers, std::vector<int>{481});
        // The refused text stays in the field, trimmed of its blanks.
        EXPECT_EQ(editor.new_moduli->text(), "31");
        EXPECT_EQ(logici[3].get_famiglia(), 6);
        EXPECT_EQ(undo_pending, 0);
        editor.new_moduli->setText("12");
        editor.des_w->setChecked(true);
        // Checking the radio alone refreshes the new preview.
        EXPECT_EQ(editor.new_frasc->property("figura").toString(), "seq_ver_des");
        // The second OK is accepted and writes both the count and the orientation.
        editor.OK_5Click();
    });
    EXPECT_EQ(logici[3].get_famiglia(), 12);
    EXPECT_EQ(logici[3].get_orientamento(), "des");
}

TEST_F(PropertyDialogs, UninstallFromEachPageTakesOneUndoStepAndRedraws) {
    struct Caso {
        const char* nome;
        std::function<void()> apri;
        const char* spunta;
        const char* ok;
        std::function<bool()> rimosso;
    };
    const Caso casi[] = {
        {"line", [] { pagina_linea_aperta(1); }, "elimina", "OK", [] { return linee[1].get_presente() == 0; }},
        {"junction", [] { pagina_giunzione_aperta(1); }, "elimina_3", "OK_3",
         [] { return giunzioni[1].get_presente() == 0; }},
        {"air source", [] { pagina_sorgente_aperta(1); }, "elimina_sorcio", "OK_2",
         [] { return sorgenti[1].get_presente() == 0; }},
        {"pole", [] { pagina_sorgente_aperta(2); }, "elimina_12", "Button18",
         [] { return sorgenti[2].get_presente() == 0; }},
        {"text", [] { pagina_testo_aperta(1); }, "erase_button", "OK_nuovo",
         [] { return testi[1].get_presente() == 0; }},
        {"logic unit", [] { pagina_porta_aperta(1); }, "elimina_4", "Button8",
         [] { return logici[1].get_presente() == 0; }},
        {"memory", [] { pagina_memoria_aperta(2); }, "elimina_5", "OK_4", [] { return logici[2].get_presente() == 0; }},
        {"sequencer", [] { pagina_sequenziatore_aperta(3); }, "elimina_6", "OK_5",
         [] { return logici[3].get_presente() == 0; }},
        {"solenoid", [] { pagina_sole_aperta(1); }, "elimina_11", "OK_sol",
         [] { return cilindri[1].get_nome().empty(); }},
        {"lamp", [] { pagina_lampada_aperta(2); }, "elimina_13", "Button20",
         [] { return cilindri[2].get_nome().empty(); }},
        {"motor contact", [] { modifica_contatto_motore_aperta(3); }, "elimina", "Button2",
         [] { return cilindri[3].get_nome().empty(); }},
        {"motor", [] { modifica_motore_aperta(4); }, "CheckBox1", "Button3",
         [] { return cilindri[4].get_nome().empty(); }},
    };
    // The store is reset and refilled every round, so each removal starts from the same document.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        reset_store();
        metti_elementi();
        const std::string prima = documento();
        undo_pending = 0;
        ridisegni = 0;
        apri_e_premi(c.apri, c.ok, [&](QDialog* d) {
            // The removal checkbox is found by its object name.
            d->findChild<QCheckBox*>(c.spunta)->setChecked(true);
        });
        EXPECT_TRUE(c.rimosso());
        EXPECT_EQ(undo_pending, 1);
        EXPECT_GE(ridisegni, 1);
        // One undo step must bring back the whole document text.
        ripristina_undo();
        EXPECT_EQ(documento(), prima);
    }
}

TEST_F(PropertyDialogs, OpeningAnAirSourceMakesItsShapeTheDefaultAndOkSavesIt) {
    metti_elementi();
    // Slot 3 copies the air source of slot 1 with the shape changed to "palla".
    sorgenti[3] = sorgenti[1];
    sorgenti[3].set_forma("palla");
    forma_sorgente_predefinita = "palla";
    // "palla" is checked beforehand, so opening slot 1 must switch the page to its own shape.
    editor.bottone_palla->setChecked(true);
    apri_e_premi([] { pagina_sorgente_aperta(1); }, "Cancel_2");
    EXPECT_EQ(forma_sorgente_predefinita, "triangolo"); // at once, even after Cancel
    EXPECT_TRUE(forme_salvate.empty());
    apri_e_premi([] { pagina_sorgente_aperta(3); }, "OK_2", [&](QDialog*) {
        // The new preview for the "palla" source is "sor_sin".
        EXPECT_EQ(editor.new_sorgente->property("figura").toString(), "sor_sin");
    });
    // Only this OK saves a shape; the earlier Cancel saved none.
    EXPECT_EQ(forme_salvate, std::vector<std::string>{"palla"});
}

// An air source with no stored orientation, or opened while no default shape is known, and a
// logic unit of a kind the page has no radio for: both previews keep what they showed, not a
// picture made from the radios the last element left checked.
TEST_F(PropertyDialogs, AStoredValueOutsideThePageLeavesThePreviewsAsTheyWere) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<void()> apri;
        // Member pointers to the old and new preview labels of the page under test.
        QLabel* Tedit_linea::*vecchia;
        QLabel* Tedit_linea::*nuova;
    };
    const Caso casi[] = {
        {"air source of no orientation",
         [] {
             sorgenti[1].set_orientamento("xyz");
             forma_sorgente_predefinita = "palla";
         },
         [] { pagina_sorgente_aperta(1); }, &Tedit_linea::old_sorgente, &Tedit_linea::new_sorgente},
        {"air source with no default shape",
         [] {
             sorgenti[1].set_forma("");
             forma_sorgente_predefinita.clear();
         },
         [] { pagina_sorgente_aperta(1); }, &Tedit_linea::old_sorgente, &Tedit_linea::new_sorgente},
        {"logic unit of no kind", [] { logici[1].set_tipo("xyz"); }, [] { pagina_porta_aperta(1); },
         &Tedit_linea::old_figura, &Tedit_linea::figura},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        reset_store();
        metti_elementi();
        // The radios of the element's own shape and orientation are on already: no click of theirs
        // refreshes a preview.
        editor.bottone_triangolo->setChecked(true);
        editor.Rsot->setChecked(true);
        editor.ori_nor->setChecked(true);
        editor.yes->setChecked(true);
        c.prepara();
        // Marker names set in each label's figura property, read back after the page opens.
        mostra_figura(editor.*c.vecchia, "prima");
        mostra_figura(editor.*c.nuova, "dopo");
        // Only opening the page is tested; no button is clicked.
        apri_e_premi(c.apri, nullptr);
        EXPECT_EQ((editor.*c.vecchia)->property("figura").toString().toStdString(), "prima");
        EXPECT_EQ((editor.*c.nuova)->property("figura").toString().toStdString(), "dopo");
    }
}

TEST_F(PropertyDialogs, ItalianCaptions) {
    metti_elementi();
    lingua_corrente = "Italiano";
    apri_e_premi([] { pagina_giunzione_aperta(1); }, "Cancel_3", [&](QDialog*) {
        EXPECT_EQ(editor.windowTitle(), " Modifica Giunzione");
        EXPECT_EQ(editor.Cancel_3->text(), "Annulla");
        EXPECT_EQ(editor.Cancel->text(), "Annulla");
        EXPECT_EQ(editor.giun_snap->text(), "Soggetto Allo Snap");
    });
    // The lamp page shows the "Visible" caption in Italian too.
    apri_e_premi([] { pagina_lampada_aperta(2); }, "Button19", [&](QDialog*) {
        EXPECT_EQ(editor.windowTitle(), " Modifica Lampada ");
        EXPECT_EQ(editor.old_label_lampada->text(), "Visibile");
    });
    apri_e_premi([] { modifica_motore_aperta(4); }, "Button4", [&](QDialog*) {
        EXPECT_EQ(modifica_motori.windowTitle(), " Modifica Motore");
        EXPECT_EQ(modifica_motori.old_tipo->text(), "Cablato");
        EXPECT_EQ(modifica_motori.Button4->text(), "Annulla");
    });
}

TEST_F(PropertyDialogs, RightClickReleaseAndModifyOpenThePage) {
    metti_elementi();
    // A pending modify request for lamp slot 2, which apri_editor_richiesto consumes.
    modifica_lampadina.attiva = 1;
    modifica_lampadina.indice = 2;
    {
        ModalRecorder modal;
        EXPECT_TRUE(apri_editor_richiesto());
        // The property editor dialog is shown, and afterwards the request is cleared with the
        // lamp's type and index recorded.
        EXPECT_TRUE(modal.shown("edit_linea"));
    }
    EXPECT_EQ(modifica_lampadina.attiva, 0);
    EXPECT_EQ(elemento_in_modifica, "lampada");
    EXPECT_EQ(indice_lampada_in_modifica, 2);
    {
        ModalRecorder modal;
        EXPECT_TRUE(apri_editor_selezionato("porta", 2)); // a memory under the logic tag
        EXPECT_EQ(elemento_in_modifica, "memoria");
        logici[4].set_presente(1);
        logici[4].set_tipo("conta_su");
        EXPECT_TRUE(apri_editor_selezionato("porta", 4)); // a counter under the logic tag
        EXPECT_EQ(elemento_in_modifica, "contatore");
        // Modify on a motor only records the request; the next release opens it.
        EXPECT_TRUE(apri_editor_selezionato("cilindro", 4));
        EXPECT_FALSE(modal.shown("motore_edit"));
        EXPECT_TRUE(apri_editor_richiesto());
        EXPECT_TRUE(modal.shown("motore_edit"));
        EXPECT_EQ(elemento_in_modifica, "icona");
    }
}

TEST_F(PropertyDialogs, NewTextPageTakesItsDefaultsAndPlacesTheText) {
    // Stands in for reading the saved text defaults, returning Arial, 12, Red, Normal.
    property_services().read_text_defaults = [](std::array<std::string, 4>& c) {
        c = {"Arial", "12", "Red", "Normal"};
        return true;
    };
    lingua_corrente = "Italiano";
    apri_e_premi([] { pagina_nuovo_testo_aperta(); }, "ok_text", [&](QDialog*) {
        EXPECT_EQ(editor.windowTitle(), " Nuovo Testo");
        EXPECT_EQ(editor.GroupBox6->title(), " Impostazioni ");
        EXPECT_TRUE(editor.cinque->isChecked());
        EXPECT_TRUE(editor.save_set->isChecked());
        EXPECT_EQ(editor.ComboBox_colore->currentText(), "Red");
        editor.nuovo_testo->setText("Pump");
    });
    // After OK the current command is the new-text one, with the text waiting to be placed.
    EXPECT_EQ(comando_corrente, "nuovo_testo");
    EXPECT_EQ(testi[1].get_testo(), "Pump");
    EXPECT_EQ(testi[1].get_colore(), "Red");
    EXPECT_EQ(testi[1].get_visibilita(), "cinque");
    EXPECT_EQ(piazzamento_testo, 1);
    // save_set starts checked, so one set of defaults is saved.
    EXPECT_EQ(testi_salvati.size(), 1u);
}

TEST_F(PropertyDialogs, MotorDialogs) {
    metti_elementi();
    cilindri[5].set_nome("K5");
    cilindri[5].set_tipo("triplo");
    cilindri[5].set_nome_sensore_1("1");
    MessageRecorder messaggi;
    apri_e_premi([] { nuovo_motore_aperto(); }, "Button2", [&](QDialog*) {
        EXPECT_EQ(nuovi_motori.campo_vel->text(), " max");
        EXPECT_EQ(nuovi_motori.nome_contatto->count(), 1); // the motor contact KM1
        // Choosing PLC swaps the contact list, which then offers "K5".
        nuovi_motori.plc->setChecked(true);
        EXPECT_EQ(nuovi_motori.nome_contatto->itemText(0), "K5");
        nuovi_motori.TrackBar1->setValue(2);
        // The speed field shows the slider value right-aligned in four characters.
        EXPECT_EQ(nuovi_motori.campo_vel->text(), "   2");
        nuovi_motori.testo->setText("M2");
        nuovi_motori.nome_contatto->setCurrentText("K5");
        nuovi_motori.ind->setText("Q0.2");
    });
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(comando_corrente, "motore_nuovo");
    // The new motor lands in cilindri[6], the slot after the last one named.
    const cilindro& m = cilindri[6];
    EXPECT_EQ(m.get_nome(), "M2");
    EXPECT_EQ(m.get_secondo_finecorsa(), "Q0.2");
    // Slider value 2 is stored as speed 10.
    EXPECT_FLOAT_EQ(velocita_cilindri[6], 10);
    // The edit dialog shows it as stored.
    apri_e_premi([] { modifica_motore_aperta(6); }, nullptr, [&](QDialog*) {
        EXPECT_EQ(modifica_motori.old_tipo->text(), "PLC");
        EXPECT_TRUE(modifica_motori.RadioButton2->isChecked());
        EXPECT_EQ(modifica_motori.old_velocita->text(), "2");
        EXPECT_EQ(modifica_motori.old_address->text(), "Q0.2");
        EXPECT_EQ(modifica_motori.width(), 615);
    });
    apri_e_premi([] { modifica_contatto_motore_aperta(3); }, nullptr, [&](QDialog*) {
        EXPECT_EQ(modifica_motori.old_name->text(), "KM1");
        EXPECT_EQ(modifica_motori.old_label->text(), "Visible");
        EXPECT_EQ(modifica_motori.old_snap->text(), "Yes");
        EXPECT_EQ(modifica_motori.gruppo_edita_contatto->x(), 8);
    });
}

} // namespace

#include "elements/properties/property_pictures.h"

namespace {

TEST_F(PropertyDialogs, PicturesAreDrawnByTheSheetPainters) {
    for (const char* nome : {"sor_sin_tri", "sor_sop", "_piu_vert", "meno_oriz", "sol_vert_pulito_val_sini", "sole_usa",
                             "lampada_USA", "vert", "oriz", "and_des", "or_press_giu", "U1_ap_sin", "seq_or_sop"}) {
        SCOPED_TRACE(nome);
        // Draws the named picture on an 80 by 80 image; no value means the name is shown another
        // way, as with "motor_picture".
        const std::optional<QImage> img = figura_disegnata(nome, 80, 80);
        ASSERT_TRUE(img.has_value());
        int disegnati = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x)
                if (img->pixelColor(x, y) != colore_sfondo) ++disegnati;
        EXPECT_GT(disegnati, 10);
    }
    EXPECT_FALSE(figura_disegnata("motor_picture", 80, 80).has_value()); // shown by its name
    // Drawing every picture leaves livello_zoom at 3 and regione at "Europa".
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_EQ(regione, "Europa");
}

} // namespace
