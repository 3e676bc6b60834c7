#pragma once
// What the OK of the counter, comparison, timer, relay coil and contact pages does to the records,
// apart from the widgets. Every text arrives as typed; each apply trims it once and checks and
// writes that same text. A refusal shows its message and changes nothing: no snapshot, no
// selection cleared, no record, label or timer number touched.
#include <optional>
#include <string>

// A number field: the digits 0 to 9 only (leading zeros allowed). 0 and `valore` set when it is
// one from `minimo` to `massimo`; `msg_cifre` for another character, an empty text or a value
// below `minimo`; `msg_massimo` above `massimo`, however many digits it has.
int esito_numero(const std::string& testo, int minimo, int massimo, int msg_cifre, int msg_massimo, int& valore);

// A pneumatic, electric or PLC counter (families 1 to 3).
struct VociContatore {
    int indice = 0;
    bool elimina = false;
    std::string valore;      // the new preset; empty keeps it
    std::string nome;        // empty keeps the name
    std::string nome_vecchio; // the old-name box
    std::optional<std::string> tipo;         // "conta_su", "conta_giu", "conta_doppio"
    std::optional<std::string> orientamento; // pneumatic counters
    bool snap_visibile = false;
    bool snap = false;
    bool mostra_nome = false;
};
bool applica_contatore(const VociContatore& v);

// A PLC comparison (family 4) or arithmetic operation (family 5).
struct VociConfronto {
    int indice = 0;
    bool elimina = false;
    std::string termine_1, termine_2, destinazione; // empty keeps the stored term
    std::optional<std::string> tipo;                // "uguale" ... "divisione"
    bool snap = false;
};
bool applica_confronto(const VociConfronto& v);

// A timer of either variant: `plc` for "ton", "tof", "rto".
struct VociTemporizzatore {
    int indice = 0;
    bool elimina = false;
    bool plc = false;
    std::string nome, nome_vecchio;
    std::string tempo;         // the (first) delay in seconds; empty keeps it
    std::string secondo_tempo; // the OFF delay of a double-delay timer
    bool doppio = false;       // the double-delay radio is checked
    std::optional<std::string> tipo;
    std::optional<std::string> orientamento;
    bool mostra_nome = false;
    bool snap_visibile = false;
    bool snap = false;
};
bool applica_temporizzatore(const VociTemporizzatore& v);

// A relay coil, or a PLC output coil when `uscita_plc` (the PLC output page).
struct VociRele {
    int indice = 0;
    bool elimina = false;
    bool uscita_plc = false;
    std::string nome, nome_vecchio;
    std::string indirizzo; // PLC output page only
    std::optional<std::string> tipo; // "mono", "set", "reset", "timer_on", "timer_off", "timer_impulso"
    bool verticale = true;
    bool tempi_visibili = false; // the time box of a timer kind is shown
    std::string tempo;
    bool etichetta_nome = true; // PLC output: the label shows the name, else the address
    bool snap = false;
};
bool applica_rele(const VociRele& v);

// A related-coil reference "sheet-coordinate": part 1 before its first "-", part 2 after it; an
// empty text for either when there is no "-".
std::string parte_riferimento_rele(const std::string& testo, int parte);

// A contact, push-button, limit switch, sensor, delayed contact or PLC input. What sort it is comes
// from the record: a PLC input stays one whatever the page shows.
struct VociContatto {
    int indice = 0;
    bool elimina = false;
    std::string nome, nome_vecchio, indirizzo;
    std::optional<std::string> tipo;        // "A" or "B"
    std::optional<std::string> orientamento; // "sotto" or "destra"
    std::string comando;                     // the kind tag of the checked radios ("" for none)
    bool etichetta_indirizzo = false;        // PLC input: the label shows the address
    bool morsetti_visibili = false;
    std::string prima_pos, prima_neg, dopo_pos, dopo_neg;
    bool colore_visibile = false;
    std::string colore; // "WH", "YE", "GN", "RD", "BU" or "" (none checked)
    bool riferimento_visibile = false;
    std::string nu_fo_old, co_re_old, nu_fo_new, co_re_new;
    bool snap = false;
};
bool applica_contatto(const VociContatto& v);
