#include "app/settings_files.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <initializer_list>
#include <set>
#include <vector>

#include "app/captions.h"
#include "app/la2.h"
#include "app/language.h"
#include "sheet/globals.h"
#include "sheet/background_3d.h"
#include "app/symbol_settings.h"
#include "document/containers.h"
#include "document/write_failure.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/paths.h"
#include "platform/refused_files.h"
#include "platform/text_list.h"


namespace {

constexpr int messaggio_impostazione_non_scritta = 770;
constexpr int messaggio_impostazione_non_letta = 771;

std::string percorso(const std::string& nome) {
    return cartella_dati + nome;
}

// The largest settings file the program writes is one short line. One far larger (another file
// saved under the name) is refused unread: read whole, it would hold the start-up for as long as
// that takes and fill the memory.
constexpr long long largest_settings_file = 16 * 1024;

// Each kind of trouble with each file is told once a run: a folder that cannot be written would
// otherwise interrupt every command that stores a setting. The message names the file on its
// second line.
struct SettingsReport {
    int messaggio;
    std::string path;
    auto operator<=>(const SettingsReport&) const = default;
};
std::set<SettingsReport> reported;
std::vector<SettingsReport> waiting_messages; // found before the catalogue could show them

void show_settings_report(const SettingsReport& r) {
    if (la2) la2->mostra_dettaglio("File: " + r.path);
    segnala_messaggio(r.messaggio);
}

void report_once(int messaggio, const std::string& path) {
    if (!reported.insert({messaggio, path}).second) return;
    if (!la2 || la2->testo_inglese.empty() || la2->testo_italiano.empty())
        waiting_messages.push_back({messaggio, path});
    else
        show_settings_report({messaggio, path});
}

} // namespace

void report_unreadable_settings_file(const std::string& path) { report_once(messaggio_impostazione_non_letta, path); }

