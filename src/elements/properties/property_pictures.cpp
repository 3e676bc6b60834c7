/*
 * Turns a picture name into an image by asking a chain of painters in a fixed order, where the
 * first one that knows the name wins. Solenoid, lamp and motor names are drawn by building a
 * temporary cylinder from the modelli table. While that cylinder is drawn, the region and
 * labelling globals are switched, and Impostazioni puts them back. Sources are drawn at zoom level
 * 5 and centred on their measured extent. Logic, counter and timer names are parsed or looked up,
 * then handed to figura_logico, while timed-relay charts are painted directly with QPainter. A
 * name no painter knows gives nullopt.
 */
#include "elements/properties/property_pictures.h"

#include <QPainter>
#include <QPen>
#include <vector>

#include "drawing/cylinder_preview.h"
#include "elements/cell/cell_pictures.h"
#include "drawing/electric_actuators.h"
#include "drawing/electric_pictures.h"
#include "drawing/logic_preview.h"
#include "drawing/preview_extent.h"
#include "drawing/sources.h"
#include "elements/cell/robot_pictures.h"
#include "platform/canvas.h"
#include "sheet/zoom_geometry.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// A null regione or etichettatura keeps the current global; monostabile and lato are passed to the
// preview cylinder as they stand.
struct Modello {
    const char* nome;
    const char* tipo;
    const char* orientamento;
    const char* etichettatura; // nullptr keeps the current one
    const char* regione;
    u8 monostabile;
    const char* lato;
};

// Looked up by exact name in table order; each entry sets up one preview cylinder.
const Modello modelli[] = {
    {"sol_vert_pulito", "quadro", "sotto", "letterale", nullptr, 1, ""},
    {"sol_vert_pulito_val", "quadro", "sotto", "iec", nullptr, 0, "destro"},
    {"sol_vert_pulito_val_sini", "quadro", "sotto", "iec", nullptr, 0, "sinistro"},
    {"sol_vert_pulito_val_mono", "quadro", "sotto", "iec", nullptr, 1, ""},
    {"sole_usa", "quadro", "destra", nullptr, nullptr, 1, ""},
    {"lampada_ITA", "lampada", "sotto", nullptr, "Europa", 0, ""},
    {"lampada_USA", "lampada", "destra", nullptr, "USA", 0, ""},
    {"vert", "motore", "sotto", nullptr, "Europa", 0, ""},
    {"oriz", "motore", "destra", nullptr, "USA", 0, ""},
    {"motore", "icona", "ori_des_vie_sotto", nullptr, nullptr, 0, ""},
};

// The symbol settings a picture needs, put back afterwards.
class Impostazioni {
  public:
    // Saves both globals when built, and the destructor writes them back on every way out of the
    // scope. Copying is deleted, so the values are restored exactly once.
    Impostazioni() : regione_(regione), etichettatura_(etichettatura_contatti) {}
    ~Impostazioni() {
        regione = regione_;
        etichettatura_contatti = etichettatura_;
    }
    Impostazioni(const Impostazioni&) = delete;
    Impostazioni& operator=(const Impostazioni&) = delete;

  private:
    std::string regione_, etichettatura_;
};

} // namespace

