// What the OK of the robot dialogs writes: every check first, then one undo snapshot, the
// record, the parts, and a new robot handed to the frame.
#include <cstddef>
#include <optional>

#include "cell/robot_names.h"
#include "cell/robot_uninstall.h"
#include "cell/scene_order.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/cell_placement.h"
#include "editor/selection_state.h"
#include "editor/sheet_snap.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/device_entries.h"
#include "elements/cell/robot_entries.h"
#include "model/name_checks_cell.h"
#include "model/notify.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

int slot_robot_libero() {
    for (int i = 1; i < max_robot; ++i)
        if (elenco_robot[static_cast<std::size_t>(i)].get_nome().empty()) return i;
    return 0;
}

std::array<std::string, numero_assi> ripuliti(const std::array<std::string, numero_assi>& nomi) {
    std::array<std::string, numero_assi> r;
    for (std::size_t k = 0; k < r.size(); ++k)
        r[k] = ripulito(nomi[k]);
    return r;
}

// A robot length or stroke as the record keeps it: pixels at the current grid step.
int in_pixel(int moduli) {
    return moduli * 7 * passo_griglia;
}

// The fields both kinds write alike.
void scrivi_comuni(::robot& r, const std::string& nome, const std::string& tipo, bool pinze_A,
                   const std::string& colore, const AttuatoriRobot& a) {
    // Set apart from an uninstalled robot of the other kind.
    r.set_nome(adatta_nome_robot(ripulito(nome), tipo));
    r.set_tipo(tipo);
    r.set_posizione_pinze(pinze_A ? "A" : "B");
    r.set_colore(colore_italiano(ripulito(colore)));
    const auto pos = ripuliti(a.pos), neg = ripuliti(a.neg);
    r.set_attuatore_base_pos(pos[asse_base]);
    r.set_attuatore_base_neg(neg[asse_base]);
    r.set_attuatore_montante_pos(pos[asse_montante]);
    r.set_attuatore_montante_neg(neg[asse_montante]);
    r.set_attuatore_braccio_pos(pos[asse_braccio]);
    r.set_attuatore_braccio_neg(neg[asse_braccio]);
    r.set_attuatore_polso_pos(pos[asse_polso]);
    r.set_attuatore_polso_neg(neg[asse_polso]);
    r.set_attuatore_pinze_pos(pos[asse_pinze]);
    r.set_attuatore_pinze_neg(neg[asse_pinze]);
}

// A fixed axis has no actuator for either stroke and no stroke; a fixed wrist turns no way.
void senza_assi_fissi(::robot& r) {
    if (r.get_tipo_base() == "fissa") {
        r.set_attuatore_base_pos("");
        r.set_attuatore_base_neg("");
    }
    if (r.get_tipo_braccio() == "fisso") {
        r.set_attuatore_braccio_pos("");
        r.set_attuatore_braccio_neg("");
        r.set_corsa_braccio(0);
    }
    if (r.get_tipo_polso() == "fisso") {
        r.set_attuatore_polso_pos("");
        r.set_attuatore_polso_neg("");
        r.set_rotazione_polso("");
    }
}

} // namespace

scelte_robot_cartesiano scelte_di(const VociRobotCartesiano& v) {
    scelte_robot_cartesiano s;
    static_cast<opzioni_robot_cartesiano&>(s) = v;
    // A fixed base is one module long, a fixed arm has no stroke.
    s.moduli_base = v.base_mobile ? moduli_robot(ripulito(v.corsa_base)) : 1;
    s.moduli_braccio = moduli_robot(ripulito(v.dim_braccio));
    s.moduli_corsa_braccio = v.braccio_mobile ? moduli_robot(ripulito(v.corsa_braccio)) : 0;
    s.attuatori = ripuliti(v.attuatori.pos);
    return s;
}

scelte_robot_cilindrico scelte_di(const VociRobotCilindrico& v) {
    scelte_robot_cilindrico s;
    static_cast<opzioni_robot_cilindrico&>(s) = v;
    s.moduli_braccio = moduli_robot(ripulito(v.lun_braccio));
    // A fixed arm has no stroke.
    s.moduli_corsa_braccio = v.braccio_mobile ? moduli_robot(ripulito(v.corsa_braccio)) : 0;
    s.attuatori = ripuliti(v.attuatori.pos);
    return s;
}

