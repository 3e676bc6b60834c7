// What the OK of the new conveyor, feeder and unloader dialogs writes: every check first, then
// one undo snapshot, the record with its body or table, and the device handed to the frame.
#include <cstddef>
#include <functional>

#include "cell/device_geometry.h"
#include "cell/robot_geometry.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/cell_placement.h"
#include "editor/selection_state.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/cell_text_checks.h"
#include "elements/cell/device_entries.h"
#include "model/name_checks_cell.h"
#include "model/notify.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/engine/cell_sensors.h"

namespace {

// The sensor fields of a feeder or an unloading station: none without a sensor; the address
// only for a PLC contact; the element the sensor rule finds (0 when none).
template <typename R> void scrivi_sensore(R& r, const VociSensoreCella& s) {
    // The index is cleared before the early return, so a record without a sensor keeps 0.
    r.set_indice_sensore(0);
    if (!s.installato) return;
    const std::string energia = energia_sensore(s);
    r.set_nome_sensore(ripulito(s.nome));
    r.set_energia_sensore(energia);
    // Only a PLC contact stores an address. For other kinds, any text left in the entry is
    // ignored.
    if (energia == "PLC") r.set_indirizzo_sensore(ripulito(s.indirizzo));
    // The search uses the name as stored, trimmed by ripulito, together with the energy kind.
    r.set_indice_sensore(cerca_sensore_cella(r.get_nome_sensore(), energia));
}

} // namespace

// Returns the new conveyor's slot, or 0 when no slot is free. A linear conveyor also needs a free
// body part, and a rotary one a free plate.
int registra_trasportatore(const VociTrasportatore& v) {
    const std::string nome = ripulito(v.nome), attuatore = ripulito(v.attuatore);
    if (v.lineare) {
        const int j = trasportatore_lineare_libero();
        const int c = parte_libera(false);
        // Both slots are found before anything is written, so a refusal leaves every table
        // unchanged.
        if (j == 0 || c == 0) return 0;
        // The length entry is read as a module count. The record stores it as 7 grid steps per
        // module: 4 modules at a grid step of 10 give 280.
        const int moduli = numero_cifre(ripulito(v.lunghezza));
        traspo& t = trasportatori_lineari[static_cast<std::size_t>(j)];
        // The slot's record is reset to its default first, so no field of a previous occupant
        // survives.
        t = traspo{};
        t.set_nome(nome);
        t.set_tipo("lineare");
        t.set_colore(colore_italiano(ripulito(v.colore)));
        t.set_orientamento(v.asse_x ? "X" : "Y");
        t.set_verso(v.des_giu ? "des_giu" : "sin_su");
        t.set_attuatore_pos(attuatore);
        if (v.sensore.installato) {
            const std::string energia = energia_sensore(v.sensore);
            t.set_nome_sensore(ripulito(v.sensore.nome));
            t.set_tipo_sensore(energia);
            if (energia == "PLC") t.set_indirizzo_sensore(ripulito(v.sensore.indirizzo));
            // The sensor's module number is stored as entered. No sensor index is searched for
            // here, unlike for a feeder or a station.
            t.set_posizione_sensore(numero_cifre(ripulito(v.posizione_sensore)));
        }
        // The record keeps the body's length, pixels.
        t.set_moduli(moduli * 7 * passo_griglia);
        t.set_indice_corpo(c);
        costruisci_corpo_trasportatore(nuova_parte(c), nome, j, moduli, v.asse_x, attuatore);
        return j;
    }
    const int j = trasportatore_rotativo_libero();
    const int k = piastra_libera();
    if (j == 0 || k == 0) return 0;
    const std::string rotazione = v.orario ? "orario" : "antiorario";
    traspo& t = trasportatori_rotativi[static_cast<std::size_t>(j)];
    t = traspo{};
    t.set_nome(nome);
    t.set_tipo("angolare");
    t.set_colore(colore_italiano(ripulito(v.colore)));
    t.set_orientamento(v.posizione);
    t.set_verso(rotazione);
    // A rotary conveyor is always recorded as one module.
    t.set_moduli(1);
    t.set_attuatore_pos(attuatore);
    // Only the rotary branch stores the negative-stroke actuator.
    t.set_attuatore_neg(ripulito(v.attuatore_neg));
    t.set_indice_piastra(k);
    prepara_tavola_trasportatore(nuova_piastra(k), nome, j, v.posizione, rotazione, attuatore);
    return j;
}

