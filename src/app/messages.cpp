/*
 * Finds, loads and shows the numbered message catalogues. The path helpers join the folder "A"
 * under either program_folder() or cartella_programma, and carica picks one of the two by
 * avviato_con_argomento(). carica_catalogo fills the two text lists of la2, Italian first.
 * mostra_messaggio takes a line from the list of the language, trims it through testo_messaggio
 * and shows la2 modally, with numero_mostrato holding the number only while the form is open.
 */
#include "app/messages.h"

#include <QLabel>
#include <QString>

#include "sheet/globals.h"
#include "app/la2.h"
#include "app/startup.h"
#include "platform/errors.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace {

std::string nome_catalogo(const std::string& lingua) {
    if (lingua == "Inglese") return "A.exe";
    if (lingua == "Italiano") return "B.exe";
    return {};
}

std::string percorso_in(const std::string& cartella, const std::string& lingua) {
    const std::string folder = join_path(cartella, "A");
    const std::string file = nome_catalogo(lingua);
    // A language with no catalogue name gives an empty file name, so the folder path itself comes
    // back.
    return file.empty() ? folder : join_path(folder, file);
}

// Loads one catalogue; false (after the fixed box and the end of the program) when it is missing.
bool carica(const std::string& lingua, TextList& lista, const char* testo_mancante) {
    const std::string path =
        avviato_con_argomento() ? percorso_catalogo_programma(lingua) : percorso_catalogo_corrente(lingua);
    if (!file_exists(path)) {
        message_box(testo_mancante, "Messaggio");
        end_process(exit_failure);
        return false;
    }
    // A file that exists but cannot be read throws instead of returning false.
    if (!lista.load_from_file(path)) throw LibraryError("Cannot open file \"" + path + "\".");
    return true;
}

bool is_blank(QChar c) {
    // Any code point up to the space counts as blank, control characters included.
    return c.unicode() <= ' ';
}

} // namespace

std::string percorso_catalogo_corrente(const std::string& lingua) {
    // The "current folder" is the program's own: a launcher does not start it in its folder.
    return percorso_in(program_folder(), lingua);
}

std::string percorso_catalogo_programma(const std::string& lingua) {
    return percorso_in(cartella_programma, lingua);
}

bool carica_catalogo() {
    if (!carica("Italiano", la2->testo_italiano,
                "Impossibile aprire un file. Si consiglia di reinstallare il programma."))
        return false;
    return carica("Inglese", la2->testo_inglese, "Unable to open a file. Install the program again.");
}

std::string testo_messaggio(const std::string& riga) {
    // The first three characters are dropped before trimming: "012 Hello  " becomes " Hello", then
    // "Hello", and the result is " Hello".
    QString text = QString::fromStdString(riga).mid(3);
    qsizetype start = 0, end = text.size();
    while (start < end && is_blank(text[start]))
        ++start;
    while (end > start && is_blank(text[end - 1]))
        --end;
    return " " + text.mid(start, end - start).toStdString();
}

void mostra_messaggio(const std::string& lingua, int numero) {
    // testo3 is hidden before every message.
    la2->testo3->hide();
    std::string text;
    if (lingua == "Italiano") {
        if (numero < 0 || numero >= la2->testo_italiano.count()) {
            message_box("Impossibile continuare. Reinstallare il programma.", "Messaggio");
            return;
        }
        text = la2->testo_italiano[numero];
    } else if (lingua == "Inglese") {
        if (numero < 0 || numero >= la2->testo_inglese.count()) {
            message_box("Unable to continue. Install the program again.", "Message");
            return;
        }
        text = la2->testo_inglese[numero];
    }
    la2->testo1->setText(QString::fromStdString(testo_messaggio(text)));
    la2->numero_mostrato = numero;
    show_modal(la2);
    // Reset only after the modal form closes, so -1 means no message is on screen.
    la2->numero_mostrato = -1;
}
