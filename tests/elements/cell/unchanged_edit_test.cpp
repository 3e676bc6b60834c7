// An editor of the work cell opened on a device made and placed as the user makes it, and closed
// with OK without a change, leaves the document as it was, byte for byte: every layout of both
// robot kinds, every kind of conveyor, every delivery direction and piece of a feeder, and the
// feeders and stations with each kind of sensor. So does every device of the cells that ship and
// of a document read back, whose cylindrical robots' parts are named after the robot.
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "document/writer.h"
#include "editor/cell_placement.h"
#include "editor/picking_records.h"
#include "elements/cell/cell_forms.h"
#include "elements/cell/device_entries.h"
#include "elements/cell/robot_entries.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// The document as Save writes it (into the document's own list, whatever undo step is pending).
std::string documento() {
    // Both flags are saved and put back after serialising, so the test's undo state is the same
    // after the call as before it.
    const u8 annulla = annulla_disponibile, ripeti = scrivi_ripeti;
    annulla_disponibile = scrivi_ripeti = 0;
    serialise_document(0);
    annulla_disponibile = annulla;
    scrivi_ripeti = ripeti;
    std::string s;
    // Each line ends with a newline, so the string comparison covers line breaks as well.
    for (const std::string& l : copia.attrezzatura.lines())
        s += l + "\n";
    return s;
}

class UnchangedEdit : public ::testing::Test {
  protected:
    // The global editor pointers are aimed at this fixture's forms, so code that reaches an editor
    // through them uses these instances.
    void SetUp() override {
        lingua_corrente = "Inglese";
        passo_griglia = 8;
        cartesiano_edit = &cartesiano;
        cilindrico_edit = &cilindrico;
        trasp_edit = &trasportatore;
        alimentatore_edit = &alimentatore;
        edit_scarico = &scarico;
    }
    void TearDown() override {
        // The pointers are cleared here because the forms they point to are members of the fixture
        // and are destroyed with it.
        cartesiano_edit = nullptr;
        cilindrico_edit = nullptr;
        trasp_edit = nullptr;
        alimentatore_edit = nullptr;
        edit_scarico = nullptr;
        vista_3d = 0;
        reset_store();
    }
    // A fresh cell with a circuit whose elements the devices name.
    static void cella() {
        // The store is cleared and the 3D view turned on for each case, so every device made
        // afterwards lands in slot 1.
        reset_store();
        vista_3d = 1;
        // Slots 1 to 7 get the names that the device entries use: B, H, Y, W and G for robot
        // actuators, C1 for the conveyor and C2 for the feeder.
        const char* cilindri_circuito[] = {"B", "H", "Y", "W", "G", "C1", "C2"};
        for (int i = 0; i < 7; ++i) {
            cilindri[static_cast<size_t>(i + 1)].set_nome(cilindri_circuito[i]);
            cilindri[static_cast<size_t>(i + 1)].set_tipo("doppio");
        }
        // R3 is a roller valve, P1 is a contact tied to PLC input I0.1, and S3 is a sensor valve;
        // the sensor entries name these three.
        valvole[1].set_nome("R3");
        valvole[1].set_numero_vie(3);
        valvole[1].set_comando_sinistro("ROTELLA");
        valvole[2].set_nome("P1");
        valvole[2].set_numero_vie(10);
        valvole[2].set_numero_posizioni(1);
        valvole[2].set_comando_sinistro("CONTATTO");
        valvole[2].set_comando_destro("I0.1");
        valvole[3].set_nome("S3");
        valvole[3].set_numero_vie(10);
        valvole[3].set_numero_posizioni(2);
        valvole[3].set_comando_sinistro("SENSORE");
    }
    // The new device, made by its dialog's OK, put down on the plan where the frame stands.
    static void posato(int slot) {
        // A zero slot means the device was not made. As in any gtest helper, the ASSERT returns
        // only from this function.
        ASSERT_NE(slot, 0);
        ASSERT_TRUE(posa_dispositivi_cella());
    }
    // The editor of the device opened by its request and closed with OK at once.
    void ok_senza_modifiche(richiesta_modifica& r, int slot, Form& editor, const std::function<void()>& ok) {
        // The document is snapshotted before the editor opens. OK must then leave it identical and
        // report no message.
        const std::string prima = documento();
        // The request selects `slot`, and `FormActivate` reads it to load that device into the
        // form.
        r = {1, slot};
        editor.FormActivate();
        ok();
        EXPECT_TRUE(messaggi.numbers.empty());
        EXPECT_EQ(documento(), prima);
        // The request is cleared, so the next case starts from an empty request.
        r = {};
    }

