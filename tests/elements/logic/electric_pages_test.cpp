// The electric pages of the logic dialog as the user meets them: the openers' tags, the set-up of
// each showing by mode (size, visible groups, defaults, captions in both languages, previews),
// the solenoid name list, and an OK through the widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/cylinder_placement.h"
#include "editor/valve_placement.h"
#include "drawing/sources.h"
#include "elements/logic/electric_pages.h"
#include "elements/logic/logic_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "sheet/zoom_geometry.h"
#include "editor/plc_search_opener.h"
#include "test_support.h"

namespace {

// Shared set-up for the electric pages: every test works on one logic dialog whose electric pages
// it reaches through p.
class ElectricPages : public ::testing::Test {
  protected:
    // Each test starts from an empty store and known globals (zoom level 3, English captions, the
    // European symbol set, literal contact labelling, no placement waiting), and logica points at
    // this fixture's dialog so the openers work on it.
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        aggiorna_misure_zoom();
        lingua_corrente = "Inglese";
        regione = "Europa";
        etichettatura_contatti = "letterale";
        piazzamento_in_attesa = 0;
        logica = &d;
    }
    // The globals a test may change are put back, and logica is cleared because the dialog it
    // points at is destroyed with the fixture.
    void TearDown() override {
        logica = nullptr;
        lingua_corrente = "Inglese";
        regione = "Europa";
        piazzamento_in_attesa = 0;
        nuovo_cilindro_in_attesa = 0;
        nuova_valvola_da_posare = 0;
    }
    // The name of the picture a preview label shows, read from its "figura" property.
    static std::string fig(QLabel* l) { return l->property("figura").toString().toStdString(); }
    static std::string txt(const QAbstractButton* b) { return b->text().toStdString(); }
    static std::string title(const QGroupBox* g) { return g->title().toStdString(); }
    Tlogica d;
    // Bound after d is built, since members are initialised in declaration order and d owns the
    // pages.
    PagineElettriche& p = *d.elettriche;
    // Records each modal showing, one per opener call as the openers test counts.
    ModalRecorder modal;
    // Collects the numbers of the messages shown, so a refusal can be checked by its number.
    MessageRecorder messages;
};

// Each opener sets the command being run and the mode of the logic dialog, and each shows the
// dialog once.
TEST_F(ElectricPages, OpenersSetTheirTagsAndShowTheDialog) {
    struct Caso {
        void (*apri)();
        const char* comando;
        const char* modo;
    };
    // Contact and relay openers take a family: "ele" and "PLC" for contacts, "ele" and "plc" for
    // relays.
    const Caso casi[] = {
        {[] { pannello_nuovo_contatto("ele"); }, "nuovo_contatto", "contatto"},
        {[] { pannello_nuovo_contatto("PLC"); }, "nuovo_contatto_PLC", "contatto_PLC"},
        {[] { pannello_nuovo_rele("ele"); }, "nuovo_rele", "rele"},
        {[] { pannello_nuovo_rele("plc"); }, "nuovo_rele_plc", "rele_plc"},
        {pannello_nuovo_solenoide, "nuovo_solenoide", "solenoide"},
        {pannello_nuova_lampada, "nuova_lampada", "lampada"},
        {pannello_nuovo_polo, "nuovo_polo", "polo"},
    };
    for (const Caso& c : casi) {
        c.apri();
        EXPECT_EQ(comando_corrente, c.comando);
        EXPECT_EQ(modo_logica, c.modo);
    }
    EXPECT_EQ(modal.records.size(), std::size(casi));
    // The families are exact texts: "plc" is no contact family.
    comando_corrente = "x";
    pannello_nuovo_contatto("plc");
    EXPECT_EQ(comando_corrente, "x");
}

