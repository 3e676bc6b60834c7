// The checks of the robot dialogs, in their order: the first refusal decides.
#include <algorithm>
#include <cstddef>

#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/cell_text_checks.h"
#include "elements/cell/robot_entries.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_chain.h"
#include "model/name_checks_circuit.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Returns the message number of the first refusal, or 0 when the name passes. An empty name gives
// 753, then the cell's character check decides, then 500 when any of the name lookups finds it
// already used, then 653 when a timer or counter bears it. Callers pass the name already trimmed.
int esito_nome(const std::string& n) {
    if (n.empty()) return 753;
    if (const int m = esito_caratteri_cella(n)) return m;
    if (cerca_nome_in_plc(n) || nome_contatto_usato(n) || nome_attuatore_usato(n) || finecorsa_usato(n, 0) ||
        nome_azionatore_valvola_usato(n) || nome_elemento_valvola_usato(n) || sensore_cilindro_usato(n) ||
        cerca_pulsante_plc_per_nome(n) || cerca_lampada_per_nome(n))
        return 500;
    if (nome_timer_contatore_plc_usato(n) || nome_timer_contatore_usato(n)) return 653;
    return 0;
}

// Every positive-stroke actuator an axis needs is named and drives nothing else yet; then no
// actuator name, needed or not, positive or negative, holds a character the lines cannot keep.
int esito_attuatori(const AttuatoriRobot& a, const std::array<bool, numero_assi>& richiesto) {
    // Per-axis message numbers, indexed like `a.pos` and `richiesto`. For example, a required
    // third axis left blank returns `vuoto[2]`, that is 700.
    static constexpr int vuoto[numero_assi] = {698, 699, 700, 701, 702};
    static constexpr int in_uso[numero_assi] = {736, 737, 738, 739, 740};
    for (std::size_t k = 0; k < numero_assi; ++k) {
        if (!richiesto[k]) continue;
        const std::string n = ripulito(a.pos[k]);
        if (n.empty()) return vuoto[k];
        if (const int m = esito_caratteri_attuatore(n)) return m;
        // Any nonzero result of `verifica_attuatore_cella` is replaced by the axis's own message,
        // so the caller learns which axis clashes rather than why.
        if (verifica_attuatore_cella(n) != 0) return in_uso[k];
    }
    // This second pass covers all ten names, including those of axes not required, so even an
    // ignored field must hold only characters the lines can keep.
    for (const auto* nomi : {&a.pos, &a.neg})
        for (const std::string& n : *nomi)
            if (const int m = esito_caratteri_attuatore(ripulito(n))) return m;
    return 0;
}

// A whole number of modules: empty or 0 refuses with `vuoto`, a character other than a digit with
// the field's own message, less than `minimo` with `corto`, more than 6 with `lungo`.
int esito_moduli(const std::string& testo, const char* campo, int vuoto, int minimo, int corto, int lungo) {
    const std::string t = ripulito(testo);
    if (t.empty()) return vuoto;
    if (const int m = esito_campo_numerico(t, campo)) return m;
    // `moduli_robot` reads the count from the digits. A value of 0 is refused like an empty field.
    // For example, with `minimo` 2, "1" gives `corto` and "7" gives `lungo`.
    const int v = moduli_robot(t);
    if (v == 0) return vuoto;
    if (v < minimo) return corto;
    if (v > 6) return lungo;
    return 0;
}

// Only the five positive-stroke names are compared. Negative-stroke actuators are not part of this
// distinctness check.
int esito_diversi(const AttuatoriRobot& a) {
    const auto& p = a.pos;
    return esito_nomi_diversi(ripulito(p[0]), ripulito(p[1]), ripulito(p[2]), ripulito(p[3]), ripulito(p[4]));
}

// An axis that turns fixed, or takes another actuator, gives its own one up.
bool cede(const AsseInModifica& a) {
    // When this is true, the axis's current actuator may be claimed by another axis in the same
    // edit without counting as in use.
    return !a.mobile || !ripulito(a.nuovo).empty();
}