int registra_robot_cartesiano(const VociRobotCartesiano& v) {
    const int i = slot_robot_libero();
    if (i == 0) return 0;
    const scelte_robot_cartesiano s = scelte_di(v);
    ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    scrivi_comuni(r, v.nome, "cartesiano", v.pinze_A, v.colore, v.attuatori);
    r.set_allineamento_base(v.base_X ? "X" : "Y");
    r.set_posizione_montante(v.monte_sin_dav ? "monte_sin_dav" : "monte_des_die");
    r.set_allineamento_braccio(v.braccio_ava_sin ? "braccio_ava_sin" : "braccio_die_des");
    r.set_tipo_base(v.base_mobile ? "mobile" : "fissa");
    r.set_corsa_base(in_pixel(s.moduli_base.value_or(1)));
    r.set_tipo_braccio(v.braccio_mobile ? "mobile" : "fisso");
    r.set_lunghezza_braccio(in_pixel(s.moduli_braccio.value_or(0)));
    r.set_corsa_braccio(in_pixel(s.moduli_corsa_braccio.value_or(0)));
    r.set_tipo_polso(v.polso_mobile ? "mobile" : "fisso");
    r.set_rotazione_polso(v.polso_ora ? "oraria" : "antioraria");
    senza_assi_fissi(r);
    return i;
}

int registra_robot_cilindrico(const VociRobotCilindrico& v) {
    const int i = slot_robot_libero();
    if (i == 0) return 0;
    const scelte_robot_cilindrico s = scelte_di(v);
    ::robot& r = elenco_robot[static_cast<std::size_t>(i)];
    scrivi_comuni(r, v.nome, "cilindrico", v.pinze_A, v.colore, v.attuatori);
    r.set_allineamento_braccio(v.lato_braccio);
    r.set_tipo_base("mobile");
    r.set_corsa_base(v.corsa_90 ? 90 : 180);
    r.set_rotazione_base(v.rota_oraria ? "oraria" : "antioraria");
    r.set_tipo_braccio(v.braccio_mobile ? "mobile" : "fisso");
    r.set_lunghezza_braccio(in_pixel(s.moduli_braccio.value_or(0)));
    r.set_corsa_braccio(in_pixel(s.moduli_corsa_braccio.value_or(0)));
    r.set_tipo_polso(v.polso_mobile ? "mobile" : "fisso");
    r.set_rotazione_polso(v.polso_ora ? "oraria" : "antioraria");
    senza_assi_fissi(r);
    return i;
}

int crea_robot_cartesiano(const VociRobotCartesiano& v) {
    return crea_dispositivo_cella(
        esito_robot_cartesiano(v),
        [&] {
            const int i = registra_robot_cartesiano(v);
            if (i != 0) costruisci_robot_cartesiano(i, scelte_di(v));
            return i;
        },
        consegna_robot_al_riquadro);
}

int crea_robot_cilindrico(const VociRobotCilindrico& v) {
    return crea_dispositivo_cella(
        esito_robot_cilindrico(v),
        [&] {
            const int i = registra_robot_cilindrico(v);
            if (i != 0) costruisci_robot_cilindrico(i, scelte_di(v));
            return i;
        },
        consegna_robot_al_riquadro);
}

scelte_robot_cartesiano scelte_di(const VociModificaCartesiano& v) {
    // A number typed, or none: the rebuild keeps what the robot has.
    auto moduli = [](const std::string& testo) -> std::optional<int> {
        const std::string t = ripulito(testo);
        if (t.empty()) return std::nullopt;
        return moduli_robot(t);
    };
    scelte_robot_cartesiano s;
    static_cast<opzioni_robot_cartesiano&>(s) = v;
    // A fixed base is one module long and does not travel, a fixed arm has no stroke.
    s.moduli_base = v.base_mobile ? moduli(v.corsa_base) : 1;
    s.moduli_braccio = moduli(v.lunghezza_braccio);
    s.moduli_corsa_braccio = v.braccio_mobile ? moduli(v.corsa_braccio) : 0;
    s.attuatori = ripuliti(v.attuatori);
    return s;
}