TEST_F(ElectricPages, ContactPageWidensThePlcInputPageDoesNot) {
    pannello_nuovo_contatto("ele");
    // The electric contact page widens the dialog to 615 and its contact group to 593; the PLC
    // input page below brings them back to 400 and 377.
    EXPECT_EQ(d.width(), 615);
    EXPECT_EQ(d.gruppo_contatti->width(), 593);
    EXPECT_FALSE(d.gruppo_contatti->isHidden());
    EXPECT_TRUE(p._contatto->isChecked());
    EXPECT_TRUE(p.N_O->isChecked());
    EXPECT_TRUE(p.sotto->isChecked());
    EXPECT_TRUE(p.box_plc->isHidden());
    EXPECT_TRUE(p.gruppo_morsetti->isHidden());
    EXPECT_EQ(fig(p._figura_contatto), "contatto_NA");
    EXPECT_EQ(d.windowTitle().toStdString(), " New Electric Contact ");
    // The push-button shows its acting; IEC shows its colours.
    p._pulsante->click();
    EXPECT_FALSE(p.gruppo_stabile->isHidden());
    p.iec_pul->click();
    EXPECT_FALSE(p.gruppo_morsetti->isHidden());
    EXPECT_FALSE(p.gruppo_colore->isHidden());
    // Going back to a plain contact hides the colour group again, but the relay button stays
    // offered, and choosing it brings up the reference group.
    p._contatto->click();
    EXPECT_TRUE(p.gruppo_colore->isHidden());
    EXPECT_FALSE(p.rele_pul->isHidden());
    p.rele_pul->click();
    EXPECT_FALSE(p.gruppo_rif->isHidden());

    // The language is set before opening, since the captions are set when the page is shown.
    lingua_corrente = "Italiano";
    pannello_nuovo_contatto("PLC");
    EXPECT_EQ(d.width(), 400);
    EXPECT_EQ(d.gruppo_contatti->width(), 377);
    EXPECT_TRUE(p.GroupBox15->isHidden());
    EXPECT_FALSE(p.box_plc->isHidden());
    EXPECT_TRUE(p.et_indirizzo->isChecked());
    // A PLC input opens on the "USA" picture even with the European set in force, and NC turns it
    // into the PLC's own NC picture.
    EXPECT_EQ(fig(p._figura_contatto), "contatto_NA_USA");
    p.N_C->click();
    EXPECT_EQ(fig(p._figura_contatto), "contatto_NC_PLC");
    EXPECT_EQ(d.windowTitle().toStdString(), " Nuovo Input PLC");
    EXPECT_EQ(title(p.Box_nome_ind), " Digita Nome o Indirizzo ");
    EXPECT_EQ(p.box_plc->text().toStdString(), "Indirizzo");
}

// Every showing captions the snap box of every page alike, whichever page it brings up.
TEST_F(ElectricPages, EveryShowingCaptionsEverySnapBoxAlike) {
    // Each row pairs a language and the opener of a different page with the snap caption every box
    // must carry.
    const struct {
        const char* lingua;
        void (*apri)();
        const char* testo;
    } casi[] = {
        {"Inglese", pannello_nuovo_polo, "Subjected To Snap"},
        {"Italiano", [] { pannello_nuovo_contatto("ele"); }, "Soggetto Allo Snap"},
        {"Inglese", [] { apri_pagina_contatore("elettrica"); }, "Subjected To Snap"},
        {"Italiano", apri_pagina_memoria, "Soggetto Allo Snap"},
    };
    for (const auto& c : casi) {
        lingua_corrente = c.lingua;
        c.apri();
        // The six snap boxes, five on the pages and one on the dialog itself, are all checked
        // whichever page was opened.
        for (const QCheckBox* b : {p.Snap1, p.snap2, p.snap3, p.snap4, d.snap5, p.snap_sor})
            EXPECT_EQ(txt(b), c.testo) << c.lingua << " " << b->objectName().toStdString();
    }
}

