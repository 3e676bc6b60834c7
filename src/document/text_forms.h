#pragma once
// Text forms of the document's values and the common framing of an element section.
#include <charconv>
#include <string>
#include <string_view>

#include "document/writer.h"
#include "model/record.h"
#include "platform/text_list.h"

// Builds one data line: fields joined by ",", no quoting and no escaping.
class DocumentLine {
  public:
    DocumentLine() { testo_.reserve(160); }

    DocumentLine& text(std::string_view t) {
        separate();
        testo_ += t;
        return *this;
    }
    DocumentLine& number(int v) {
        // The separator and the digits go in with one append: the writers add a number per field.
        char buf[16];
        char* p = buf;
        if (primo_)
            primo_ = false;
        else
            *p++ = ',';
        p = std::to_chars(p, buf + sizeof buf, v).ptr;
        testo_.append(buf, p);
        return *this;
    }
    DocumentLine& flag(u8 v) { return text(v != 0 ? "1" : "0"); }

    std::string& str() { return testo_; }

  private:
    void separate() {
        if (primo_)
            primo_ = false;
        else
            testo_ += ',';
    }
    std::string testo_;
    bool primo_ = true;
};

// A double as the document writes it: truncated toward zero, then as an integer. Values past the
// integer range are held at its ends and a NaN gives 0, so a broken coordinate cannot overflow.
int double_as_int(double v);
std::string double_text(double v);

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