// Painters are tried in this order, so a name claimed by an earlier one never reaches a later one.
// The modelli table is searched only after the six named painters return nothing, and
// figura_elettrica is tried last.
std::optional<QImage> figura_disegnata(const std::string& nome, int larghezza, int altezza) {
    if (auto img = figura_cella(nome, larghezza, altezza)) return img;
    if (auto img = figura_sorgente(nome, larghezza, altezza)) return img;
    if (auto img = figura_logica(nome, larghezza, altezza)) return img;
    if (auto img = figura_conteggio(nome, larghezza, altezza)) return img;
    if (auto img = figura_robot(nome, larghezza, altezza)) return img;
    if (auto img = figura_tempo_rele(nome, larghezza, altezza)) return img;
    for (const Modello& m : modelli) {
        if (nome != m.nome) continue;
        // Built before the globals change, so it holds the caller's values; the image is made
        // before the scope ends and the values are restored.
        const Impostazioni vecchie;
        if (m.etichettatura) etichettatura_contatti = m.etichettatura;
        if (m.regione) regione = m.regione;
        cilindro c;
        c.set_nome("anteprima");
        c.set_tipo(m.tipo);
        c.set_orientamento(m.orientamento);
        c.set_monostabile(m.monostabile);
        c.set_lato(m.lato);
        // Lamp previews are always white; only the lamp page paints the chosen colour.
        c.set_primo_finecorsa(std::string(m.tipo) == "lampada" ? "white" : "");
        return figura_elemento_cilindri(c, larghezza, altezza, disegna_attuatore_elettrico);
    }
    if (e_figura_elettrica(nome)) return figura_elettrica(nome, larghezza, altezza);
    return std::nullopt;
}

namespace {

// A source or pole for its picture name: "sor_sop" ... "sor_des_tri", "piu_vert" ... "_meno_oriz".
std::optional<sorgente> sorgente_per_nome(const std::string& nome) {
    sorgente s;
    // The three characters after "sor_" give the direction, and a "_tri" ending selects the
    // triangle shape. For example, "sor_des_tri" gives "ver_des" and "triangolo", while an unknown
    // direction gives nothing.
    if (nome.rfind("sor_", 0) == 0) {
        const bool tri = nome.size() > 4 && nome.substr(nome.size() - 4) == "_tri";
        const std::string verso = nome.substr(4, 3);
        const char* ori = verso == "sop" ? "ori_nor" : verso == "sot" ? "ori_cap" : verso == "sin" ? "ver_sin"
                        : verso == "des" ? "ver_des" : nullptr;
        if (!ori) return std::nullopt;
        s.set_polarita("aria");
        s.set_orientamento(ori);
        s.set_forma(tri ? "triangolo" : "palla");
        return s;
    }
    // A leading underscore selects the lettered shape, and the rest must be exactly "piu" or
    // "meno" followed by "_vert" or "_oriz". For example, "_meno_oriz" gives polarity "meno",
    // orientation "destra" and shape "let".
    const bool lettere = !nome.empty() && nome[0] == '_';
    const std::string resto = lettere ? nome.substr(1) : nome;
    for (const char* segno : {"piu", "meno"})
        for (const char* verso : {"_vert", "_oriz"})
            if (resto == std::string(segno) + verso) {
                s.set_polarita(segno);
                s.set_orientamento(std::string(verso) == "_vert" ? "sotto" : "destra");
                s.set_forma(lettere ? "let" : "num");
                return s;
            }
    return std::nullopt;
}

// Zoom level 5 for the source pictures, put back afterwards.
class ZoomFigura {
  public:
    // Sets the global zoom to 5 and recomputes the zoom measures; the destructor restores the old
    // level and recomputes again, so sizes read during drawing are those of level 5.
    ZoomFigura() : livello_(livello_zoom) {
        livello_zoom = 5;
        aggiorna_misure_zoom();
    }
    ~ZoomFigura() {
        livello_zoom = livello_;
        aggiorna_misure_zoom();
    }
    ZoomFigura(const ZoomFigura&) = delete;
    ZoomFigura& operator=(const ZoomFigura&) = delete;

  private:
    int livello_;
};

} // namespace