// The symbol set turns contacts and coils its own way when a document is read, and a PLC input
// is always "--": the dialog offers only the orientation the element will keep.
TEST_F(ElectricPages, OnlyTheOrientationAnElementKeepsCanBeChosen) {
    // Pointers to members let one table name, for each page and set, the orientation button that
    // stays enabled and checked and the one that is disabled.
    struct Case {
        const char* set;
        void (*apri)();
        QRadioButton* PagineElettriche::*kept;
        QRadioButton* PagineElettriche::*other;
    } cases[] = {
        {"Europa", [] { pannello_nuovo_contatto("ele"); }, &PagineElettriche::sotto,
         &PagineElettriche::destra},
        {"USA", [] { pannello_nuovo_contatto("ele"); }, &PagineElettriche::destra, &PagineElettriche::sotto},
        {"Europa", [] { pannello_nuovo_contatto("PLC"); }, &PagineElettriche::destra,
         &PagineElettriche::sotto},
        {"USA", [] { pannello_nuovo_contatto("PLC"); }, &PagineElettriche::destra, &PagineElettriche::sotto},
        {"Europa", [] { pannello_nuovo_rele("ele"); }, &PagineElettriche::rele_vert,
         &PagineElettriche::_destra},
        {"USA", [] { pannello_nuovo_rele("ele"); }, &PagineElettriche::_destra, &PagineElettriche::rele_vert},
    };
    for (const Case& c : cases) {
        // The trace names the set and the kept button, so a failure says which row broke.
        SCOPED_TRACE(std::string(c.set) + " " + (p.*c.kept)->objectName().toStdString());
        regione = c.set;
        c.apri();
        EXPECT_TRUE((p.*c.kept)->isChecked());
        EXPECT_TRUE((p.*c.kept)->isEnabled());
        EXPECT_FALSE((p.*c.other)->isEnabled());
    }
    // The US contact OK writes "--".
    regione = "USA";
    // A contact is written into the valve table; after the store reset it takes slot 1.
    pannello_nuovo_contatto("ele");
    d.nome_contatto->setEditText("S1");
    // The contact page's OK handler, called straight away.
    p.Button11Click();
    EXPECT_EQ(valvole[1].get_orientamento(), "destra");
}

TEST_F(ElectricPages, CoilPageByModeAndSymbolSet) {
    regione = "USA";
    // A US coil opens facing right as a plain relay; its timing block and its test button stay
    // hidden until a timed kind is chosen.
    pannello_nuovo_rele("ele");
    EXPECT_TRUE(p._destra->isChecked());
    EXPECT_TRUE(p.rele_norm->isChecked());
    EXPECT_TRUE(p.blocco_tempi->isHidden());
    EXPECT_TRUE(p.mostra_ind->isHidden());
    EXPECT_EQ(fig(p._figura_rele), "rele_usa");
    // Choosing a delay-on coil shows the timing block, hides the relay type group and turns the
    // preview into the US timer picture.
    p.rele_on->click();
    EXPECT_FALSE(p.blocco_tempi->isHidden());
    EXPECT_TRUE(p.tipo_rele->isHidden());
    EXPECT_EQ(fig(p._figura_rele), "tempor_usa_on");
    // Each timed kind shows its timing beside the time; the pictures tell the kinds apart.
    std::vector<QImage> tempi;
    // Each timed kind names its timing picture; isVisibleTo checks visibility against the dialog
    // even though the dialog is not shown.
    for (const auto& [r, figura] : {std::pair{p.rele_off, "fig_rit_dis"}, std::pair{p.rele_on, "fig_rit_ins"},
                                    std::pair{p.rele_impulso, "fig_impulso"}}) {
        r->click();
        EXPECT_EQ(fig(p.fig_tempo), figura);
        EXPECT_TRUE(p.fig_tempo->isVisibleTo(&d));
        // The pixmaps are kept so the pictures themselves, not just their names, can be told apart
        // pair by pair.
        tempi.push_back(p.fig_tempo->pixmap().toImage());
    }
    EXPECT_NE(tempi[0], tempi[1]);
    EXPECT_NE(tempi[1], tempi[2]);
    EXPECT_NE(tempi[0], tempi[2]);
    // A set coil has no timing, so its timing picture goes.
    p.set->click();
    EXPECT_FALSE(p.fig_tempo->isVisibleTo(&d));

    lingua_corrente = "Italiano";
    // The PLC output page shows the address test button, hides GroupBox19 and opens with the relay
    // and show-address buttons checked.
    pannello_nuovo_rele("plc");
    EXPECT_FALSE(p.mostra_ind->isHidden());
    EXPECT_TRUE(p.GroupBox19->isHidden());
    EXPECT_TRUE(p.but_rele->isChecked());
    EXPECT_TRUE(p.but_ind_rele->isChecked());
    EXPECT_EQ(fig(p._figura_rele), "rele_PLC");
    EXPECT_EQ(d.windowTitle().toStdString(), " Nuovo Output PLC");
    EXPECT_EQ(title(p.blocco_tempi), " Intervallo  ");
    EXPECT_EQ(txt(p.but_set), "Set");
}

