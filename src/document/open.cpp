#include "document/open.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <map>

#include "sheet/globals.h"
#include "document/clear.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/line_walker.h"
#include "document/sections.h"
#include "document/load_services.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/undo.h"
#include "document/unsaved_check.h"
#include "document/writer.h"
#include "document/settings_read_marks.h"
#include "model/notify.h"
#include "model/store.h"

namespace {

constexpr int messaggio_estensione_mancante = 90;
constexpr int messaggio_estensione_errata = 91;
constexpr int messaggio_nessun_nome = 93;
constexpr int messaggio_file_mancante = 95;

// True when the text names at least one section, or holds nothing but blanks. Any other text
// (a picture or a note chosen under "All files") is no document: opened, it would show as an empty
// sheet under that file's name, and Save would then overwrite the file.
bool ha_sezioni(const TextList& righe, const percorso_righe& p) {
    bool testo = false;
    for (int i = 0; i < righe.count(); ++i) {
        const std::string& riga = righe[i];
        if (tag_noto(p, riga) || (p.cella_3d && tag_cella(riga))) return true;
        if (riga.find_first_not_of(" \t\r") != std::string::npos) testo = true;
    }
    return !testo;
}

// The check pass: every line is converted and checked, nothing is written. On import the
// elements of each kind must also fit the free slots of the open document.
bool verifica_documento(const TextList& righe, const percorso_righe& p) {
    std::map<std::string, int> conteggi;
    lettura_solo_verifica = true;
    int messaggio = 0;
    try {
        percorri_righe(righe, p, &conteggi);
    } catch (const errore_lettura& e) {
        messaggio = e.messaggio;
    }
    lettura_solo_verifica = false;
    if (messaggio == 0 && !ha_sezioni(righe, p)) messaggio = messaggio_documento_danneggiato;
    if (messaggio == 0 && modo_importa == 1) {
        for (const auto& [tag, numero] : conteggi)
            if (numero > slot_liberi(tag)) messaggio = messaggio_importazione_piena;
    }
    if (messaggio != 0) {
        segnala_messaggio(messaggio);
        return false;
    }
    return true;
}

// The walk that writes. It has passed the check, so it cannot be refused; should it be anyway,
// the message says so.
int leggi_documento(const TextList& righe, const percorso_righe& p) {
    try {
        return percorri_righe(righe, p, nullptr);
    } catch (const errore_lettura& e) {
        segnala_messaggio(e.messaggio);
        return righe.count();
    }
}

bool esiste(const std::string& nome) {
    const QFileInfo info(QString::fromStdString(nome));
    return info.exists() && info.isFile();
}

// Loads the file, or reports message 95.
bool carica_testo(const std::string& nome, TextList& testo) {
    if (nome.empty() || !esiste(nome) || !testo.load_from_file(nome)) {
        segnala_messaggio(messaggio_file_mancante);
        return false;
    }
    return true;
}

bool nome_valido(const std::string& nome, const char* minuscola, const char* maiuscola) {
    if (nome.empty()) {
        segnala_messaggio(messaggio_nessun_nome);
        return false;
    }
    const size_t posizione = nome.size() >= 4 ? nome.size() - 4 : 0;
    if (nome[posizione] != '.') {
        segnala_messaggio(messaggio_estensione_mancante);
        return false;
    }
    const std::string estensione = nome.size() >= 3 ? nome.substr(nome.size() - 3) : nome;
    if (estensione != minuscola && estensione != maiuscola) {
        segnala_messaggio(messaggio_estensione_errata);
        return false;
    }
    return true;
}

void mostra_nome_file(const std::string& nome) {
    const size_t barra = nome.find_last_of("\\/");
    if (barra == std::string::npos) return;
    const std::string prefisso = lingua_corrente == "Italiano" ? "     Nome File: " : "     File Name: ";
    servizi_documento().mostra_nome_file(prefisso + nome.substr(barra + 1));
}

void porta_zoom_a_3() {
    while (livello_zoom > 3) {
        const int prima = livello_zoom;
        servizi_documento().riduci_zoom();
        if (livello_zoom == prima) break;
    }
    while (livello_zoom < 3) {
        const int prima = livello_zoom;
        servizi_documento().aumenta_zoom();
        if (livello_zoom == prima) break;
    }
}

void azzera_tracciati() {
    for (auto& t : tracciati) {
        for (int i = 1; i <= max_vertici; ++i) {
            t.set_x(i, 0);
            t.set_y(i, 0);
        }
        t.set_numero_vertici(0);
    }
}

// The settings of the open document, kept around an import.
struct impostazioni_salvate {
    std::string regione, etichettatura, morsetti, riquadrate, porte, griglia;
    u8 cilindro_iso;
    int righe, colonne;
};
impostazioni_salvate salva_impostazioni() {
    return {regione,
            etichettatura_contatti,
            numerazione_morsetti,
            etichette_riquadrate,
            norma_porte,
            griglia_riferimento,
            simbolo_cilindro_iso,
            righe_griglia_riferimento,
            colonne_griglia_riferimento};
}
void ripristina_impostazioni(const impostazioni_salvate& s) {
    etichettatura_contatti = s.etichettatura;
    numerazione_morsetti = s.morsetti;
    etichette_riquadrate = s.riquadrate;
    norma_porte = s.porte;
    griglia_riferimento = s.griglia;
    simbolo_cilindro_iso = s.cilindro_iso;
    righe_griglia_riferimento = s.righe;
    colonne_griglia_riferimento = s.colonne;
    regione = s.regione;
    servizi_caricamento& srv = servizi_documento();
    srv.applica_regione(s.regione);
    srv.imposta_etichettatura_contatti(s.etichettatura);
    srv.aggiorna_didascalia_griglia();
    srv.aggiorna_segni_menu();
}

// Imported elements wait, selected, 1000 grid units up and left, for the user to place them.
void parcheggia_selezione() {
    servizi_caricamento& srv = servizi_documento();
    const auto [larghezza, altezza] = srv.dimensioni_finestra();
    const int passo = passo_griglia > 0 ? passo_griglia : 1;
    origine_piazzamento_x = (larghezza / passo) * passo;
    origine_piazzamento_y = (altezza / passo) * passo;
    if (piazzamento_in_attesa == 0) {
        piazzamento_in_attesa = 1;
        srv.mostra_riquadro_selezione();
        srv.sposta_selezione(-1000, -1000, 0, 0);
    }
}

void disinstalla_robot() {
    servizi_caricamento& srv = servizi_documento();
    for (int i = 1; i < max_robot; ++i) {
        srv.disinstalla_robot_cartesiano(i);
        srv.disinstalla_robot_cilindrico(i);
    }
}

bool cella_presente() {
    auto con_nome = [](const auto& array, int limite) {
        for (int i = 0; i < limite; ++i)
            if (!array[i].get_nome().empty()) return true;
        return false;
    };
    return con_nome(elenco_robot, max_robot) || con_nome(scaricatori, max_scaricatori) ||
           con_nome(alimentatori, max_alimentatori) ||
           con_nome(trasportatori_lineari, max_trasportatori_lineari) ||
           con_nome(trasportatori_rotativi, max_trasportatori_rotativi);
}

void nomina_robot_cilindrici() {
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[i];
        if (!r.get_nome().empty() && r.get_tipo() == "cilindrico") nomina_parti_cilindrico(i, r.get_nome());
    }
}

