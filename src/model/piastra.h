#pragma once
// A flat 3D body of the work cell: a rotary conveyor's table, a robot's base or wrist plate.
// A slot of `piastre` is free while `numero_moduli` is empty.
#include <string>

#include "model/punto.h"
#include "model/record_table.h"

class piastra {
  public:
    static constexpr int punti_contorno_piastra = 32;
    static constexpr int numero_posti = 10;

    // Reference point, the two sizes, the axis and the "numeri;" tag at once.
    void set_dati_riferimento(punto riferimento, double dimensione_1, double dimensione_2,
                              const std::string& asse, const std::string& descrizione_2) {
        punto_riferimento_ = riferimento;
        dimensione_1_ = dimensione_1;
        dimensione_2_ = dimensione_2;
        asse_ = asse;
        descrizione_2_ = descrizione_2;
    }

    // The places of the plate by index 0 to 9.
    std::string get_posto(int i) const { return get_posti(i); }
    void set_posto(const std::string& value, int i) { set_posti(value, i); }

    QV_FIELD(u8, ordinato);
    QV_FIELD(double, chiave_ordine_1);
    QV_FIELD(double, chiave_ordine_2);
    QV_FIELD(double, chiave_ordine_3);
    QV_FIELD(double, chiave_ordine_4);
    QV_FIELD(int, valore_4);
    QV_FIELD(int, valore_1); // slot of the owning device in its own array
    QV_FIELD(int, valore_2); // owner state: 1 when built and after every run
    QV_FIELD(int, valore_3); // owner run value
    QV_FIELD(int, valore_5);
    QV_FIELD(double, valore_6);
    QV_FIELD(std::string, nome); // kind of the owner: "trasportatore", "cilindrico" ...
    QV_TABLE(punto, contorno_1, punti_contorno_piastra); // saved copy of contorno_3
    QV_TABLE(punto, contorno_2, punti_contorno_piastra); // saved copy of contorno_4
    QV_FIELD(punto, punto_2);                            // saved copy of punto_4
    QV_FIELD(punto, punto_3);                            // saved copy of punto_5
    QV_FIELD(double, x_salvato);
    QV_FIELD(double, y_salvato);
    QV_FIELD(double, z_salvato);
    QV_FIELD(punto, punto_riferimento_salvato); // saved copy of punto_riferimento
    QV_FIELD(std::string, descrizione_1);
    QV_FIELD(punto, punto_riferimento);
    QV_FIELD(double, dimensione_1);
    QV_FIELD(double, dimensione_2);
    QV_FIELD(std::string, asse);                         // "z" or "Z"
    QV_TABLE(punto, contorno_3, punti_contorno_piastra); // first outline
    QV_TABLE(punto, contorno_4, punti_contorno_piastra); // second outline
    QV_FIELD(std::string, descrizione_2);
    QV_FIELD(double, x);
    QV_FIELD(double, y);
    QV_FIELD(double, z);
    QV_FIELD(int, colore); // library colour value
    QV_FIELD(double, quota);
    QV_FIELD(std::string, rotazione); // "orario" or "antiorario"
    QV_FIELD(std::string, stato);     // "dentro", "fuori" or "intermedio"
    QV_FIELD(double, quota_z);
    QV_FIELD(std::string, numero_moduli); // empty marks a free slot
    QV_FIELD(std::string, lato);          // "uno", "due" or "quattro"
    QV_FIELD(std::string, senso);         // "A", "B", "C" or "D"
    QV_TABLE(std::string, posti, numero_posti);
    QV_FIELD(std::string, descrizione_4);
    QV_FIELD(std::string, descrizione_5);
    QV_FIELD(std::string, descrizione_3);
    QV_FIELD(double, dimensione_3);
    QV_FIELD(double, dimensione_4);
    QV_FIELD(std::string, collegamento); // "nessuno" or the tag of what the plate carries
    QV_FIELD(punto, punto_4);            // current reference point
    QV_FIELD(punto, punto_5);            // current second reference point
    QV_FIELD(std::string, sensore_1);
    QV_FIELD(std::string, sensore_2); // "pneumatico", "elettrico" or "neutro"
    QV_FIELD(std::string, azionamento_piastra); // "semplice" for a single-acting drive
    // Further points the plate builders keep; the motion leaves them in place.
    QV_FIELD(punto, punto_1);
    QV_FIELD(punto, punto_6);
    QV_FIELD(punto, punto_7);
};

// The corners the cell gives every plate: points 0 to 7 of its outlines; the others stay unused.
inline constexpr int punti_contorno = 8;
