// The OK of the conveyor editor: the checks of what was typed against the stored conveyor, the
// record written back with its body or table, or the conveyor uninstalled.
#include <cstddef>
#include <functional>

#include "cell/device_geometry.h"
#include "cell/device_removal.h"
#include "cell/scene_order.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/selection_state.h"
#include "editor/sheet_snap.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/cell_text_checks.h"
#include "elements/cell/device_edit_entries.h"
#include "elements/cell/robot_entries.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_chain.h"
#include "model/notify.h"
#include "model/store.h"
#include "model/text_fields.h"
#include "sheet/globals.h"

namespace {

// The largest length, in modules, a linear conveyor may be given. A larger count is refused with
// 688.
constexpr int moduli_massimi = 20;

// Answers the stored conveyor at slot j of the linear or rotary table. It answers null for slot 0,
// an index past the table, or a slot with no name, which marks it empty.
traspo* trasportatore(bool lineare, int j) {
    if (j < 1 || j >= (lineare ? max_trasportatori_lineari : max_trasportatori_rotativi)) return nullptr;
    traspo& t = (lineare ? trasportatori_lineari : trasportatori_rotativi)[static_cast<std::size_t>(j)];
    return t.get_nome().empty() ? nullptr : &t;
}

// A stored body length in whole modules at the current grid step.
int moduli_del_corpo(const traspo& t) {
    // The stored length is in grid units, 7 grid steps per module: at passo_griglia 10 a stored
    // 210 gives 3 modules. A zero step answers 0 instead of dividing by zero.
    const int modulo = 7 * passo_griglia;
    return modulo > 0 ? t.get_moduli() / modulo : 0;
}

int esito_lunghezza_nuova(const std::string& l) {
    // An empty length keeps the stored one, so it passes.
    if (l.empty()) return 0;
    if (const int m = esito_campo_numerico(l, "trasportatore")) return m;
    const int n = numero_cifre(l);
    // A 0 from numero_cifre (the number zero, or a text that is not all digits) gets 686. A single
    // module gets 687, and more than 20 gets 688: "21" answers 688.
    if (n == 0) return 686;
    if (n == 1) return 687;
    if (n > moduli_massimi) return 688;
    return 0;
}

int esito_sensore_trasportatore(const traspo& t, const VociModificaTrasportatore& v) {
    const VociSensoreCella& s = v.sensore;
    // An uninstalled sensor needs no checks, as scrivi_sensore_trasportatore then clears it.
    if (!s.installato) return 0;
    if (const int m = esito_sensore_in_modifica(s, t.get_nome_sensore(), t.get_indirizzo_sensore())) return m;
    const bool nuovo = t.get_nome_sensore().empty();
    const std::string p = ripulito(v.posizione_sensore);
    // A new sensor must be given a position (714). An existing one keeps its stored position when
    // the field is left empty.
    if (p.empty()) return nuovo ? 714 : 0;
    if (const int m = esito_campo_numerico(p, "sensore_traspo_lin")) return m;
    const int n = numero_cifre(p);
    if (n == 0) return 715;
    const std::string l = ripulito(v.lunghezza);
    // The position is measured against the length being set: the typed one, or else the stored
    // body's. A position of 5 on a body typed as 4 modules gives 716.
    const int moduli = l.empty() ? moduli_del_corpo(t) : numero_cifre(l);
    return n > moduli ? 716 : 0;
}

// The stored sensor after the edit: the name and position typed or kept, the address only for
// a PLC contact; none when the sensor is uninstalled.
void scrivi_sensore_trasportatore(traspo& t, const VociModificaTrasportatore& v) {
    const VociSensoreCella& s = v.sensore;
    if (!s.installato) {
        t.set_nome_sensore("");
        t.set_indirizzo_sensore("");
        t.set_tipo_sensore("");
        t.set_posizione_sensore(0);
        t.set_indice_sensore(0);
        return;
    }
    // Empty name and position fields keep the stored values, which matches the checks that let
    // them be empty for an existing sensor.
    if (const std::string n = ripulito(s.nome); !n.empty()) t.set_nome_sensore(n);
    if (const std::string p = ripulito(v.posizione_sensore); !p.empty())
        t.set_posizione_sensore(numero_cifre(p));
    const std::string energia = energia_sensore(s);
    // Only a PLC sensor keeps an address, so switching to pneumatic or electric clears it. An
    // empty address field on a PLC sensor keeps the stored address.
    if (energia == "PLC") {
        if (const std::string a = ripulito(s.indirizzo); !a.empty()) t.set_indirizzo_sensore(a);
    } else {
        t.set_indirizzo_sensore("");
    }
    t.set_tipo_sensore(energia);
}

// The body keeps its reference corner and extends from it towards +x and -y.
void ricostruisci_corpo(const traspo& t, bool asse_x) {
    // Slot 0 and indices out of range are skipped, so a conveyor with no body part changes nothing
    // here.
    const int c = t.get_indice_corpo();
    if (c < 1 || c >= max_cilindri_3d) return;
    cilindro3D& corpo = cilindri_3d[static_cast<std::size_t>(c)];
    const double modulo = 7.0 * passo_griglia;
    const double lungo = t.get_moduli();
    // Along X the body takes the stored length in x and one module in y; along Y the two swap.
    // With 3 modules at step 10, along X this gives 210 by 70, 50 high.
    corpo.set_x(asse_x ? lungo : modulo);
    corpo.set_y(asse_x ? modulo : lungo);
    corpo.set_z(5.0 * passo_griglia);
    corpo.set_asse(t.get_nome());
    corpo.set_faccia_base(t.get_attuatore_pos());
    corpo.set_comando(asse_x ? "P1_P4" : "P1_P2");
    // The part is passed the reference point it already has, so the new sizes take effect from the
    // same corner.
    const punto r = corpo.get_punto_riferimento();
    sposta_parte_cilindro3d(c, static_cast<int>(r.get_x()), static_cast<int>(r.get_y()));
}

// Where a table's placement point goes when its quarter changes, `d` its apothem.
void sposta_per_quarto(int& x, int& y, int d, bool due, char vecchio, char nuovo) {
    // For one quarter, each quarter's offset from A is: B -d in x, C -d in y, D both. The move is
    // the new offset minus the old: B to C with d 50 gives x += 50 and y -= 50.
    if (vecchio == nuovo) return;
    if (!due) {
        auto dx = [d](char q) { return (q == 'B' || q == 'D') ? -d : 0; };
        auto dy = [d](char q) { return (q == 'C' || q == 'D') ? -d : 0; };
        x += dx(nuovo) - dx(vecchio);
        y += dy(nuovo) - dy(vecchio);
        return;
    }
    // For two modules: moving to B from A or C takes d off x, and leaving B adds it back. C to D
    // takes d off y, and leaving D adds it back. Any other pair, such as A to C, leaves the point.
    if (nuovo == 'B' && (vecchio == 'A' || vecchio == 'C'))
        x -= d;
    else if (vecchio == 'B')
        x += d;
    else if (vecchio == 'C' && nuovo == 'D')
        y -= d;
    else if (vecchio == 'D')
        y += d;
}

void ricostruisci_tavola(const traspo& t, const std::string& vecchio_quarto) {
    const int k = t.get_indice_piastra();
    if (k < 1 || k >= max_piastre) return;
    piastra& p = piastre[static_cast<std::size_t>(k)];
    // A stored module count of 2 marks a two-module table, drawn with side "due"; any other count
    // gets "uno".
    const bool due = t.get_moduli() == 2;
    p.set_descrizione_1(t.get_attuatore_pos());
    p.set_numero_moduli(t.get_nome());
    p.set_lato(due ? "due" : "uno");
    p.set_senso(t.get_orientamento());
    p.set_rotazione(t.get_verso());
    int x = static_cast<int>(p.get_punto_4().get_x());
    int y = static_cast<int>(p.get_punto_4().get_y());
    // An empty quarter text counts as A, both before and after the change.
    const char vecchio = vecchio_quarto.empty() ? 'A' : vecchio_quarto[0];
    const char nuovo = t.get_orientamento().empty() ? 'A' : t.get_orientamento()[0];
    sposta_per_quarto(x, y, static_cast<int>(p.get_dimensione_1()), due, vecchio, nuovo);
    // The table is rebuilt from slot k at the shifted placement point.
    costruisci_trasportatore_rotativo_3d(k, x, y);
}

} // namespace