// The undo snapshot of a document just opened is that document in the current format, so the
// undo command (which reads ".pn2" lines) gets back what was opened.
void istantanea_corrente() {
    Azavorra.attrezzatura.clear();
    annulla_disponibile = 1;
    scrivi_documento(0);
    annulla_disponibile = 0;
}

bool carica_da_dialogo(formato_documento f, u8 importa, const std::string& nome) {
    servizi_caricamento& srv = servizi_documento();
    const bool apri = importa == 0;
    if (apri && f == formato_documento::pn2) {
        scostamento_x = 0;
        scostamento_y = 0;
        srv.azzera_barre_scorrimento();
    }
    srv.azzera_stato_simulazione();
    const impostazioni_salvate precedenti = salva_impostazioni();
    if (!nome_valido(nome, estensione_minuscola(f), estensione_maiuscola(f))) return false;

    percorso_righe p;
    if (f != formato_documento::pn2) {
        p.tutte_impostazioni = false;
        p.dispositivi = false;
        p.cella_3d = false;
        // PLC tags stay tags in both older formats: a ".pn8" reader then skips their lines
        // instead of reading them as lines of the section before.
        p.plc = true;
        p.formato = f;
    }
    // The file is read and checked before the open document is touched.
    TextList testo;
    if (!carica_testo(nome, testo)) return false;
    if (!verifica_documento(testo, p)) return false;

    if (apri) {
        annulla_disponibile = 0;
        scrivi_ripeti = 0;
        if (verifica_modifiche() == 1) return false;
    }
    copia.attrezzatura.clear();
    copia.attrezzatura2.clear();
    if (f == formato_documento::pn2) porta_zoom_a_3();
    linea_in_costruzione = 0;
    if (apri) svuota_linee();
    copia.attrezzatura2 = testo;
    if (apri && f == formato_documento::pn2) Azavorra.attrezzatura = testo;
    if (apri) {
        copia.nome_attrezzatura = nome;
        mostra_nome_file(nome);
        prepara_caricamento();
        srv.azzera_stato_simulazione();
        azzera_tracciati();
    } else {
        srv.deseleziona_tutto();
        azzera_linee_spostate();
    }
    if (f == formato_documento::pn2) {
        // An import leaves the open document's robots alone.
        if (apri) disinstalla_robot();
        srv.scollega_parti_3d_cilindri();
        srv.dimentica_etichette_cilindri();
        srv.prepara_simboli_elettrici();
        azzera_impostazioni_lette();
    } else {
        srv.prepara_simboli_elettrici();
    }
    leggi_documento(testo, p);
    azzera_istantanee(); // the snapshots were of the document before
    if (f == formato_documento::pn2) completa_impostazioni_mancanti();
    if (!apri) {
        parcheggia_selezione();
        // The open document keeps every setting of its own.
        ripristina_impostazioni(precedenti);
    } else {
        if (f != formato_documento::pn2) istantanea_corrente();
        if (f == formato_documento::pn2) srv.dai_fuoco_foglio();
    }
    srv.elimina_linee_difettose();
    nascondi_punti_marcati = 1;
    if (f == formato_documento::pn2) {
        srv.ordina_parti_3d();
        if (!cella_presente()) srv.passa_a_vista_2d();
        nomina_robot_cilindrici();
    }
    servizi_documento().redraw_sheet();
    if (f != formato_documento::pn8) azzera_programmi_importati();
    if (f == formato_documento::pn2) srv.aggiorna_segni_menu();
    srv.centra_mirino();
    srv.chiudi_dialogo_apertura();
    return true;
}

} // namespace

