#pragma once
// What the OK of each property-editor page does to the records, apart from the widgets: the
// page's values in, the checks in the page's order, the records written. A refusal reports its
// message number and changes nothing (no snapshot, no selection cleared).
#include <array>
#include <optional>
#include <string>

#include "model/text_fields.h"

struct VociLinea {
    int indice = 0;
    bool solida = true;
    bool snap = false;
    bool elimina = false;
};
void applica_linea(const VociLinea& v);

struct VociGiunzione {
    int indice = 0;
    bool snap = false;
    bool elimina = false;
};
void applica_giunzione(const VociGiunzione& v);

// An air source: the shape and orientation checked, unset when no radio is.
struct VociSorgenteAria {
    int indice = 0;
    std::optional<std::string> forma;        // "palla" or "triangolo"
    std::optional<std::string> orientamento; // "ori_nor", "ori_cap", "ver_sin", "ver_des"
    bool elimina = false;
};
void applica_sorgente_aria(const VociSorgenteAria& v);

struct VociPolo {
    int indice = 0;
    bool piu = true;
    bool verticale = true;
    bool lettere = true; // "let", else "num"
    bool snap = false;
    bool elimina = false;
};
void applica_polo(const VociPolo& v);

// A logic unit or a memory: kind and orientation, unset when no radio is checked.
struct VociLogico {
    int indice = 0;
    std::optional<std::string> tipo;
    std::optional<std::string> orientamento;
    bool elimina = false;
};
void applica_porta(const VociLogico& v);
void applica_memoria(const VociLogico& v);

struct VociSequenziatore {
    int indice = 0;
    std::string moduli; // as typed; empty keeps the count
    std::optional<std::string> orientamento;
    bool elimina = false;
};
// The number of modules as the field holds it: 0 when valid (n set, or empty), else the message
// (482 not digits or zero, 481 more than 30, however many digits).
int esito_moduli(const std::string& testo, int& n);
// False after a refusal. `moduli_puliti`, when given, receives the trimmed text.
bool applica_sequenziatore(const VociSequenziatore& v, std::string* moduli_puliti = nullptr);

struct VociSolenoide {
    int indice = 0;
    std::string nome;        // as typed; empty keeps the name
    std::string nome_vecchio; // the old-name box
    bool verticale = true;
    bool snap = false;
    bool simbolo_iec = false; // the symbol box is shown (IEC labelling)
    bool monostabile = true;
    bool destro = true;
    bool elimina = false;
};
bool applica_solenoide(const VociSolenoide& v);

struct VociLampada {
    int indice = 0;
    std::string nome; // as typed; empty keeps the name
    std::string nome_vecchio;
    std::string colore; // "white", "red", "yellow", "green", "blue" or "" (no radio)
    bool etichetta = false;
    bool snap = false;
    bool elimina = false;
};
bool applica_lampada(const VociLampada& v);
// The Italian word a related lamp stores for a circuit lamp's colour ("" for another tag).
std::string colore_lampada_correlata(const std::string& colore);

// Free texts: the accepted fonts, sizes, colours and styles.
extern const std::array<const char*, 6> caratteri_testo;
extern const std::array<const char*, 11> dimensioni_testo;
extern const std::array<const char*, 15> colori_testo;
extern const std::array<const char*, 3> stili_testo;

struct VociNuovoTesto {
    std::string testo, carattere, dimensione, colore, stile;
    std::optional<std::string> visibilita; // "due", "tre", "cinque"
    bool bordato = false;
    bool salva_impostazioni = false;
};
// The slot of the new text, handed to the selection frame to be placed; 0 after a refusal.
int applica_nuovo_testo(const VociNuovoTesto& v);

struct VociModificaTesto {
    int indice = 0;
    bool elimina = false;
    std::string testo, carattere, dimensione, colore, stile; // empty keeps the old value
    std::optional<std::string> visibilita;
    bool bordato = false;
};
bool applica_modifica_testo(const VociModificaTesto& v);