// Measures the source's extent on a measuring canvas, then draws it shifted so that the extent's
// centre lands on the image centre. For example, with a width of 100 and an extent centre at x =
// 12, the source is drawn at x = 38. An empty extent still returns the blank image, so the name
// counts as drawn.
std::optional<QImage> figura_sorgente(const std::string& nome, int larghezza, int altezza) {
    const std::optional<sorgente> s = sorgente_per_nome(nome);
    if (!s) return std::nullopt;
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(colore_sfondo);
    // Must be in place before drawn_extent, so that the measuring and the drawing use the same
    // scale.
    const ZoomFigura zoom;
    const QRect r = drawn_extent([&s](Canvas& misura) { disegna_sorgente_su(misura, *s, 0, 0); });
    if (r.isNull()) return img;
    Canvas tela(&img);
    tela.pen.colour = colore_inattivo;
    tela.brush.colour = colore_sfondo;
    disegna_sorgente_su(tela, *s, larghezza / 2 - r.center().x(), altezza / 2 - r.center().y());
    tela.end_paint();
    return img;
}

std::optional<QImage> figura_logica(const std::string& nome, int larghezza, int altezza) {
    // The sequencer's four pictures, then "<kind>_<orientation>" of the gates, pressure valves
    // (which say "su" and "giu") and memories ("U2_", "U1_", "U1_dp_", "U1_ap_").
    static const std::pair<const char*, const char*> sequenziatori[] = {
        {"seq_ver_des", "des"}, {"seq_ver_sin", "sin"}, {"seq_or_sop", "sop"}, {"seq_or_sot", "sot"}};
    for (const auto& [n, ori] : sequenziatori)
        if (nome == n) return figura_logico("sequenziatore", ori, larghezza, altezza, 0, 4);
    // Splits at the last underscore: "U1_dp_sot" gives the type "U1_dp" and the orientation "sot",
    // and "or_press_giu" gives "or_press" with "giu" turned into "sot". A name with no underscore
    // or another suffix gives nothing.
    const size_t u = nome.rfind('_');
    if (u == std::string::npos) return std::nullopt;
    std::string tipo = nome.substr(0, u), ori = nome.substr(u + 1);
    if (ori == "su") ori = "sop";
    else if (ori == "giu") ori = "sot";
    if (ori != "des" && ori != "sin" && ori != "sop" && ori != "sot") return std::nullopt;
    static const std::pair<const char*, const char*> memorie[] = {
        {"U2", "mem_2"}, {"U1", "mem_1"}, {"U1_dp", "mem_1_dp"}, {"U1_ap", "mem_1_ap"}};
    // Memory prefixes become their type names; no mapped name equals a later prefix, so at most
    // one mapping applies.
    for (const auto& [prefisso, t] : memorie)
        if (tipo == prefisso) tipo = t;
    static const char* const tipi[] = {"yes", "not", "or", "and", "nand", "nor", "ori", "andi",
                                       "or_press", "and_press", "mem_2", "mem_1", "mem_1_dp", "mem_1_ap"};
    for (const char* t : tipi)
        if (tipo == t) return figura_logico(tipo, ori, larghezza, altezza);
    return std::nullopt;
}

