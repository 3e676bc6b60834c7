#include "document/save.h"

#include <QFile>
#include <QString>

#include "sheet/globals.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/undo.h"
#include "document/writer.h"
#include "model/notify.h"
#include "model/store.h"

u8 salvataggio_riuscito = 0;

namespace {

constexpr int messaggio_non_scrivibile = 94;
constexpr int messaggio_carattere_non_ammesso = 89;
constexpr int messaggio_estensione_mancante = 90;
constexpr int messaggio_estensione_errata = 91;
constexpr int messaggio_nessun_nome = 93;

// Writes the list whole (a temporary file renamed over the old one): a failed write leaves the
// old file as it was.
bool scrivi_lista(const TextList& lista, const std::string& percorso) {
    if (lista.save_to_file(percorso)) return true;
    segnala_messaggio(messaggio_non_scrivibile);
    return false;
}

// copia.attrezzatura keeps the text just written: the unsaved-changes check compares it with the
// last-saved copy to see that a save it asked for took place.
void documento_salvato(const std::string& percorso) {
    copia.attrezzatura2 = copia.attrezzatura;
    copia.nome_attrezzatura = percorso;
    mostra_nome_documento(percorso);
    salvataggio_riuscito = 1;
}

} // namespace

void serializza_documento(u8 selezione) {
    target_list(selezione).clear();
    scrivi_documento(selezione);
}

void registra_documento_come_salvato() {
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    serializza_documento(0);
    copia.attrezzatura2 = copia.attrezzatura;
    copia.attrezzatura.clear();
}

bool salva_attrezzatura(const std::string& uso) {
    if (uso == "uso_undo") {
        prendi_istantanea_undo();
        return true;
    }
    annulla_disponibile = 0; // a save ends a pending undo
    scrivi_ripeti = 0;
    solo_selezione = 0;
    serializza_documento(0);
    salvataggio_riuscito = 0;
    if (copia.nome_attrezzatura.empty()) {
        solo_selezione = 0;
        document_services().show_save_dialog();
        return salvataggio_riuscito == 1;
    }
    // A document opened from an older format is saved beside it as ".pn2"; the older file goes
    // only once the new one is safely written.
    const std::string precedente = copia.nome_attrezzatura;
    std::string nome = precedente;
    nome.back() = '2';
    if (!scrivi_lista(copia.attrezzatura, nome)) return false;
    if (nome != precedente) QFile::remove(QString::fromStdString(precedente)); // a failed delete is ignored
    documento_salvato(nome);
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

int verifica_nome_file(std::string& nome) {
    if (nome.empty()) return messaggio_nessun_nome;
    if (nome_valido(nome) == 0) return messaggio_carattere_non_ammesso;
    if (nome.find('.') == std::string::npos) nome += ".pn2";
    return 0;
}

std::string percorso_in_cartella(const std::string& cartella, const std::string& nome) {
    if (cartella.empty()) return nome;
    // The root folder already ends with its separator.
    return cartella.back() == '/' ? cartella + nome : cartella + "/" + nome;
}

int verifica_estensione(const std::string& percorso) {
    const size_t n = percorso.size();
    if (n < 4 || percorso[n - 4] != '.') return messaggio_estensione_mancante;
    if (percorso.compare(n - 3, 3, "pn2") != 0) return messaggio_estensione_errata;
    return 0;
}

bool scrivi_su_file(const std::string& percorso, u8 selezione) {
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    if (selezione != 0) {
        serializza_documento(1);
        return scrivi_lista(copia.attrezzatura_selezione, percorso);
    }
    salvataggio_riuscito = 0;
    serializza_documento(0);
    if (!scrivi_lista(copia.attrezzatura, percorso)) return false;
    documento_salvato(percorso);
    return true;
}

void mostra_nome_documento(const std::string& percorso) {
    const size_t barra = percorso.find_last_of('/');
    const std::string nome = barra == std::string::npos ? percorso : percorso.substr(barra + 1);
    const char* prefisso = lingua_corrente == "Italiano" ? "     Nome File: " : "     File Name: ";
    document_services().show_file_name(prefisso + nome);
}
