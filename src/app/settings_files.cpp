#include "app/settings_files.h"

#include <QFileInfo>

#include <QColor>
#include <charconv>
#include <initializer_list>

#include "app/captions.h"
#include "sheet/globals.h"
#include "app/symbol_settings.h"
#include "document/containers.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/paths.h"


namespace {

std::string percorso(const std::string& nome) {
    return cartella_dati + nome;
}

// Loads the file into the buffer and returns its first line. A missing file, or one that holds no
// line, keeps the built-in value. A file that is there but cannot be read (no access, not a file)
// raises, and the start-up stops with the installation warning on screen.
bool leggi_prima_riga(const std::string& nome, TextList& buffer, std::string& riga) {
    const std::string path = percorso(nome);
    if (!QFileInfo::exists(QString::fromStdString(path))) return false;
    TextList letto;
    if (!letto.load_from_file(path)) throw LibraryError("Cannot open file \"" + path + "\".");
    if (letto.empty()) return false;
    buffer = letto;
    riga = buffer[0];
    return true;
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

QColor bgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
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

void scrivi_impostazione(const std::string& nome, const std::string& riga, TextList& buffer) {
    buffer.set_text(riga);
    const std::string path = percorso(nome);
    if (!buffer.save_to_file(path)) throw LibraryError("Cannot create file \"" + path + "\".");
}

void scrivi_impostazione(const std::string& nome, const std::string& riga) {
    scrivi_impostazione(nome, riga, copia.lista_testo);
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

void scrivi_sfondo_3d(const std::string& nome) { scrivi_impostazione("xxx.exe", nome); }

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
    if (!leggi_prima_riga("xxx.exe", copia.lista_testo, riga)) return;
    struct Sfondo {
        const char* nome;
        int sfondo; // -1: the button face
        unsigned contrasto;
    };
    static const Sfondo tabella[] = {
        {"giallo", 0x00FFFF, 0x000080}, {"verde", 0x00FF00, 0x008000},  {"rosso", 0x0000FF, 0x000080},
        {"nero", 0x000000, 0xC0C0C0},   {"win", -1, 0xFFFFFF},          {"blu", 0xFF0000, 0xF0CAA6},
        {"navy", 0x800000, 0xF0CAA6},   {"grigio", 0x808080, 0xC0C0C0}, {"argento", 0xC0C0C0, 0x808080},
        {"aqua", 0xFFFF00, 0xFF0000},   {"bianco", 0xFFFFFF, 0xC0C0C0}, {"sky", 0xF0CAA6, 0xFF0000},
    };
    for (const Sfondo& s : tabella) {
        if (riga == s.nome) {
            colore_sfondo_3d =
                s.sfondo < 0 ? colour_from_name("clBtnFace") : bgr(static_cast<unsigned>(s.sfondo));
            colore_contrasto_3d = bgr(s.contrasto);
            return;
        }
    }
}

void leggi_lingua() {
    std::string riga;
    if (!leggi_prima_riga("nnn.exe", copia.lista_testo, riga)) return;
    if (riga == "Inglese" || riga == "Italiano") lingua_corrente = riga;
    applica_didascalie_menu(lingua_corrente);
    applica_suggerimenti(lingua_corrente);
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

void leggi_opzioni() {
    std::string riga;
    if (!leggi_prima_riga("cof.exe", copia.lista_testo, riga)) return;
    etichette_riquadrate = campo(riga, 1);
    simbolo_cilindro_iso = campo(riga, 2) == "0" ? 0 : 1;
    const std::string porte = campo(riga, 3);
    norma_porte = porte == "X" ? std::string() : porte;
    imposta_etichettatura_contatti(campo(riga, 4));
    numerazione_morsetti = campo(riga, 5);
    griglia_riferimento = campo(riga, 6);
    if (griglia_riferimento == "si") {
        // A field that is not a number is taken as missing: the size keeps its value.
        parse_integer(campo(riga, 7), colonne_griglia_riferimento);
        parse_integer(campo(riga, 8), righe_griglia_riferimento);
    }
    aggiorna_segni_menu();
}
