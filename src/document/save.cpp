#include "document/save.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "sheet/globals.h"
#include "document/containers.h"
#include "document/formats.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "document/write_failure.h"
#include "document/writer.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/paths.h"

u8 save_succeeded = 0;
std::string older_document_read;

namespace {

constexpr int messaggio_non_scrivibile = 94;
constexpr int messaggio_salva_con_nome_fallito = 906; // the file chosen in the save dialog
constexpr int messaggio_carattere_non_ammesso = 89;
constexpr int messaggio_estensione_mancante = 90;
constexpr int messaggio_estensione_errata = 91;
constexpr int messaggio_nessun_nome = 93;

// Writes the list whole (a temporary file renamed over the old one): a failed write leaves the
// old file as it was and shows the message of its cause, or `messaggio`.
bool write_list(const TextList& lista, const std::string& percorso, int messaggio) {
    WriteFailure perche = WriteFailure::none;
    if (lista.save_to_file(percorso, Durability::synced, &perche)) return true;
    segnala_messaggio(write_failure_message(perche, messaggio));
    return false;
}

// copia.attrezzatura keeps the text just written: the unsaved-changes check compares it with the
// last-saved copy to see that a save it asked for took place.
void document_saved(const std::string& percorso) {
    copia.attrezzatura2 = copia.attrezzatura;
    copia.nome_attrezzatura = percorso;
    older_document_read.clear();
    show_document_name(percorso);
    save_succeeded = 1;
}

} // namespace

void serialise_document(u8 selezione) {
    target_list(selezione).clear();
    write_all_sections(selezione);
}

void mark_document_saved() {
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    serialise_document(0);
    copia.attrezzatura2 = copia.attrezzatura;
    copia.attrezzatura.clear();
}

TextList document_text() {
    const u8 annulla = annulla_disponibile, ripeti = scrivi_ripeti;
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    TextList corrente = std::move(copia.attrezzatura);
    copia.attrezzatura.clear();
    write_all_sections(0);
    TextList testo = std::move(copia.attrezzatura);
    copia.attrezzatura = std::move(corrente);
    annulla_disponibile = annulla;
    scrivi_ripeti = ripeti;
    return testo;
}

TextList document_at_rest() {
    if (simulazione_in_corso == 1 && !copia.attrezzatura_run.empty()) return copia.attrezzatura_run;
    TextList testo;
    document_services().without_waiting_elements([&] { testo = document_text(); });
    return testo;
}

void keep_document_for_run() {
    copia.attrezzatura_run = document_at_rest();
}

bool salva_attrezzatura(const std::string& uso) {
    if (uso == "uso_undo") {
        take_undo_snapshot();
        return true;
    }
    annulla_disponibile = 0; // a save ends a pending undo
    scrivi_ripeti = 0;
    solo_selezione = 0;
    copia.attrezzatura = document_at_rest();
    save_succeeded = 0;
    if (save_asks_for_a_name()) {
        solo_selezione = 0;
        document_services().show_save_dialog();
        return save_succeeded == 1;
    }
    return save_under_current_name();
}

bool save_asks_for_a_name() {
    return copia.nome_attrezzatura.empty() || in_program_folder(copia.nome_attrezzatura);
}

bool save_under_current_name() {
    save_succeeded = 0;
    // A document opened from an older format is saved beside it as ".pn2"; the older file goes
    // only once the new one is safely written.
    const std::string precedente = copia.nome_attrezzatura;
    const bool nome_vecchio =
        format_of_document_name(precedente).value_or(DocumentFormat::pn2) != DocumentFormat::pn2;
    std::string nome = precedente;
    if (nome_vecchio) nome.back() = '2';
    // Another document may already have that name: it is replaced only when the user says so, as
    // in the save dialog; otherwise both files stay and the document stays unsaved.
    if (nome != precedente && QFileInfo::exists(QString::fromStdString(nome)) &&
        !document_services().ask_to_overwrite())
        return false;
    if (!write_list(copia.attrezzatura, nome, messaggio_non_scrivibile)) return false;
    // Only the older document that was read goes; a failed delete is ignored.
    if (nome != precedente && precedente == older_document_read) QFile::remove(QString::fromStdString(precedente));
    document_saved(nome);
    return true;
}

void salva_come() {
    solo_selezione = 0;
    document_services().show_save_dialog();
}

void salva_selezione() {
    solo_selezione = 1;
    document_services().show_save_dialog();
}

u8 nome_valido(const std::string& nome) {
    for (const char c : nome) {
        const bool ammesso = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             c == '.' || c == '_' || c == '-' || c == '+' || c == ' ' || c == '(' || c == ')';
        if (!ammesso) return 0;
    }
    return 1;
}

int check_file_name(std::string& nome) {
    if (nome.empty()) return messaggio_nessun_nome;
    if (nome_valido(nome) == 0) return messaggio_carattere_non_ammesso;
    if (nome.find('.') == std::string::npos) nome += ".pn2";
    return 0;
}

std::string path_in_folder(const std::string& cartella, const std::string& nome) {
    if (cartella.empty()) return nome;
    // The root folder already ends with its separator.
    return cartella.back() == '/' ? cartella + nome : cartella + "/" + nome;
}

int check_extension(const std::string& percorso) {
    const size_t n = percorso.size();
    if (n < 4 || percorso[n - 4] != '.') return messaggio_estensione_mancante;
    if (percorso.compare(n - 3, 3, "pn2") != 0) return messaggio_estensione_errata;
    return 0;
}

bool write_to_file(const std::string& percorso, u8 selezione) {
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    if (selezione != 0) {
        document_services().without_waiting_elements([] { serialise_document(1); });
        return write_list(copia.attrezzatura_selezione, percorso, messaggio_salva_con_nome_fallito);
    }
    save_succeeded = 0;
    copia.attrezzatura = document_at_rest();
    if (!write_list(copia.attrezzatura, percorso, messaggio_salva_con_nome_fallito)) return false;
    document_saved(percorso);
    return true;
}

std::string document_name_text(const std::string& lingua, const std::string& nome) {
    return (lingua == "Italiano" ? "     Nome File: " : "     File Name: ") + nome;
}

void show_document_name(const std::string& percorso) {
    document_services().show_file_name(document_name_text(lingua_corrente, file_name_of(percorso)));
}
