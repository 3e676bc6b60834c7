#pragma once
// What the open and save dialogs lay out alike: the list of files at the left with the filter
// under it, the folders at the right with the drive under them, joined by one FileControls, and
// the captions of those controls and of Cancel.
#include <initializer_list>
#include <utility>

class DirectoryListBox;
class DriveComboBox;
class FileControls;
class FileListBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

struct ControlliFile {
    FileListBox* files;
    DirectoryListBox* cartelle;
    DriveComboBox* unita;
    QComboBox* filtri;
    FileControls* controlli;
};
// The controls on `form`, under the names FileListBox1, DirectoryListBox1, DriveComboBox1 and
// FilterComboBox1; `filtri` are the filter box's (shown text, mask) entries.
ControlliFile crea_controlli_file(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> filtri);

// The captions over the files, the folders, the filters and the drives, and Cancel's, in the
// current language; each caption is sized to its text.
void didascalie_controlli_file(QLabel* files, QLabel* cartelle, QLabel* filtri, QLabel* unita, QPushButton* annulla);
