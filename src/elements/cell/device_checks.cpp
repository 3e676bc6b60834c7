// The checks of the new conveyor, feeder and unloader dialogs, in their order: the first refusal
// decides.
#include <cstddef>

#include "cell/device_geometry.h"
#include "cell/robot_geometry.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/cell/cell_text_checks.h"
#include "elements/cell/device_entries.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_chain.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

constexpr int moduli_massimi = 20;

// The actuator that pushes or drives the device: named, writable in the lines, free.
int esito_attuatore(const std::string& testo) {
    const std::string a = ripulito(testo);
    if (a.empty()) return 710;
    if (const int m = esito_caratteri_cella(a)) return m;
    return verifica_attuatore_cella(a);
}

// An installed sensor: its element's name, then the address of a PLC contact. The address of
// another kind is neither checked nor stored, whatever the disabled box still holds. A feeder's or
// station's sensor name takes no "," ";" "*" "."; a conveyor's takes any name a circuit element
// may bear ("1.3"), and only what the document's line cannot hold is refused in it and its address.
int esito_sensore(const VociSensoreCella& s, bool trasportatore = false) {
    if (!s.installato) return 0;
    const std::string n = ripulito(s.nome);
    if (n.empty()) return 709;
    if (const int m = trasportatore ? esito_caratteri_campo(n) : esito_caratteri_cella(n)) return m;
    if (energia_sensore(s) != "PLC") return 0;
    const std::string a = ripulito(s.indirizzo);
    if (a.empty()) return 706;
    return trasportatore ? esito_caratteri_campo(a) : esito_caratteri_indirizzo(a);
}

// A colour of the current language's list: empty gives `vuoto`, any other text 685.
int esito_colore_cella(const std::string& testo, int vuoto) {
    const std::string c = ripulito(testo);
    if (c.empty()) return vuoto;
    return esito_colore(c);
}

int esito_lunghezza(const std::string& testo) {
    const std::string l = ripulito(testo);
    if (l.empty()) return 686;
    if (const int m = esito_campo_numerico(l, "trasportatore")) return m;
    const int n = numero_cifre(l);
    if (n == 0) return 686;
    if (n == 1) return 687;
    if (n > moduli_massimi) return 688;
    return 0;
}

// The sensor's module: a whole number from 1 to the conveyor's length.
int esito_posizione_sensore(const std::string& testo, int moduli) {
    const std::string p = ripulito(testo);
    if (p.empty()) return 714;
    if (const int m = esito_campo_numerico(p, "sensore_traspo_lin")) return m;
    const int n = numero_cifre(p);
    if (n == 0) return 715;
    if (n > moduli) return 716;
    return 0;
}

} // namespace

std::string energia_sensore(const VociSensoreCella& s) {
    if (s.pneumatico) return "PN";
    if (s.elettrico) return s.plc ? "PLC" : "EL";
    return "";
}

int esito_trasportatore(const VociTrasportatore& v) {
    if (const int m = esito_nome_dispositivo(ripulito(v.nome))) return m;
    if (const int m = esito_colore_cella(v.colore, 684)) return m;
    if (v.lineare) {
        if (const int m = esito_lunghezza(v.lunghezza)) return m;
        if (v.sensore.installato) {
            if (const int m = esito_sensore(v.sensore, true)) return m;
            const int moduli = numero_cifre(ripulito(v.lunghezza));
            if (const int m = esito_posizione_sensore(v.posizione_sensore, moduli)) return m;
        }
    }
    if (const int m = esito_attuatore(v.attuatore)) return m;
    // The negative stroke's name drives nothing: only what its line cannot hold is refused.
    if (const int m = esito_caratteri_campo(ripulito(v.attuatore_neg))) return m;
    if (v.lineare) {
        if (trasportatore_lineare_libero() == 0) return msg_trasportatori_lineari_esauriti;
        if (parte_libera(false) == 0) return msg_corpi_esauriti;
    } else {
        if (trasportatore_rotativo_libero() == 0) return msg_trasportatori_rotativi_esauriti;
        if (piastra_libera() == 0) return msg_corpi_esauriti;
    }
    return 0;
}

int esito_alimentatore(const VociAlimentatore& v) {
    if (const int m = esito_nome_dispositivo(ripulito(v.nome))) return m;
    if (const int m = esito_attuatore(v.attuatore)) return m;
    if (const int m = esito_sensore(v.sensore)) return m;
    if (const int m = esito_colore_cella(v.colore, 707)) return m;
    if (const int m = esito_colore_cella(v.colore_pezzo, 708)) return m;
    if (alimentatore_libero() == 0) return msg_alimentatori_esauriti;
    if (parte_libera(false) == 0) return msg_corpi_esauriti;
    return 0;
}

int esito_scaricatore(const VociScaricatore& v) {
    if (const int m = esito_nome_dispositivo(ripulito(v.nome))) return m;
    if (const int m = esito_colore_cella(v.colore, 684)) return m;
    if (const int m = esito_sensore(v.sensore)) return m;
    if (scaricatore_libero() == 0) return msg_scaricatori_esauriti;
    if (parte_libera(false) == 0) return msg_corpi_esauriti;
    return 0;
}
