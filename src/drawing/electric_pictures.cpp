/*
 * Draws the preview pictures of electric and PLC symbols by name, using the same painters the
 * sheet uses for placed elements. A fixed table maps each name to a Figura, which says whether it
 * is a contact, an actuator or a pole, and which field values it has. RecordProvvisorio writes
 * that figure as a temporary record into the last slot of the sheet's valve, cylinder or source
 * array, and for actuators it also sets the labelling and region globals. It draws the record and
 * puts the slot and globals back when it goes out of scope. disegna_figura builds the record,
 * picks the zoom level at which the drawing fits the requested size, and renders it centred.
 */
#include "drawing/electric_pictures.h"

#include <algorithm>


#include "drawing/electric_actuators.h"
#include "drawing/preview_extent.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sources.h"
#include "drawing/valve_symbol.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// What a picture shows: a contact (a `valvola` of 10 ports), a coil, solenoid or lamp (a
// `cilindro`), or a power pole (a `sorgente`), with the fields its painter reads.
struct Contatto {
    const char* comando; // "CONTATTO", "PULSANTE", "FINECORSA", "SENSORE", "TIMER_RITAP", "TIMER_RICHIUS"
    const char* tipo;    // "A" normally open, "B" normally closed
    const char* orientamento;
    // Left at "mono" except on the latching push-buttons, where "bista" also makes disegna add the
    // detent notch.
    const char* modo = "mono";
    int posizioni = 2; // 1: a PLC input
};

// The table fills these fields in declaration order through aggregate initialisers, so
// "sol_vert_pulito_val" sets tipo "quadro", orientamento "sotto", comando "piu", numero "2", iec
// true, monostabile 0 and lato "destro". Reordering the fields would silently change every entry.
struct Attuatore {
    const char* tipo; // "triplo", "quadro", "lampada"
    const char* orientamento;
    const char* comando = "mono"; // a coil's command kind; a lamp's colour
    const char* numero = "2";     // a coil's number: "1" is a PLC output
    bool iec = false;             // the valve mark of the IEC labelling, on a solenoid
    // Copied to set_monostabile; only the "sol_vert_pulito_val_mono" entry sets it to 1.
    u8 monostabile = 0;
    // Copied to set_lato: "destro" or "sinistro" on two solenoid entries, empty everywhere else.
    const char* lato = "";
    const char* regione = "Europa"; // the lamp takes its look from the symbol set
};

struct Polo {
    const char* polarita;
    const char* forma;
    const char* orientamento;
};

// genere selects which of c, a and p the record and the painter read; the other two stay
// value-initialised and are ignored.
struct Figura {
    enum Genere { contatto, attuatore, polo } genere;
    Contatto c{};
    Attuatore a{};
    Polo p{};
};

// Each helper wraps one kind of description into a Figura with its genere set, so each table entry
// stays one short call.
Figura con(Contatto c) {
    return {Figura::contatto, c, {}, {}};
}
Figura att(Attuatore a) {
    return {Figura::attuatore, {}, a, {}};
}
Figura pol(Polo p) {
    return {Figura::polo, {}, {}, p};
}

