#pragma once
// A pneumatic pipe or electric wire: a polyline of axis-parallel segments. Its vertices live in the
// parallel `tracciato` of the same slot. The link fields hold slot numbers (0 = none) that the
// network binding fills before and during a run.
#include <array>
#include <string>

#include "model/record.h"

constexpr int max_vertici = 49;            // vertices 1..49 of a line
constexpr int max_elementi_collegati = 50; // bound of the joined-line list: entries 1..49

class linea {
    QV_FIELD(std::string, nome);  // electric net number as text; not saved
    QV_FIELD(int, logico_uscita); // run: PLC timer or counter whose output sits on a junction along the line
    QV_FIELD(int, chiamata_inizio);
    QV_FIELD(int, chiamata_fine);
    QV_FIELD(int, stato_1);
    QV_FIELD(int, stato_2);
    QV_FIELD(int, stato_3);
    QV_FIELD(int, stato_4);
    QV_FIELD(int, stato_5);
    QV_FIELD(int, stato_6);
    QV_FIELD(int, stato_7); // kept by the run reset
    QV_FIELD(int, stato_8);
    QV_FIELD(int, stato_9);
    QV_FIELD(int, stato_10);
    QV_FIELD(int, stato_11);
    QV_FIELD(int, stato_12);
    QV_FIELD(int, stato_13);
    QV_FIELD(int, stato_14);
    QV_FIELD(int, stato_15);
    QV_FIELD(int, stato_16);
    QV_FIELD(int, stato_18);
    QV_FIELD(int, stato_19);
    QV_FIELD(int, stato_20);
    QV_FIELD(int, stato_21);
    QV_FIELD(int, stato_22);
    QV_FIELD(int, stato_23);
    QV_FIELD(int, stato_24);
    QV_FIELD(int, stato_25);
    QV_FIELD(int, stato_26);
    QV_FIELD(int, stato_27);
    QV_FIELD(int, stato_28);
    QV_FIELD(int, stato_29);
    QV_FIELD(int, stato_30);
    QV_FIELD(int, stato_31);
    QV_FIELD(int, stato_32);
    QV_FIELD(int, stato_33);
    QV_FIELD(int, stato_34);
    QV_FIELD(int, stato_35);
    QV_FIELD(int, stato_36);
    QV_FIELD(int, stato_38);
    QV_FIELD(int, stato_39);
    QV_FIELD(int, stato_41);
    QV_FIELD(int, stato_42);
    QV_FIELD(int, stato_44);
    QV_FIELD(int, stato_45);
    QV_FIELD(int, stato_47);
    QV_FIELD(int, stato_48);
    QV_FIELD(int, stato_49);
    QV_FIELD(int, stato_50);
    QV_FIELD(int, stato_51);
    QV_FIELD(int, stato_52);
    QV_FIELD(u8, presente);
    QV_FIELD(u8, attiva); // reachable from a source in the current run
    QV_FIELD(u8, selezionato);
    QV_FIELD(int, x_massimo);
    QV_FIELD(int, y_massimo);
    QV_FIELD(int, x_minimo);
    QV_FIELD(int, y_minimo);
    QV_FIELD(std::string, tratto); // "solid" or "dash"
    QV_FIELD(int, zoom_creazione); // zoom level in force when the slot was taken; not saved

  public:
    // Entries 1..49; reads outside give 0 and writes outside are ignored.
    int get_elemento_collegato(int i) const { return in_range(i) ? elementi_collegati_[i] : 0; }
    void set_elemento_collegato(int i, int linea) {
        if (in_range(i)) elementi_collegati_[i] = linea;
    }

  private:
    static bool in_range(int i) { return i >= 1 && i < max_elementi_collegati; }
    std::array<int, max_elementi_collegati> elementi_collegati_{};

    QV_FIELD(int, numero_destinazione);
    QV_FIELD(std::string, tipo_destinazione);
    QV_FIELD(int, stato_plc_1);
    QV_FIELD(int, stato_plc_2);
    QV_FIELD(int, stato_plc_3); // run: which memory port (1 or 2) an end meets
    QV_FIELD(u8, snap);
    QV_FIELD(int, attuatore_polo_positivo); // run: electric actuator whose positive terminal an end meets
    QV_FIELD(int, attuatore_polo_negativo);
};

// The vertex list of one line: vertex i is (x[i], y[i]), i from 1 to numero_vertici.
class tracciato {
    QV_FIELD(int, numero_vertici);

  public:
    // Vertices 1..49; reads outside give 0 and writes outside are ignored.
    int get_x(int i) const { return in_range(i) ? x_[i] : 0; }
    int get_y(int i) const { return in_range(i) ? y_[i] : 0; }
    void set_x(int i, int v) {
        if (in_range(i)) x_[i] = v;
    }
    void set_y(int i, int v) {
        if (in_range(i)) y_[i] = v;
    }
    // Whether a segment between two of the vertices 1..n (n within range) is diagonal (both
    // coordinates change) or of zero length (neither does): in both cases its two changes are alike.
    bool segmento_difettoso(int n) const {
        for (int v = 2; v <= n; ++v)
            if ((x_[v] != x_[v - 1]) == (y_[v] != y_[v - 1])) return true;
        return false;
    }

  private:
    static bool in_range(int i) { return i >= 1 && i <= max_vertici; }
    std::array<int, max_vertici + 1> x_{};
    std::array<int, max_vertici + 1> y_{};
};

// The junctions lying on one line, entries 1..299; the first 0 ends the list.
class elenco_giunzioni {
  public:
    static constexpr int capacita = 300;
    int get_voce(int i) const { return in_range(i) ? voci_[i] : 0; }
    void set_voce(int i, int giunzione) {
        if (in_range(i)) voci_[i] = giunzione;
    }

  private:
    static bool in_range(int i) { return i >= 1 && i < capacita; }
    std::array<int, capacita> voci_{};
};

// The lines energised from one source, entries 1..299; the first 0 ends the list.
class elenco_collegamenti {
  public:
    static constexpr int capacita = 300;
    int get_elemento(int i) const { return in_range(i) ? voci_[i] : 0; }
    void set_elemento(int i, int linea) {
        if (in_range(i)) voci_[i] = linea;
    }

  private:
    static bool in_range(int i) { return i >= 1 && i < capacita; }
    std::array<int, capacita> voci_{};
};

// The smallest box holding a line's vertices (grid units): what a finished line keeps, so that a
// band can select it.
struct IngombroLinea {
    int x_minimo, y_minimo, x_massimo, y_massimo;
};
IngombroLinea ingombro_vertici(const tracciato& t);

// End points of line i (grid units); 0 for a slot outside the array.
int leggi_x_primo_vertice(int i);
int leggi_y_primo_vertice(int i);
int leggi_x_ultimo_vertice(int i);
int leggi_y_ultimo_vertice(int i);
