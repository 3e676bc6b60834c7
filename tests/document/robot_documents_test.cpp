// Documents with robots: reopened and saved, undone and redone, saved as a selection, imported,
// and refused when a cell line is damaged.
//
// robots.pn2 holds the two robots as the robot dialogs' OK leaves them, with the grid step 8 and
// the base parked at (-300, -300): a cartesian robot R1 (slot 1; moving base along X, 3 modules;
// column at the start, "monte_sin_dav"; arm of 3 modules reaching "braccio_ava_sin", stroke 2;
// moving wrist turning "oraria"; gripper position A; actuators A1..A5 and B1..B5; "Rosso") and a
// cylindrical robot R2 (slot 2; base turning 90 degrees "oraria"; arm of 3 modules to "des",
// stroke 2; moving wrist "oraria"; gripper position A; actuators C1..C5, D1, D2, D5; "Verde").
// robots_reopened.pn2 is what a load and a save of it give: the cylindrical robot's name and its
// parts' names in the form a load gives them.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "../model/message_recorder.h"
#include "document/cell_walk.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "document/unsaved_check.h"
#include "document/writer.h"
#include "editor/edit_commands.h"
#include "elements/cell/cartesian_robot_form.h"
#include "elements/cell/cylindrical_robot_form.h"
#include "model/store.h"
#include "reader_fixture.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

std::string robots() {
    return read_file(fixture("robots.pn2"));
}
std::string reopened() {
    return read_file(fixture("robots_reopened.pn2"));
}

std::string replaced(std::string testo, const std::string& prima, const std::string& dopo) {
    const size_t p = testo.find(prima);
    EXPECT_NE(p, std::string::npos) << prima;
    if (p != std::string::npos) testo.replace(p, prima.size(), dopo);
    return testo;
}