bool carica_pn2(u8 importa, const std::string& nome) {
    return carica_da_dialogo(formato_documento::pn2, importa, nome);
}
bool carica_pn0(u8 importa, const std::string& nome) {
    return carica_da_dialogo(formato_documento::pn0, importa, nome);
}
bool carica_pn8(u8 importa, const std::string& nome) {
    return carica_da_dialogo(formato_documento::pn8, importa, nome);
}

bool carica_da_percorso(const std::string& percorso) {
    modo_importa = 0;
    TextList testo;
    if (!carica_testo(percorso, testo)) return false;
    percorso_righe p;
    p.formato = formato_per_percorso(percorso);
    if (!verifica_documento(testo, p)) return false;

    servizi_caricamento& srv = servizi_documento();
    copia.attrezzatura2 = testo;
    copia.nome_attrezzatura = percorso;
    mostra_nome_file(percorso);
    prepara_caricamento();
    // An empty file has no last line: its symbol set stays as it is.
    if (!testo.empty())
        srv.applica_regione(testo[testo.count() - 1].compare(0, 6, "Europa") == 0 ? "Europa" : "USA");
    disinstalla_robot();
    srv.scollega_parti_3d_cilindri();
    srv.dimentica_etichette_cilindri();
    srv.prepara_simboli_elettrici();
    azzera_impostazioni_lette();
    leggi_documento(testo, p);
    completa_impostazioni_mancanti();
    srv.aggiorna_segni_menu();
    srv.dai_fuoco_foglio();
    srv.elimina_linee_difettose();
    nascondi_punti_marcati = 1;
    srv.ordina_parti_3d();
    if (!cella_presente()) srv.passa_a_vista_2d();
    nomina_robot_cilindrici();
    servizi_documento().redraw_sheet();
    azzera_programmi_importati();
    srv.aggiorna_segni_menu();
    srv.centra_mirino();
    azzera_istantanee(); // the snapshots were of the document before
    return true;
}