// Scans robot slots 1 to `max_robot - 1`, so slot 0 is never looked at. It skips the robot being
// edited and any slot with an empty name, and reports a match against any of the other robots'
// five positive actuators, compared exactly as stored.
bool attuatore_di_altro_robot(int robot, const std::string& n) {
    for (int i = 1; i < max_robot; ++i) {
        const ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (i == robot || r.get_nome().empty()) continue;
        for (const std::string* a :
             {&r.get_attuatore_base_pos(), &r.get_attuatore_montante_pos(), &r.get_attuatore_braccio_pos(),
              &r.get_attuatore_polso_pos(), &r.get_attuatore_pinze_pos()})
            if (*a == n) return true;
    }
    return false;
}

// A slot whose name is empty counts as free. Slot 0 is not counted.
bool robot_libero() {
    for (int i = 1; i < max_robot; ++i)
        if (elenco_robot[static_cast<std::size_t>(i)].get_nome().empty()) return true;
    return false;
}

} // namespace

int moduli_robot(const std::string& cifre) {
    return numero_cifre(cifre);
}

// Checks run in a fixed order: name, actuators, cell name, colour, base stroke (only when the base
// moves, at least 2 modules), arm length (at least 2), arm stroke (at least 1), distinct
// actuators, then room.
int esito_robot_cartesiano(const VociRobotCartesiano& v) {
    const std::string n = ripulito(v.nome);
    if (const int m = esito_nome(n)) return m;
    // The upright and the gripper always need an actuator. The base, arm and wrist need one only
    // when the dialog marks them as moving.
    const std::array<bool, numero_assi> richiesto{v.base_mobile, true, v.braccio_mobile, v.polso_mobile,
                                                  true};
    if (const int m = esito_attuatori(v.attuatori, richiesto)) return m;
    if (const int m = esito_nome_cella(n)) return m;
    if (const int m = verifica_colore_cella(ripulito(v.colore))) return m;
    if (v.base_mobile)
        if (const int m = esito_moduli(v.corsa_base, "base", 689, 2, 690, 691)) return m;
    if (const int m = esito_moduli(v.dim_braccio, "braccio", 692, 2, 693, 694)) return m;
    if (v.braccio_mobile)
        if (const int m = esito_moduli(v.corsa_braccio, "corsa_braccio", 695, 1, 695, 697)) return m;
    if (const int m = esito_diversi(v.attuatori)) return m;
    // A full robot list is reported before a lack of parts, even when both apply.
    if (!robot_libero()) return msg_robot_esauriti;
    if (!posto_per_robot_cartesiano()) return msg_parti_esaurite;
    return 0;
}

// Unlike the Cartesian robot, the cell name and colour are checked before the actuators. The base
// always needs an actuator, it has no stroke to check, and its arm needs at least 3 modules.
int esito_robot_cilindrico(const VociRobotCilindrico& v) {
    const std::string n = ripulito(v.nome);
    if (const int m = esito_nome(n)) return m;
    if (const int m = esito_nome_cella(n)) return m;
    if (const int m = verifica_colore_cella(ripulito(v.colore))) return m;
    const std::array<bool, numero_assi> richiesto{true, true, v.braccio_mobile, v.polso_mobile, true};
    if (const int m = esito_attuatori(v.attuatori, richiesto)) return m;
    if (const int m = esito_moduli(v.lun_braccio, "braccio", 692, 3, 693, 694)) return m;
    if (v.braccio_mobile)
        if (const int m = esito_moduli(v.corsa_braccio, "corsa_braccio", 695, 1, 695, 697)) return m;
    if (const int m = esito_diversi(v.attuatori)) return m;
    if (!robot_libero()) return msg_robot_esauriti;
    if (!posto_per_robot_cilindrico()) return msg_parti_esaurite;
    return 0;
}

// Converts a stored pixel length into modules. A grid step below 1 counts as 1, which keeps the
// divisor nonzero. For example, with a step of 4, 60 pixels gives 60 / 28 = 2, and the integer
// division truncates.
int moduli_memorizzati(int pixel) {
    return pixel / (7 * std::max(passo_griglia, 1));
}

int esito_nome_in_modifica(const std::string& nuovo, const std::string& attuale) {
    const std::string n = ripulito(nuovo);
    // A blank entry, or the current name typed again (both trimmed), keeps the name and so never
    // refuses.
    if (n.empty() || n == ripulito(attuale)) return 0;
    if (const int m = esito_caratteri_cella(n)) return m;
    return verifica_nome_cella(n);
}