std::vector<std::string> lines_of(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

void open_robots() {
    stato_pulito();
    ASSERT_TRUE(carica_da_percorso(file_temporaneo(robots(), "pn2")));
}

TEST(RobotDocuments, ReopenedAndSavedGiveTheSameTextFromTheSecondSaveOn) {
    stato_pulito();
    const std::string path = file_temporaneo(robots(), "pn2");
    ASSERT_TRUE(carica_da_percorso(path));
    ASSERT_TRUE(salva_attrezzatura(""));
    EXPECT_EQ(read_file(path), reopened());
    ASSERT_TRUE(carica_pn2(0, path));
    ASSERT_TRUE(salva_attrezzatura(""));
    EXPECT_EQ(read_file(path), reopened());

    // What the file does not carry, the load rebuilds: the actuators of the moving parts, jaw 1's
    // robot and the cylindrical arm's link to its wrist.
    EXPECT_EQ(cilindri_3d[2].get_faccia_base(), "A1");
    EXPECT_EQ(cilindri_3d[7].get_numero(), 1);
    EXPECT_EQ(cilindri_3d[13].get_faccia_base(), "C5");
    EXPECT_EQ(cilindri_3d[13].get_numero(), 2);
    EXPECT_EQ(cilindri_3d[10].get_tabella_numeri(0), 11);
    const cilindro3D& polso = cilindri_3d[11];
    int voci = 0;
    for (int k = 0; k < cilindro3D::voci_tabella; ++k)
        voci += polso.get_tabella_testi_2(k) == " R2 _polso_r";
    EXPECT_EQ(voci, 1); // replaced in its entry, not added
}

TEST(RobotDocuments, CellBlocksStandInOrderBeforeTheSettingsWithTheFieldsOfTheirKind) {
    open_robots();
    const std::vector<std::string> righe = lines_of(testo_scritto());
    const auto inizio = std::find(righe.begin(), righe.end(), "lineare");
    ASSERT_NE(inizio, righe.end());
    const auto regione = std::find(righe.begin(), righe.end(), "regione");
    const std::vector<std::string> cella(inizio, regione);
    int lineare = 0, rotativo = 0, robot = 0;
    std::string blocco;
    for (const std::string& r : cella) {
        if (r == "lineare" || r == "rotativo" || r == "robot") {
            blocco = r;
            (r == "lineare" ? lineare : r == "rotativo" ? rotativo : robot)++;
            continue;
        }
        ASSERT_EQ(r.back(), ';') << r;
        const auto campi = std::count(r.begin(), r.end(), ';');
        const std::string parola = r.substr(0, r.find(';'));
        if (blocco == "robot") {
            EXPECT_EQ(campi, r.find("cartesiano") != std::string::npos ? 34 : 32) << r;
            continue;
        }
        struct Tipo {
            const char* blocco;
            const char* parola;
            long campi; // the word included
        };
        const Tipo tipi[] = {
            {"lineare", "risorse", 5},     {"lineare", "generalita", 6},   {"lineare", "interfaccia", 18},
            {"lineare", "numeri", 8},      {"lineare", "punti", 25},       {"lineare", "array", 72},
            {"rotativo", "risorse", 6},    {"rotativo", "generalita", 5},  {"rotativo", "numeri", 18},
            {"rotativo", "punti_Q32", 25}, {"rotativo", "interfaccia", 16}};
        for (const Tipo& t : tipi) {
            if (blocco == t.blocco && parola == t.parola) {
                EXPECT_EQ(campi, t.campi) << r;
            }
        }
    }
    EXPECT_EQ(lineare + rotativo + robot, 3);
    EXPECT_EQ(std::count(cella.begin(), cella.end(), "robot"), 1);
    EXPECT_EQ(righe[static_cast<size_t>(regione - righe.begin()) - 1].substr(0, 4), "2; R");

    // Without a robot in use, no cell line at all, not even a tag.
    stato_pulito();
    ASSERT_TRUE(carica_da_percorso(fixture("cell.pn2")));
    const std::string senza = testo_scritto();
    for (const char* tag : {"\r\nlineare\r\n", "\r\nrotativo\r\n", "\r\nrobot\r\n", "risorse;"})
        EXPECT_EQ(senza.find(tag), std::string::npos) << tag;
}

// The two robots of robots.pn2 made through their dialogs, as a user fills them in English.
void riempi(const std::array<QComboBox*, numero_assi>& liste,
            const std::array<const char*, numero_assi>& nomi) {
    for (size_t k = 0; k < liste.size(); ++k)
        liste[k]->setEditText(nomi[k]);
}

void crea_robot_della_fixture() {
    lingua_corrente = "Inglese";
    Tcartesiano_new cart;
    cartesiano_new = &cart;
    cart.FormActivate();
    cart.nome_cart->setText("R1");
    cart.campo_colore->setEditText("Red");
    cart.base_X->setChecked(true);
    cart.monte_sin_dav->setChecked(true);
    cart.braccio_ava_sin->setChecked(true);
    cart.pinze_A->setChecked(true);
    cart.base_mobile->setChecked(true);
    cart.braccio_mobile->setChecked(true);
    cart.polso_mobile->setChecked(true);
    cart.polso_ora->setChecked(true);
    cart.corsa_base->setText("3");
    cart.dim_braccio->setText("3");
    cart.corsa_braccio->setText("2");
    riempi(cart.liste_pos(), {"A1", "A2", "A3", "A4", "A5"});
    riempi(cart.liste_neg(), {"B1", "B2", "B3", "B4", "B5"});
    cart.okClick();
    cartesiano_new = nullptr;

    Tcilindrico_new cil;
    cilindrico_new = &cil;
    cil.FormActivate();
    cil.nome_cil->setText("R2");
    cil.campo_colore->setEditText("Lime");
    cil.des->setChecked(true);
    cil.A->setChecked(true);
    cil.rota_oraria->setChecked(true);
    cil.corsa_90->setChecked(true);
    cil.braccio_mobile->setChecked(true);
    cil.polso_mobile->setChecked(true);
    cil.polso_ora->setChecked(true);
    cil.lun_braccio->setText("3");
    cil.corsa_braccio->setText("2");
    riempi(cil.liste_pos(), {"C1", "C2", "C3", "C4", "C5"});
    riempi(cil.liste_neg(), {"D1", "D2", "", "", "D5"});
    cil.OKClick();
    cilindrico_new = nullptr;
}

// The document saved under a new file name: its text.
std::string salvato_in_un_file() {
    copia.nome_attrezzatura = file_temporaneo("", "pn2");
    EXPECT_TRUE(salva_attrezzatura(""));
    return read_file(copia.nome_attrezzatura);
}

TEST(RobotDocuments, RobotsMadeInTheirDialogsSaveToTheCellLines) {
    stato_pulito();
    MessageRecorder messaggi;
    crea_robot_della_fixture();
    ASSERT_TRUE(messaggi.numbers.empty());
    // No save writes a robot that still waits in the frame: the wait ends where they stand.
    azzera_attese_riquadro();
    EXPECT_EQ(salvato_in_un_file(), robots());
}

TEST(RobotDocuments, RobotsMadeAndPlacedReadBackTheSame) {
    stato_pulito();
    MessageRecorder messaggi;
    crea_robot_della_fixture();
    // Both wait in the frame; one click puts them down.
    riquadro_selezione_x = 400;
    riquadro_selezione_y = 300;
    click_where_the_frame_hangs();
    ASSERT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(nuovo_robot_cartesiano_da_posare + nuovo_robot_cilindrico_da_posare, 0);
    const std::string fatto = salvato_in_un_file();
    EXPECT_EQ(fatto.find("-300;"), std::string::npos); // nothing left parked

    std::string salvato = fatto;
    std::vector<std::string> testi;
    for (int volta = 0; volta < 3; ++volta) {
        stato_pulito();
        ASSERT_TRUE(carica_da_percorso(file_temporaneo(salvato, "pn2")));
        salvato = salvato_in_un_file();
        testi.push_back(salvato);
    }
    // The first load pads the cylindrical robot's name, renames its parts and links its wrist
    // to its arm; the cartesian robot's parts, first in the file, and its line read back as made.
    const std::vector<std::string> prima = lines_of(fatto), dopo = lines_of(testi[0]);
    ASSERT_EQ(prima.size(), dopo.size());
    const auto cilindrico = std::find_if(
        prima.begin(), prima.end(), [](const std::string& r) { return r.find("R2") != std::string::npos; });
    const size_t n = static_cast<size_t>(cilindrico - prima.begin());
    ASSERT_GE(n, 1u + 8 * 6); // the tag and the eight boxes of six lines
    EXPECT_EQ(std::vector<std::string>(dopo.begin(), dopo.begin() + static_cast<long>(n)),
              std::vector<std::string>(prima.begin(), cilindrico));
    const auto riga_r1 = std::find_if(prima.begin(), prima.end(),
                                      [](const std::string& r) { return r.rfind("1;R1;", 0) == 0; });
    ASSERT_NE(riga_r1, prima.end());
    EXPECT_EQ(dopo[static_cast<size_t>(riga_r1 - prima.begin())], *riga_r1);
    EXPECT_EQ(testi[1], testi[0]);
    EXPECT_EQ(testi[2], testi[0]);
}

TEST(RobotDocuments, UndoAndRedoRestoreEveryPartAndEmptyWhatTheSnapshotDoesNotName) {
    open_robots();
    const std::string con_robot = testo_scritto();
    salva_attrezzatura("uso_undo");
    document_services().uninstall_cartesian_robot(1);
    // Parts no robot names, as a later change could leave them: not in any snapshot.
    cilindri_3d[200].set_asse("stray");
    piastre[150].set_numero_moduli("stray");
    const std::string senza_robot = testo_scritto();
    ASSERT_NE(senza_robot, con_robot);

    ripristina_undo();
    EXPECT_EQ(testo_scritto(), con_robot);
    EXPECT_EQ(cilindri_3d[200].get_asse(), "");
    EXPECT_EQ(piastre[150].get_numero_moduli(), "");
    EXPECT_EQ(piastre[150].get_colore(), 0xFFFFFF);
    EXPECT_EQ(cilindri_3d[10].get_tabella_numeri(0), 11);

    ripristina_redo();
    EXPECT_EQ(testo_scritto(), senza_robot);
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(cilindri_3d[static_cast<size_t>(s)].get_asse(), "") << s;
    EXPECT_EQ(piastre[1].get_numero_moduli(), "");
    EXPECT_EQ(cilindri_3d[9].get_asse(), " R2 _pilastro");
}

// A snapshot is checked as an opened document is: one that Open would refuse is not restored.
TEST(RobotDocuments, AnUndoOfASnapshotOpenWouldRefuseLeavesThePresentStateWithAMessage) {
    struct Caso {
        const char* guasto;
        std::function<void(TextList&)> guasta;
    };
    const Caso casi[] = {
        {"a damaged cell line",
         [](TextList& t) {
             for (std::string& r : t.lines())
                 if (r.rfind("numeri;0;0;0;56;168;56;", 0) == 0) r = "numeri;0;0;0;56;x;56;112;";
         }},
        {"an unloading station on the body of a robot's part",
         [](TextList& t) {
             auto& righe = t.lines();
             const auto lineare = std::find(righe.begin(), righe.end(), "lineare");
             ASSERT_NE(lineare, righe.end());
             righe.insert(lineare, {"scarichi", "1,U1,4,,,Blu,-100,-100,56,56,40,310,540,0,0,1,,scarico,1,0"});
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.guasto);
        open_robots();
        const std::string prima = testo_scritto();
        salva_attrezzatura("uso_undo");
        c.guasta(Azavorra.attrezzatura);
        MessageRecorder messaggi;
        ripristina_undo();
        EXPECT_EQ(messaggi.numbers, std::vector<int>{762});
        EXPECT_EQ(undo_pending, 1); // still there
        annulla_disponibile = 0;    // the text of the document, not of the snapshot
        EXPECT_EQ(testo_scritto(), prima);
    }
}

TEST(RobotDocuments, SaveSelectionAndTheUnsavedChangesCheckCarryTheRobots) {
    stato_pulito();
    const std::string path = file_temporaneo(robots(), "pn2");
    ASSERT_TRUE(carica_pn2(0, path));
    ASSERT_TRUE(salva_attrezzatura(""));
    giunzioni[1].set_presente(1);
    giunzioni[1].set_selezionato(1);
    const std::string selezione = make_temp_folder() + "/selection.pn2";
    ASSERT_TRUE(write_to_file(selezione, 1));
    const std::string scritto = read_file(selezione);
    const std::string cella = reopened().substr(0, reopened().find("regione"));
    EXPECT_NE(scritto.find(cella), std::string::npos);

    // A change of a robot's part alone counts as a change.
    cancella_giunzione(1);
    int domande = 0;
    document_services().ask_to_save = [&domande](bool) {
        ++domande;
        return SaveAnswer::cancel;
    };
    cilindri_3d[12].set_azionamento("presente");
    EXPECT_EQ(verifica_modifiche(), 1);
    EXPECT_EQ(domande, 1);
    cilindri_3d[12].set_azionamento("assente");
    EXPECT_EQ(verifica_modifiche(), 0); // unchanged: dropped without a question
    EXPECT_EQ(domande, 1);
}

// A damaged cell line refuses the document with message 762; the open document stays.
struct Guasto {
    const char* caso;
    const char* prima;
    const char* dopo;
};

class DamagedCellLine : public ::testing::TestWithParam<Guasto> {};

TEST_P(DamagedCellLine, IsRefusedAndTheOpenDocumentStays) {
    const Guasto g = GetParam();
    open_robots();
    const std::string prima = testo_scritto();
    MessageRecorder messaggi;
    EXPECT_FALSE(carica_pn2(0, file_temporaneo(replaced(robots(), g.prima, g.dopo), "pn2")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{762});
    EXPECT_EQ(testo_scritto(), prima);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedCellLine,
    ::testing::Values(
        Guasto{"not a number", "numeri;0;0;0;56;168;56;112;", "numeri;0;0;0;56;1x8;56;112;"},
        Guasto{"a fraction where a whole number stands", "risorse;7;elettrico;pinza_1;0;",
               "risorse;7;elettrico;pinza_1;0.5;"},
        Guasto{"NAN outside the table values", "interfaccia;;;1234;XY;99999;", "interfaccia;;;1234;XY;NAN;"},
        Guasto{"box slot past the table", "risorse;6;;;0;", "risorse;300;;;0;"},
        Guasto{"plate slot 0", "risorse;3;elettrico;;0;orario;", "risorse;0;elettrico;;0;orario;"},
        Guasto{"robot slot past the list", "2;R2;cilindrico;", "100;R2;cilindrico;"},
        Guasto{"part field past the table", ";12;13;14;112;", ";12;13;300;112;"},
        Guasto{"part field naming no part of the text", ";12;13;14;112;", ";12;13;200;112;"},
        Guasto{"plate field naming a box", ";Verde;2;9;", ";Verde;9;9;"},
        Guasto{"a part without its header", "risorse;5;;;0;\r\n", ""},
        Guasto{"a robot without a name", "1;R1;cartesiano;", "1;;cartesiano;"},
        Guasto{"parts no robot names", "1;R1;cartesiano;", "1;R1;scara;"},
        Guasto{"a line word of no kind", "generalita;R1_zepp;", "generalita2;R1_zepp;"},
        Guasto{"a part without a name", "generalita;R1_zepp;", "generalita;;"},
        Guasto{"a part two robots name", "2;R2;cilindrico;",
               "3;R3;cartesiano;X;monte_sin_dav;braccio_ava_sin;A;mobile;168;E1;F1;E2;F2;mobile;168;E3;F3;"
               "mobile;E4;F4;E5;F5;oraria;Rosso;1;2;3;4;5;1;6;7;8;112;\r\n2;R2;cilindrico;"},
        Guasto{"two robots of one name", "2;R2;cilindrico;", "2;R1;cilindrico;"},
        Guasto{"a control character in a robot name", "1;R1;cartesiano;", "1;R\t1;cartesiano;"},
        Guasto{"a plate outline point past the cell", "punti_P8;-265.37258300203;", "punti_P8;3E9;"},
        Guasto{"a plate outline point near the largest double", "punti_P8;-265.37258300203;",
               "punti_P8;1E308;"},
        Guasto{"a box corner past the cell", "punti;-300;-300;40;", "punti;2147483647;-300;40;"},
        Guasto{"a robot stroke past the cell", ";5;1;6;7;8;112;", ";5;1;6;7;8;2147483647;"},
        Guasto{"a part on a conveyor body", "lineare\r\n",
               "tra_lin\r\n1,T1,6,X,,Verde,M1,,des_giu,50,6,112,56,40,400,200,0,2,1,,,0,112,M1,trasportatore,"
               "1\r\n"
               "lineare\r\n"}),
    [](const ::testing::TestParamInfo<Guasto>& info) {
        std::string nome = info.param.caso;
        std::replace(nome.begin(), nome.end(), ' ', '_');
        return nome;
    });

// Import: the open document's robots and parts stay; the imported ones take free slots, and every
// number that names a robot or a part follows them.
TEST(RobotImport, ImportedRobotsAndPartsTakeFreeSlotsWithTheirReferences) {
    open_robots();
    // The open document also holds a conveyor whose body takes box slot 15.
    trasportatori_lineari[1].set_nome("T1");
    trasportatori_lineari[1].set_indice_corpo(15);
    cilindri_3d[15].set_asse("T1");
    const std::vector<std::string> prima = lines_of(testo_scritto());

    std::string altri = robots();
    for (const auto& [da, a] : {std::pair{"R1", "Q1"}, std::pair{"R2", "Q2"}})
        for (size_t p; (p = altri.find(da)) != std::string::npos;)
            altri.replace(p, 2, a);
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo(altri, "pn2")));
    modo_importa = 0;

    // The open document's robots, parts and conveyor as they were.
    EXPECT_EQ(elenco_robot[1].get_nome(), "R1");
    EXPECT_EQ(elenco_robot[2].get_nome(), " R2 ");
    EXPECT_EQ(cilindri_3d[15].get_asse(), "T1");
    EXPECT_EQ(cilindri_3d[14].get_asse(), " R2 _pinza_2");
    const std::vector<std::string> dopo = lines_of(testo_scritto());
    for (const std::string& r : prima) {
        if (r.rfind("1;R1;", 0) == 0 || r.rfind("2; R2 ;", 0) == 0) {
            EXPECT_NE(std::find(dopo.begin(), dopo.end(), r), dopo.end()) << r;
        }
    }

    // Robots 3 and 4; boxes 16 to 29 (15 is the conveyor's); plates 4 to 6.
    const robot& q1 = elenco_robot[3];
    const robot& q2 = elenco_robot[4];
    EXPECT_EQ(q1.get_nome(), "Q1");
    EXPECT_EQ(q2.get_nome(), " Q2 ");
    EXPECT_EQ(q1.get_parte_base_f(), 16);
    EXPECT_EQ(q1.get_parte_pinza_2(), 23);
    EXPECT_EQ(q1.get_parte_polso_r(), 4);
    EXPECT_EQ(q2.get_parte_base(), 5);
    EXPECT_EQ(q2.get_parte_montante(), 24);
    EXPECT_EQ(q2.get_parte_pinza_2(), 29);
    EXPECT_EQ(cilindri_3d[16].get_asse(), "Q1_base_f");
    EXPECT_EQ(cilindri_3d[16].get_valore_1(), 3); // the fixed base's robot
    EXPECT_EQ(piastre[5].get_valore_1(), 4);      // the base plate's robot
    EXPECT_EQ(cilindri_3d[22].get_numero(), 3);   // jaw 1's robot
    EXPECT_EQ(cilindri_3d[28].get_numero(), 4);
    EXPECT_EQ(cilindri_3d[24].get_asse(), " Q2 _pilastro");
    EXPECT_EQ(cilindri_3d[25].get_tabella_numeri(0), 26); // the arm's wrist
    EXPECT_EQ(piastre[6].get_numero_moduli(), " Q2 _polso_r");
}

TEST(RobotImport, AnImportThatDoesNotFitIsRefusedBeforeAnythingChanges) {
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        int messaggio;
    };
    const Caso casi[] = {
        {"a robot name in use, blanks aside", [] { elenco_robot[9].set_nome("R2"); }, 921},
        {"no free box slots",
         [] {
             for (int s = 10; s < max_cilindri_3d; ++s)
                 cilindri_3d[static_cast<size_t>(s)].set_asse("x");
         },
         920},
        {"no free robot slot",
         [] {
             for (int s = 1; s < max_robot; ++s)
                 elenco_robot[static_cast<size_t>(s)].set_nome("X" + std::to_string(s));
         },
         920},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.caso);
        stato_pulito();
        k.prepara();
        const std::string prima = testo_scritto();
        MessageRecorder messaggi;
        modo_importa = 1;
        EXPECT_FALSE(carica_pn2(1, file_temporaneo(robots(), "pn2")));
        modo_importa = 0;
        EXPECT_EQ(messaggi.numbers, std::vector<int>{k.messaggio});
        EXPECT_EQ(testo_scritto(), prima);
    }
}

} // namespace