int registra_alimentatore(const VociAlimentatore& v) {
    const int r = alimentatore_libero();
    const int c = parte_libera(false);
    if (r == 0 || c == 0) return 0;
    struct Direzione {
        const char *orientamento, *comando;
    };
    // Maps the feeder's orientation to the command its body moves with.
    static constexpr Direzione direzioni[] = {
        {"giu", "y_piu"}, {"su", "y_meno"}, {"destra", "x_piu"}, {"sinistra", "x_meno"}};
    // An orientation missing from the table keeps "y_piu", the same command as "giu".
    const char* comando = "y_piu";
    for (const Direzione& d : direzioni)
        if (v.orientamento == d.orientamento) comando = d.comando;
    const std::string nome = ripulito(v.nome), attuatore = ripulito(v.attuatore);
    alimentatore& a = alimentatori[static_cast<std::size_t>(r)];
    a = alimentatore{};
    a.set_indice_corpo(c);
    a.set_nome(nome);
    a.set_orientamento(v.orientamento);
    a.set_nome_attuatore(attuatore);
    a.set_colore(colore_italiano(ripulito(v.colore)));
    a.set_colore_pezzo(colore_italiano(ripulito(v.colore_pezzo)));
    a.set_orientamento_pezzo(v.pezzo_orizzo ? "orizzo" : "vertigo");
    scrivi_sensore(a, v.sensore);
    cilindro3D& corpo = nuova_parte(c);
    costruisci_corpo_dispositivo(corpo, nome, "alimentatore", r);
    corpo.set_comando(comando);
    // The actuator's name becomes the body's base face, written after the body is built.
    corpo.set_faccia_base(attuatore);
    return r;
}

int registra_scaricatore(const VociScaricatore& v) {
    const int u = scaricatore_libero();
    const int c = parte_libera(false);
    if (u == 0 || c == 0) return 0;
    const std::string nome = ripulito(v.nome);
    scaricatore& s = scaricatori[static_cast<std::size_t>(u)];
    s = scaricatore{};
    s.set_indice_corpo(c);
    s.set_nome(nome);
    s.set_colore(colore_italiano(ripulito(v.colore)));
    scrivi_sensore(s, v.sensore);
    costruisci_corpo_dispositivo(nuova_parte(c), nome, "scarico", u);
    return u;
}

// A nonzero esito is shown as a message and returns 0 before anything changes. Otherwise registra
// writes the device and consegna receives its slot.
int crea_dispositivo_cella(int esito, const std::function<int()>& registra,
                           const std::function<void(int)>& consegna) {
    if (esito != 0) {
        segnala_messaggio(esito);
        return 0;
    }
    // One undo step for the whole device, taken before anything of it is written.
    annulla_selezione();
    take_undo_snapshot();
    const int i = registra();
    // On failure it returns 0 without handing the device to the frame or redrawing.
    if (i == 0) return 0;
    // The frame receives the device before the circuit is redrawn.
    consegna(i);
    ridisegna_circuito();
    return i;
}

namespace {

// The device kind is captured by value, so the callback can outlive this call.
std::function<void(int)> al_riquadro(DispositivoCella tipo) {
    return [tipo](int i) { consegna_al_riquadro(tipo, i); };
}

} // namespace

int crea_trasportatore(const VociTrasportatore& v) {
    // The lambda captures v by reference. This holds because crea_dispositivo_cella calls it
    // before returning.
    return crea_dispositivo_cella(
        esito_trasportatore(v), [&] { return registra_trasportatore(v); },
        al_riquadro(v.lineare ? DispositivoCella::trasportatore_lineare
                              : DispositivoCella::trasportatore_rotativo));
}

int crea_alimentatore(const VociAlimentatore& v) {
    return crea_dispositivo_cella(
        esito_alimentatore(v), [&] { return registra_alimentatore(v); },
        al_riquadro(DispositivoCella::alimentatore));
}

int crea_scaricatore(const VociScaricatore& v) {
    return crea_dispositivo_cella(
        esito_scaricatore(v), [&] { return registra_scaricatore(v); },
        al_riquadro(DispositivoCella::scaricatore));
}
