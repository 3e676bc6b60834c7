/*
 * Builds the Save As dialog, also used to save the selection, and runs its save through
 * esegui_salvataggio. singolo holds the bare file name the user types, destinazione the read-only
 * target folder kept in step with the opened folder, and the hidden nome_file the full path. OK, a
 * double click on a file and Enter in the controls all call esegui_salvataggio with
 * solo_selezione; it checks the name, extension and folder, asks before replacing a file, writes,
 * and closes the dialog on success. Closing resets solo_selezione, so the next showing saves the
 * whole document.
 */
#include "app/save_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QFileInfo>
#include <QKeyEvent>

#include "app/file_dialog_layout.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/writer.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/forms/file_controls.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"

namespace {

// The label belongs to padre; its text is set later, in FormActivate and
// didascalie_controlli_file.
QLabel* etichetta(QWidget* padre, const char* nome, int x, int y) {
    auto* l = new QLabel(padre);
    l->setObjectName(nome);
    l->move(x, y);
    return l;
}

// The destination folder does not take new files (no permission, a read-only or system folder).
constexpr int messaggio_cartella_non_scrivibile = 792;

} // namespace

Tsave::Tsave(QWidget* parent) : Form("save", parent) {
    setFixedSize(801, 474);
    setFont(QFont(QString::fromStdString(installed_font_family("MS Sans Serif")), 8));
    setWindowTitle(" Save As");
    S_files = etichetta(this, "S_files", 16, 8);
    S_folders = etichetta(this, "S_folders", 416, 8);
    S_filters = etichetta(this, "S_filters", 16, 340);
    S_drives = etichetta(this, "S_drives", 416, 340);
    S_save = etichetta(this, "S_save", 16, 396);
    S_path = etichetta(this, "S_path", 416, 396);
    // Two filters: pn2 documents and all files.
    const ControlliFile c = crea_controlli_file(this, {{"*.pn2", "*.pn2"}, {"All files(*.*)", "*.*"}});
    FileListBox1 = c.files;
    DirectoryListBox1 = c.cartelle;
    DriveComboBox1 = c.unita;
    FilterComboBox1 = c.filtri;
    controlli_ = c.controlli;
    singolo = new QLineEdit(this);
    singolo->setObjectName("singolo");
    singolo->setGeometry(16, 416, 385, 24);
    destinazione = new QLineEdit(this);
    destinazione->setObjectName("destinazione");
    destinazione->setReadOnly(true);
    destinazione->setGeometry(416, 416, 369, 24);
    // Never shown: it holds the full path, which esegui_salvataggio rebuilds from destinazione and
    // singolo on every save.
    nome_file = new QLineEdit(this);
    nome_file->setObjectName("nome_file");
    nome_file->hide();
    OK = new QPushButton("OK", this);
    OK->setObjectName("OK");
    OK->setGeometry(626, 444, 75, 25);
    // With auto-default off, no push button takes Enter on focus; Enter reaches the event filter
    // and saves.
    OK->setAutoDefault(false);
    S_cancel = new QPushButton(this);
    S_cancel->setObjectName("S_cancel");
    S_cancel->setGeometry(710, 444, 75, 25);
    S_cancel->setAutoDefault(false);

    on_click(OK, [this] { OKClick(); });
    on_click(S_cancel, [this] { S_cancelClick(); });
    // A folder opened (by its drive or a double click) becomes the destination; the file
    // highlighted gives its name.
    controlli_->on_folder_opened = [this] {
        destinazione->setText(QString::fromStdString(DirectoryListBox1->folder()));
    };
    controlli_->on_file_highlighted = [this](const std::string& file) {
        singolo->setText(QFileInfo(QString::fromStdString(file)).fileName());
    };
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    // Enter in any of the controls runs the worker.
    for (QWidget* w : std::initializer_list<QWidget*>{FileListBox1, DirectoryListBox1, destinazione, singolo,
                                                      FilterComboBox1})
        w->installEventFilter(this);
    // The filter's data string becomes the file list's mask.
    on_click(FilterComboBox1,
             [this] { FileListBox1->set_mask(FilterComboBox1->currentData().toString().toStdString()); });
    // The drive box is filtered too: gaining focus rereads it, and Enter in it also saves.
    DriveComboBox1->installEventFilter(this);
    // Opens the drive's folder at construction, so the lists are filled before the first showing.
    controlli_->open_folder(DriveComboBox1->drive());
}

