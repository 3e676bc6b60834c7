/*
 * Builds the open and import dialog with fixed geometry: labels, the file controls from
 * crea_controlli_file with four filters, and a read-only name box that follows the highlighted
 * file. FormActivate sets the captions from lingua_corrente and modo_importa and re-reads the
 * folders. OK, a double click and Enter in any of the watched boxes all reach scegli_caricatore,
 * which hands the name and modo_importa to carica_pn2, carica_pn0 or carica_pn8. A load closes
 * through chiudi_dopo_caricamento, which sets caricato_ so that FormClose keeps modo_importa; any
 * other way of closing resets it to 0.
 */
#include "app/open_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/file_dialog_layout.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/open.h"
#include "drawing/redraw.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/forms/file_controls.h"

namespace {

QLabel* etichetta(QWidget* padre, const char* nome, const char* testo, int x, int y) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A file under "All files" whose name is none of the document types.
constexpr int messaggio_non_documento = 793;

// Both the main Return key and the keypad Enter key count.
bool invio(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int tasto = static_cast<QKeyEvent*>(e)->key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

} // namespace

TOpen_attrezzatura::TOpen_attrezzatura(QWidget* parent) : Form("Open_attrezzatura", parent) {
    setFixedSize(801, 474);
    setFont(QFont(QString::fromStdString(installed_font_family("MS Sans Serif")), 8));
    setWindowTitle(" Open");
    O_files = etichetta(this, "O_files", "Files: ", 16, 8);
    O_open = etichetta(this, "O_open", "Open:", 16, 396);
    O_folders = etichetta(this, "O_folders", "Folders:", 416, 8);
    O_drives = etichetta(this, "O_drives", "Drives:", 416, 340);
    O_filters = etichetta(this, "O_filters", "Filters:", 16, 340);

    // Each filter pairs a caption with a mask. For the first three the two are equal, which
    // scegli_caricatore relies on when it compares the caption; "All files(*.*)" differs from its
    // mask "*.*".
    const ControlliFile c =
        crea_controlli_file(this, {{"*.pn2", "*.pn2"}, {"*.pn0", "*.pn0"}, {"*.pn8", "*.pn8"}, {"All files(*.*)", "*.*"}});
    FileListBox1 = c.files;
    DirectoryListBox1 = c.cartelle;
    DriveComboBox1 = c.unita;
    FilterComboBox1 = c.filtri;
    controlli_ = c.controlli;
    nome_file = new QLineEdit(this);
    nome_file->setObjectName("nome_file");
    // Only the highlight handler and FileListBox1Click write the name, so it always names a file
    // the list offered.
    nome_file->setReadOnly(true);
    nome_file->setGeometry(16, 416, 769, 24);
    setTabOrder(FileListBox1, nome_file); // the name the highlighted file gives comes next
    setTabOrder(nome_file, DirectoryListBox1);
    O_cancel = new QPushButton("Cancel", this);
    O_cancel->setObjectName("O_cancel");
    O_cancel->setGeometry(620, 444, 75, 25);
    Open = new QPushButton("OK", this);
    Open->setObjectName("Open");
    Open->setGeometry(710, 444, 75, 25);

    // The name follows the file highlighted, by the mouse or the arrow keys, so Enter opens the
    // file the user sees highlighted.
    controlli_->on_file_highlighted = [this](const std::string& file) {
        nome_file->setText(QString::fromStdString(file));
    };
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    on_click(FilterComboBox1, [this] { FilterComboBox1Change(); });
    on_click(O_cancel, [this] { O_cancelClick(); });
    on_click(Open, [this] { OpenClick(); });
    // The filter catches Enter on these five widgets and focus on the drive box; see eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{FileListBox1, nome_file, DirectoryListBox1,
                                                      DriveComboBox1, FilterComboBox1})
        w->installEventFilter(this);

    // The lists start in the drive shown by the drive box.
    controlli_->open_folder(DriveComboBox1->drive());
}

void TOpen_attrezzatura::rileggi_cartelle() {
    controlli_->reread_all();
}

