#pragma once
// A box-shaped body of the 3D work cell: robot parts, gripper jaws, device and workpiece bodies.
// A slot of `cilindri_3d` is free while `asse` is empty (it holds the part's name).
#include <string>

#include "model/punto.h"
#include "model/record_table.h"

class cilindro3D {
  public:
    static constexpr int voci_tabella = 10;

    void set_posizione(double x, double y, double z) {
        x_ = x;
        y_ = y;
        z_ = z;
    }

    // Corners: entries 9 to 16 are the current box, entries 1 to 8 the copy taken at a run start.
    void set_vertici(punto p9, punto p10, punto p11, punto p12, punto p13, punto p14, punto p15, punto p16) {
        const punto nuovi[8] = {p9, p10, p11, p12, p13, p14, p15, p16};
        for (int k = 0; k < 8; ++k)
            vertici_[static_cast<std::size_t>(9 + k)] = nuovi[k];
    }
    void set_vertici_salvati(punto p1, punto p2, punto p3, punto p4, punto p5, punto p6, punto p7, punto p8) {
        const punto nuovi[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
        for (int k = 0; k < 8; ++k)
            vertici_[static_cast<std::size_t>(1 + k)] = nuovi[k];
    }
    // Corner k, 1 to 16; any other k reads the origin and writes nothing.
    punto get_vertice(int k) const { return get_vertici(k); }
    void set_vertice(punto p, int k) { set_vertici(p, k); }
    punto get_vertice_1() const { return vertici_[1]; }
    punto get_vertice_2() const { return vertici_[2]; }
    punto get_vertice_3() const { return vertici_[3]; }
    punto get_vertice_4() const { return vertici_[4]; }
    punto get_vertice_5() const { return vertici_[5]; }
    punto get_vertice_6() const { return vertici_[6]; }
    punto get_vertice_7() const { return vertici_[7]; }
    punto get_vertice_8() const { return vertici_[8]; }
    punto get_vertice_9() const { return vertici_[9]; }
    punto get_vertice_10() const { return vertici_[10]; }
    punto get_vertice_11() const { return vertici_[11]; }
    punto get_vertice_12() const { return vertici_[12]; }
    punto get_vertice_13() const { return vertici_[13]; }
    punto get_vertice_14() const { return vertici_[14]; }
    punto get_vertice_15() const { return vertici_[15]; }
    punto get_vertice_16() const { return vertici_[16]; }

    QV_FIELD(int, numero);
    QV_FIELD(u8, ordinato);
    QV_FIELD(double, chiave_ordine_1);
    QV_FIELD(double, chiave_ordine_2);
    QV_FIELD(double, chiave_ordine_3);
    QV_FIELD(double, chiave_ordine_4);
    QV_FIELD(int, valore_1); // slot of the owning device in its own array
    QV_FIELD(int, valore_3); // feeder pusher travel this tick
    QV_FIELD(int, valore_4); // feeder pusher travel at the last feeder step
    QV_FIELD(int, valore_5); // conveyor body travel at the last belt step
    QV_FIELD(int, valore_2); // owner run value, reset at the end of a run
    QV_FIELD(int, valore_6);
    QV_FIELD(double, valore_7);
    QV_FIELD(std::string, tipo);        // "cartesiano", "pinza_1", "pinza_2", "alimentatore" ...
    QV_FIELD(std::string, faccia_base); // on robot parts and pushers: the driving actuator's name
    QV_TABLE(punto, vertici, 17);       // entries 1..16; entry 0 unused
    QV_FIELD(double, misura_2);
    QV_FIELD(double, misura_3);
    QV_FIELD(double, misura_4);
    QV_FIELD(double, x);
    QV_FIELD(double, y);
    QV_FIELD(double, z);
    QV_FIELD(std::string, azionamento); // "presente" or "assente"
    QV_FIELD(double, misura_1);         // stroke length
    QV_FIELD(std::string, comando);     // "P1_P2", "P1_P4", "P1_P5" (pusher: "x_piu" ...)
    QV_FIELD(std::string, stato_stelo); // "positivo" or "negativo"
    QV_FIELD(std::string, asse);        // the part's name; empty marks a free slot
    QV_FIELD(std::string, occupazione); // "fuori", "dentro" or "intermedio"
    QV_FIELD(double, posizione_stelo);
    // The run snapshot beside P1..P8: extents and rod state as the run found them.
    QV_FIELD(double, x_salvato);
    QV_FIELD(double, y_salvato);
    QV_FIELD(double, z_salvato);
    QV_FIELD(std::string, occupazione_salvata);
    QV_FIELD(std::string, descrizione_pezzo);
    QV_FIELD(std::string, coppia_facce);
    QV_FIELD(std::string, testo_interfaccia);
    QV_FIELD(std::string, piano_1);
    QV_FIELD(std::string, piano_2);
    QV_FIELD(double, coordinata_1);
    QV_FIELD(double, coordinata_2);
    QV_FIELD(std::string, pezzo);
    QV_FIELD(std::string, piano_3);
    QV_FIELD(std::string, piano_4);
    QV_FIELD(double, coordinata_3);
    QV_FIELD(double, coordinata_4);
    QV_FIELD(std::string, faccia);
    QV_FIELD(punto, punto_riferimento);
    QV_TABLE(std::string, tabella_testi_1, voci_tabella);
    QV_TABLE(std::string, tabella_testi_2, voci_tabella);
    QV_TABLE(std::string, tabella_testi_3, voci_tabella);
    QV_TABLE(std::string, tabella_testi_4, voci_tabella);
    QV_TABLE(double, tabella_valori_1, voci_tabella);
    QV_TABLE(double, tabella_valori_2, voci_tabella);
    QV_TABLE(std::string, tabella_testi_5, voci_tabella);
    QV_FIELD(double, quota_1);
    QV_FIELD(double, quota_2);
    QV_FIELD(std::string, pinza); // drive kind: "elettrico", "pneumatico", "neutro"
    // Kept by the robot builders and the cell lines beyond the fields above.
    QV_TABLE(int, tabella_numeri, voci_tabella); // slots of carried parts
    QV_FIELD(std::string, coppia_facce_2);       // gripper position "A" or "B"
    QV_FIELD(std::string, riferimento);
    QV_FIELD(std::string, descrizione_2);
    QV_FIELD(std::string, descrizione_3);
    QV_FIELD(std::string, effetto); // "semplice" for a single-acting drive
};
