#include "platform/forms/file_controls.h"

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
    if (!d.exists()) return;
    cartella_ = d.absolutePath().toStdString();
    aggiorna();
}

void DirectoryListBox::aggiorna() {
    // Like a classic folder list: the path from the root down to the current folder, one indented
    // entry per level with the current folder marked, then its subfolders one level deeper. Each
    // entry keeps the full path of the folder it names.
    clear();
    const QString attuale = QDir(q(cartella_)).absolutePath();
    QStringList livelli;
    for (QDir d(attuale);; ) {
        livelli.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    auto voce = [this](const QString& percorso, int livello, bool corrente) {
        const QString nome = livello == 0 ? percorso : QDir(percorso).dirName();
        auto* item = new QListWidgetItem(QString(livello * 2, ' ') + (corrente ? "\u25BE " : "") + nome, this);
        item->setData(Qt::UserRole, percorso);
        if (corrente) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            setCurrentItem(item);
        }
    };
    for (int i = 0; i < livelli.size(); ++i) voce(livelli[i], i, i == livelli.size() - 1);
    const QDir d(attuale);
    for (const QString& nome : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        voce(d.absoluteFilePath(nome), static_cast<int>(livelli.size()), false);
}

std::string DirectoryListBox::cartella_di_voce(const QListWidgetItem* voce) const {
    if (!voce) return cartella_;
    return voce->data(Qt::UserRole).toString().toStdString();
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    cartella_ = QDir::homePath().toStdString();
}

void FileListBox::imposta_maschera(const std::string& maschera) {
    maschera_ = maschera;
    aggiorna();
}

void FileListBox::imposta_cartella(const std::string& cartella) {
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
    if (!voce) return {};
    return QDir(q(cartella_)).absoluteFilePath(voce->text()).toStdString();
}