void TOpen_attrezzatura::FormActivate() {
    centre_on_screen();
    // Cleared on every activation so a load from an earlier opening does not count.
    caricato_ = false;
    // modo_importa 1 selects the Import captions; any other value gives the Open ones.
    const bool importa = modo_importa == 1;
    if (lingua_corrente == "Inglese") {
        setWindowTitle(importa ? " Import" : " Open");
        O_open->setText(importa ? "Import:" : "Open:");
    } else if (lingua_corrente == "Italiano") {
        setWindowTitle(importa ? " Importa" : " Apri");
        O_open->setText(importa ? "Importa:" : "Apri:");
    }
    O_open->adjustSize();
    didascalie_controlli_file(O_files, O_folders, O_filters, O_drives, O_cancel);
    rileggi_cartelle();
}

void TOpen_attrezzatura::FormClose() {
    // Closed without a load (close box, Esc): the Import command is over.
    if (!caricato_) modo_importa = 0;
    document_services().focus_sheet();
}

void TOpen_attrezzatura::FileListBox1Click() {
    const std::string scelto = FileListBox1->chosen_file();
    // An empty choice keeps the name already shown.
    if (!scelto.empty()) nome_file->setText(QString::fromStdString(scelto));
}

void TOpen_attrezzatura::FileListBox1DblClick() {
    // The click handler runs first, so the name holds the double-clicked file before the load.
    FileListBox1Click();
    scegli_caricatore(true);
}

void TOpen_attrezzatura::OpenClick() {
    scegli_caricatore(true);
}

void TOpen_attrezzatura::O_cancelClick() {
    // Cancel always ends the Import command, whether or not a file was chosen.
    modo_importa = 0;
    close();
}

void TOpen_attrezzatura::FilterComboBox1Change() {
    FileListBox1->set_mask(FilterComboBox1->currentData().toString().toStdString());
}

bool TOpen_attrezzatura::scegli_caricatore(bool per_nome) {
    const RedrawBatch una_passata; // the action ends with one painter pass
    // The caption decides. With "*.pn0" selected, any name goes to carica_pn0, whatever its
    // extension. Only "All files(*.*)" falls through to the extension test below.
    const std::string filtro = FilterComboBox1->currentText().toStdString();
    const std::string nome = nome_file->text().toStdString();
    if (filtro == "*.pn8") return carica_pn8(modo_importa, nome);
    if (filtro == "*.pn0") return carica_pn0(modo_importa, nome);
    if (filtro == "*.pn2") return carica_pn2(modo_importa, nome);
    // Enter in the name box under "All files" gives false here without a message.
    if (!per_nome || nome.empty()) return false;
    // Under "All files" the extension decides, in lower case only.
    const std::string estensione = nome.size() >= 3 ? nome.substr(nome.size() - 3) : nome;
    if (estensione == "pn0") return carica_pn0(modo_importa, nome);
    if (estensione == "pn8") return carica_pn8(modo_importa, nome);
    if (estensione == "pn2") return carica_pn2(modo_importa, nome);
    // A picture or any other file: the user is told why nothing opens.
    segnala_messaggio(messaggio_non_documento);
    return false;
}

// The drive box taking the focus re-reads the disk: files made meanwhile show up.
void TOpen_attrezzatura::DriveComboBox1Enter() {
    controlli_->reread();
}

void TOpen_attrezzatura::chiudi_dopo_caricamento() {
    caricato_ = true;
    close();
}

bool TOpen_attrezzatura::eventFilter(QObject* oggetto, QEvent* evento) {
    // Tested before the Enter check, so focus on the drive box re-reads the disk whatever else the
    // event is.
    if (oggetto == DriveComboBox1 && evento->type() == QEvent::FocusIn) DriveComboBox1Enter();
    // Events other than Enter go on to the normal handling.
    if (!invio(evento)) return Form::eventFilter(oggetto, evento);
    if (oggetto == FileListBox1)
        scegli_caricatore(true);
    else if (oggetto == nome_file)
        scegli_caricatore(false);
    else {
        const RedrawBatch una_passata;
        carica_pn2(modo_importa, nome_file->text().toStdString()); // folder, drive and filter boxes
    }
    // Returning true consumes the Enter, so the widget does not also act on it.
    return true;
}
