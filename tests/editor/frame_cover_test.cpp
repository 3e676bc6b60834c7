// The frame laid round a selected element surrounds it as the sheet draws it: every pixel the
// element changes on the sheet lies inside the frame (those in the selection colour, and those it
// paints in its own: a lamp's grey half, an indicator's outline), and no edge of the frame stands
// more than a grid step off the drawing. Every kind, orientation and zoom level, in both symbol
// sets where they draw it differently, under the symbol settings that change the drawing; labels
// are records of their own and stay unselected.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "editor/selection_box.h"
#include "editor/sheet_snap.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// An element laid alone at the grid place (x, y), selected, as the dialogs make it; the settings
// it is drawn under.
struct Riga {
    // Case name; nome_caso appends the zoom level and the set to it to make the test name.
    std::string nome;
    // Lays and selects the element at grid place (x, y); it may also change global settings, which
    // Impostazioni gives back.
    std::function<void(int, int)> posa;
    bool due_insiemi = false; // drawn apart in the American set
    bool cella = false;       // drawn only in the 3D view, which keeps zoom level 3
};

// Fills cylinder slot 1 as a selected, named element with its rod in; each row adds what its kind
// needs on top.
void cilindro_a(int x, int y, const std::string& tipo, const std::string& orientamento) {
    cilindro& c = cilindri[1];
    c.set_nome("A"), c.set_tipo(tipo), c.set_orientamento(orientamento), c.set_stato_stelo("dentro");
    c.set_velocita(10), c.set_x(x), c.set_y(y), c.set_selezionato(1);
}

// Fills valve slot 1; contacts use this record too, passing their command as the left actuator and
// A or B as tipo.
void valvola_a(int x, int y, int vie, int posizioni, const std::string& orientamento,
               const std::string& sinistro, const std::string& destro, const std::string& tipo = "A") {
    valvola& v = valvole[1];
    v.set_nome("V1"), v.set_numero_vie(vie), v.set_numero_posizioni(posizioni),
        v.set_orientamento(orientamento);
    v.set_comando_sinistro(sinistro), v.set_comando_destro(destro), v.set_tipo(tipo), v.set_posizione("NO");
    v.set_x(x), v.set_y(y), v.set_selezionato(1);
}

void logico_a(int x, int y, const std::string& tipo, int famiglia, const std::string& orientamento) {
    logico& l = logici[1];
    l.set_presente(1), l.set_tipo(tipo), l.set_famiglia(famiglia), l.set_orientamento(orientamento);
    l.set_nome("T1"), l.set_x(x), l.set_y(y), l.set_selezionato(1);
}

void sorgente_a(int x, int y, const std::string& polarita, const std::string& forma, const std::string& o) {
    sorgente& s = sorgenti[1];
    s.set_presente(1), s.set_polarita(polarita), s.set_forma(forma), s.set_orientamento(o), s.set_x(x),
        s.set_y(y);
    s.set_selezionato(1);
}

// Free text in slot 1 with a fixed string, font, colour and visibility; rows vary only the size,
// the style and the border.
void testo_a(int x, int y, int dimensione, const std::string& stile, bool bordato) {
    labella& t = testi[1];
    t.set_presente(1), t.set_testo("Pressure"), t.set_dimensione(dimensione), t.set_carattere("Arial");
    t.set_stile(stile), t.set_bordato(bordato ? 1 : 0), t.set_visibilita("due"), t.set_colore("Black");
    t.set_x(x), t.set_y(y), t.set_selezionato(1);
}

// Every cylinder variant is crossed with each of these eight orientations.
const char* const orientamenti_cilindro[] = {
    "ori_des_vie_sopra",    "ori_des_vie_sotto",  "ori_sin_vie_sopra",    "ori_sin_vie_sotto",
    "ver_sop_vie_sinistra", "ver_sop_vie_destra", "ver_sot_vie_sinistra", "ver_sot_vie_destra"};
// Shared by the valves and the air sources.
const char* const orientamenti_valvola[] = {"ori_nor", "ori_cap", "ver_des", "ver_sin"};
const char* const orientamenti_logici[] = {"sop", "sot", "des", "sin"};

