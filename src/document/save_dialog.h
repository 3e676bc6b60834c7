#pragma once
// The save dialog as Save As and Save Selection show it: captions by mode and language, the name
// box emptied, the drive, folder and file lists re-read. Saving the file is the save command's.
#include "platform/form.h"

class DirectoryListBox;
class DriveComboBox;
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
    void DriveComboBox1Click();
    void DriveComboBox1Enter();
    void S_cancelClick();

    QLabel* S_drives = nullptr;
    QLabel* S_folders = nullptr;
    QLabel* S_files = nullptr;
    QLabel* S_filters = nullptr;
    QLabel* S_path = nullptr;
    QLabel* S_save = nullptr;
    QPushButton* S_cancel = nullptr;
    QLineEdit* singolo = nullptr;
    DriveComboBox* DriveComboBox1 = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    FileListBox* FileListBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void rileggi_cartelle();
};

extern Tsave* save;