TEST_F(ElectricPages, TimedCoilThroughTheWidgets) {
    pannello_nuovo_rele("ele");
    p.rele_off->click();
    d.nome_rele->setEditText("KT1");
    // A time that is not a number is refused with message 490, and the coil slot stays empty.
    p.tempo_rele->setText("abc");
    p.Button12->click();
    EXPECT_EQ(messages.numbers, std::vector<int>{490});
    EXPECT_EQ(cilindri[1].get_nome(), "");
    // Spaces around the number are accepted: the coil is stored in cilindri slot 1 as "timer_off",
    // with time 12, as timer number 1, facing down.
    p.tempo_rele->setText(" 12 ");
    p.Button12->click();
    EXPECT_EQ(cilindri[1].get_primo_finecorsa(), "timer_off");
    EXPECT_EQ(cilindri[1].get_tempo_timer(), 12);
    EXPECT_EQ(cilindri[1].get_numero_timer(), 1);
    EXPECT_EQ(cilindri[1].get_orientamento(), "sotto");
}

TEST_F(ElectricPages, SolenoidPageListsUnaddressedValveSolenoids) {
    // Sets up a named five-way valve with both commands, the left solenoid's address and the label
    // texts of both solenoids.
    auto valvola_con = [](int i, const char* nome, const char* sin, const char* des, const char* ind_sin,
                          const char* e1, const char* e2) {
        valvole[static_cast<size_t>(i)].set_nome(nome);
        valvole[static_cast<size_t>(i)].set_numero_vie(5);
        valvole[static_cast<size_t>(i)].set_comando_sinistro(sin);
        valvole[static_cast<size_t>(i)].set_comando_destro(des);
        valvole[static_cast<size_t>(i)].set_indirizzo_sinistro(ind_sin);
        etichette_primo_solenoide[static_cast<size_t>(i)].set_testo(e1);
        etichette_secondo_solenoide[static_cast<size_t>(i)].set_testo(e2);
    };
    // V1's left solenoid already has the address Q0.0, so only its "Y1-" is listed; the unnamed
    // valve gives no names at all, and both of V3's labels are listed.
    valvola_con(1, "V1", "ELETTRICO", "ELETTRICO", "Q0.0", "Y1+", "Y1-");
    valvola_con(2, "", "ELETTRICO", "ELETTRICO", "", "Z1", "Z2");
    valvola_con(3, "V3", "PN", "ELE_MOL", "", "Y3+", "Y3-");
    EXPECT_EQ(nomi_solenoidi_valvole(), (std::vector<std::string>{"Y1-", "Y3+", "Y3-"}));

    pannello_nuovo_solenoide();
    // The name box offers the three listed names.
    EXPECT_EQ(p.nome_solenoide->count(), 3);
    EXPECT_TRUE(p.gruppo_tutti->isHidden());
    EXPECT_EQ(fig(p._figura_sol), "sol_vert_pulito");
    EXPECT_EQ(d.windowTitle().toStdString(), " New Solenoid ");
    // IEC labelling brings up the group that offers monostable or bistable and a side, opening on
    // bistable and the right side, and adds "_val" to the preview.
    etichettatura_contatti = "iec";
    pannello_nuovo_solenoide();
    EXPECT_FALSE(p.gruppo_tutti->isHidden());
    EXPECT_TRUE(p.sole_bista->isChecked());
    EXPECT_TRUE(p.destro->isChecked());
    EXPECT_EQ(fig(p._figura_sol), "sol_vert_pulito_val");
    // The US set turns the solenoid preview into the US picture.
    regione = "USA";
    pannello_nuovo_solenoide();
    EXPECT_EQ(fig(p._figura_sol), "sole_usa");
}

TEST_F(ElectricPages, LampAndPolePages) {
    lingua_corrente = "Italiano";
    regione = "USA";
    // A US lamp opens white, with its label not shown, and is captioned in Italian.
    pannello_nuova_lampada();
    EXPECT_EQ(fig(p.fig_lamp), "lampada_USA");
    EXPECT_TRUE(p.lamp_white->isChecked());
    EXPECT_FALSE(p.bottone_nome->isChecked());
    EXPECT_EQ(d.windowTitle().toStdString(), " Nuova Spia Luminosa ");
    EXPECT_EQ(txt(p.bottone_nome), "Mostra Etichetta");
    p.nome_lamp->setText("H1");
    p.lamp_red->click();
    // The lamp's OK stores the chosen colour in the first-limit field of cilindri slot 1.
    p.Button16->click();
    EXPECT_EQ(cilindri[1].get_primo_finecorsa(), "red");

    pannello_nuovo_polo();
    EXPECT_TRUE(p.polo_piu->isChecked());
    EXPECT_EQ(title(p.box_segno), " Polo ");
    // The pole page opens on plus; choosing minus and then the lettered look adds the leading
    // underscore to the preview's name.
    p.polo_meno->click();
    EXPECT_EQ(fig(p._figura_polo), "meno_vert");
    p.let->click();
    EXPECT_EQ(fig(p._figura_polo), "_meno_vert");
}