bool carica_esempio_3d(const std::string& percorso) {
    TextList testo;
    if (!carica_testo(percorso, testo)) return false;
    percorso_righe p;
    if (!verifica_documento(testo, p)) return false;

    servizi_caricamento& srv = servizi_documento();
    linea_in_costruzione = 0;
    svuota_linee();
    copia.attrezzatura.clear();
    copia.attrezzatura2 = testo;
    prepara_caricamento();
    srv.azzera_stato_simulazione();
    srv.deseleziona_tutto();
    azzera_linee_spostate();
    srv.prepara_simboli_elettrici();
    azzera_impostazioni_lette();
    leggi_documento(testo, p);
    completa_impostazioni_mancanti();
    parcheggia_selezione();
    srv.elimina_linee_difettose();
    nascondi_punti_marcati = 1;
    servizi_documento().redraw_sheet();
    azzera_istantanee(); // the snapshots were of the document before
    return true;
}

bool carica_esempio_2d(const std::string& percorso) {
    TextList testo;
    if (!carica_testo(percorso, testo)) return false;
    percorso_righe p;
    p.dispositivi = false;
    p.cella_3d = false;
    p.formato = formato_per_percorso(percorso);
    p.taglia_a_regione = true;
    if (!verifica_documento(testo, p)) return false;

    servizi_caricamento& srv = servizi_documento();
    linea_in_costruzione = 0;
    svuota_linee();
    copia.attrezzatura.clear();
    copia.attrezzatura2 = testo;
    prepara_caricamento();
    srv.azzera_stato_simulazione();
    srv.deseleziona_tutto();
    azzera_linee_spostate();
    srv.prepara_simboli_elettrici();
    const int lette = leggi_documento(testo, p);
    // The lines after the symbol set are dropped, and the "regione" tag line with them.
    if (lette < testo.count() ||
        (lette > 0 && (testo[lette - 1] == "Europa,," || testo[lette - 1] == "USA,,"))) {
        const int tenute = std::max(0, lette - 2);
        copia.attrezzatura2.lines().resize(static_cast<size_t>(tenute));
    }
    completa_impostazioni_mancanti();
    srv.applica_regione(regione);
    srv.imposta_etichettatura_contatti(etichettatura_contatti);
    srv.aggiorna_simboli_elettrici(regione);
    srv.aggiorna_segni_menu();
    parcheggia_selezione();
    srv.elimina_linee_difettose();
    nascondi_punti_marcati = 1;
    servizi_documento().redraw_sheet();
    azzera_istantanee(); // the snapshots were of the document before
    return true;
}