// Adds 33 rows: four cylinder variants in each of the eight orientations, then the stepper motor
// icon.
void cilindri_pneumatici(std::vector<Riga>& r) {
    struct Variante {
        const char* nome;
        const char* tipo;
        const char* sensori; // "" none
        bool iso;            // the cylinder symbol with its port arrows
    };
    const Variante varianti[] = {
        {"single-acting cylinder", "semplice", "", false},
        {"single-acting ISO cylinder", "semplice", "", true},
        {"double-acting cylinder with electric sensors", "doppio", "elettrico", false},
        {"double-acting ISO cylinder with pneumatic sensors", "doppio", "pneumatico", true}};
    for (const Variante& v : varianti)
        for (const char* o : orientamenti_cilindro)
            r.push_back({std::string(v.nome) + " " + o, [v, o](int x, int y) {
                             // The ISO flag is a global, set before the record is filled and given
                             // back after the case by Impostazioni.
                             simbolo_cilindro_iso = v.iso ? 1 : 0;
                             cilindro_a(x, y, v.tipo, o);
                             cilindro& c = cilindri[1];
                             c.set_primo_finecorsa("a0"), c.set_secondo_finecorsa("a1");
                             // Variants without sensors stop here, with only the limit-switch
                             // names set.
                             if (*v.sensori == 0) return;
                             c.set_tipo_sensori(v.sensori);
                             c.set_sensore_1_presente(1), c.set_sensore_2_presente(1),
                                 c.set_sensore_3_presente(1);
                         }});
    r.push_back({"stepper motor icon", [](int x, int y) { cilindro_a(x, y, "icona", "ori_des_vie_sotto"); }});
}

// Adds 35 rows: three PLC output coils, then for each of the two orientations six relay coils, a
// long-named coil, six solenoids, a long-named solenoid and two circuit elements.
void attuatori_elettrici(std::vector<Riga>& r) {
    // Relay coils by what works them, the timed ones too; a long name widens the upright box.
    const char* const comandi[] = {"mono", "set", "reset", "timer_on", "timer_off", "timer_impulso"};
    // A PLC output coil lies sideways.
    for (const char* comando : {"uscita", "set", "reset"})
        r.push_back({std::string("PLC output coil ") + comando, [comando](int x, int y) {
                         cilindro_a(x, y, "triplo", "destra");
                         cilindri[1].set_nome("Q1"), cilindri[1].set_primo_finecorsa(comando);
                         cilindri[1].set_nome_sensore_1("1");
                     }});
    for (const char* o : {"sotto", "destra"}) {
        for (const char* comando : comandi)
            r.push_back({std::string("relay coil ") + comando + " " + o, [o, comando](int x, int y) {
                             cilindro_a(x, y, "triplo", o);
                             cilindri[1].set_nome("K1"), cilindri[1].set_primo_finecorsa(comando);
                         }});
        r.push_back({std::string("relay coil with a long name ") + o, [o](int x, int y) {
                         cilindro_a(x, y, "triplo", o);
                         cilindri[1].set_nome("KA123456789"), cilindri[1].set_primo_finecorsa("timer_on");
                     }});
        // Solenoids in each contact lettering: the IEC one draws its link to the valve, on the side
        // of the valve it works, with a spring when it works one alone.
        struct Lato {
            const char* nome;
            u8 monostabile;
            const char* lato;
        };
        for (const char* lettere : {"letterale", "iec"})
            for (const Lato& l :
                 {Lato{"monostable", 1, ""}, Lato{"left", 0, "sinistro"}, Lato{"right", 0, "destro"}})
                r.push_back({std::string("solenoid ") + lettere + " " + l.nome + " " + o,
                             [o, lettere, l](int x, int y) {
                                 // The contact lettering is a global, so each solenoid row sets
                                 // its own; Impostazioni restores it after the case.
                                 etichettatura_contatti = lettere;
                                 cilindro_a(x, y, "quadro", o);
                                 cilindri[1].set_nome("Y1"), cilindri[1].set_monostabile(l.monostabile);
                                 cilindri[1].set_lato(l.lato);
                             }});
        r.push_back({std::string("solenoid with a long name ") + o, [o](int x, int y) {
                         cilindro_a(x, y, "quadro", o);
                         cilindri[1].set_nome("YV123456789");
                     }});
        // The trailing true sets due_insiemi, so lamps and motors are also checked in the American
        // set.
        for (const char* tipo : {"lampada", "motore"})
            r.push_back({std::string("circuit ") + tipo + " " + o,
                         [o, tipo](int x, int y) {
                             cilindro_a(x, y, tipo, o);
                             cilindri[1].set_nome("H1"), cilindri[1].set_primo_finecorsa("red");
                         },
                         true});
    }
}