void registra_modifica_cartesiano(int robot, const VociModificaCartesiano& v) {
    if (robot < 1 || robot >= max_robot) return;
    ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    const scelte_robot_cartesiano s = scelte_di(v);
    // The robot's own name typed again leaves it as it stands, blanks that set it apart included.
    const std::string nome = ripulito(v.nome);
    if (!nome.empty() && nome != ripulito(r.get_nome()))
        r.set_nome(distingui_da_cilindrico_disinstallato(nome));
    const std::string colore = ripulito(v.colore);
    if (!colore.empty()) r.set_colore(colore_italiano(colore));
    r.set_allineamento_base(v.base_X ? "X" : "Y");
    r.set_posizione_montante(v.monte_sin_dav ? "monte_sin_dav" : "monte_des_die");
    r.set_allineamento_braccio(v.braccio_ava_sin ? "braccio_ava_sin" : "braccio_die_des");
    r.set_posizione_pinze(v.pinze_A ? "A" : "B");
    // Each axis: a value typed replaces the stored one, a fixed axis has no actuator.
    auto attuatore = [&s](asse_robot k, bool mobile, const std::string& attuale) {
        if (!mobile) return std::string();
        return s.attuatori[k].empty() ? attuale : s.attuatori[k];
    };
    r.set_tipo_base(v.base_mobile ? "mobile" : "fissa");
    if (s.moduli_base) r.set_corsa_base(in_pixel(*s.moduli_base));
    r.set_attuatore_base_pos(attuatore(asse_base, v.base_mobile, r.get_attuatore_base_pos()));
    r.set_attuatore_montante_pos(attuatore(asse_montante, true, r.get_attuatore_montante_pos()));
    r.set_tipo_braccio(v.braccio_mobile ? "mobile" : "fisso");
    if (s.moduli_braccio) r.set_lunghezza_braccio(in_pixel(*s.moduli_braccio));
    if (s.moduli_corsa_braccio) r.set_corsa_braccio(in_pixel(*s.moduli_corsa_braccio));
    r.set_attuatore_braccio_pos(attuatore(asse_braccio, v.braccio_mobile, r.get_attuatore_braccio_pos()));
    r.set_tipo_polso(v.polso_mobile ? "mobile" : "fisso");
    r.set_attuatore_polso_pos(attuatore(asse_polso, v.polso_mobile, r.get_attuatore_polso_pos()));
    r.set_attuatore_pinze_pos(attuatore(asse_pinze, true, r.get_attuatore_pinze_pos()));
    r.set_rotazione_polso(v.polso_ora ? "oraria" : "antioraria");
    senza_assi_fissi(r);
}

namespace {

// The OK of either edit dialog: the uninstall, or the checks (a refusal shows its one message and
// changes nothing), then one undo snapshot taken before anything is written, the record, the parts
// rebuilt where the robot stands, and the scene ordered again.
template <typename Voci, typename Esito, typename Registra, typename Ricostruisci>
bool conferma_modifica(int robot, const Voci& v, const char* tipo, void (*disinstalla)(int, bool),
                       Esito esito, Registra registra, Ricostruisci ricostruisci) {
    if (robot < 1 || robot >= max_robot) return false;
    ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    if (r.get_nome().empty() || r.get_tipo() != tipo) return false;
    if (v.elimina) {
        annulla_selezione();
        take_undo_snapshot();
        deseleziona_oggetti_cella();
        disinstalla(robot, true);
        // The freed parts leave the scene, which would otherwise draw them at the origin.
        ordina_parti_3d();
        ridisegna_circuito();
        return true;
    }
    if (const int m = esito(robot, v)) {
        segnala_messaggio(m);
        return false;
    }
    annulla_selezione();
    take_undo_snapshot();
    registra(robot, v);
    ricostruisci(robot, v);
    r.set_selezionato(0);
    ordina_parti_3d();
    ridisegna_circuito();
    return true;
}

} // namespace

bool conferma_modifica_cartesiano(int robot, const VociModificaCartesiano& v) {
    return conferma_modifica(robot, v, "cartesiano", disinstalla_robot_cartesiano, esito_modifica_cartesiano,
                             registra_modifica_cartesiano, [](int i, const VociModificaCartesiano& voci) {
                                 ricostruisci_robot_cartesiano(i, scelte_di(voci));
                             });
}

