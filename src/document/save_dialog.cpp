/*
 * A modal save dialog for Save As and Save Selection, which browses folders and writes the
 * document under a typed name. Two folders are tracked: cartella_ is the destination shown in
 * destinazione, and cartella_in_lista_ is the folder whose files are listed. A single click on a
 * folder changes only the listing, while a double click or the drive box moves the destination.
 * OK, Enter in a watched control, or a double click on a file all run esegui_salvataggio. That
 * function checks the name, builds the path from the destination, asks before replacing a file,
 * writes, and closes the dialog. The global solo_selezione chooses the titles and what is written,
 * and closing resets it to the whole document.
 */
#include "document/save_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/globals.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/writer.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/modal.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// The home folder, or the filesystem root when Qt reports no home path.
std::string cartella_iniziale() {
    const QString home = QDir::homePath();
    return s(home.isEmpty() ? QDir::rootPath() : home);
}

// Empty when cdUp fails, as it does at the root; that empty result ends the ancestor walk in
// riempi_cartelle.
std::string genitore(const std::string& cartella) {
    QDir d(q(cartella));
    if (!d.cdUp()) return {};
    return s(d.absolutePath());
}

// A language other than these two leaves didascalie with no effect.
bool en() { return lingua_corrente == "Inglese"; }
bool it() { return lingua_corrente == "Italiano"; }

} // namespace

Tsave::Tsave(QWidget* parent) : Form("save", parent) {
    setFixedSize(560, 352);
    setModal(true);

    etichetta_cartella = new QLabel("Folder:", this);
    etichetta_cartella->setGeometry(12, 10, 90, 22);
    destinazione = new QLineEdit(this);
    destinazione->setObjectName("destinazione");
    destinazione->setReadOnly(true);
    destinazione->setGeometry(104, 10, 444, 22);

    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setGeometry(12, 42, 262, 198);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName("FileListBox1");
    FileListBox1->setGeometry(286, 42, 262, 198);

    etichetta_unita = new QLabel("Drive:", this);
    etichetta_unita->setGeometry(12, 248, 90, 22);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DriveComboBox1->setGeometry(12, 270, 262, 24);
    etichetta_tipo = new QLabel("Type:", this);
    etichetta_tipo->setGeometry(286, 248, 90, 22);
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName("FilterComboBox1");
    FilterComboBox1->setGeometry(286, 270, 262, 24);
    // The item data is the mask that riempi_file uses, so "*" lists every file. Only the text of
    // item 1 is translated later.
    FilterComboBox1->addItem("*.pn2", "*.pn2");
    FilterComboBox1->addItem("All files(*.*)", "*");

    etichetta_nome = new QLabel("File name:", this);
    etichetta_nome->setGeometry(12, 312, 90, 24);
    singolo = new QLineEdit(this);
    singolo->setObjectName("singolo");
    singolo->setGeometry(104, 312, 248, 24);
    // Holds the full path built for the last save attempt and is never shown.
    nome_file = new QLineEdit(this);
    nome_file->setObjectName("nome_file");
    nome_file->hide();
    OK = new QPushButton("OK", this);
    OK->setObjectName("OK");
    OK->setGeometry(368, 310, 84, 28);
    // Autodefault is off so that Enter is left to the event filter rather than pressing a button.
    OK->setAutoDefault(false);
    S_cancel = new QPushButton("Cancel", this);
    S_cancel->setObjectName("S_cancel");
    S_cancel->setGeometry(464, 310, 84, 28);
    S_cancel->setAutoDefault(false);

    // Each drive entry carries its path as data. The home folder is added only when it is
    // non-empty and differs from the root.
    DriveComboBox1->addItem(QDir::rootPath(), QDir::rootPath());
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QDir::rootPath()) DriveComboBox1->addItem(home, home);

    on_click(OK, [this] { OKClick(); });
    on_click(S_cancel, [this] { S_cancelClick(); });
    on_click(DriveComboBox1, [this] { DriveComboBox1Change(); });
    on_click(FilterComboBox1, [this] { FilterComboBox1Change(); });
    on_click(DirectoryListBox1, [this] { DirectoryListBox1Click(); });
    on_click(FileListBox1, [this] { FileListBox1Click(); });
    QObject::connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this] { DirectoryListBox1DblClick(); });
    QObject::connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    // Enter in any of the controls runs the worker.
    for (QWidget* w : std::initializer_list<QWidget*> {FileListBox1, DirectoryListBox1, DriveComboBox1, destinazione,
                                                       singolo, FilterComboBox1})
        w->installEventFilter(this);

    // Also fills both lists.
    apri_cartella(cartella_iniziale());
}

