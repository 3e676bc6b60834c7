#pragma once
// The save dialog `save`: a folder to write into, a file name typed or picked from the folder's
// ".pn2" files, and the worker that checks the name and writes the document or the selection.
#include <string>

#include "model/record.h"
#include "platform/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Tsave : public Form {
    Q_OBJECT
public:
    explicit Tsave(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void OKClick();
    void S_cancelClick();
    void DriveComboBox1Change();
    void DirectoryListBox1Click();
    void DirectoryListBox1DblClick();
    void FileListBox1Click();
    void FileListBox1DblClick();
    void FilterComboBox1Change();

    // Shows `cartella` in the folder list, the destination box and the file list.
    void apri_cartella(const std::string& cartella);
    std::string cartella_corrente() const { return cartella_; }

    QComboBox* DriveComboBox1 = nullptr;     // the file-system root and the user's home
    QListWidget* DirectoryListBox1 = nullptr; // the folder's ancestors, itself and its sub-folders
    QListWidget* FileListBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;
    QLineEdit* destinazione = nullptr;        // the folder the file is written to (read-only)
    QLineEdit* singolo = nullptr;             // the file name typed or picked
    QLineEdit* nome_file = nullptr;           // the full path built by the worker (hidden)
    QPushButton* OK = nullptr;
    QPushButton* S_cancel = nullptr;
    QLabel* etichetta_cartella = nullptr;
    QLabel* etichetta_nome = nullptr;
    QLabel* etichetta_unita = nullptr;
    QLabel* etichetta_tipo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void riempi_cartelle();
    void riempi_file();
    void didascalie();
    std::string cartella_;
    std::string cartella_in_lista_; // the folder the file list shows
};

// The dialog's worker: checks the name in `singolo`, asks before overwriting, writes the document
// (solo_selezione 0) or the selection (1) and closes the dialog. Every refusal leaves it open.
// True when the file was written.
bool esegui_salvataggio(u8 solo_selezione);

extern Tsave* save;