// Adds 78 rows: eight two-position and five three-position valves in each orientation, three port
// namings in the normal orientation and one in each other (13 × 3 + 13 × 3).
void valvole_pneumatiche(std::vector<Riga>& r) {
    // Every actuator on each end, every number of ways, both flow patterns.
    struct Variante {
        int vie;
        const char *sinistro, *destro, *tipo;
    };
    const Variante due[] = {{5, "PN", "PN", "A"},         {5, "ELETTRICO", "ELETTRICO", "B"},
                            {4, "LEVA", "MOLLA", "A"},    {4, "BOTTONE", "PN", "B"},
                            {3, "ROTELLA", "MOLLA", "A"}, {3, "ELETTRICO", "NIENTE", "B"},
                            {2, "PN", "MOLLA", "A"},      {2, "BOTTONE", "ELETTRICO", "B"}};
    const Variante tre[] = {{5, "CHIUSI", "PNE_MOL", "A"},
                            {5, "APERTI", "ELE_MOL", "A"},
                            {4, "BLOCCATI", "LEV_MOL", "A"},
                            {4, "CHIUSI", "LEV_LEV", "A"},
                            {3, "CHIUSI", "PNE_MOL", "A"}};
    // The ports are named in the valve's normal orientation only.
    for (const char* o : orientamenti_valvola) {
        // Only ori_nor gets the three port settings; the other orientations are drawn with the
        // empty one alone.
        const std::vector<const char*> nomi_porte = std::string(o) == "ori_nor"
                                                        ? std::vector<const char*>{"", "iso", "din"}
                                                        : std::vector<const char*>{""};
        for (const char* porte : nomi_porte) {
            for (const Variante& v : due)
                r.push_back({std::to_string(v.vie) + "/2 valve " + v.sinistro + " " + v.destro + " " +
                                 v.tipo + " " + o + " ports " + porte,
                             [v, o, porte](int x, int y) {
                                 norma_porte = porte;
                                 valvola_a(x, y, v.vie, 2, o, v.sinistro, v.destro, v.tipo);
                             }});
            for (const Variante& v : tre)
                r.push_back({std::to_string(v.vie) + "/3 valve " + v.sinistro + " " + v.destro + " " + o +
                                 " ports " + porte,
                             [v, o, porte](int x, int y) {
                                 norma_porte = porte;
                                 valvola_a(x, y, v.vie, 3, o, v.sinistro, v.destro, v.tipo);
                             }});
        }
    }
}

// Adds 30 rows, all with due_insiemi set, through the valve record with 10 ways; the PLC contact
// uses one position where the others use two.
void contatti(std::vector<Riga>& r) {
    // Relay contacts, limit switches, sensors, push-buttons (with a lever when maintained) and
    // timed contacts, normally open and closed, upright (as the European set makes them) or
    // sideways (as the American does); a PLC input contact lies sideways.
    const char* const comandi[] = {"CONTATTO", "FINECORSA",   "SENSORE",      "PULSANTE",
                                   "LEVA",     "TIMER_RITAP", "TIMER_RICHIUS"};
    for (const char* tipo : {"A", "B"}) {
        // Tipo A is named NO and B NC in the row names.
        const std::string caso = std::string(tipo == std::string("A") ? " NO" : " NC");
        for (const char* o : {"sotto", "destra"})
            for (const char* comando : comandi)
                r.push_back(
                    {std::string("contact ") + comando + caso + " " + o,
                     [o, tipo, comando](int x, int y) { valvola_a(x, y, 10, 2, o, comando, "", tipo); },
                     true});
        r.push_back({"PLC contact" + caso,
                     [tipo](int x, int y) { valvola_a(x, y, 10, 1, "destra", "CONTATTO", "", tipo); }, true});
    }
}

