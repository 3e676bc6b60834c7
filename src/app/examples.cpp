#include "app/examples.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "sheet/globals.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app/pending_commands.h"
#include "app/zoom_geometry.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/save.h"
#include "document/writer.h"
#include "drawing/redraw.h"
#include "editor/command_lock.h"
#include "editor/waiting_elements.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/paths.h"
#include "app/run_panels.h"
#include "app/tick.h"
#include "app/view_switch.h"
#include "simulation/control/run_control.h"

u8 esempio_in_corso = 0;

namespace {

constexpr int messaggio_esempio_mancante = 567;
constexpr int messaggio_documento_non_restituito = 912;

// The document that was on the sheet before the first example, restored when the example closes.
struct DocumentoPrecedente {
    bool presente = false;
    TextList testo;   // a fresh serialisation of the document
    TextList salvato; // its text as last saved or opened
    std::string nome; // its file name
    std::string percorso_formato_precedente; // the ".pn0" or ".pn8" file read (older_document_read)
    StatoViste viste;                        // how both views showed it
};
DocumentoPrecedente precedente;

DocumentoPrecedente fotografa_documento() {
    DocumentoPrecedente d;
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    d.presente = true;
    d.testo = document_at_rest();
    d.salvato = copia.attrezzatura2;
    d.nome = copia.nome_attrezzatura;
    d.percorso_formato_precedente = older_document_read;
    d.viste = stato_viste();
    return d;
}

// The document given back to the sheet. Its refusal is told once, by the caller: the reader's
// message would say the open document was kept, while the example still stands there.
bool documento_restituito(const TextList& testo) {
    const MessageSink messaggi = set_message_sink(nullptr);
    const bool restituito = restituisci_documento(testo);
    set_message_sink(messaggi);
    return restituito;
}

// Puts the document that was open before the examples back on the sheet (an empty sheet when
// there was none) as it was shown, with its file name and its saved text, so that its unsaved
// changes still count and looking at an example adds none.
void ripristina_documento_precedente() {
    DocumentoPrecedente d = precedente;
    precedente = DocumentoPrecedente {};
    if (d.presente) ripristina_viste(d.viste);
    if (d.presente && !d.testo.empty() && !documento_restituito(d.testo)) {
        // The example must not stay under the document's name, for Save to write it over the
        // document's file: an empty sheet with no name, and the user told.
        svuota_attrezzatura();
        d.nome.clear();
        d.salvato = copia.attrezzatura2;
        d.percorso_formato_precedente.clear();
        mostra_messaggio(lingua_corrente, messaggio_documento_non_restituito);
    }
    copia.nome_attrezzatura = d.nome;
    copia.attrezzatura2 = d.salvato;
    // Given back in the current format, it would otherwise pass for a document of that format.
    older_document_read = d.percorso_formato_precedente;
    show_document_name(d.nome);
    ridisegna_circuito();
}


// The playback state: editing locked, Print, Start, Step and the Simulation menu off, the example
// menus on, the component panels hidden.
void blocca_per_esempio() {
    TForm1* f = Form1;
    blocca_comandi();
    for (const char* n : {"b_print", "b_sim", "b_sim_passo", "Run"}) f->set_enabled(n, false);
    f->set_enabled("Demo1", true);
    f->set_enabled("Demo2", true);
    nascondi_pannelli_componenti();
    esempio_in_corso = 1;
}

// Ends what plays and drops the current document; the first example remembers that document as
// it stands once the question is answered and any save done (a Yes that saved it as "mine.pn2"
// brings back "mine.pn2", saved). Returns false when the user cancelled.
bool lascia_documento() {
    const bool primo = esempio_in_corso != 1;
    DocumentoPrecedente candidato;
    // What waits in the frame ends only once the answer lets the example come (a Cancel leaves
    // it), before the document is kept: it is no part of it.
    if (termina_simulazione([&] {
            togli_elementi_in_attesa();
            if (primo) candidato = fotografa_documento();
        }) == 1)
        return false;
    if (primo) precedente = candidato;
    return true;
}

bool file_esempio_presente(const std::string& percorso) {
    if (file_exists(percorso)) return true;
    mostra_messaggio(lingua_corrente, messaggio_esempio_mancante);
    Form1->prendi_fuoco->setFocus();
    return false;
}

// The sheet back to editing the document the examples covered, in the view it was shown in (also
// after an example that could not be read: its loader has said why).
void torna_al_documento() {
    esempio_in_corso = 0;
    ripristina_documento_precedente();
    sblocca_vista();
}

struct Esempio2d {
    const char* voce;
    const char* file;
};
const Esempio2d esempi_2d[] = {
    {"Ciclo1", "10.pn0"}, {"Ciclo2", "11.pn0"},   {"Ciclo3", "12.pn0"},   {"Ciclo4", "1.pn0"},
    {"Ciclo5", "13.pn0"}, {"Ciclo6", "2.pn0"},    {"Ciclo7", "3.pn0"},    {"Esempi1", "4.pn0"},
    {"Esempi2", "5.pn0"}, {"Contatori", "6.pn0"}, {"Memorie", "7.pn0"},   {"Porte_logiche", "8.pn0"},
    {"Regolatori", "9.pn0"}, {"UNI", "59.pn2"},
    {"_14", "14.pn0"},    {"_15", "15.pn0"},      {"_16", "16.pn0"},      {"_17", "17.pn0"},
    {"_18", "18.pn0"},    {"_19", "19.pn0"},      {"_20", "20.pn0"},      {"_21", "21.pn0"},
    {"_22", "22.pn0"},    {"_23", "23.pn0"},      {"temp_eu", "25.pn0"},  {"cont_eu", "24.pn0"},
    {"_26", "26.pn0"},    {"_27", "27.pn0"},      {"_28", "28.pn0"},      {"_29", "29.pn0"},
    {"_30", "30.pn0"},    {"_31", "31.pn0"},      {"_32", "32.pn0"},      {"_33", "33.pn0"},
    {"_34", "34.pn0"},    {"temp_us", "35.pn0"},  {"cont_us", "36.pn0"},
    {"porte", "37.pn0"},  {"mem", "38.pn0"},      {"tempor", "39.pn0"},   {"contator", "40.pn0"},
    {"conf1", "41.pn0"},  {"conf2", "42.pn0"},    {"operazio", "43.pn0"}, {"block1", "44.pn0"},
    {"block2", "45.pn0"}, {"cic_46", "46.pn0"},   {"cic_47", "47.pn0"},   {"cic_49", "49.pn0"},
    {"cic_50", "50.pn0"}, {"cic_51", "51.pn0"},
};

const char* const celle[] = {"uno", "due", "tre", "quattro", "cinque", "sei"};

} // namespace