// Built once on first use and kept for the program's life, which is why trova can hand out
// pointers into it; this order is the order nomi_figure_elettriche reports.
const std::vector<std::pair<std::string, Figura>>& tabella() {
    static const std::vector<std::pair<std::string, Figura>> t = {
        // European set, drawn vertically.
        {"contatto_NA", con({"CONTATTO", "A", "sotto"})},
        {"contatto_NC", con({"CONTATTO", "B", "sotto"})},
        {"pulsante_NA", con({"PULSANTE", "A", "sotto"})},
        {"pulsante_NC", con({"PULSANTE", "B", "sotto"})},
        {"pulsante_NA_bista", con({"PULSANTE", "A", "sotto", "bista"})},
        {"pulsante_NC_bista", con({"PULSANTE", "B", "sotto", "bista"})},
        {"finecorsa_NA", con({"FINECORSA", "A", "sotto"})},
        {"finecorsa_NC", con({"FINECORSA", "B", "sotto"})},
        {"sensore_NA", con({"SENSORE", "A", "sotto"})},
        {"sensore_NC", con({"SENSORE", "B", "sotto"})},
        {"NA_ritardo_chi", con({"TIMER_RICHIUS", "A", "sotto"})},
        {"NC_ritardo_chi", con({"TIMER_RICHIUS", "B", "sotto"})},
        {"NA_ritardo_ape", con({"TIMER_RITAP", "A", "sotto"})},
        {"NC_ritardo_ape", con({"TIMER_RITAP", "B", "sotto"})},
        {"rele_vert", att({"triplo", "sotto"})},
        {"rele_vert_bista", att({"triplo", "sotto", "bista"})},
        {"set_ita", att({"triplo", "sotto", "set"})},
        {"reset_ita", att({"triplo", "sotto", "reset"})},
        {"tempor_ita_on", att({"triplo", "sotto", "timer_on"})},
        {"tempor_ita_off", att({"triplo", "sotto", "timer_off"})},
        {"impulso_ita", att({"triplo", "sotto", "timer_impulso"})},
        {"sol_vert_pulito", att({"quadro", "sotto", "piu"})},
        {"sol_vert_pulito_val", att({"quadro", "sotto", "piu", "2", true, 0, "destro"})},
        {"sol_vert_pulito_val_sini", att({"quadro", "sotto", "piu", "2", true, 0, "sinistro"})},
        {"sol_vert_pulito_val_mono", att({"quadro", "sotto", "piu", "2", true, 1, ""})},
        {"piu_vert", pol({"piu", "num", "sotto"})},
        {"piu_oriz", pol({"piu", "num", "destra"})},
        {"meno_vert", pol({"meno", "num", "sotto"})},
        {"meno_oriz", pol({"meno", "num", "destra"})},
        {"_piu_vert", pol({"piu", "let", "sotto"})},
        {"_piu_oriz", pol({"piu", "let", "destra"})},
        {"_meno_vert", pol({"meno", "let", "sotto"})},
        {"_meno_oriz", pol({"meno", "let", "destra"})},
        {"lampada_ITA", att({"lampada", "sotto", "red"})},
        // American set, drawn horizontally; the sensors share the limit-switch pictures.
        {"contatto_NA_USA", con({"CONTATTO", "A", "destra"})},
        {"contatto_NC_USA", con({"CONTATTO", "B", "destra"})},
        {"pulsante_NA_USA", con({"PULSANTE", "A", "destra"})},
        {"pulsante_NC_USA", con({"PULSANTE", "B", "destra"})},
        {"finecorsa_NA_USA", con({"FINECORSA", "A", "destra"})},
        {"finecorsa_NC_USA", con({"FINECORSA", "B", "destra"})},
        // As the contact page pairs them: delayed closing N.O. and N.C., delayed opening N.O. and N.C.
        {"ON_delay_NO", con({"TIMER_RICHIUS", "A", "destra"})},
        {"OFF_delay_NC", con({"TIMER_RICHIUS", "B", "destra"})},
        {"OFF_delay_NO", con({"TIMER_RITAP", "A", "destra"})},
        {"ON_delay_NC", con({"TIMER_RITAP", "B", "destra"})},
        {"rele_usa", att({"triplo", "destra"})},
        {"set_usa", att({"triplo", "destra", "set"})},
        {"reset_usa", att({"triplo", "destra", "reset"})},
        {"tempor_usa_on", att({"triplo", "destra", "timer_on"})},
        {"tempor_usa_off", att({"triplo", "destra", "timer_off"})},
        {"impulso_usa", att({"triplo", "destra", "timer_impulso"})},
        {"sole_usa", att({"quadro", "destra", "piu"})},
        {"lampada_USA", att({"lampada", "destra", "red", "2", false, 0, "", "USA"})},
        // PLC ladder symbols.
        {"contatto_NC_PLC", con({"CONTATTO", "B", "destra", "mono", 1})},
        {"rele_PLC", att({"triplo", "destra", "mono", "1"})},
        {"set_PLC", att({"triplo", "destra", "set", "1"})},
        {"reset_PLC", att({"triplo", "destra", "reset", "1"})},
    };
    return t;
}

