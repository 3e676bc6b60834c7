#include "document/unsaved_check.h"

#include <QFileInfo>
#include <QString>

#include "document/clear.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/writer.h"
#include "model/notify.h"
#include "platform/process.h"

namespace {

constexpr int messaggio_file_non_scrivibile = 94;

bool exists(const std::string& nome) {
    return QFileInfo::exists(QString::fromStdString(nome));
}

// The document is dropped: emptied, unnamed, and the program ends (the ordinary end) when it was
// closing. A line still being drawn on it ends first, so that what `before_dropping` keeps of the
// document holds it as a right press leaves it, and no line command carries over to the next one.
u8 close_document(const std::function<void()>& before_dropping) {
    document_services().end_line_command();
    if (before_dropping) before_dropping();
    cancella_documento();
    document_services().show_file_name("");
    if (chiusura_in_corso == 1) {
        chiusura_in_corso = 0;
        document_services().end_program(exit_ordinary);
    }
    chiusura_in_corso = 0;
    return 0;
}

u8 stop_closing() {
    chiusura_in_corso = 0;
    return 1;
}

// Whether the two lists make the same file image. Lists of the same lines do; lists whose images
// differ in length do not; only what is left is joined and compared (a line may hold a line end).
bool same_file_image(const TextList& a, const TextList& b) {
    if (a == b) return true;
    auto length = [](const TextList& t) {
        size_t n = 0;
        for (const std::string& l : t.lines())
            n += l.size() + 2;
        return n;
    };
    return length(a) == length(b) && a.text() == b.text();
}

} // namespace

u8 verifica_modifiche(const std::function<void()>& before_dropping) {
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    // While a run lasts the records hold its state (rods out, parts moved, pieces): what counts,
    // and what a Yes saves, is the document Stop gives back.
    copia.attrezzatura = document_at_rest();
    if (same_file_image(copia.attrezzatura, copia.attrezzatura2)) return close_document(before_dropping);

    switch (document_services().ask_to_save(chiusura_in_corso == 1)) {
    case SaveAnswer::cancel:
        return stop_closing();
    case SaveAnswer::no:
        return close_document(before_dropping);
    case SaveAnswer::yes:
        break;
    }

    if (copia.attrezzatura2.empty() || save_asks_for_a_name()) {
        // A Cancel of an earlier showing must not count for this one.
        salvataggio_annullato = 0;
        document_services().show_save_dialog();
        const bool salvato =
            !copia.nome_attrezzatura.empty() && copia.attrezzatura2.text() == copia.attrezzatura.text();
        if (salvataggio_annullato == 1 || !salvato) {
            salvataggio_annullato = 0;
            return stop_closing();
        }
        return close_document(before_dropping);
    }

    const std::string nome = copia.nome_attrezzatura;
    if (!exists(nome)) {
        segnala_messaggio(messaggio_file_non_scrivibile);
        return stop_closing();
    }
    // Written as Save writes it: a document read from an older format goes beside it as ".pn2".
    if (!save_under_current_name()) return stop_closing();
    return close_document(before_dropping);
}
