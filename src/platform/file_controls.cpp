/*
 * Offers three widgets for picking a file: a combo box holding the home and root folders, a list
 * of the current folder's subfolders with a ".." entry, and a list of that folder's files that
 * match a mask. Each list keeps its folder as a std::string and rebuilds its entries from the disk
 * in aggiorna. DirectoryListBox turns an entry back into a full path, and FileListBox joins the
 * current entry onto its folder. Nothing here links the three widgets, so callers pass folders
 * between them.
 */
#include "platform/file_controls.h"

#include <QDir>

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    aggiorna();
}

void DriveComboBox::aggiorna() {
    // The chosen path is read before clear() drops it. If it is not among the new entries, or
    // nothing was chosen, index 0 (the home) is selected.
    const QString scelta = currentData().toString();
    clear();
    // The user's home first: that is where a dialog opens until another folder is chosen.
    addItem(QDir::homePath(), QDir::homePath());
    addItem(QDir::rootPath(), QDir::rootPath());
    const int i = findData(scelta);
    setCurrentIndex(i >= 0 ? i : 0);
}

std::string DriveComboBox::unita() const {
    return currentData().toString().toStdString();
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
    cartella_ = QDir::homePath().toStdString();
}

void DirectoryListBox::imposta_cartella(const std::string& cartella) {
    const QDir d(q(cartella));
    // A folder that does not exist leaves the current folder and the entries unchanged.
    if (!d.exists()) return;
    cartella_ = d.absolutePath().toStdString();
    aggiorna();
}

void DirectoryListBox::aggiorna() {
    clear();
    QDir d(q(cartella_));
    // At the root cdUp has nowhere to go, so ".." is not offered there.
    if (!d.isRoot()) addItem("..");
    for (const QString& nome : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addItem(nome);
}

std::string DirectoryListBox::cartella_di_voce(const QListWidgetItem* voce) const {
    // A null entry stands for the current folder itself.
    if (!voce) return cartella_;
    QDir d(q(cartella_));
    if (voce->text() == "..") {
        d.cdUp();
        return d.absolutePath().toStdString();
    }
    return d.absoluteFilePath(voce->text()).toStdString();
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    cartella_ = QDir::homePath().toStdString();
}

void FileListBox::imposta_maschera(const std::string& maschera) {
    maschera_ = maschera;
    aggiorna();
}

void FileListBox::imposta_cartella(const std::string& cartella) {
    // The folder is stored as given, without the existence check or absolute path that
    // DirectoryListBox applies.
    cartella_ = cartella;
    aggiorna();
}

void FileListBox::aggiorna() {
    clear();
    // Name filters of QDir match without regard to case, so "*.pn2" also lists "A.PN2".
    const QDir d(q(cartella_));
    for (const QString& nome : d.entryList({q(maschera_)}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        addItem(nome);
}

std::string FileListBox::file_scelto() const {
    const QListWidgetItem* voce = currentItem();
    // With no current entry the answer is an empty string.
    if (!voce) return {};
    return QDir(q(cartella_)).absoluteFilePath(voce->text()).toStdString();
}