// Linear search of the table by exact name, returning the first match; a null result for an
// unknown name becomes an empty picture in disegna_figura.
const Figura* trova(const std::string& nome) {
    for (const auto& [n, f] : tabella())
        if (n == nome) return &f;
    return nullptr;
}

// Puts the record of the picture into the last slot of its array for as long as the picture is
// drawn, and gives the slot back as it was.
class RecordProvvisorio {
  public:
    // Only the array slot for the figure's kind is saved and overwritten, but both globals are
    // saved in every case, so the destructor can restore them without checking the kind.
    explicit RecordProvvisorio(const Figura& f)
        : f_(f), etichettatura_(etichettatura_contatti), regione_(regione) {
        switch (f.genere) {
        case Figura::contatto: {
            vecchia_ = valvole[slot_v];
            valvola v;
            v.set_nome("K1");
            v.set_numero_vie(10);
            v.set_comando_sinistro(f.c.comando);
            v.set_tipo(f.c.tipo);
            v.set_posizione("NO");
            v.set_orientamento(f.c.orientamento);
            v.set_modo_contatto(f.c.modo);
            v.set_numero_posizioni(f.c.posizioni);
            valvole[slot_v] = v;
            break;
        }
        case Figura::attuatore: {
            vecchio_ = cilindri[slot_c];
            cilindro c;
            // The name follows the kind: "K1" for a coil, "Y1" for a solenoid, and "H1" for any
            // other kind (the lamp). The second limit-switch field then gets that same name, read
            // back from the record.
            c.set_nome(f.a.tipo == std::string("triplo") ? "K1" : f.a.tipo == std::string("quadro") ? "Y1" : "H1");
            c.set_tipo(f.a.tipo);
            c.set_orientamento(f.a.orientamento);
            c.set_primo_finecorsa(f.a.comando);
            c.set_secondo_finecorsa(c.get_nome());
            c.set_nome_sensore_1(f.a.numero);
            c.set_monostabile(f.a.monostabile);
            c.set_lato(f.a.lato);
            c.set_stato_stelo("dentro");
            c.set_stato_pressione("scarico"); // a lamp shown unlit
            cilindri[slot_c] = c;
            // Only actuators change the two globals: the IEC flag picks "iec" over "letterale",
            // and the region comes from the table ("USA" only for the American lamp).
            etichettatura_contatti = f.a.iec ? "iec" : "letterale";
            regione = f.a.regione;
            break;
        }
        case Figura::polo: {
            vecchia_s_ = sorgenti[slot_s];
            sorgente s;
            s.set_presente(1);
            s.set_polarita(f.p.polarita);
            s.set_forma(f.p.forma);
            s.set_orientamento(f.p.orientamento);
            sorgenti[slot_s] = s;
            break;
        }
        }
    }
    // disegna_figura declares the record before the zoom guard, so the zoom level is restored
    // first and this slot and the globals last.
    ~RecordProvvisorio() {
        switch (f_.genere) {
        case Figura::contatto: valvole[slot_v] = vecchia_; break;
        case Figura::attuatore: cilindri[slot_c] = vecchio_; break;
        case Figura::polo: sorgenti[slot_s] = vecchia_s_; break;
        }
        etichettatura_contatti = etichettatura_;
        regione = regione_;
    }
    // A copy going out of scope would put the old slot back while the original's picture was still
    // being drawn.
    RecordProvvisorio(const RecordProvvisorio&) = delete;
    RecordProvvisorio& operator=(const RecordProvvisorio&) = delete;

    // SheetCanvasScope points the sheet painters at c while it lives. The painters are given only
    // a slot index, so they depend on the temporary record the constructor placed there.
    void disegna(Canvas& c) const {
        const SheetCanvasScope su(c);
        switch (f_.genere) {
        case Figura::contatto:
            disegna_valvola(static_cast<int>(slot_v));
            if (f_.c.modo == std::string("bista")) disegna_arresto(c);
            break;
        case Figura::attuatore: disegna_attuatore_elettrico(c, static_cast<int>(slot_c)); break;
        // Poles are drawn about (0, 0); their place in the image comes from the preview's
        // centring.
        case Figura::polo: disegna_sorgente(static_cast<int>(slot_s), 0, 0, f_.p.orientamento); break;
        }
    }