int esito_modifica_trasportatore(bool lineare, int j, const VociModificaTrasportatore& v) {
    const traspo* t = trasportatore(lineare, j);
    // An empty or out-of-range slot answers 0; conferma_modifica_trasportatore refuses it before
    // this point.
    if (!t) return 0;
    if (const int m = esito_nome_in_modifica(v.nome, t->get_nome())) return m;
    const std::string a = ripulito(v.attuatore);
    if (const int m = esito_caratteri_cella(a)) return m;
    // The cell is searched for the actuator only when it differs from the stored one. An empty
    // field or the kept actuator skips verifica_attuatore_cella.
    if (!a.empty() && a != ripulito(t->get_attuatore_pos()))
        if (const int m = verifica_attuatore_cella(a)) return m;
    // The negative stroke's name drives nothing: only what its line cannot hold is refused.
    if (const int m = esito_caratteri_campo(ripulito(v.attuatore_neg))) return m;
    if (const std::string c = ripulito(v.colore); !c.empty())
        if (const int m = esito_colore(c)) return m;
    // A rotary table has no length or sensor to check.
    if (!lineare) return 0;
    if (const int m = esito_lunghezza_nuova(ripulito(v.lunghezza))) return m;
    return esito_sensore_trasportatore(*t, v);
}