// A new air source is subject to the snap as the pole page's box stands, whether or not that page
// was left with OK.
TEST_F(ElectricPages, ANewAirSourceTakesThePolePageSnapBoxAsItStands) {
    // Both states of the snap box are tried, and each time the page is left with Cancel rather
    // than OK.
    for (const bool marcata : {true, false}) {
        pannello_nuovo_polo();
        p.snap_sor->setChecked(marcata);
        p.annulla_polo->click();
        // Cleared as in the fixture, so the source is inserted with no placement waiting.
        piazzamento_in_attesa = 0;
        inserisci_sorgente("aria", "", "palla");
        // The slot the new source was written into.
        const int slot = indice_nuova_sorgente;
        EXPECT_EQ(sorgenti[static_cast<size_t>(slot)].get_snap(), marcata ? 1 : 0) << marcata;
        // The slot is emptied so the next round writes a fresh source.
        sorgenti[static_cast<size_t>(slot)] = sorgente{};
    }
}

// The pole's preview shows the lead the way the placed pole will have it, whichever orientation
// the page showed last time.
TEST_F(ElectricPages, PolePreviewMatchesThePlacedPole) {
    // The third row repeats the US case after a European showing, to prove the orientation left
    // from last time is not kept.
    const struct {
        const char* set;
        QRadioButton* PagineElettriche::*checked;
        const char* picture;
        const char* placed;
    } cases[] = {
        {"USA", &PagineElettriche::polo_vert, "piu_vert", "sotto"},
        {"Europa", &PagineElettriche::polo_oriz, "piu_oriz", "destra"},
        {"USA", &PagineElettriche::polo_vert, "piu_vert", "sotto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // The store is emptied each round so the pole lands in sorgenti slot 1.
        reset_store();
        regione = c.set;
        pannello_nuovo_polo();
        EXPECT_TRUE((p.*c.checked)->isChecked());
        EXPECT_EQ(fig(p._figura_polo), c.picture);
        // The pole page's OK.
        p.Button18->click();
        EXPECT_EQ(sorgenti[1].get_orientamento(), c.placed);
    }
}

// The lamp's preview is the lamp its OK places: unlit, in the colour chosen (the shade the sheet
// gives that lamp at rest), in either symbol set, and back to white when the page opens again.
TEST_F(ElectricPages, LampPreviewShowsTheColourItsOkPlaces) {
    using P = PagineElettriche;
    // Each row gives the set, the colour clicked, the colour name the OK stores and the unlit
    // shade the preview must be filled with.
    const struct {
        const char* set;
        QRadioButton* P::*clicked; // by the user; none: the colour the page opens with
        const char* placed;
        QColor unlit;
    } cases[] = {
        {"Europa", nullptr, "white", QColor(192, 192, 192)},
        {"Europa", &P::lamp_red, "red", QColor(128, 0, 0)},
        {"Europa", &P::lamp_yellow, "yellow", QColor(128, 128, 0)},
        {"USA", &P::lamp_green, "green", QColor(0, 128, 0)},
        {"USA", &P::lamp_blue, "blue", QColor(0, 0, 255)},
        {"USA", nullptr, "white", QColor(192, 192, 192)},
    };
    // Counts the preview's pixels that are exactly the given colour.
    const auto pixels = [](const QLabel* l, const QColor& colore) {
        const QImage img = l->pixmap().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == colore;
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.placed);
        reset_store();
        regione = c.set;
        pannello_nuova_lampada();
        // With no click, the colour the page opens with is kept; the last row, white after blue,
        // shows the page opens on white again.
        if (c.clicked) (p.*c.clicked)->click();
        EXPECT_EQ(fig(p.fig_lamp), regione == "Europa" ? "lampada_ITA" : "lampada_USA");
        // The lamp must be filled with its own unlit shade, at more than 20 pixels.
        EXPECT_GT(pixels(p.fig_lamp, c.unlit), 20) << "the lamp is not filled with its colour";
        for (const auto& altro : cases) {
            // Rows with the same shade are skipped, as both white rows share one.
            if (altro.unlit == c.unlit) continue;
            EXPECT_EQ(pixels(p.fig_lamp, altro.unlit), 0) << altro.placed;
        }
        p.nome_lamp->setText("H1");
        p.Button16->click();
        EXPECT_EQ(cilindri[1].get_primo_finecorsa(), c.placed);
    }
}

