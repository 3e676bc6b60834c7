#pragma once
// What rides on what in the work cell: a part names the parts riding on it (tabella_testi_1) and
// the plates (tabella_testi_2), a robot plate names the part mounted on it (senso). The names
// come from documents, so they need not form a tree: every walk keeps the set of records it has
// already moved, and moves each part and plate once however many routes lead to it (a name that
// leads back to a moved record, a ring of names, is passed over).
#include <array>
#include <string>

#include "model/punto.h"
#include "model/store.h"

// The lowest used slot whose name is `nome` (case significant); 0 for none or an empty name.
int cerca_parte(const std::string& nome);
int cerca_piastra(const std::string& nome);

class record_mossi {
  public:
    // True the first time a slot is taken; false when it was moved already or is out of range.
    bool prendi_parte(int j);
    bool prendi_piastra(int k);

  private:
    std::array<bool, max_cilindri_3d> parti_{};
    std::array<bool, max_piastre> piastre_{};
};

// The walks themselves, for a record already taken in `mossi`: the part or plate moves by d, or
// turns by angolo about the line a-b, and hands the same on to what rides on it.
// Moving one part or one plate in place with all it carries is one of these walks with a fresh
// `record_mossi` that has taken it; it has no entry point of its own.
void trasla_parte_in(int j, punto d, record_mossi& mossi);
void trasla_piastra_in(int k, punto d, record_mossi& mossi);
void porta_parti_e_piastre(const cilindro3D& c, punto d, record_mossi& mossi);
void ruota_parte_in(int j, double angolo, punto a, punto b, record_mossi& mossi);
void ruota_piastra_in(int i, double angolo, punto a, punto b, bool trascinata, record_mossi& mossi);

// The part riding on entry `nome`, taken in `mossi` (0 when none, or when it moved already).
int prendi_parte_nominata(const std::string& nome, record_mossi& mossi);
