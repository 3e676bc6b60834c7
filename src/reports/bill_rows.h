#pragma once
// The bill of materials: one row for each kind of component in the document, in the slot of its
// catalogue row number, with quantity, unit cost, total, supplier and notes. Unit costs,
// suppliers and notes come from three archive files the user may edit by hand; the component
// names from the catalogue of the current language.
#include <array>
#include <string>
#include <vector>

#include "model/record.h"

class TextList;

class riporto {
    QV_FIELD(u8, presente);
    QV_FIELD(int, indice);
    QV_FIELD(std::string, componente);
    QV_FIELD(double, costo_unitario);
    QV_FIELD(double, costo_totale);
    QV_FIELD(std::string, fornitore);
    QV_FIELD(std::string, data_aggiornamento);
    QV_FIELD(std::string, testo_riserva);
    QV_FIELD(int, quantita);
    QV_FIELD(std::string, note);
};

constexpr int max_righe_riporto = 300;
constexpr int prima_riga_archivio = 101; // the archives hold slots 101 to 299
constexpr int riga_tubo_aria = 207;      // air tube: metres typed by the user
constexpr int riga_filo = 208;           // electric wire: metres typed by the user

extern std::array<riporto, max_righe_riporto> righe_riporto;
extern std::array<riporto, max_righe_riporto> archivio_riporto;
extern u8 conserva_lunghezze; // clearing keeps the lengths of the air tube and wire rows

// Numbers: one fixed decimal separator, ",", for entry, display and files, whatever the locale.
// A cost or length shows in the general format (up to 15 significant digits, no trailing zeros).
std::string testo_numero(double valore);
// The entry check of costs and lengths: digits with at most one separator, blanks around allowed;
// a "." is taken as ",". On success `valore` holds the number and `riscritto` the box's text: with
// a "." the number rewritten with ",", else the text as it was typed.
bool leggi_numero(const std::string& testo, double& valore, std::string* riscritto = nullptr);

// The rebuild's steps.
void azzera_righe_riporto();
// Applies archive lines ("NNN value") to the slots they name. A line naming no slot from 101 to
// 299, or a cost that is not a number, is skipped and leaves the others alone.
void leggi_archivi_riporto(const TextList& costi, const TextList& fornitori, const TextList& note);
// Counts the document's elements into the bill (quantities add up; presente set).
void conta_componenti(bool metti_aria, bool metti_filo);
// Names every slot from the catalogue lines ("NNNname"); the last matching line wins.
void leggi_nomi_componenti(const TextList& catalogo);
// The three archives' lines as the manager's confirm writes them (slots 101 to 299).
TextList righe_archivio_costi();
TextList righe_archivio_fornitori();
TextList righe_archivio_note();

// The grid's optional columns, in their fixed order after the component column.
struct ColonneRiporto {
    bool quantita = true, costo_unitario = true, costo_totale = true, fornitore = true, data = false, note = true;
};
struct GrigliaRiporto {
    std::vector<std::vector<std::string>> righe; // row 0: headings; then one row per present slot
    std::vector<int> slot;                       // slot of each row (0 for the heading row)
    double totale = 0;
};
// Fills the grid from the present slots 100 to 299 in slot order (at most 199 rows) and stores
// each row's total cost.
GrigliaRiporto griglia_riporto(const ColonneRiporto& colonne);