// Return or Enter in any watched control saves with the current solo_selezione. The key is
// consumed so that the control does not act on it; every other event goes to Form.
bool Tsave::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            esegui_salvataggio(solo_selezione);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// Titles follow solo_selezione. In a language other than English or Italian, the constructor's
// English texts stay.
void Tsave::didascalie() {
    if (!en() && !it()) return;
    const bool selezione = solo_selezione == 1;
    if (en()) setWindowTitle(selezione ? " Save Selection" : " Save As");
    else setWindowTitle(selezione ? " Salva Selezione" : " Salva Con Nome");
    etichetta_cartella->setText(en() ? "Folder:" : "Cartella:");
    etichetta_nome->setText(en() ? "File name:" : "Nome file:");
    etichetta_unita->setText(en() ? "Drive:" : "Unità:");
    etichetta_tipo->setText(en() ? "Type:" : "Tipo:");
    FilterComboBox1->setItemText(1, en() ? "All files(*.*)" : "Tutti i file(*.*)");
    S_cancel->setText(en() ? "Cancel" : "Annulla");
}

// Each showing clears the typed name and reopens the remembered folder to refresh both lists. If
// that folder is no longer a directory, it falls back to the start folder.
void Tsave::FormActivate() {
    didascalie();
    singolo->clear();
    if (!QFileInfo(q(cartella_)).isDir()) cartella_ = cartella_iniziale();
    apri_cartella(cartella_);
    singolo->setFocus();
}

void Tsave::FormClose() {
    // A later showing that does not choose (the unsaved-changes check) saves the whole document.
    solo_selezione = 0;
    servizi_documento().dai_fuoco_foglio();
}

void Tsave::OKClick() { esegui_salvataggio(solo_selezione); }

// Sets the two globals and closes, without saving anything.
void Tsave::S_cancelClick() {
    chiusura_in_corso = 0;
    salvataggio_annullato = 1;
    close();
}

// Afterwards the destination and the listed folder are the same.
void Tsave::apri_cartella(const std::string& cartella) {
    cartella_ = cartella;
    cartella_in_lista_ = cartella;
    destinazione->setText(q(cartella));
    // The drive box shows the root or the home the folder lies under.
    int voce = 0;
    // The last matching entry wins, and the root is a prefix of every path. For "/home/u/doc" with
    // drives "/" and "/home/u", both entries match, so voce ends at 1 (home). With no match it
    // stays 0.
    for (int i = 0; i < DriveComboBox1->count(); ++i)
        if (q(cartella).startsWith(DriveComboBox1->itemData(i).toString())) voce = i;
    DriveComboBox1->setCurrentIndex(voce);
    riempi_cartelle();
    riempi_file();
}