void Tsave::apri_cartella(const std::string& cartella) {
    controlli_->open_folder(cartella);
}

void Tsave::OKClick() {
    esegui_salvataggio(solo_selezione);
}

void Tsave::FileListBox1DblClick() {
    const std::string scelto = FileListBox1->chosen_file();
    if (scelto.empty()) return;
    // The file is saved where it is listed.
    if (FileListBox1->folder() != DirectoryListBox1->folder()) apri_cartella(FileListBox1->folder());
    singolo->setText(QFileInfo(QString::fromStdString(scelto)).fileName());
    nome_file->setText(QString::fromStdString(scelto));
    esegui_salvataggio(solo_selezione);
}

void Tsave::rileggi_cartelle() {
    controlli_->reread_all();
}

void Tsave::FormActivate() {
    centre_on_screen();
    // solo_selezione 1 selects the Save Selection texts; a language other than these two keeps the
    // texts it has.
    const bool selezione = solo_selezione == 1;
    if (lingua_corrente == "Inglese") {
        setWindowTitle(selezione ? " Save Selection" : " Save As");
        S_save->setText(selezione ? "Save Selection:" : "Save As:");
        S_path->setText("Path:");
    } else if (lingua_corrente == "Italiano") {
        setWindowTitle(selezione ? " Salva Selezione" : " Salva Con Nome");
        S_save->setText(selezione ? "Salva Selezione:" : "Salva Con Nome:");
        S_path->setText("Percorso:");
    }
    // Resized after the text change so the new caption is not cut off.
    for (QLabel* l : {S_save, S_path}) l->adjustSize();
    didascalie_controlli_file(S_files, S_folders, S_filters, S_drives, S_cancel);
    singolo->clear();
    rileggi_cartelle();
    destinazione->setText(QString::fromStdString(DirectoryListBox1->folder()));
    singolo->setFocus();
}

void Tsave::FormClose() {
    // A later showing that does not choose (the unsaved-changes check) saves the whole document.
    solo_selezione = 0;
    document_services().focus_sheet();
}

void Tsave::DriveComboBox1Enter() {
    controlli_->reread();
}

void Tsave::S_cancelClick() {
    salvataggio_annullato = 1;
    chiusura_in_corso = 0;
    close();
}

bool Tsave::eventFilter(QObject* oggetto, QEvent* evento) {
    // No return here: the focus event still goes on to the combo box.
    if (oggetto == DriveComboBox1 && evento->type() == QEvent::FocusIn) DriveComboBox1Enter();
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            esegui_salvataggio(solo_selezione);
            // Returning true swallows Enter, so the control does not also act on it.
            return true;
        }
    }
    return Form::eventFilter(oggetto, evento);
}

// Returns false when there is no dialog or any step fails, leaving the dialog open for a
// correction. annulla_disponibile and scrivi_ripeti are cleared first, whether or not the save
// then succeeds. A nonzero check result is the number of the message shown.
bool esegui_salvataggio(u8 selezione) {
    Tsave* d = save;
    if (!d) return false;
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    std::string nome = d->singolo->text().toStdString();
    // check_file_name gets nome as a writable string; whatever name it leaves there is written
    // back into singolo and used for the path.
    if (const int m = check_file_name(nome)) {
        segnala_messaggio(m);
        return false;
    }
    d->singolo->setText(QString::fromStdString(nome));
    const std::string percorso = path_in_folder(d->destinazione->text().toStdString(), nome);
    d->nome_file->setText(QString::fromStdString(percorso));
    if (const int m = check_extension(percorso)) {
        segnala_messaggio(m);
        return false;
    }
    // The folder is checked before the replace prompt, so no question is asked about a file that
    // could not be written.
    if (!folder_takes_new_files(d->destinazione->text().toStdString())) {
        segnala_messaggio(messaggio_cartella_non_scrivibile);
        return false;
    }
    // The old file is replaced only once the new one is written.
    if (QFileInfo::exists(QString::fromStdString(percorso)) && !ask_replace_file(lingua_corrente == "Italiano"))
        return false;
    // A failed write returns with the dialog still open.
    if (!write_to_file(percorso, selezione)) return false;
    d->close();
    return true;
}
