#pragma once
// The save dialog as Save As and Save Selection show it: captions by mode and language, the name
// box emptied, the drive, folder and file lists re-read; and its worker, which checks the name
// typed, asks before overwriting and writes the document or the selection.
#include <string>

#include "model/record.h"
#include "platform/forms/form.h"

class DirectoryListBox;
class DriveComboBox;
class FileControls;
class FileListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tsave : public Form {
    Q_OBJECT
  public:
    explicit Tsave(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void DriveComboBox1Enter();
    void S_cancelClick();
    void OKClick();
    void FileListBox1DblClick();

    // Shows `cartella` in the folder and file lists and makes it the destination.
    void apri_cartella(const std::string& cartella);

    QLabel* S_drives = nullptr;
    QLabel* S_folders = nullptr;
    QLabel* S_files = nullptr;
    QLabel* S_filters = nullptr;
    QLabel* S_path = nullptr;
    QLabel* S_save = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* S_cancel = nullptr;
    QLineEdit* singolo = nullptr;      // the file name typed or picked
    QLineEdit* destinazione = nullptr; // the folder the file is written to (read-only)
    QLineEdit* nome_file = nullptr;    // the full path built by the worker (hidden)
    DriveComboBox* DriveComboBox1 = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    FileListBox* FileListBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void rileggi_cartelle();
    FileControls* controlli_ = nullptr;
};

// The dialog's worker: checks the name in `singolo`, asks before overwriting, writes the document
// (solo_selezione 0) or the selection (1) and closes the dialog. Every refusal leaves it open.
// True when the file was written.
bool esegui_salvataggio(u8 solo_selezione);

extern FormOnDemand<Tsave> save;