// Adds 121 rows: thirty pneumatic symbols in four orientations each, and one cross-reference block
// carrying three contact names.
void simboli_pneumatici(std::vector<Riga>& r) {
    const char* const tipi[] = {"pressost", "serbat",       "motor",       "compress",     "manom",
                                "valv_sic", "valv_seq_1",   "valv_seq_2",  "valv_reg",     "filtro",
                                "con_man",  "con_aut",      "fil_con_man", "fil_con_aut",  "lubri",
                                "essic",    "raff",         "risc",        "ape_pil",      "chiu_pil",
                                "non_rit",  "stro_uni_reg", "stro_uni_no", "stro_bid_reg", "stro_bid_no",
                                "far_nc",   "far_na",       "sca_rap",     "silenzio",     "frml"};
    for (const char* tipo : tipi)
        for (const char* o : {"su", "giu", "des", "sin"})
            r.push_back({std::string("symbol ") + tipo + " " + o, [tipo, o](int x, int y) {
                             simbolo& s = simboli[1];
                             s.set_presente(1), s.set_famiglia("PN"), s.set_tipo(tipo), s.set_orientamento(o);
                             s.set_x(x), s.set_y(y), s.set_selezionato(1);
                         }});
    r.push_back({"cross-reference block", [](int x, int y) {
                     simbolo& s = simboli[1];
                     s.set_presente(1), s.set_famiglia("PN"), s.set_tipo("crox"), s.set_orientamento("des");
                     s.set_contatto_na_1("KA101"), s.set_contatto_na_2("K2"), s.set_contatto_nc_1("KC303");
                     s.set_x(x), s.set_y(y), s.set_selezionato(1);
                 }});
}

// Adds the gates, pneumatic memories, sequencers and counters in each of the four orientations,
// then the unoriented timers, counters, comparisons and operations; famiglia tells apart kinds
// that share a tipo, as conta_su in families 1, 2 and 3.
void elementi_logici(std::vector<Riga>& r) {
    // The stored lambda copies tipo, famiglia and o, so it stays usable after this helper is gone.
    auto logico = [&r](const std::string& nome, const char* tipo, int famiglia, const char* o) {
        r.push_back({nome, [=](int x, int y) { logico_a(x, y, tipo, famiglia, o); }});
    };
    for (const char* o : orientamenti_logici) {
        for (const char* tipo : {"or", "and", "nor", "ori", "yes", "not", "nand", "andi"})
            logico(std::string("gate ") + tipo + " " + o, tipo, 0, o);
        for (const char* tipo : {"or_press", "and_press", "mem_2", "mem_1", "mem_1_ap", "mem_1_dp",
                                 "ritardo_ins", "ritardo_dis", "impulso"})
            logico(std::string(tipo) + " " + o, tipo, 0, o);
        for (const int moduli : {2, 5})
            logico("sequencer of " + std::to_string(moduli) + " " + o, "sequenziatore", moduli, o);
        for (const char* tipo : {"conta_su", "conta_giu"})
            logico(std::string("pneumatic counter ") + tipo + " " + o, tipo, 1, o);
    }
    for (const char* tipo : {"ritardo_ins_uno", "ritardo_dis_uno", "ritardo_doppio", "ton", "tof", "rto"})
        logico(std::string("timer ") + tipo, tipo, 0, "");
    for (const char* tipo : {"conta_su", "conta_giu"}) {
        logico(std::string("electric counter ") + tipo, tipo, 2, "");
        logico(std::string("PLC counter ") + tipo, tipo, 3, "");
    }
    logico("PLC up-down counter", "conta_doppio", 3, "");
    for (const char* tipo : {"maggiore", "minore_uguale", "diverso"})
        r.push_back({std::string("PLC comparison ") + tipo, [tipo](int x, int y) {
                         logico_a(x, y, tipo, 4, "");
                         logici[1].set_nome_primo_operando("MW10"),
                             logici[1].set_nome_secondo_operando("MW200");
                     }});
    for (const char* tipo : {"addizione", "divisione"})
        r.push_back({std::string("PLC operation ") + tipo, [tipo](int x, int y) {
                         logico_a(x, y, tipo, 5, "");
                         logici[1].set_nome_primo_operando("MW10"),
                             logici[1].set_nome_secondo_operando("MW200");
                         logici[1].set_destinazione("MW300");
                     }});
}

// Air sources in the four valve orientations; then poles in both forms, both polarities and two
// orientations, all eight with due_insiemi set.
void sorgenti_e_poli(std::vector<Riga>& r) {
    for (const char* o : orientamenti_valvola)
        r.push_back(
            {std::string("air source ") + o, [o](int x, int y) { sorgente_a(x, y, "aria", "palla", o); }});
    for (const char* forma : {"let", "num"})
        for (const char* polarita : {"piu", "meno"})
            for (const char* o : {"sotto", "destra"})
                r.push_back({std::string("pole ") + forma + " " + polarita + " " + o,
                             [=](int x, int y) { sorgente_a(x, y, polarita, forma, o); }, true});
}