// The solenoid page opens in the orientation of the symbol set, and its preview is the solenoid
// its OK places, in either set with the labelling a document left and whatever the user clicks.
TEST_F(ElectricPages, SolenoidPreviewMatchesThePlacedSolenoid) {
    using P = PagineElettriche;
    // A row gives the set and labelling, an optional click, the orientation checked on opening,
    // whether the monostable or bistable group is offered, the expected preview, and what the OK
    // stores: orientation, monostable flag and side.
    const struct {
        const char* set;
        const char* labelling;
        QRadioButton* P::*clicked; // by the user before OK, if any
        QRadioButton* P::*checked; // the orientation checked on opening
        bool symbol;               // the monostable / bistable choice offered
        const char* picture;
        const char* placed;
        u8 monostable;
        const char* side;
    } cases[] = {
        {"Europa", "letterale", nullptr, &P::sol_vert, false, "sol_vert_pulito", "sotto", 0, ""},
        {"USA", "iec", nullptr, &P::sol_oriz, false, "sole_usa", "destra", 0, ""},
        {"USA", "iec", &P::sol_vert, &P::sol_oriz, false, "sol_vert_pulito_val", "sotto", 0, ""},
        {"Europa", "iec", nullptr, &P::sol_vert, true, "sol_vert_pulito_val", "sotto", 0, "destro"},
        {"Europa", "iec", &P::sole_mono, &P::sol_vert, true, "sol_vert_pulito_val_mono", "sotto", 1, ""},
        {"USA", "letterale", nullptr, &P::sol_oriz, false, "sole_usa", "destra", 0, ""},
        {"Europa", "iec", &P::sinistro, &P::sol_vert, true, "sol_vert_pulito_val_sini", "sotto", 0,
         "sinistro"},
        // The side chosen last time stays chosen.
        {"Europa", "iec", &P::sol_oriz, &P::sol_vert, true, "sole_usa", "destra", 0, "sinistro"},
        {"USA", "letterale", &P::sol_vert, &P::sol_oriz, false, "sol_vert_pulito", "sotto", 0, ""},
        {"Europa", "letterale", &P::sol_oriz, &P::sol_vert, false, "sole_usa", "destra", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.labelling + " " + c.picture);
        reset_store();
        regione = c.set;
        etichettatura_contatti = c.labelling;
        pannello_nuovo_solenoide();
        EXPECT_TRUE((p.*c.checked)->isChecked());
        // Exactly one of the two orientations is checked.
        EXPECT_NE(p.sol_vert->isChecked(), p.sol_oriz->isChecked());
        EXPECT_EQ(p.gruppo_tutti->isHidden(), !c.symbol);
        // The widgets keep their state between rounds, since reset_store clears only the store, so
        // a side chosen in one row is still chosen in the next.
        if (c.clicked) (p.*c.clicked)->click();
        EXPECT_EQ(fig(p._figura_sol), c.picture);
        p.nome_solenoide->setEditText("Y1");
        p.OK_sol->click();
        // A solenoid is written into cilindri as kind "quadro"; the side stays "" when the group
        // is hidden or the solenoid is monostable.
        EXPECT_EQ(cilindri[1].get_tipo(), "quadro");
        EXPECT_EQ(cilindri[1].get_orientamento(), c.placed);
        EXPECT_EQ(cilindri[1].get_monostabile(), c.monostable);
        EXPECT_EQ(cilindri[1].get_lato(), c.side);
    }
}

} // namespace

namespace {

// The "Test" buttons of the PLC input and output pages open the PLC component search.
TEST_F(ElectricPages, TestButtonsOpenTheComponentSearch) {
    // Counts the PLC component searches opened through the installed hook.
    int aperture = 0;
    installa_controllo_plc([&aperture] { ++aperture; });
    p.show_input_address->click();
    p.mostra_ind->click();
    // The hook is taken out again because it captures a local variable by reference that dies with
    // the test.
    installa_controllo_plc({});
    EXPECT_EQ(aperture, 2);
}

} // namespace
