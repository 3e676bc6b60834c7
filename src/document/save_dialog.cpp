#include "document/save_dialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "document/load_services.h"
#include "document/writer.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/file_controls.h"

namespace {

QLabel* etichetta(QWidget* padre, const char* nome, int x, int y) {
    auto* l = new QLabel(padre);
    l->setObjectName(nome);
    l->move(x, y);
    return l;
}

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
    FileListBox1 = new FileListBox(this);
    FileListBox1->setObjectName("FileListBox1");
    FileListBox1->setGeometry(16, 28, 385, 300);
    DirectoryListBox1 = new DirectoryListBox(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setGeometry(416, 28, 369, 300);
    DriveComboBox1 = new DriveComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DriveComboBox1->setGeometry(416, 360, 369, 24);
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName("FilterComboBox1");
    FilterComboBox1->setGeometry(16, 360, 385, 24);
    FilterComboBox1->addItem("*.pn2", "*.pn2");
    FilterComboBox1->addItem("All files(*.*)", "*.*");
    singolo = new QLineEdit(this);
    singolo->setObjectName("singolo");
    singolo->setGeometry(16, 416, 385, 24);
    S_cancel = new QPushButton(this);
    S_cancel->setObjectName("S_cancel");
    S_cancel->setGeometry(710, 444, 75, 25);

    on_click(S_cancel, [this] { S_cancelClick(); });
    on_click(DriveComboBox1, [this] { DriveComboBox1Click(); });
    on_click(DirectoryListBox1, [this] { FileListBox1->imposta_cartella(DirectoryListBox1->cartella()); });
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        DirectoryListBox1->imposta_cartella(
            DirectoryListBox1->cartella_di_voce(DirectoryListBox1->currentItem()));
        FileListBox1->imposta_cartella(DirectoryListBox1->cartella());
    });
    on_click(FilterComboBox1, [this] {
        FileListBox1->imposta_maschera(FilterComboBox1->currentData().toString().toStdString());
    });
    DriveComboBox1->installEventFilter(this);
    DirectoryListBox1->imposta_cartella(DriveComboBox1->unita());
    FileListBox1->imposta_cartella(DirectoryListBox1->cartella());
}

void Tsave::rileggi_cartelle() {
    DriveComboBox1->aggiorna();
    DirectoryListBox1->aggiorna();
    FileListBox1->aggiorna();
}

void Tsave::FormActivate() {
    // Centred on the desktop.
    if (QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    const bool selezione = solo_selezione == 1;
    if (lingua_corrente == "Inglese") {
        setWindowTitle(selezione ? " Save Selection" : " Save As");
        S_save->setText(selezione ? "Save Selection:" : "Save As:");
        S_files->setText("Files:");
        S_folders->setText("Folders:");
        S_path->setText("Path:");
        S_drives->setText("Drives:");
        S_filters->setText("Filters:");
        S_cancel->setText("Cancel");
    } else if (lingua_corrente == "Italiano") {
        setWindowTitle(selezione ? " Salva Selezione" : " Salva Con Nome");
        S_save->setText(selezione ? "Salva Selezione:" : "Salva Con Nome:");
        S_files->setText("Files:");
        S_folders->setText("Cartelle:");
        S_path->setText("Percorso:");
        S_drives->setText("Drives:");
        S_filters->setText("Filtri:");
        S_cancel->setText("Annulla");
    }
    for (QLabel* l : {S_save, S_files, S_folders, S_path, S_drives, S_filters})
        l->adjustSize();
    singolo->clear();
    rileggi_cartelle();
}

void Tsave::FormClose() {
    servizi_documento().dai_fuoco_foglio();
}

void Tsave::DriveComboBox1Click() {
    rileggi_cartelle();
    DirectoryListBox1->imposta_cartella(DriveComboBox1->unita());
    FileListBox1->imposta_cartella(DirectoryListBox1->cartella());
}

void Tsave::DriveComboBox1Enter() {
    rileggi_cartelle();
}

void Tsave::S_cancelClick() {
    salvataggio_annullato = 1;
    chiusura_in_corso = 0;
    close();
}

bool Tsave::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == DriveComboBox1 && evento->type() == QEvent::FocusIn) DriveComboBox1Enter();
    return Form::eventFilter(oggetto, evento);
}