std::string percorso_esempio_2d(const std::string& nome_file) {
    // Beside the shipped settings folder, which the settings may have left for the user's own.
    if (!avviato_con_argomento()) return join_path(join_path(program_folder(), "D"), nome_file);
    return cartella_esempi + nome_file;
}

std::string percorso_esempio_3d(const std::string& nome_file) {
    if (!avviato_con_argomento()) return join_path(join_path(program_folder(), "D3"), nome_file);
    return cartella_programma + path_separator + "D3" + path_separator + nome_file;
}

void riporta_zoom_a_3() {
    adatta_area_disegno();
    mostra_zoom_2d();
    aggiorna_barre_scorrimento();
}

void apri_esempio_2d(const std::string& nome_file) {
    const RedrawBatch una_passata; // the action ends with one painter pass
    TForm1* f = Form1;
    // A missing example file is found before the current document is touched.
    const std::string percorso = percorso_esempio_2d(nome_file);
    if (!file_esempio_presente(percorso)) return;
    if (!lascia_documento()) return; // Cancel: the current document stays, nothing is loaded
    mostra_vista_esempio(0);
    blocca_vista();
    if (!carica_esempio_2d(percorso)) {
        torna_al_documento();
        return;
    }
    // Circuit examples play without the pre-run checks, always continuously: a step run the user
    // made before leaves its mode behind.
    modo_passo_passo = 0;
    copia.attrezzatura_run = copia.attrezzatura2; // what the end of the playback gives back
    simulazione_in_corso = 1;
    wake_tick();
    blocca_per_esempio();
    f->prendi_fuoco->setFocus();
}

void apri_esempio_cella(const std::string& nome_file, u8 vista) {
    const RedrawBatch una_passata; // the action ends with one painter pass
    TForm1* f = Form1;
    const std::string percorso = percorso_esempio_3d(nome_file);
    if (!file_esempio_presente(percorso)) return;
    // The question comes first: Cancel leaves the document and every setting as they are.
    if (!lascia_documento()) return;
    // Leaving the document dropped it and emptied its slots; the text is recorded below, once
    // the presets are applied.
    if (!leggi_esempio_3d(percorso, true)) {
        torna_al_documento();
        return;
    }
    // The one pass of the opening draws the cell as it stands, also when a check stops the run
    // before the first tick would order it.
    ordina_parti_3d();
    // The example's presets apply once its file is on the sheet; it is unchanged as they leave it.
    imposta_simboli_esempio();
    mostra_vista_esempio(vista);
    riporta_zoom_a_3();
    mostra_zoom_3d(); // the factor the presets set, in whichever view
    copia.attrezzatura2 = document_text();
    avvia_simulazione_esempio("continua");
    blocca_per_esempio();
    f->prendi_fuoco->setFocus();
    blocca_vista();
}

void chiudi_esempio() {
    const RedrawBatch una_passata; // the action ends with one painter pass
    // With no example on the sheet there is nothing to close: the document stays as it is.
    if (esempio_in_corso == 0) return;
    if (termina_simulazione() == 1) return; // Cancel: the example keeps playing
    torna_al_documento();
}

std::vector<std::string> collega_esempi() {
    TForm1* f = Form1;
    std::vector<std::string> voci;
    for (const Esempio2d& e : esempi_2d) {
        const std::string file = e.file;
        QObject::connect(f->item(e.voce), &QAction::triggered, f, [file] { apri_esempio_2d(file); });
        voci.push_back(e.voce);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string file = std::to_string(i + 1) + ".pn2";
        for (u8 vista : {u8 {0}, u8 {1}}) {
            const std::string voce = std::string(celle[i]) + (vista ? "_3D" : "_2D");
            QObject::connect(f->item(voce), &QAction::triggered, f, [file, vista] { apri_esempio_cella(file, vista); });
            voci.push_back(voce);
        }
    }
    return voci;
}

void TForm1::Chiudi1Click() { chiudi_esempio(); }
void TForm1::Chiudi2Click() { chiudi_esempio(); }
