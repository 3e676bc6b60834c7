#pragma once
// The file controls of the open and save dialogs: a drive box (the user's home and the file-system
// root), a folder list (the path down to the current folder, then its subfolders) and a file list
// (the current folder's files that match a mask, whatever their case).
#include <QComboBox>
#include <QListWidget>
#include <functional>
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

// The drive box, folder list and file list of a file dialog, wired the same way in every dialog:
// a drive chosen opens its folder in the folder list and the file list follows; a click on a folder
// shows its files, a double click opens it; the file highlighted, with the mouse or the keys, is
// reported as chosen. The drive box is rebuilt only by reread_all(), never inside its own
// activation (which would leave it blank and the folder unchanged).
class FileControls : public QObject {
    Q_OBJECT
  public:
    FileControls(DriveComboBox* drives, DirectoryListBox* folders, FileListBox* files);

    // The folder list moved to another folder (a drive or a folder opened).
    std::function<void()> on_folder_opened;
    // A file was highlighted: its full path.
    std::function<void(const std::string&)> on_file_highlighted;

    // Opens the folder in the folder list; the file list follows.
    void open_folder(const std::string& folder);
    // The drive box repainted, the folder and file lists re-read from the disk.
    void reread();
    // As reread(), with the drive box's entries rebuilt too (when the dialog is shown).
    void reread_all();

  private:
    DriveComboBox* drives_;
    DirectoryListBox* folders_;
    FileListBox* files_;
};