    Tcartesiano_edit cartesiano;
    Tcilindrico_edit cilindrico;
    Ttrasp_edit trasportatore;
    Talimentatore_edit alimentatore;
    Tedit_scarico scarico;
    MessageRecorder messaggi;
};

TEST_F(UnchangedEdit, EveryLayoutOfACartesianRobot) {
    // Seven flags give 2^7 = 128 layouts, one bit per flag; for example, k = 5 sets `base_X` and
    // `braccio_ava_sin`.
    for (int k = 0; k < 128; ++k) {
        VociRobotCartesiano v;
        v.base_X = k & 1;
        v.monte_sin_dav = k & 2;
        v.braccio_ava_sin = k & 4;
        v.pinze_A = k & 8;
        v.base_mobile = k & 16;
        v.braccio_mobile = k & 32;
        v.polso_mobile = k & 64;
        v.nome = "R1";
        v.colore = "Blue";
        v.dim_braccio = "3";
        // The arm stroke is nonzero only when the arm moves.
        v.corsa_braccio = v.braccio_mobile ? "2" : "0";
        v.attuatori.pos = {"B", "H", "Y", "W", "G"};
        SCOPED_TRACE(k);
        cella();
        // The layout is made by `crea_robot_cartesiano` and placed on the plan before its editor
        // is opened on slot 1.
        posato(crea_robot_cartesiano(v));
        ok_senza_modifiche(modifica_robot_cartesiano, 1, cartesiano, [this] { cartesiano.OKClick(); });
    }
}

TEST_F(UnchangedEdit, EveryLayoutOfACylindricalRobot) {
    int k = 0;
    // Four arm sides times 32 combinations of five flags gives 128 cylindrical layouts, numbered
    // from 1 in the trace.
    for (const char* lato : {"sin", "des", "dav", "die"})
        for (int opzioni = 0; opzioni < 32; ++opzioni) {
            VociRobotCilindrico v;
            v.lato_braccio = lato;
            v.pinze_A = opzioni & 1;
            v.rota_oraria = opzioni & 2;
            v.corsa_90 = opzioni & 4;
            v.braccio_mobile = opzioni & 8;
            v.polso_mobile = opzioni & 16;
            v.nome = "R1";
            v.colore = "Blue";
            v.lun_braccio = "3";
            v.corsa_braccio = "2";
            v.attuatori.pos = {"B", "H", "Y", "W", "G"};
            SCOPED_TRACE(std::to_string(++k) + " " + lato);
            cella();
            posato(crea_robot_cilindrico(v));
            // The cylindrical editor's OK is `Button2Click`, not `Button1Click` as on the conveyor
            // and feeder editors.
            ok_senza_modifiche(modifica_robot_cilindrico, 1, cilindrico,
                               [this] { cilindrico.Button2Click(); });
        }
}