// Each PLC push-button and PLC lamp is checked in the European set at every zoom level; the wired
// ones and the indicators pass false, true, which sets cella, so they are checked only in the 3D
// view at level 3.
void oggetti_plc(std::vector<Riga>& r) {
    for (const char* modo : {"mono", "bista"}) {
        r.push_back({std::string("PLC push-button ") + modo, [modo](int x, int y) {
                         pulsante& p = pulsanti[1];
                         p.set_presente(1), p.set_tipo("plc"), p.set_modo(modo), p.set_nome("SB1");
                         p.set_indirizzo("I0.1"), p.set_x(x), p.set_y(y), p.set_selezionato(1);
                     }});
        r.push_back({std::string("wired push-button ") + modo,
                     [modo](int x, int y) {
                         pulsante& p = pulsanti[1];
                         p.set_presente(1), p.set_tipo("cablato"), p.set_modo(modo), p.set_nome("S1");
                         p.set_x(x), p.set_y(y), p.set_selezionato(1);
                     },
                     false, true});
    }
    r.push_back({"PLC lamp", [](int x, int y) {
                     lampada& l = lampade[1];
                     l.set_presente(1), l.set_tipo("plc"), l.set_nome("HL1"), l.set_indirizzo("Q0.1");
                     l.set_colore("verde"), l.set_x(x), l.set_y(y), l.set_selezionato(1);
                 }});
    r.push_back({"related lamp",
                 [](int x, int y) {
                     lampada& l = lampade[1];
                     l.set_presente(1), l.set_tipo("cablato"), l.set_nome("H1"), l.set_colore("red");
                     l.set_x(x), l.set_y(y), l.set_selezionato(1);
                 },
                 false, true});
    for (const char* tipo : {"contatore", "temporizzatore"})
        r.push_back({std::string("indicator ") + tipo,
                     [tipo](int x, int y) {
                         lampada& l = lampade[1];
                         l.set_presente(1), l.set_tipo(tipo), l.set_nome("C1"), l.set_x(x), l.set_y(y);
                         l.set_selezionato(1);
                     },
                     false, true});
    for (const char* nome : {"FB1", "FB_LONG_BLOCK_NAME"})
        r.push_back({std::string("block call ") + nome, [nome](int x, int y) {
                         chiamata& k = chiamate[1];
                         k.set_presente(1), k.set_nome_blocco(nome), k.set_x(x), k.set_y(y),
                             k.set_selezionato(1);
                     }});
    // A program block on its own, with no pole indices set.
    r.push_back({"PLC block without poles", [](int x, int y) {
                     programma& k = programmi[1];
                     k.set_presente(1), k.set_nome("OB1"), k.set_larghezza(3), k.set_x(x), k.set_y(y);
                     k.set_selezionato(1);
                 }});
    // For each width the plus pole (slot 1) sits at the block's x and the minus pole (slot 2) at x
    // + 7 × width, both five places down and tied to program 1; all three are selected, so the
    // frame must cover the poles too.
    for (const int larghezza : {1, 3})
        r.push_back(
            {"PLC block " + std::to_string(larghezza) + " wide with its poles", [larghezza](int x, int y) {
                 programma& k = programmi[1];
                 k.set_presente(1), k.set_nome("OB1"), k.set_larghezza(larghezza), k.set_x(x), k.set_y(y);
                 k.set_indice_polo_piu(1), k.set_indice_polo_meno(2), k.set_selezionato(1);
                 for (const int s : {1, 2}) {
                     sorgente& p = sorgenti[static_cast<size_t>(s)];
                     p.set_presente(1), p.set_polarita(s == 1 ? "piu" : "meno"), p.set_forma("num");
                     p.set_orientamento("destra"), p.set_programma_plc(1);
                     p.set_x(s == 1 ? x : x + 7 * larghezza), p.set_y(y + 5), p.set_selezionato(1);
                 }
             }});
}

