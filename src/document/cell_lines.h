#pragma once
// The work cell's lines inside a document text: the robots in use and the box parts and plates
// they name, in three blocks ("lineare" box parts, "rotativo" plates, "robot" robots) right before
// the settings section. Every field of a cell line is followed by ";", the last one too; a tag line
// is the bare word. A part opens with its "risorse" line, whose field 1 is the part's slot.
#include <string>
#include <string_view>
#include <vector>

#include "model/record.h"

class TextList;
class cilindro3D;
class piastra;
class punto;

// A cell line cut into its fields: field k is the text before the (k + 1)-th ";". Text after the
// last ";" is no field. A line longer than any the program writes is refused (`ReadError`).
class CellFields {
  public:
    explicit CellFields(std::string_view riga);
    int size() const { return static_cast<int>(campi_.size()); }
    std::string_view operator[](int k) const {
        return k >= 0 && k < size() ? campi_[static_cast<std::size_t>(k)] : std::string_view{};
    }
    std::string text(int k) const { return std::string((*this)[k]); }

  private:
    std::vector<std::string_view> campi_;
};

// Builds one cell line: its word (a robot line has none), then each field followed by ";".
class CellLine {
  public:
    CellLine() = default;
    explicit CellLine(std::string_view parola);
    CellLine& text(std::string_view t);
    CellLine& integer(int v);
    CellLine& real(double v);
    CellLine& point(const punto& p); // x, y and z
    std::string& str() { return testo_; }
    // Moves the finished line to the end of `righe`.
    void append_to(TextList& righe);

  private:
    std::string testo_;
};

// A real as the cell lines write it, whatever the locale: the general form with 15 significant
// digits, "." before the fraction, no trailing zeros, the exponent form ("1.5E-6", "2E20") for
// very small and very large magnitudes; "NAN" for a value that is not a number.
std::string real_text(double v);
// Reads a real field: "." or "," before the fraction, the exponent form too; refuses anything else
// (an empty field, "NAN", a number past misura_cella_massima, which no cell holds).
double parse_real(std::string_view testo);

// The slot a "risorse" line names: field 1 of a line whose field 0 is "risorse"; 0 when it names
// none. A field 1 that is not a whole number refuses the line.
int leggi_indice_risorse(const std::string& riga);

// The cell writer: empties archivio2.lineare and fills it with the cell lines of the whole document
// (nothing when no robot is in use). It empties the kind of the robot boxes other than the fixed
// bases and the jaws, and the owner kind of the rotating wrist plates, in the arrays themselves.
void scrivi_cella_3d();
// Appends archivio2.lineare to the list being written, when it holds two lines or more.
void accoda_righe_cella(u8 selezione);
// The line writers: a box part's six lines, a plate's twelve, and the robot block.
void scrivi_parte_cilindro3d(int slot);
void scrivi_piastra(int slot);
void scrivi_robot();

// Clearing the part tables before an undo or redo restore: every field the cell lines carry, in
// slots 1 to 299, with the per-part list entries.
void azzera_cilindri_3d();
void azzera_piastre();
// The same for one record, before a part's lines are read into it.
void clear_read_fields(cilindro3D& parte);
void clear_read_fields(piastra& parte);
