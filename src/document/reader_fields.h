#pragma once
// The pieces every document line reader shares: cutting a data line into its comma-separated
// fields, strict number conversion, range checks of indexes read from a file, and the error that
// refuses a damaged document.
#include <array>
#include <string>
#include <string_view>

#include "model/record.h"

// Message numbers of the readers' own refusals.
constexpr int message_damaged_document = 762; // a line that cannot be read
constexpr int message_import_full = 764;      // the imported elements do not fit

// Thrown by a line reader for a line it refuses; the loaders catch it, leave the open document
// as it was and show the message.
struct ReadError {
    int messaggio = message_damaged_document;
};

// A data line cut at every ",". Field k is the text between comma k and comma k + 1; a field past
// the end of the line reads as the empty text. A line holds at most 101 fields and 16384
// characters (far more than any element's line): a longer line is refused.
class LineFields {
  public:
    static constexpr int max_fields = 101;
    static constexpr size_t max_length = 16384;

    explicit LineFields(std::string_view riga);

    std::string_view operator[](int k) const {
        if (k < 0 || k >= numero_) return {};
        const Campo& c = campi_[static_cast<size_t>(k)];
        return {c.inizio, c.lunghezza};
    }
    std::string text(int k) const { return std::string((*this)[k]); }
    int numero() const { return numero_; }

    // The field number after the last "separatore_plc_Vostrel" / "separatore_mono" (0: none).
    int after_plc() const { return after_plc_; }
    int after_mono() const { return after_mono_; }

  private:
    // Plain pieces, left unset past numero_: a line is cut twice on every open, and clearing room
    // for a hundred fields costs more than cutting a short line.
    struct Campo {
        const char* inizio;
        size_t lunghezza;
    };
    std::array<Campo, max_fields> campi_;
    int numero_ = 0;
    int after_plc_ = 0;
    int after_mono_ = 0;
};

// Whole decimal number with an optional sign, nothing else; refuses the line otherwise.
int parse_integer(std::string_view testo);
// Decimal number ("12", "-3.5"), independent of the locale; refuses the line otherwise.
double parse_decimal(std::string_view testo);
// Refuses the line unless 1 <= indice < limite.
int checked_slot(int indice, int limite);
// Refuses the line unless 0 <= indice < limite.
int checked_index(int indice, int limite);
// Refuses the line unless minimo <= valore <= massimo.
int checked_between(int valore, int minimo, int massimo);

// Whether the text holds a control character (below a blank, or DEL), which no dialog lets into a
// text it stores.
bool holds_control_character(std::string_view testo);

// A flag field: "1" is true, anything else false.
inline u8 flag_field(std::string_view testo) {
    return testo == "1" ? 1 : 0;
}
