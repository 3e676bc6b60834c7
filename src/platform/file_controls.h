#pragma once
// The file controls of the open and save dialogs: a drive box (the file-system root and the
// user's home), a folder list (the current folder's parent and subfolders) and a file list (the
// current folder's files that match a mask, whatever their case).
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
    // The folder an entry names (the parent for "..").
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
