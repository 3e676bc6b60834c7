#pragma once
// The open dialog: chooses the document to open or import and hands it to the loader of its
// format (by the filter, or by the file's extension under "All files").
#include "platform/forms/form.h"

class DirectoryListBox;
class DriveComboBox;
class FileControls;
class FileListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOpen_attrezzatura : public Form {
    Q_OBJECT
  public:
    explicit TOpen_attrezzatura(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void FileListBox1Click();
    void FileListBox1DblClick();
    void OpenClick();
    void O_cancelClick();
    void FilterComboBox1Change();
    void DriveComboBox1Enter();

    // Loads the chosen file: by the filter, then (when `per_nome`) by its extension. True when a
    // loader read it.
    bool scegli_caricatore(bool per_nome);
    // A successful loader hides and closes the dialog through this.
    void chiudi_dopo_caricamento();

    QLabel* O_files = nullptr;
    QLabel* O_open = nullptr;
    QLabel* O_folders = nullptr;
    QLabel* O_drives = nullptr;
    QLabel* O_filters = nullptr;
    FileListBox* FileListBox1 = nullptr;
    QLineEdit* nome_file = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    DriveComboBox* DriveComboBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;
    QPushButton* O_cancel = nullptr;
    QPushButton* Open = nullptr;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void rileggi_cartelle();
    FileControls* controlli_ = nullptr;
    bool caricato_ = false;
};

extern FormOnDemand<TOpen_attrezzatura> Open_attrezzatura;
