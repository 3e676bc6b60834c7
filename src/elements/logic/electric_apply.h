#pragma once
// What the OKs of the electric pages of the logic dialog (contacts and PLC inputs, coils and PLC
// outputs, solenoids, lamps, power poles) do to the records, apart from the widgets. Every check
// comes first, with its message; only then is the selection cleared, the undo snapshot taken and
// a fresh record (with fresh labels) written into the lowest free slot and handed to the
// selection frame. A refusal shows its message and changes nothing.
#include <string>

// The result of an OK: the new slot; 0 when refused (the dialog stays open); `chiudi_senza_elemento`
// when the dialog closes although nothing was made (a PLC output with no kind chosen).
constexpr int chiudi_senza_elemento = -1;

// Texts the page shows, trimmed in place: a page shows what the checks and the record used,
// including a name or address that the OK looked up.
struct DatiRele {
    bool plc = false; // an output coil of a PLC program
    std::string nome, indirizzo, tempo;
    // Relay circuit: "mono", "timer_on", "timer_off", "timer_impulso", "set", "reset" or "" (none
    // checked). PLC output: "mono", "set", "reset" or "" (none checked).
    std::string comando;
    bool temporizzato = false; // the time group is shown (a timed kind is checked)
    bool verticale = true;     // "sotto"; otherwise "destra"
    bool snap = false;
    bool etichetta_indirizzo = true; // PLC: the label shows the address, else the name
};
int nuova_bobina(DatiRele& d);

struct DatiContatto {
    bool plc = false; // a PLC input
    std::string nome, indirizzo;
    // The first checked kind: "_contatto", "_pulsante", "_finecorsa", "_sensore", "_ritardo_ap",
    // "_ritardo_ch" ("" none).
    std::string tipo;
    bool na = true;    // N.O.; otherwise N.C.
    bool sotto = true; // below its name; otherwise to the right
    bool mono = true;  // push-button acting
    bool snap = false;
    // IEC marking, read only where its group is shown.
    bool iec = false;
    bool colore_visibile = false, rif_visibile = false;
    std::string colore; // "WH", "YE", "GN", "RD", "BU" or ""
    std::string nu_fo, co_re, mo_1, mo_2;
    bool etichetta_nome = false; // PLC: the label shows the name, else the address
};
int nuovo_contatto(DatiContatto& d);

struct DatiSolenoide {
    std::string nome;
    bool verticale = true;
    bool snap = false;
    bool simbolo_visibile = false; // the IEC symbol group is shown
    bool mono = false, destro = false;
};
int nuovo_solenoide(DatiSolenoide& d);

struct DatiLampada {
    std::string nome;
    std::string colore; // "white", "red", "yellow", "green", "blue" or ""
    bool mostra_nome = false;
    bool snap = false;
};
int nuova_lampada_circuito(DatiLampada& d);

// A supply pole: its orientation follows the symbol set. Refuses nothing of its own.
void nuovo_polo(bool piu, bool numeri, bool snap);

// True when the text holds a character other than 0 to 9 (false for an empty text).
bool contiene_non_cifre(const std::string& testo);

// Offsets (grid units) of a coil's labels from the coil: the name label, and the time label of
// a timed coil.
struct Scarto {
    int dx, dy;
};
Scarto scarto_nome_bobina(bool sotto, bool temporizzata);
Scarto scarto_tempo_bobina(bool sotto);