namespace {

// Loads the file into the buffer and returns its first line. A missing file, or one that holds no
// line, keeps the built-in value; so does one that is there but cannot be read (no access, a
// folder, far too large, not text), which is also reported.
bool leggi_prima_riga(const std::string& nome, TextList& buffer, std::string& riga) {
    const std::string path = percorso(nome);
    TextList letto;
    const TextList::Load esito = load_noting_refusal(path, letto, largest_settings_file);
    if (esito == TextList::Load::refused) report_unreadable_settings_file(path);
    if (esito != TextList::Load::loaded || letto.empty()) return false;
    buffer = letto;
    riga = buffer[0];
    return true;
}

// A text option goes into every saved document as a field of its own: one that holds a field or
// line separator, or a cell-line marker, would make those documents unreadable.
bool usable_text_option(const std::string& valore) {
    return valore.find_first_of(",;\r\n") == std::string::npos && valore.size() <= 40;
}

// A colour is set only when the field names one of the colours of its row.
void colore_da_campo(QColor& colore, const std::string& valore, std::initializer_list<const char*> nomi) {
    for (const char* nome : nomi) {
        if (valore == nome) {
            colore = colour_from_name(valore);
            return;
        }
    }
}

// A decimal integer; false (and the value kept) for anything else.
bool parse_integer(const std::string& testo, int& valore) {
    int letto = 0;
    const char* end = testo.data() + testo.size();
    auto [ptr, ec] = std::from_chars(testo.data(), end, letto);
    if (testo.empty() || ec != std::errc() || ptr != end) return false;
    valore = letto;
    return true;
}

// The user's configuration folder by the freedesktop rule: $XDG_CONFIG_HOME when it is an absolute
// path, ~/.config otherwise (a relative value would move with the folder the program starts in).
QString user_configuration_folder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

std::string campo(const std::string& riga, int numero) {
    size_t start = 0;
    for (int k = 1; k < numero; ++k) {
        const size_t comma = riga.find(',', start);
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
    const size_t comma = riga.find(',', start);
    return riga.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

bool scrivi_impostazione(const std::string& nome, const std::string& riga, TextList& buffer) {
    buffer.set_text(riga);
    // A file that already holds these very bytes is left as it is: opening an example stores its
    // symbol set every time, and a write that changes nothing still waits for the disk. Only a
    // plain file is opened to see: the open of a pipe would wait for good. Anything else is a
    // file the writer refuses.
    const std::string path = percorso(nome);
    // A file refused when read keeps what it holds: the setting stays in memory.
    if (refused_when_read(path)) {
        report_once(messaggio_impostazione_non_scritta, path);
        return false;
    }
    const std::string bytes = buffer.text();
    if (QFileInfo(QString::fromStdString(path)).isFile()) {
        QFile stored(QString::fromStdString(path));
        if (stored.open(QIODevice::ReadOnly) && stored.size() == static_cast<qint64>(bytes.size()) &&
            stored.readAll().toStdString() == bytes)
            return true;
    }
    // A setting is not worth a wait for the disk on every change: its write is checked whole and
    // renamed over the old file, so a failure still keeps the old file and is reported.
    WriteFailure perche = WriteFailure::none;
    if (buffer.save_to_file(path, Durability::unsynced, &perche)) return true;
    report_once(write_failure_message(perche, messaggio_impostazione_non_scritta), path);
    return false;
}

bool scrivi_impostazione(const std::string& nome, const std::string& riga) {
    return scrivi_impostazione(nome, riga, copia.lista_testo);
}

void show_waiting_settings_messages() {
    std::vector<SettingsReport> messaggi;
    messaggi.swap(waiting_messages);
    for (const SettingsReport& r : messaggi) show_settings_report(r);
}

void forget_settings_reports() {
    reported.clear();
    waiting_messages.clear();
    forget_refused_files();
}

std::string settings_folder(const std::string& cartella_installata, bool copia_installata) {
    const QString installata = QString::fromStdString(cartella_installata);
    const QFileInfo info(installata);
    // An installed copy never writes into its own folder, even where it could (started by the
    // administrator, installed in the user's home): a setting chosen there would reach every
    // user and be lost to the next install.
    if (!copia_installata && info.isDir() && info.isWritable()) return cartella_installata;
    const QString config = user_configuration_folder();
    const QString propria = config + QStringLiteral("/quorvane/C");
    const std::string propria_con_separatore = propria.toStdString() + path_separator;
    // A folder that cannot be made: an installed copy still names it, so that a setting that
    // cannot be kept is reported with the folder it belongs in.
    if (!QDir().mkpath(propria)) return copia_installata ? propria_con_separatore : cartella_installata;
    // Seeded once from the shipped defaults; the user's own files are never replaced.
    const QDir spedita(installata);
    for (const QString& file : spedita.entryList(QDir::Files | QDir::Readable)) {
        const QString destinazione = propria + QLatin1Char('/') + file;
        if (QFileInfo::exists(destinazione) || !QFile::copy(spedita.filePath(file), destinazione)) continue;
        // A copy takes the shipped file's permissions, which may not let the user write it.
        QFile::setPermissions(destinazione, QFile::permissions(destinazione) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return propria_con_separatore;
}

std::string riga_opzioni() {
    return etichette_riquadrate + "," + (simbolo_cilindro_iso != 0 ? "1" : "0") + "," + norma_porte + "," +
           etichettatura_contatti + "," + numerazione_morsetti + "," + griglia_riferimento + "," +
           std::to_string(colonne_griglia_riferimento) + "," + std::to_string(righe_griglia_riferimento);
}

void scrivi_opzioni() { scrivi_impostazione("cof.exe", riga_opzioni()); }

void scrivi_forma_sorgente(const std::string& forma) {
    scrivi_impostazione("sss.exe", forma, copia.lista_sorgente);
}

bool scrivi_sfondo_3d(const std::string& nome) { return scrivi_impostazione("xxx.exe", nome); }

void scrivi_colori(const std::array<std::string, 6>& nomi) {
    std::string riga;
    for (size_t i = 0; i < nomi.size(); ++i) riga += (i ? "," : "") + nomi[i];
    scrivi_impostazione("ppp.exe", riga);
}

void scrivi_testo_predefinito(const std::array<std::string, 4>& campi) {
    scrivi_impostazione("ttt.exe", campi[0] + "," + campi[1] + "," + campi[2] + "," + campi[3]);
}

bool leggi_testo_predefinito(std::array<std::string, 4>& campi) {
    std::string riga;
    if (!leggi_prima_riga("ttt.exe", copia.lista_testo, riga)) return false;
    for (int i = 0; i < 4; ++i) campi[static_cast<size_t>(i)] = campo(riga, i + 1);
    return true;
}

void leggi_colori() {
    std::string riga;
    if (!leggi_prima_riga("ppp.exe", copia.lista_testo, riga)) return;
    colore_da_campo(colore_sfondo, campo(riga, 1),
                    {"clBtnFace", "clSilver", "clWhite", "clBlack", "clBlue", "clNavy", "clSkyBlue"});
    colore_da_campo(colore_testo, campo(riga, 2),
                    {"clBlack", "clWhite", "clBlue", "clNavy", "clYellow", "clRed"});
    colore_da_campo(colore_inattivo, campo(riga, 3), {"clBlack", "clWhite", "clNavy", "clBlue", "clYellow"});
    colore_da_campo(colore_attivo, campo(riga, 4), {"clRed", "clSilver", "clGreen", "clAqua", "clYellow"});
    colore_da_campo(colore_carica, campo(riga, 5), {"clRed", "clYellow", "clWhite", "clAqua", "clSilver"});
    colore_da_campo(colore_scarica, campo(riga, 6),
                    {"clGreen", "clBlue", "clMaroon", "clWhite", "clAqua", "clSilver"});
}

void leggi_sfondo_3d() {
    std::string riga;
    if (leggi_prima_riga("xxx.exe", copia.lista_testo, riga)) imposta_sfondo_3d(riga);
}

namespace {

bool is_language(const std::string& riga) {
    return riga == "Inglese" || riga == "Italiano";
}

} // namespace

void leggi_lingua() {
    std::string riga;
    if (!leggi_prima_riga("nnn.exe", copia.lista_testo, riga)) return;
    if (is_language(riga)) lingua_corrente = riga;
    applica_didascalie_menu(lingua_corrente);
    applica_suggerimenti(lingua_corrente);
    applica_lingua_toolkit();
}

void leggi_forma_sorgente() {
    std::string riga;
    if (leggi_prima_riga("sss.exe", copia.lista_sorgente, riga)) forma_sorgente_predefinita = riga;
}

void leggi_regione() {
    std::string riga;
    if (!leggi_prima_riga("rrr.exe", copia.lista_testo, riga)) return;
    regione = riga;
    applica_regione(regione);
}

void ensure_symbol_set() {
    if (regione == "Europa" || regione == "USA") return;
    regione = "USA";
    aggiorna_simboli_elettrici(regione);
}

void leggi_opzioni() {
    std::string riga;
    if (!leggi_prima_riga("cof.exe", copia.lista_testo, riga)) return;
    // The text options are written into every document: one that could not be read back keeps
    // its value.
    auto testo = [&riga](int numero, std::string& valore) {
        const std::string letto = campo(riga, numero);
        if (usable_text_option(letto)) valore = letto;
    };
    testo(1, etichette_riquadrate);
    simbolo_cilindro_iso = campo(riga, 2) == "0" ? 0 : 1;
    const std::string porte = campo(riga, 3);
    if (usable_text_option(porte)) norma_porte = porte == "X" ? std::string() : porte;
    const std::string etichettatura = campo(riga, 4);
    if (usable_text_option(etichettatura)) imposta_etichettatura_contatti(etichettatura);
    testo(5, numerazione_morsetti);
    testo(6, griglia_riferimento);
    if (griglia_riferimento == "si") {
        // A field that is not a number is taken as missing: the size keeps its value, and so does
        // one outside what the grid dialog offers (and a document can hold).
        int colonne = colonne_griglia_riferimento, righe = righe_griglia_riferimento;
        if (parse_integer(campo(riga, 7), colonne) && colonne >= 0 && colonne <= 99)
            colonne_griglia_riferimento = colonne;
        if (parse_integer(campo(riga, 8), righe) && righe >= 0 && righe <= 99)
            righe_griglia_riferimento = righe;
    }
    aggiorna_segni_menu();
}