// Only a moving axis with a new, nonblank name different from its current one is checked. A name
// counts as in use when a feeder, either kind of conveyor, or another robot's positive actuator
// has it. It also counts when an axis of this robot holds it now and keeps it.
int esito_attuatore_in_modifica(int robot, const AssiInModifica& assi, asse_robot k) {
    static constexpr int in_uso[numero_assi] = {736, 737, 738, 739, 740};
    const AsseInModifica& a = assi[static_cast<std::size_t>(k)];
    const std::string n = ripulito(a.nuovo);
    if (!a.mobile || n.empty() || n == a.attuale) return 0;
    if (const int m = esito_caratteri_attuatore(n)) return m;
    const int rifiuto = in_uso[k];
    if (cerca_attuatore_alimentatore(n) || cerca_attuatore_trasp_lineare(n) ||
        cerca_attuatore_trasp_rotativo(n) || attuatore_di_altro_robot(robot, n))
        return rifiuto;
    // Axis `k` itself never refuses here, because its `attuale` already differs from `n`. For
    // example, if the arm holds "A1" and the wrist types "A1", the wrist is refused unless the arm
    // becomes fixed or takes another name.
    for (const AsseInModifica& b : assi)
        if (b.attuale == n && !cede(b)) return rifiuto;
    return 0;
}

int esito_attuatori_diversi_in_modifica(const AssiInModifica& assi) {
    std::array<std::string, numero_assi> dopo;
    for (std::size_t k = 0; k < numero_assi; ++k) {
        const AsseInModifica& a = assi[k];
        const std::string n = ripulito(a.nuovo);
        // Each axis contributes the name it will have after the edit: empty when fixed, the typed
        // name when one is given, otherwise the current one.
        dopo[k] = !a.mobile ? std::string() : !n.empty() ? n : a.attuale;
    }
    return esito_nomi_diversi(dopo[0], dopo[1], dopo[2], dopo[3], dopo[4]);
}

namespace {

// A new name (see esito_nome_in_modifica), then a colour typed that is none of the offered ones.
int esito_nome_e_colore_in_modifica(const ::robot& r, const std::string& nome, const std::string& colore) {
    if (const int m = esito_nome_in_modifica(nome, r.get_nome())) return m;
    const std::string c = ripulito(colore);
    // A blank colour keeps the robot's current colour.
    return c.empty() ? 0 : esito_colore(c);
}

} // namespace

int esito_modifica_cartesiano(int robot, const VociModificaCartesiano& v) {
    // An index outside slots 1 to `max_robot - 1` passes with no check at all.
    if (robot < 1 || robot >= max_robot) return 0;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    if (const int m = esito_nome_e_colore_in_modifica(r, v.nome, v.colore)) return m;
    const AssiInModifica assi{{{r.get_attuatore_base_pos(), v.attuatori[asse_base], v.base_mobile},
                               {r.get_attuatore_montante_pos(), v.attuatori[asse_montante], true},
                               {r.get_attuatore_braccio_pos(), v.attuatori[asse_braccio], v.braccio_mobile},
                               {r.get_attuatore_polso_pos(), v.attuatori[asse_polso], v.polso_mobile},
                               {r.get_attuatore_pinze_pos(), v.attuatori[asse_pinze], true}}};
    // A moving axis needs an actuator, typed or kept.
    auto senza_attuatore = [&assi](asse_robot k) {
        const AsseInModifica& a = assi[k];
        return a.mobile && ripulito(a.nuovo).empty() && ripulito(a.attuale).empty();
    };
    // Interleaving the checks axis by axis means the base's refusal is reported before anything
    // about the upright, and so on down to the gripper. Only the base, arm and wrist can lack an
    // actuator, giving 703, 704 and 705.
    if (const int m = esito_attuatore_in_modifica(robot, assi, asse_base)) return m;
    if (senza_attuatore(asse_base)) return 703;
    if (const int m = esito_attuatore_in_modifica(robot, assi, asse_montante)) return m;
    if (const int m = esito_attuatore_in_modifica(robot, assi, asse_braccio)) return m;
    if (senza_attuatore(asse_braccio)) return 704;
    if (const int m = esito_attuatore_in_modifica(robot, assi, asse_polso)) return m;
    if (senza_attuatore(asse_polso)) return 705;
    if (const int m = esito_attuatore_in_modifica(robot, assi, asse_pinze)) return m;
    // An empty length or stroke keeps the robot's, unless it has none worth keeping.
    if (v.base_mobile) {
        if (ripulito(v.corsa_base).empty()) {
            // The kept stroke must come to at least 2 modules, the same minimum as a typed one.
            // For example, with a step of 4, a stored 50 pixels gives 1 module and so 689.
            if (moduli_memorizzati(r.get_corsa_base()) <= 1) return 689;
        } else if (const int m = esito_moduli(v.corsa_base, "base", 689, 2, 690, 691)) {
            return m;
        }
    }
    if (!ripulito(v.lunghezza_braccio).empty())
        if (const int m = esito_moduli(v.lunghezza_braccio, "braccio", 692, 2, 693, 694)) return m;
    if (v.braccio_mobile) {
        if (ripulito(v.corsa_braccio).empty()) {
            // The kept arm stroke must come to at least 1 module.
            if (moduli_memorizzati(r.get_corsa_braccio()) <= 0) return 695;
        } else if (const int m = esito_moduli(v.corsa_braccio, "corsa_braccio", 695, 1, 695, 697)) {
            return m;
        }
    }
    return esito_attuatori_diversi_in_modifica(assi);
}