// Builds the chain from the root down to cartella_ by walking genitore until it returns empty,
// inserting each folder at the front. For "/home/u" the chain is "/" (shown as its path, since its
// fileName is empty) at indent 0, "home" at 2 spaces and "u" at 4. The subfolders of "u" follow at
// 6 spaces. Each item keeps its full path in UserRole, so the indented text never has to be
// parsed.
void Tsave::riempi_cartelle() {
    DirectoryListBox1->clear();
    std::vector<std::string> catena;
    for (std::string c = cartella_; !c.empty(); c = genitore(c)) catena.insert(catena.begin(), c);
    int rientro = 0;
    auto aggiungi = [&](const std::string& percorso, const QString& testo, int livello) {
        auto* item = new QListWidgetItem(QString(livello * 2, ' ') + testo, DirectoryListBox1);
        item->setData(Qt::UserRole, q(percorso));
        return item;
    };
    for (const std::string& c : catena) {
        const QString nome = QFileInfo(q(c)).fileName();
        QListWidgetItem* item = aggiungi(c, nome.isEmpty() ? q(c) : nome, rientro++);
        if (c == cartella_) DirectoryListBox1->setCurrentItem(item);
    }
    const QDir d(q(cartella_));
    // Subfolders of cartella_ only, sorted by name without regard to case, with "." and ".." left
    // out.
    for (const QString& sotto : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        aggiungi(s(d.filePath(sotto)), sotto, rientro);
}

// Lists the files of cartella_in_lista_, which may differ from the destination, filtered by the
// mask in the current filter entry.
void Tsave::riempi_file() {
    FileListBox1->clear();
    const QDir d(q(cartella_in_lista_));
    const QString maschera = FilterComboBox1->currentData().toString();
    for (const QString& nome : d.entryList({maschera}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        FileListBox1->addItem(nome);
}

void Tsave::DriveComboBox1Change() { apri_cartella(s(DriveComboBox1->currentData().toString())); }

void Tsave::DirectoryListBox1Click() {
    // A click shows the folder's files; a double click makes it the destination.
    if (QListWidgetItem* item = DirectoryListBox1->currentItem()) {
        // The destination is unchanged, so a save from here still goes to destinazione.
        cartella_in_lista_ = s(item->data(Qt::UserRole).toString());
        riempi_file();
    }
}

void Tsave::DirectoryListBox1DblClick() {
    if (QListWidgetItem* item = DirectoryListBox1->currentItem()) apri_cartella(s(item->data(Qt::UserRole).toString()));
}

void Tsave::FileListBox1Click() {
    if (QListWidgetItem* item = FileListBox1->currentItem()) singolo->setText(item->text());
}

void Tsave::FileListBox1DblClick() {
    QListWidgetItem* item = FileListBox1->currentItem();
    if (!item) return;
    // The file is saved where it is listed.
    if (cartella_in_lista_ != cartella_) apri_cartella(cartella_in_lista_);
    singolo->setText(item->text());
    nome_file->setText(q(percorso_in_cartella(cartella_, s(item->text()))));
    esegui_salvataggio(solo_selezione);
}

void Tsave::FilterComboBox1Change() { riempi_file(); }

// Works on the global `save` dialog and returns false when it does not exist. Each refusal shows
// its message and returns false, leaving the dialog open for another try.
bool esegui_salvataggio(u8 selezione) {
    Tsave* d = save;
    if (!d) return false;
    // Cleared before any check, so they are cleared even when the name is refused.
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    std::string nome = d->singolo->text().toStdString();
    // A non-zero result is the number of the message to show.
    if (const int m = verifica_nome_file(nome)) {
        segnala_messaggio(m);
        return false;
    }
    // The box shows the name from which the path below is built.
    d->singolo->setText(QString::fromStdString(nome));
    const std::string percorso = percorso_in_cartella(d->destinazione->text().toStdString(), nome);
    d->nome_file->setText(QString::fromStdString(percorso));
    // The extension is checked on the full path, after the name has been accepted.
    if (const int m = verifica_estensione(percorso)) {
        segnala_messaggio(m);
        return false;
    }
    if (QFileInfo::exists(QString::fromStdString(percorso))) {
        const bool inglese = lingua_corrente == "Inglese";
        const char* testo = inglese ? "The file already exists. Overwrite the existing file?"
                                    : "Esiste un file con questo nome. Sovrascriverlo?";
        // The old file is replaced only once the new one is written.
        if (domanda(testo, "Message", Buttons::ok_cancel) != answer_ok) return false;
    }
    // A failed write keeps the dialog open; only a successful one closes it.
    if (!scrivi_su_file(percorso, selezione)) return false;
    d->close();
    return true;
}