TEST_F(UnchangedEdit, EveryConveyor) {
    struct Caso {
        const char* nome;
        std::function<void(VociTrasportatore&)> scegli;
    };
    // Each case changes only its own fields on top of the defaults set in the loop. The sensor
    // entries name the valves made by `cella`.
    const Caso casi[] = {
        {"belt along X", [](auto&) {}},
        {"belt along Y, left", [](auto& v) { v.asse_x = v.des_giu = false; }},
        {"belt with a roller valve", [](auto& v) { v.sensore = {true, true, false, false, "R3", ""}; }},
        {"belt with a PLC contact", [](auto& v) { v.sensore = {true, false, true, true, "P1", "I0.1"}; }},
        {"belt with a contact at module 3",
         [](auto& v) {
             v.sensore = {true, false, true, false, "S3", ""};
             v.posizione_sensore = "3";
         }},
        {"table at A", [](auto& v) { v.lineare = false; }},
        {"table at C, anticlockwise",
         [](auto& v) {
             v.lineare = v.orario = false;
             v.posizione = "C";
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cella();
        VociTrasportatore v;
        v.nome = "T1";
        v.colore = "Red";
        v.lunghezza = "4";
        v.attuatore = "C1";
        // The default sensor position is module 2; one case moves it to module 3.
        v.posizione_sensore = "2";
        c.scegli(v);
        posato(crea_trasportatore(v));
        // Linear and rotary conveyors share one form, so the request alone tells the editor which
        // kind to load.
        ok_senza_modifiche(v.lineare ? modifica_trasportatore_lineare : modifica_trasportatore_rotativo, 1,
                           trasportatore, [this] { trasportatore.Button1Click(); });
    }
}

TEST_F(UnchangedEdit, EveryFeederAndStation) {
    // The first entry is an empty sensor. The other three use the roller valve R3, the sensor
    // valve S3 and contact P1 with input I0.1.
    const VociSensoreCella sensori[] = {{},
                                        {true, true, false, false, "R3", ""},
                                        {true, false, true, false, "S3", ""},
                                        {true, false, true, true, "P1", "I0.1"}};
    // 4 directions times 2 piece orientations times 4 sensors gives 32 feeders.
    for (const char* direzione : {"giu", "su", "destra", "sinistra"})
        for (const bool orizzo : {true, false})
            for (const VociSensoreCella& s : sensori) {
                SCOPED_TRACE(std::string(direzione) + (orizzo ? " X " : " Y ") + s.nome);
                cella();
                VociAlimentatore a;
                a.nome = "F1";
                a.colore = "Navy";
                a.colore_pezzo = "Yellow";
                a.attuatore = "C2";
                a.orientamento = direzione;
                a.pezzo_orizzo = orizzo;
                a.sensore = s;
                posato(crea_alimentatore(a));
                ok_senza_modifiche(modifica_alimentatore, 1, alimentatore,
                                   [this] { alimentatore.Button1Click(); });
            }
    // The unloading station is tried with each of the four sensors; its OK is `Button2Click`.
    for (const VociSensoreCella& s : sensori) {
        SCOPED_TRACE(s.nome);
        cella();
        VociScaricatore v;
        v.nome = "U1";
        v.colore = "Green";
        v.sensore = s;
        posato(crea_scaricatore(v));
        ok_senza_modifiche(modifica_scaricatore, 1, scarico, [this] { scarico.Button2Click(); });
    }
}

TEST_F(UnchangedEdit, EveryDeviceOfTheShippedCellsAndOfADocumentReadBack) {
    std::vector<std::string> documenti;
    // The six shipped cells are numbered 1 to 6 under the data folder's D3 directory.
    for (int n = 1; n <= 6; ++n)
        documenti.push_back(std::string(QUORVANE_DATA) + "/D3/" + std::to_string(n) + ".pn2");
    // A cylindrical robot made here, saved and read back: its parts named after it.
    cella();
    // The circuit cylinders get positions and an orientation, and valves 1 to 3 are emptied,
    // before R7 is made and saved.
    for (int i = 1; i <= 7; ++i) {
        cilindri[static_cast<size_t>(i)].set_x(10 * i);
        cilindri[static_cast<size_t>(i)].set_y(10);
        cilindri[static_cast<size_t>(i)].set_orientamento("ori_des_vie_sotto");
    }
    for (int i = 1; i <= 3; ++i)
        valvole[static_cast<size_t>(i)] = valvola{};
    VociRobotCilindrico v;
    v.lato_braccio = "dav";
    v.braccio_mobile = v.polso_mobile = true;
    v.nome = "R7";
    v.colore = "Blue";
    v.lun_braccio = "3";
    v.corsa_braccio = "2";
    v.attuatori.pos = {"B", "H", "Y", "W", "G"};
    posato(crea_robot_cilindrico(v));
    // The save goes to a fresh temporary folder, and the path is appended last so the check for
    // `back()` below applies only to it.
    copia.nome_attrezzatura = join_path(make_temp_folder(), "suffix.pn2");
    ASSERT_TRUE(salva_attrezzatura(""));
    documenti.push_back(copia.nome_attrezzatura);

    // Every other kind of device: its places, whether a place holds one, and its editor with its OK.
    struct Dispositivi {
        const char* tipo;
        int posti;
        std::function<bool(size_t)> occupato;
        richiesta_modifica& richiesta;
        Form& editor;
        std::function<void()> ok;
    };
    const Dispositivi dispositivi[] = {
        {"linear conveyor", max_trasportatori_lineari,
         [](size_t i) { return !trasportatori_lineari[i].get_nome().empty(); },
         modifica_trasportatore_lineare, trasportatore, [this] { trasportatore.Button1Click(); }},
        {"rotary table", max_trasportatori_rotativi,
         [](size_t i) { return !trasportatori_rotativi[i].get_nome().empty(); },
         modifica_trasportatore_rotativo, trasportatore, [this] { trasportatore.Button1Click(); }},
        {"feeder", max_alimentatori, [](size_t i) { return !alimentatori[i].get_nome().empty(); },
         modifica_alimentatore, alimentatore, [this] { alimentatore.Button1Click(); }},
        {"unloading station", max_scaricatori, [](size_t i) { return !scaricatori[i].get_nome().empty(); },
         modifica_scaricatore, scarico, [this] { scarico.Button2Click(); }},
    };
    for (const std::string& d : documenti) {
        SCOPED_TRACE(d);
        // Each document is read into a cleared store with the 3D view on, as the cells are made
        // above.
        reset_store();
        vista_3d = 1;
        ASSERT_TRUE(carica_da_percorso(d));
        // For the document read back, a part named after R7 must still be in the serialised text
        // after loading.
        if (d == documenti.back()) {
            ASSERT_NE(documento().find("; R7 _pilastro;"), std::string::npos);
        }
        // Slot 0 is skipped. The editor is chosen by robot type, and slots with any other type are
        // passed over.
        for (int i = 1; i < max_robot; ++i) {
            const ::robot& r = elenco_robot[static_cast<size_t>(i)];
            SCOPED_TRACE(r.get_nome());
            if (r.get_tipo() == "cilindrico")
                ok_senza_modifiche(modifica_robot_cilindrico, i, cilindrico,
                                   [this] { cilindrico.Button2Click(); });
            else if (r.get_tipo() == "cartesiano")
                ok_senza_modifiche(modifica_robot_cartesiano, i, cartesiano,
                                   [this] { cartesiano.OKClick(); });
        }
        for (const Dispositivi& d : dispositivi) {
            SCOPED_TRACE(d.tipo);
            // A place counts as occupied when its name is not empty; place 0 is skipped as for
            // robots.
            for (int i = 1; i < d.posti; ++i)
                if (d.occupato(static_cast<size_t>(i))) ok_senza_modifiche(d.richiesta, i, d.editor, d.ok);
        }
    }
    // The document name is cleared, so later tests do not inherit the temporary path.
    copia.nome_attrezzatura.clear();
}

} // namespace
