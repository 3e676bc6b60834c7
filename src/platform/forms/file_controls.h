#pragma once
// The file controls of the open and save dialogs: a drive box (the user's home and the file-system
// root), a folder list (the path down to the current folder, then its subfolders) and a file list
// (the current folder's files that match a mask, whatever their case).
#include <QComboBox>
#include <QListWidget>
#include <string>

class DriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveComboBox(QWidget* parent = nullptr);
    // Re-reads the drives; the current one stays chosen.
    void aggiorna();
    std::string unita() const; // the chosen drive's folder
};

class DirectoryListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);
    const std::string& cartella() const { return cartella_; }
    void imposta_cartella(const std::string& cartella);
    void aggiorna();
    // The folder an entry names.
    std::string cartella_di_voce(const QListWidgetItem* voce) const;

  private:
    std::string cartella_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);
    void imposta_maschera(const std::string& maschera); // "*.pn2", "*.*"
    const std::string& maschera() const { return maschera_; }
    void imposta_cartella(const std::string& cartella);
    const std::string& cartella() const { return cartella_; }
    void aggiorna();
    // Full path of the selected file ("" when none).
    std::string file_scelto() const;

  private:
    std::string cartella_;
    std::string maschera_ = "*.pn2";
};