void registra_modifica_trasportatore(bool lineare, int j, const VociModificaTrasportatore& v) {
    traspo* t = trasportatore(lineare, j);
    if (!t) return;
    // Each empty text field keeps the stored value.
    if (const std::string n = ripulito(v.nome); !n.empty()) t->set_nome(n);
    if (const std::string c = ripulito(v.colore); !c.empty()) t->set_colore(colore_italiano(c));
    if (const std::string a = ripulito(v.attuatore); !a.empty()) t->set_attuatore_pos(a);
    if (const std::string a = ripulito(v.attuatore_neg); !a.empty()) t->set_attuatore_neg(a);
    if (!lineare) {
        // The old quarter is read before it is overwritten, so the table can be shifted by the
        // difference between the two quarters.
        const std::string vecchio = t->get_orientamento();
        t->set_orientamento(v.posizione);
        t->set_verso(v.orario ? "orario" : "antiorario");
        ricostruisci_tavola(*t, vecchio);
        return;
    }
    // The length is stored in grid units, 7 steps per module: 4 modules at step 10 store 280. An
    // empty field rewrites the stored length rounded down to whole modules at the current step.
    if (const std::string l = ripulito(v.lunghezza); !l.empty())
        t->set_moduli(numero_cifre(l) * 7 * passo_griglia);
    else
        t->set_moduli(moduli_del_corpo(*t) * 7 * passo_griglia);
    t->set_orientamento(v.asse_x ? "X" : "Y");
    t->set_verso(v.des_giu ? "des_giu" : "sin_su");
    // The sensor and the new length, name and actuator are all written before the body is rebuilt,
    // which reads them from t.
    scrivi_sensore_trasportatore(*t, v);
    ricostruisci_corpo(*t, v.asse_x);
}

int esito_sensore_in_modifica(const VociSensoreCella& s, const std::string& nome_attuale,
                              const std::string& indirizzo_attuale) {
    if (!s.installato) return 0;
    // A sensor with no stored name is being installed now, so it must be named (709). An existing
    // sensor keeps its name when the field is empty.
    const bool nuovo = nome_attuale.empty();
    const std::string nome = ripulito(s.nome);
    if (nuovo && nome.empty()) return 709;
    if (const int m = esito_caratteri_cella(nome)) return m;
    // The stored address is read from the record, never from a field the user could type into,
    // so a PLC sensor is never left without one.
    if (energia_sensore(s) != "PLC") return 0;
    const std::string a = ripulito(s.indirizzo);
    // An address must be typed when the sensor is new or has no stored address (706). Otherwise an
    // empty field keeps the stored address.
    if (a.empty() && (nuovo || indirizzo_attuale.empty())) return 706;
    return esito_caratteri_indirizzo(a);
}

bool conferma_modifica_cella(bool elimina, const std::function<void()>& cancella,
                             const std::function<int()>& esito, const std::function<void()>& registra) {
    // Uninstalling skips every check. The selection is dropped and the undo step taken before the
    // part is removed.
    if (elimina) {
        annulla_selezione();
        take_undo_snapshot();
        deseleziona_oggetti_cella();
        cancella();
        // The freed part leaves the scene, which would otherwise draw it at the origin.
        ordina_parti_3d();
        ridisegna_circuito();
        return true;
    }
    // A refusal shows its message and changes nothing, not even the undo history.
    if (const int m = esito()) {
        segnala_messaggio(m);
        return false;
    }
    // One undo step for the edit, taken after every check and before the first write.
    annulla_selezione();
    take_undo_snapshot();
    registra();
    ordina_parti_3d();
    ridisegna_circuito();
    return true;
}

bool conferma_modifica_trasportatore(bool lineare, int j, const VociModificaTrasportatore& v) {
    // The callbacks capture by reference, which holds because conferma_modifica_cella calls them
    // before it returns.
    if (!trasportatore(lineare, j)) return false;
    return conferma_modifica_cella(
        v.elimina, [&] { (lineare ? cancella_trasportatore_lineare : cancella_trasportatore_rotativo)(j); },
        [&] { return esito_modifica_trasportatore(lineare, j, v); },
        [&] { registra_modifica_trasportatore(lineare, j, v); });
}
