/*
 * Keeps the rows of conveyor cells and the pieces' own records in step: a piece record names one
 * linear or one rotary row and a cell, and that cell holds the piece's slot. Every move frees the
 * old cell first, so a piece sits in at most one row. Removal clears the record, the cell and the
 * piece's 3D body.
 */
#include "cell/conveyor_cells.h"

#include <cstddef>

#include "model/store.h"

namespace {

using riga = std::array<int, celle_per_trasportatore + 1>;

// Slot 0 is never valid: only 1 <= i < limite passes.
bool in(int i, int limite) {
    return i >= 1 && i < limite;
}

pezzo& record(int i) {
    return pezzi[static_cast<std::size_t>(i)];
}

// The cell a piece names, when it really holds the piece; nullptr otherwise.
int* cella_di(int i) {
    const pezzo& p = record(i);
    const int l = p.get_indice_trasportatore_lineare(), cl = p.get_cella_lineare();
    const int r = p.get_indice_trasportatore_rotativo(), cr = p.get_cella_rotativa();
    int* c = nullptr;
    // A nonzero linear index decides the row even when it is out of range, so the rotary fields
    // are then never read.
    if (l != 0) {
        if (in(l, max_trasportatori_lineari) && in(cl, celle_per_trasportatore + 1))
            c = &celle_trasportatori_lineari[static_cast<std::size_t>(l)][static_cast<std::size_t>(cl)];
    } else if (r != 0 && in(r, max_trasportatori_rotativi) && in(cr, celle_per_trasportatore + 1)) {
        c = &celle_trasportatori_rotativi[static_cast<std::size_t>(r)][static_cast<std::size_t>(cr)];
    }
    // A stale record whose cell now holds another piece gives nullptr, so freeing it never empties
    // another piece's cell.
    return c != nullptr && *c == i ? c : nullptr;
}

// Cell 0 of a row is unused, so a result of 0 means the row is full.
int prima_libera(const riga& r) {
    for (int c = 1; c <= celle_per_trasportatore; ++c)
        if (r[static_cast<std::size_t>(c)] == 0) return c;
    return 0;
}

} // namespace

void libera_cella_pezzo(int i) {
    if (!in(i, max_pezzi)) return;
    // The record's fields below are zeroed even when no cell really held the piece.
    if (int* c = cella_di(i)) *c = 0;
    pezzo& p = record(i);
    p.set_indice_trasportatore_lineare(0);
    p.set_cella_lineare(0);
    p.set_indice_trasportatore_rotativo(0);
    p.set_cella_rotativa(0);
}

namespace {

// Piece i into the first free cell of row r, out of whatever cell it held; the cell, 0 when full.
int occupa(riga& r, int i) {
    // The free cell is found before freeing, so a full row leaves the piece where it was, and a
    // piece already in this row moves to another cell. For example, with the piece in cell 1 and
    // cell 2 free, it ends in cell 2 and cell 1 becomes 0.
    const int c = prima_libera(r);
    if (c == 0) return 0;
    libera_cella_pezzo(i);
    r[static_cast<std::size_t>(c)] = i;
    return c;
}

} // namespace

bool occupa_cella_lineare(int trasportatore, int i) {
    if (!in(trasportatore, max_trasportatori_lineari) || !in(i, max_pezzi)) return false;
    const int c = occupa(celle_trasportatori_lineari[static_cast<std::size_t>(trasportatore)], i);
    if (c == 0) return false;
    record(i).set_indice_trasportatore_lineare(trasportatore);
    record(i).set_cella_lineare(c);
    return true;
}

bool occupa_cella_rotativa(int trasportatore, int i) {
    if (!in(trasportatore, max_trasportatori_rotativi) || !in(i, max_pezzi)) return false;
    const int c = occupa(celle_trasportatori_rotativi[static_cast<std::size_t>(trasportatore)], i);
    if (c == 0) return false;
    record(i).set_indice_trasportatore_rotativo(trasportatore);
    record(i).set_cella_rotativa(c);
    return true;
}

void rimuovi_pezzo(int i) {
    if (!in(i, max_pezzi) || record(i).get_nome().empty()) return;
    pezzo& p = record(i);
    const int b = p.get_indice_corpo();
    p.set_nome("");
    p.set_indice_corpo(0);
    p.set_colore("");
    p.set_orientamento("");
    libera_cella_pezzo(i);
    if (!in(b, max_cilindri_3d)) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(b)];
    c.set_asse("");
    const punto zero;
    c.set_vertici(zero, zero, zero, zero, zero, zero, zero, zero);
    c.set_x(0);
    c.set_y(0);
    c.set_z(0);
    c.set_punto_riferimento(zero);
    c.set_piano_1("");
    c.set_piano_2("");
    c.set_coordinata_1(0);
    c.set_coordinata_2(0);
    c.set_pezzo("");
}

void rimuovi_tutti_i_pezzi() {
    for (int i = 1; i < max_pezzi; ++i)
        rimuovi_pezzo(i);
    // The fill also empties cells that the removals did not reach, such as one whose piece record
    // names another place.
    for (auto& r : celle_trasportatori_lineari)
        r.fill(0);
    for (auto& r : celle_trasportatori_rotativi)
        r.fill(0);
}
