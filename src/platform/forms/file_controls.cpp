#include "platform/forms/file_controls.h"

#include <QDir>

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    refresh();
}

void DriveComboBox::refresh() {
    const QString scelta = currentData().toString();
    clear();
    // The user's home first: that is where a dialog opens until another folder is chosen.
    addItem(QDir::homePath(), QDir::homePath());
    addItem(QDir::rootPath(), QDir::rootPath());
    const int i = findData(scelta);
    setCurrentIndex(i >= 0 ? i : 0);
}

std::string DriveComboBox::drive() const {
    return currentData().toString().toStdString();
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
    folder_ = QDir::homePath().toStdString();
}

void DirectoryListBox::set_folder(const std::string& folder) {
    const QDir d(q(folder));
    if (!d.exists()) return;
    folder_ = d.absolutePath().toStdString();
    refresh();
}

void DirectoryListBox::refresh() {
    // Like a classic folder list: the path from the root down to the current folder, one indented
    // entry per level with the current folder marked, then its subfolders one level deeper. Each
    // entry keeps the full path of the folder it names.
    clear();
    const QString attuale = QDir(q(folder_)).absolutePath();
    QStringList livelli;
    for (QDir d(attuale);;) {
        livelli.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    auto voce = [this](const QString& percorso, int livello, bool corrente) {
        const QString nome = livello == 0 ? percorso : QDir(percorso).dirName();
        auto* item =
            new QListWidgetItem(QString(livello * 2, ' ') + (corrente ? "\u25BE " : "") + nome, this);
        item->setData(Qt::UserRole, percorso);
        if (corrente) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            setCurrentItem(item);
        }
    };
    for (int i = 0; i < livelli.size(); ++i)
        voce(livelli[i], i, i == livelli.size() - 1);
    const QDir d(attuale);
    for (const QString& nome : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        voce(d.absoluteFilePath(nome), static_cast<int>(livelli.size()), false);
}

std::string DirectoryListBox::folder_of_entry(const QListWidgetItem* voce) const {
    if (!voce) return folder_;
    return voce->data(Qt::UserRole).toString().toStdString();
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    folder_ = QDir::homePath().toStdString();
}

void FileListBox::set_mask(const std::string& mask) {
    mask_ = mask;
    refresh();
}

void FileListBox::set_folder(const std::string& folder) {
    folder_ = folder;
    refresh();
}

void FileListBox::refresh() {
    clear();
    // Name filters of QDir match without regard to case, so "*.pn2" also lists "A.PN2".
    const QDir d(q(folder_));
    for (const QString& nome : d.entryList({q(mask_)}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        addItem(nome);
}

std::string FileListBox::chosen_file() const {
    const QListWidgetItem* voce = currentItem();
    if (!voce) return {};
    return QDir(q(folder_)).absoluteFilePath(voce->text()).toStdString();
}

FileControls::FileControls(DriveComboBox* drives, DirectoryListBox* folders, FileListBox* files)
    : QObject(drives->parent()), drives_(drives), folders_(folders), files_(files) {
    connect(drives_, &QComboBox::activated, this, [this](int) { open_folder(drives_->drive()); });
    connect(folders_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* voce) { files_->set_folder(folders_->folder_of_entry(voce)); });
    connect(folders_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* voce) { open_folder(folders_->folder_of_entry(voce)); });
    // The selection, not the current item: a list that gets the focus makes its first entry
    // current without highlighting it, and that is no choice of the user's.
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> scelti = files_->selectedItems();
        if (scelti.isEmpty() || !on_file_highlighted) return;
        on_file_highlighted(QDir(q(files_->folder())).absoluteFilePath(scelti.front()->text()).toStdString());
    });
}

void FileControls::open_folder(const std::string& folder) {
    folders_->set_folder(folder);
    files_->set_folder(folders_->folder());
    if (on_folder_opened) on_folder_opened();
}

void FileControls::reread() {
    drives_->update();
    folders_->refresh();
    files_->refresh();
}

void FileControls::reread_all() {
    drives_->refresh();
    reread();
}