// Adds a junction, a three-vertex line and 24 free texts: four sizes, three styles, boxed or not.
void altri(std::vector<Riga>& r) {
    r.push_back({"junction", [](int x, int y) {
                     giunzione& g = giunzioni[1];
                     g.set_presente(1), g.set_x(x), g.set_y(y), g.set_selezionato(1);
                 }});
    r.push_back({"line", [](int x, int y) {
                     linee[1].set_presente(1), linee[1].set_selezionato(1);
                     tracciato& t = tracciati[1];
                     t.set_numero_vertici(3);
                     // The path runs from (x, y + 6) to (x, y), then to (x + 9, y).
                     t.set_x(1, x), t.set_y(1, y + 6), t.set_x(2, x), t.set_y(2, y), t.set_x(3, x + 9),
                         t.set_y(3, y);
                     // Called only once the path is complete.
                     calcola_ingombro_linea(1);
                 }});
    for (const int dimensione : {8, 12, 24, 72})
        for (const char* stile : {"Normal", "Bold", "Underline"})
            for (const bool bordato : {false, true})
                r.push_back(
                    {"free text " + std::to_string(dimensione) + " " + stile + (bordato ? " boxed" : ""),
                     [=](int x, int y) { testo_a(x, y, dimensione, stile, bordato); }});
}

// Built once on first call and kept for the run, so the row index stored in each case stays valid
// and every case shares the same lambdas.
const std::vector<Riga>& righe() {
    static const std::vector<Riga> r = [] {
        std::vector<Riga> v;
        cilindri_pneumatici(v);
        attuatori_elettrici(v);
        valvole_pneumatiche(v);
        contatti(v);
        simboli_pneumatici(v);
        elementi_logici(v);
        sorgenti_e_poli(v);
        oggetti_plc(v);
        altri(v);
        return v;
    }();
    return r;
}

// row, zoom level, the American set
using Caso = std::tuple<size_t, int, bool>;

// Each row is tried at zoom levels 1 to 6 in the European set; the American set is added only
// where due_insiemi is set, and cella rows run only at level 3. A plain row gives 6 cases, a
// due_insiemi row 12 and a cella row 1.
std::vector<Caso> casi() {
    std::vector<Caso> c;
    for (size_t k = 0; k < righe().size(); ++k)
        for (int livello = 1; livello <= 6; ++livello)
            for (const bool usa : {false, true})
                if ((!usa || righe()[k].due_insiemi) && (!righe()[k].cella || livello == 3))
                    c.emplace_back(k, livello, usa);
    return c;
}

// The name depends only on the parameter, so the screenshot file can rebuild it.
std::string nome_caso(const ::testing::TestParamInfo<Caso>& i) {
    const auto [k, livello, usa] = i.param;
    return nome_di_test(righe()[k].nome + "_zoom" + std::to_string(livello) + (usa ? "_USA" : ""));
}

// QRect right() and bottom() are the last pixels inside the rect, so a 10-wide rect at 0 prints as
// 0..9.
std::string testo_di(const QRect& r) {
    return std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

// The settings the rows change, given back as they were.
struct Impostazioni {
    // The defaults read the globals when an Impostazioni is made, so the one made in SetUp holds
    // the values from before the case.
    u8 griglia = griglia_visibile, griglia_3d = griglia_3d_visibile, iso = simbolo_cilindro_iso;
    std::string porte = norma_porte, morsetti = numerazione_morsetti, riquadrate = etichette_riquadrate,
                lettere = etichettatura_contatti;
    void rimetti() const {
        griglia_visibile = griglia, griglia_3d_visibile = griglia_3d, simbolo_cilindro_iso = iso;
        norma_porte = porte, numerazione_morsetti = morsetti, etichette_riquadrate = riquadrate;
        etichettatura_contatti = lettere;
    }
};

class FrameCover : public EditorTest, public ::testing::WithParamInterface<Caso> {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Captured before the lines below or any row's posa change the settings.
        impostazioni = Impostazioni{};
        // No grid: the sheet without the element is all one colour round the rulers.
        griglia_visibile = griglia_3d_visibile = 0;
        // ISO symbols off, no port naming, iec terminal numbering and unboxed labels are the base
        // the rows change from.
        simbolo_cilindro_iso = 0;
        norma_porte.clear();
        numerazione_morsetti = "iec";
        etichette_riquadrate = "no";
    }
    void TearDown() override {
        // Clears the 3D view a cella row turned on, which Impostazioni does not hold.
        vista_3d = 0;
        impostazioni.rimetti();
        EditorTest::TearDown();
    }

    // Draws the whole sheet into a fresh 1600 by 1100 image; painting is ended before the image is
    // returned so that it holds the finished drawing.
    static QImage disegna() {
        QImage immagine(larghezza, altezza, QImage::Format_RGB32);
        Canvas c(&immagine);
        redraw_onto(c);
        c.end_paint();
        return immagine;
    }
    // The sheet without the element, in the view and at the zoom level of the case.
    static const QImage& vuoto() {
        // Cached for the whole run by zoom level and view and drawn on first need; it must be
        // taken before the case lays its element, or the first picture at a level would contain
        // it.
        static std::map<std::pair<int, int>, QImage> fatti;
        QImage& v = fatti[{livello_zoom, vista_3d}];
        if (v.isNull()) v = disegna();
        return v;
    }

    // The image size, also given to the stored window so the sheet lays out for the same area.
    static constexpr int larghezza = 1600, altezza = 1100;
    Impostazioni impostazioni;
};

