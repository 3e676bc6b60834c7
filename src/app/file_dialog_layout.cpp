/*
 * Builds the file-browsing controls that the open and save dialogs share, and captions them.
 * crea_controlli_file places the file list, folder list, drive box and filter box at fixed spots
 * on the form, fills the filter box, and hands the drive box, folder list and file list to one
 * FileControls. didascalie_controlli_file then sets the captions and sizes each one to its text.
 */
#include "app/file_dialog_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "model/store.h"
#include "platform/forms/file_controls.h"

ControlliFile crea_controlli_file(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> filtri) {
    ControlliFile c{};
    c.files = new FileListBox(form);
    c.files->setObjectName("FileListBox1");
    c.files->setGeometry(16, 28, 385, 300);
    c.cartelle = new DirectoryListBox(form);
    c.cartelle->setObjectName("DirectoryListBox1");
    c.cartelle->setGeometry(416, 28, 369, 300);
    c.unita = new DriveComboBox(form);
    c.unita->setObjectName("DriveComboBox1");
    c.unita->setGeometry(416, 360, 369, 24);
    c.filtri = new QComboBox(form);
    c.filtri->setObjectName("FilterComboBox1");
    c.filtri->setGeometry(16, 360, 385, 24);
    // Each mask is stored as its item's data, so the chosen entry's mask can be read back from the
    // box while the shown text stays readable.
    for (const auto& [testo, maschera] : filtri) c.filtri->addItem(testo, maschera);
    c.controlli = new FileControls(c.unita, c.cartelle, c.files);
    return c;
}

void didascalie_controlli_file(QLabel* files, QLabel* cartelle, QLabel* filtri, QLabel* unita, QPushButton* annulla) {
    const bool inglese = lingua_corrente == "Inglese";
    // Any language other than Italian or English leaves the captions as they are.
    if (!inglese && lingua_corrente != "Italiano") return;
    files->setText(inglese ? "Files:" : "File:");
    cartelle->setText(inglese ? "Folders:" : "Cartelle:");
    filtri->setText(inglese ? "Filters:" : "Filtri:");
    unita->setText(inglese ? "Drives:" : "Unità:");
    annulla->setText(inglese ? "Cancel" : "Annulla");
    for (QLabel* l : {files, cartelle, filtri, unita}) l->adjustSize();
}