void registra_modifica_cilindrico(int robot, const VociModificaCilindrico& v) {
    if (robot < 1 || robot >= max_robot) return;
    ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    // The robot's own name typed again leaves it as it stands, blanks that set it apart included.
    const std::string nome = ripulito(v.nome);
    if (!nome.empty() && nome != ripulito(r.get_nome()))
        r.set_nome(distingui_da_cartesiano_disinstallato(nome));
    if (!v.lato_braccio.empty()) r.set_allineamento_braccio(v.lato_braccio);
    r.set_posizione_pinze(v.pinze_A ? "A" : "B");
    const std::string colore = ripulito(v.colore);
    if (!colore.empty()) r.set_colore(colore_italiano(colore));
    r.set_tipo_base("mobile");
    r.set_corsa_base(v.corsa_90 ? 90 : 180);
    r.set_rotazione_base(v.rota_oraria ? "oraria" : "antioraria");
    const std::array<std::string, numero_assi> nuovi = ripuliti(v.attuatori);
    // A new base actuator drives both senses.
    if (!nuovi[asse_base].empty()) {
        r.set_attuatore_base_pos(nuovi[asse_base]);
        r.set_attuatore_base_neg("");
    }
    if (!nuovi[asse_montante].empty()) r.set_attuatore_montante_pos(nuovi[asse_montante]);
    r.set_tipo_braccio(v.braccio_mobile ? "mobile" : "fisso");
    if (const std::string t = ripulito(v.lunghezza_braccio); !t.empty())
        r.set_lunghezza_braccio(in_pixel(moduli_robot(t)));
    if (const std::string t = ripulito(v.corsa_braccio); !t.empty())
        r.set_corsa_braccio(in_pixel(moduli_robot(t)));
    if (!nuovi[asse_braccio].empty()) r.set_attuatore_braccio_pos(nuovi[asse_braccio]);
    r.set_tipo_polso(v.polso_mobile ? "mobile" : "fisso");
    if (!nuovi[asse_polso].empty()) r.set_attuatore_polso_pos(nuovi[asse_polso]);
    if (!nuovi[asse_pinze].empty()) r.set_attuatore_pinze_pos(nuovi[asse_pinze]);
    r.set_rotazione_polso(v.polso_ora ? "oraria" : "antioraria");
    senza_assi_fissi(r);
}

scelte_robot_cilindrico scelte_di(int robot, const VociModificaCilindrico& v) {
    scelte_robot_cilindrico s;
    if (robot < 1 || robot >= max_robot) return s;
    const ::robot& r = elenco_robot[static_cast<std::size_t>(robot)];
    auto moduli = [](const std::string& testo) -> std::optional<int> {
        const std::string t = ripulito(testo);
        if (t.empty()) return std::nullopt;
        return moduli_robot(t);
    };
    static_cast<opzioni_robot_cilindrico&>(s) = v;
    s.lato_braccio = r.get_allineamento_braccio();
    s.moduli_braccio = moduli(v.lunghezza_braccio);
    s.moduli_corsa_braccio = v.braccio_mobile ? moduli(v.corsa_braccio) : std::nullopt;
    s.attuatori = {r.get_attuatore_base_pos(), r.get_attuatore_montante_pos(), r.get_attuatore_braccio_pos(),
                   r.get_attuatore_polso_pos(), r.get_attuatore_pinze_pos()};
    return s;
}

bool conferma_modifica_cilindrico(int robot, const VociModificaCilindrico& v) {
    // The builders read the record as the edit has just written it. They name the parts after the
    // robot: the names the parts had are read first, and they change only with the robot's name.
    NomiNelleParti prima;
    return conferma_modifica(
        robot, v, "cilindrico", disinstalla_robot_cilindrico, esito_modifica_cilindrico,
        [&prima](int i, const VociModificaCilindrico& voci) {
            prima = leggi_nomi_nelle_parti(i);
            registra_modifica_cilindrico(i, voci);
        },
        [&prima](int i, const VociModificaCilindrico& voci) {
            ricostruisci_robot_cilindrico(i, scelte_di(i, voci));
            rimetti_nomi_nelle_parti(i, prima);
        });
}