// A frame stood round the box of its element, which leaves out much that the sheet draws: a
// contact stood a step right of its blade, a push-button's actuator and a check valve upright a
// step out of it; a valve's pilots and exhausts, a cylinder's rod and limit-switch marks, a
// pneumatic timer's display and a gate's leads lay outside it; at zoom 5 a numbered pole's frame
// was a step wider and a text's taller than drawn.
TEST_P(FrameCover, TheFrameSurroundsTheElementAsDrawn) {
    const auto [k, livello, usa] = GetParam();
    const Riga& riga = righe()[k];
    regione = usa ? "USA" : "Europa";
    // Cella rows are drawn in the 3D view, which casi pairs only with level 3.
    vista_3d = riga.cella ? 1 : 0;
    zoom(livello);
    // Both scroll bars go to zero, and the offsets used next are taken from them.
    barre_a(0);
    const int g = passo_griglia;
    stored_window_geometry.width = larghezza;
    stored_window_geometry.height = altezza;
    const QImage& prima = vuoto();
    // Lays the element about 600 by 450 pixels into the view: at step 8 with zero offsets, grid
    // place (75, 56).
    riga.posa(scostamento_x / g + 600 / g, scostamento_y / g + 450 / g);
    const QImage disegno = disegna();
    // The box where the sheet with the element differs from the empty one; if it is empty, the row
    // drew nothing and the case stops.
    const QRect d = differing_box(disegno, prima);
    ASSERT_FALSE(d.isEmpty()) << "nothing drawn";
    // Sets the riquadro_selezione globals from the selection, which are read next as the frame.
    calcola_e_mostra_riquadro();
    const QRect f(riquadro_selezione_x, riquadro_selezione_y, riquadro_selezione_larghezza,
                  riquadro_selezione_altezza);
    // The frame must hold the whole drawn box and reach no more than one grid step past it on each
    // side: at step 8, a frame left edge at 592 round a drawing starting at 600 passes, and 591
    // fails.
    const bool intorno = f.contains(d) && d.left() - f.left() <= g && d.top() - f.top() <= g &&
                         f.right() - d.right() <= g && f.bottom() - d.bottom() <= g;
    EXPECT_TRUE(intorno) << "frame " << testo_di(f) << ", drawn " << testo_di(d) << ", step " << g;
    // A look at what the frame misses, on request.
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    // Nothing is saved when the frame passes or the variable is unset.
    if (intorno || !cartella) return;
    // Three grid steps of margin round both boxes; any part outside the image comes back filled
    // with zero.
    const QRect taglio = f.united(d).adjusted(-3 * g, -3 * g, 3 * g, 3 * g);
    QImage immagine = disegno.copy(taglio);
    QPainter p(&immagine);
    p.setPen(Qt::yellow);
    // The frame is moved into the cut-out's coordinates and shrunk by one, since drawRect on a
    // QRect reaches one pixel past its right and bottom edges.
    p.drawRect(f.translated(-taglio.topLeft()).adjusted(0, 0, -1, -1));
    p.end();
    QDir().mkpath(cartella);
    // The file takes the test's own name; nome_caso ignores the TestParamInfo index.
    immagine.save(
        QString("%1/frame_%2.png").arg(cartella, QString::fromStdString(nome_caso({GetParam(), 0}))));
}

// casi() runs when the suite is registered, so every row is built then.
INSTANTIATE_TEST_SUITE_P(EveryKind, FrameCover, ::testing::ValuesIn(casi()), nome_caso);

} // namespace