// Looks the name up in a table of counters, timers, comparisons and operations, and passes the
// entry's type, orientation and famiglia to figura_logico. The table is built once, on the first
// call.
std::optional<QImage> figura_conteggio(const std::string& nome, int larghezza, int altezza) {
    struct Figura {
        std::string nome, tipo, orientamento;
        int famiglia;
    };
    static const std::vector<Figura> figure = [] {
        std::vector<Figura> f;
        // The name's suffix selects the orientation passed on. For example, "rit_dis_giu" gives
        // the type "ritardo_dis", the orientation "sot" and famiglia 0.
        const std::pair<const char*, const char*> versi[] = {{"des", "des"}, {"sin", "sin"}, {"su", "sop"}, {"giu", "sot"}};
        for (const auto& [v, ori] : versi) {
            f.push_back({std::string("cup_") + v, "conta_su", ori, 1});
            f.push_back({std::string("cdow_") + v, "conta_giu", ori, 1});
            f.push_back({std::string("impulso_") + v, "impulso", ori, 0});
            f.push_back({std::string("rit_ins_") + v, "ritardo_ins", ori, 0});
            f.push_back({std::string("rit_dis_") + v, "ritardo_dis", ori, 0});
        }
        f.push_back({"cont_up_elett", "conta_su", "des", 2});
        f.push_back({"cont_dow_elett", "conta_giu", "des", 2});
        // The "_ing" and "_ita" names map to the same type and orientation, so "ton_ing" and
        // "ton_ita" draw the same picture.
        for (const char* l : {"_ing", "_ita"}) {
            f.push_back({std::string("cont_plc_a") + l, "conta_su", "des", 3});
            f.push_back({std::string("cont_plc_i") + l, "conta_giu", "des", 3});
            f.push_back({std::string("cont_plc_ai") + l, "conta_doppio", "des", 3});
            for (const char* t : {"ton", "tof", "rto"}) f.push_back({std::string(t) + l, t, "des", 0});
        }
        f.push_back({"rit_attiv_grande", "ritardo_ins_uno", "des", 0});
        f.push_back({"rit_dis_grande", "ritardo_dis_uno", "des", 0});
        f.push_back({"rit_doppio_grande", "ritardo_doppio", "des", 0});
        for (const char* t : {"uguale", "diverso", "maggiore", "minore", "maggiore_uguale", "minore_uguale"})
            f.push_back({t, t, "des", 4});
        const std::pair<const char*, const char*> operazioni[] = {
            {"add", "addizione"}, {"sub", "sottrazione"}, {"mul", "moltiplicazione"}, {"div", "divisione"}};
        for (const auto& [n, t] : operazioni) f.push_back({n, t, "des", 5});
        return f;
    }();
    for (const Figura& f : figure)
        if (f.nome == nome) return figura_logico(f.tipo, f.orientamento, larghezza, altezza, 0, f.famiglia);
    return std::nullopt;
}

std::optional<QImage> figura_tempo_rele(const std::string& nome, int larghezza, int altezza) {
    // The coil is energised from `a` to `b` (fractions of the width); the contact follows it,
    // late by one delay at the edge the timer delays.
    constexpr double a = 0.2, b = 0.62, ritardo = 0.25;
    // The contact's rise and fall, as fractions of the width. On delay gives 0.45 to 0.62, off
    // delay gives 0.2 to 0.87, and pulse gives 0.2 to 0.45.
    double su = 0, giu = 0;
    if (nome == "fig_rit_ins") {
        su = a + ritardo;
        giu = b;
    } else if (nome == "fig_rit_dis") {
        su = a;
        giu = b + ritardo;
    } else if (nome == "fig_impulso") {
        su = a;
        giu = a + ritardo;
    } else {
        return std::nullopt;
    }
    // Checked after the name, so a known name in a box smaller than 8 pixels still gives nothing.
    if (larghezza < 8 || altezza < 8) return std::nullopt;
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter q(&img);
    // Because w is the width less 5, x(0) is 2 and x(1) is the width less 3. For example, a width
    // of 105 gives w = 100 and places x(0.2) at 22.
    const double w = larghezza - 5, h = altezza - 1;
    const auto x = [w](double t) { return static_cast<int>(2 + t * w); };
    // One signal: low, high from `da` to `a_`, low again, between the heights given.
    const auto segnale = [&](double da, double a_, double alto, double basso) {
        const int ya = static_cast<int>(alto * h), yb = static_cast<int>(basso * h);
        const QPoint punti[] = {{x(0), yb}, {x(da), yb}, {x(da), ya}, {x(a_), ya}, {x(a_), yb}, {x(1), yb}};
        q.drawPolyline(punti, 6);
    };
    // The dotted lines mark the coil's edges at a and b, so the contact's lag shows against them.
    q.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (const double t : {a, b})
        q.drawLine(x(t), static_cast<int>(0.1 * h), x(t), static_cast<int>(0.92 * h));
    q.setPen(QPen(Qt::black, 1));
    segnale(a, b, 0.1, 0.4);
    segnale(su, giu, 0.58, 0.9);
    return img;
}
