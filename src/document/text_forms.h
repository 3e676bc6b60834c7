#pragma once
// Text forms of the document's values and the common framing of an element section.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "document/writer.h"
#include "model/record.h"
#include "platform/text_list.h"

// Builds one data line: fields joined by ",", no quoting and no escaping. The text is written
// straight into room kept ahead of it: a document's lines add several hundred thousand fields.
class DocumentLine {
  public:
    DocumentLine() { testo_.resize(192); }

    DocumentLine& text(std::string_view t) {
        char* p = separate(room(t.size() + 1));
        if (!t.empty()) std::memcpy(p, t.data(), t.size());
        pieno_ = static_cast<size_t>(p - testo_.data()) + t.size();
        return *this;
    }
    DocumentLine& number(int v) {
        char* p = separate(room(12)); // a comma and at most 11 characters
        p = std::to_chars(p, p + 11, v).ptr;
        pieno_ = static_cast<size_t>(p - testo_.data());
        return *this;
    }
    DocumentLine& flag(u8 v) { return text(v != 0 ? "1" : "0"); }

    std::string& str() {
        testo_.resize(pieno_);
        return testo_;
    }

  private:
    char* room(size_t n) {
        if (pieno_ + n > testo_.size()) testo_.resize(std::max(2 * testo_.size(), pieno_ + n));
        return testo_.data() + pieno_;
    }
    char* separate(char* p) {
        if (primo_)
            primo_ = false;
        else
            *p++ = ',';
        return p;
    }
    std::string testo_;
    size_t pieno_ = 0; // the characters written
    bool primo_ = true;
};

// A double as the document writes it: truncated toward zero, then as an integer. Values past the
// integer range are held at its ends and a NaN gives 0, so a broken coordinate cannot overflow.
int double_as_int(double v);

// True when the selection argument filters by `selezionato` (neither snapshot is being written).
bool filters_by_selection(u8 selezione);

// One element section: nothing when no slot 1..bound-1 passes `in_uso`; otherwise the tag, then a
// data line per element in use (in selection mode only the selected ones), by increasing slot.
template <typename InUso, typename Selezionato, typename Costruisci>
void write_section(std::string_view tag, u8 selezione, int limite, InUso in_uso, Selezionato selezionato,
                   Costruisci costruisci) {
    int primo = 0;
    for (int i = 1; i < limite; ++i)
        if (in_uso(i)) {
            primo = i;
            break;
        }
    if (primo == 0) return;
    TextList& lista = target_list(selezione);
    lista.add(std::string(tag));
    const bool filtra = filters_by_selection(selezione);
    for (int i = primo; i < limite; ++i) {
        if (!in_uso(i)) continue;
        if (filtra && selezionato(i) != 1) continue;
        DocumentLine riga;
        costruisci(i, riga);
        lista.lines().push_back(std::move(riga.str()));
    }
}