  private:
    // The sheet draws a latching push-button as a plain one; its picture adds the detent, a notch
    // left of the figure at mid height.
    static void disegna_arresto(Canvas& c) {
        // The detent is placed from the extent of the contact alone, drawn a second time onto the
        // measuring canvas, so the notch does not count toward its own position.
        const QRect r = drawn_extent([](Canvas& m) {
            const SheetCanvasScope su(m);
            disegna_valvola(static_cast<int>(slot_v));
        });
        // With a grid step of 10, d is 5: the notch's arms run from (x - 5, y - 5) to (x, y) and
        // back to (x - 5, y + 6), and a bar crosses from x - 10 to x + 1. A step of 3 would give d
        // = 1, so it is held at 2.
        const int d = std::max(2, passo_griglia / 2);
        const int x = r.left() - d, y = r.center().y();
        c.move_to(x - d, y - d);
        c.line_to(x, y);
        c.line_to(x - d, y + d + 1);
        c.move_to(x - 2 * d, y);
        c.line_to(x + 1, y);
    }

    // Borrowing the last slot needs each maximum to be at least one; whatever the sheet keeps
    // there is replaced only while the record lives.
    static constexpr size_t slot_v = max_valvole - 1;
    static constexpr size_t slot_c = max_cilindri - 1;
    static constexpr size_t slot_s = max_sorgenti - 1;
    // Held by reference, so the Figura must outlive the record, as the table entries and the local
    // copy in figura_lampada do.
    const Figura& f_;
    std::string etichettatura_;
    std::string regione_;
    valvola vecchia_;
    cilindro vecchio_;
    sorgente vecchia_s_;
};

} // namespace

// Collected once, in table order, on the first call.
const std::vector<std::string>& nomi_figure_elettriche() {
    static const std::vector<std::string> nomi = [] {
        std::vector<std::string> n;
        for (const auto& [nome, f] : tabella())
            n.push_back(nome);
        return n;
    }();
    return nomi;
}

bool e_figura_elettrica(const std::string& nome) {
    return trova(nome) != nullptr;
}

namespace {

// An unknown figure still yields an image of the requested size, filled with colore_sfondo.
QImage disegna_figura(const Figura* f, int larghezza, int altezza) {
    if (!f) {
        QImage vuota(larghezza, altezza, QImage::Format_RGB32);
        vuota.fill(colore_sfondo);
        return vuota;
    }
    // The record must exist before fitting_zoom is handed the drawing lambda. The zoom guard then
    // keeps the chosen level in force while centred_preview draws, and both are undone at the
    // return.
    const RecordProvvisorio record(*f);
    const auto disegna = [&record](Canvas& c) { record.disegna(c); };
    const LivelloZoomProvvisorio zoom(fitting_zoom(larghezza, altezza, disegna));
    return centred_preview(larghezza, altezza, disegna);
}

} // namespace

QImage figura_elettrica(const std::string& nome, int larghezza, int altezza) {
    return disegna_figura(trova(nome), larghezza, altezza);
}

// Names that are not lamps, including unknown names and coils or solenoids, give the empty
// background picture.
QImage figura_lampada(const std::string& nome, const std::string& colore, int larghezza, int altezza) {
    const Figura* f = trova(nome);
    if (!f || f->genere != Figura::attuatore || f->a.tipo != std::string("lampada"))
        return disegna_figura(nullptr, larghezza, altezza);
    Figura lampada = *f;
    // The copy points into the caller's string, which stays alive until disegna_figura returns;
    // the table's own entry is left untouched.
    lampada.a.comando = colore.c_str(); // a lamp's colour, as its record keeps it
    return disegna_figura(&lampada, larghezza, altezza);
}