int esito_modifica_cilindrico(int robot, const VociModificaCilindrico& v) {
    if (robot < 1 || robot >= max_robot) return 0;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    // The name's characters are checked even when it is the robot's own name typed again.
    if (const std::string n = ripulito(v.nome); !n.empty())
        if (const int m = esito_caratteri_cella(n)) return m;
    if (const int m = esito_nome_e_colore_in_modifica(r, v.nome, v.colore)) return m;
    // A fixed arm or wrist shows no actuator: it has none to keep.
    const bool braccio_era_fisso = r.get_tipo_braccio() == "fisso",
               polso_era_fisso = r.get_tipo_polso() == "fisso";
    // The base is always treated as moving here. An arm or wrist that was fixed has an empty
    // current actuator, so making it move requires a typed name.
    const AssiInModifica assi{{{r.get_attuatore_base_pos(), v.attuatori[asse_base], true},
                               {r.get_attuatore_montante_pos(), v.attuatori[asse_montante], true},
                               {braccio_era_fisso ? std::string() : r.get_attuatore_braccio_pos(),
                                v.attuatori[asse_braccio], v.braccio_mobile},
                               {polso_era_fisso ? std::string() : r.get_attuatore_polso_pos(),
                                v.attuatori[asse_polso], v.polso_mobile},
                               {r.get_attuatore_pinze_pos(), v.attuatori[asse_pinze], true}}};
    // All five axes are checked for clashes before any length, stroke or missing-actuator check.
    for (asse_robot k : {asse_base, asse_montante, asse_braccio, asse_polso, asse_pinze})
        if (const int m = esito_attuatore_in_modifica(robot, assi, k)) return m;
    if (!ripulito(v.lunghezza_braccio).empty())
        if (const int m = esito_moduli(v.lunghezza_braccio, "braccio", 692, 2, 693, 694)) return m;
    // A moving axis needs an actuator, typed or kept.
    auto senza_attuatore = [&assi](asse_robot k) {
        const AsseInModifica& a = assi[k];
        return a.mobile && ripulito(a.nuovo).empty() && ripulito(a.attuale).empty();
    };
    if (senza_attuatore(asse_polso)) return 705;
    if (v.braccio_mobile) {
        if (senza_attuatore(asse_braccio)) return 704;
        if (ripulito(v.corsa_braccio).empty()) {
            // An arm that was fixed has no stroke worth keeping, so an empty stroke field refuses
            // whatever value is stored.
            if (braccio_era_fisso || moduli_memorizzati(r.get_corsa_braccio()) <= 0) return 695;
        } else if (const int m = esito_moduli(v.corsa_braccio, "corsa_braccio", 695, 1, 695, 697)) {
            return m;
        }
    }
    return esito_attuatori_diversi_in_modifica(assi);
}
