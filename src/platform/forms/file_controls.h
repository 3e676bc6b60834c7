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
    void refresh();
    std::string drive() const; // the chosen drive's folder
};

class DirectoryListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);
    const std::string& folder() const { return folder_; }
    void set_folder(const std::string& folder);
    void refresh();
    // The folder an entry names.
    std::string folder_of_entry(const QListWidgetItem* voce) const;

  private:
    std::string folder_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);
    void set_mask(const std::string& mask); // "*.pn2", "*.*"
    const std::string& mask() const { return mask_; }
    void set_folder(const std::string& folder);
    const std::string& folder() const { return folder_; }
    void refresh();
    // Full path of the selected file ("" when none).
    std::string chosen_file() const;

  private:
    std::string folder_;
    std::string mask_ = "*.pn2";
};
