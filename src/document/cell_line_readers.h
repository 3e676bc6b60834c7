#pragma once
// The readers of one cell line over a given record. The walk of a document text uses them twice:
// on a scratch record while it checks the text, then on the tables. A line's kind is decided by
// its first field alone, so a name that is also a line word ("numeri") is read as a name. A line
// whose first field is no line word of its block, or a number field that does not convert, refuses
// the line with `ReadError`; an empty field stores nothing.
#include <string>

#include "document/cell_lines.h"

class cilindro3D;
class piastra;
class robot;

// One of the six lines of a box part; `testo_array` is the part's entry of elenco_stringhe_300_a.
void read_box_line(const CellFields& c, cilindro3D& parte, std::string& testo_array);
// One of the twelve lines of a plate; `valore` is the plate's entry of valori_piastre.
void read_plate_line(const CellFields& c, piastra& parte, float& valore);

// The slots a robot line's numbers stand for: the file's own, or on import the free ones they
// were given.
struct CellSlotMap {
    virtual ~CellSlotMap() = default;
    virtual int robot_slot(int file) const { return file; }
    virtual int box_slot(int file) const { return file; }
    virtual int plate_slot(int file) const { return file; }
};

// Field 1 of a robot line: its slot, 1 to 99.
int robot_line_slot(const CellFields& c);
// A robot line into `r` (emptied first, the notes of an uninstall kept). Part fields are 0 or a
// slot 1 to 299, stored through `slots`. A cylindrical robot's name gains one blank each side
// unless it starts with one, then is set apart from an uninstalled cartesian robot of that name.
void read_robot_line(const CellFields& c, robot& r, const CellSlotMap& slots);
// The robot's parts take the names of the actuators that drive them, and jaw 1 its robot's slot.
void apply_robot_part_links(int slot);
