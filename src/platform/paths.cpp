/*
 * Locates the program's folder and answers questions about paths written with '/' separators. The
 * folder comes from a test override when one is set, else from the running application's
 * executable folder, else from the current directory; the other functions build on it or work on
 * the path string alone.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
std::string& override_folder() {
    static std::string folder;
    return folder;
}
} // namespace

std::string program_folder() {
    if (!override_folder().empty()) return override_folder();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
    return QDir::currentPath().toStdString();
}

void set_program_folder(const std::string& folder) { override_folder() = folder; }

// Named where the install step writes it.
const char* const install_mark = QUORVANE_INSTALL_MARK;

bool installed_copy() { return QFileInfo::exists(QString::fromStdString(join_path(program_folder(), install_mark))); }

bool in_program_folder(const std::string& path) {
    const QString programma = QFileInfo(QString::fromStdString(program_folder())).canonicalFilePath();
    const QFileInfo file(QString::fromStdString(path));
    QString dove = file.canonicalFilePath();
    if (dove.isEmpty()) dove = QFileInfo(file.absolutePath()).canonicalFilePath(); // a file since removed
    if (programma.isEmpty() || dove.isEmpty()) return false;
    // The trailing '/' on both sides keeps out a sibling that shares a prefix: /opt/q against
    // /opt/qx/a compares /opt/qx/a/ with /opt/q/ and gives false, while /opt/q itself gives true.
    return (dove + '/').startsWith(programma.endsWith('/') ? programma : programma + '/');
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == path_separator) return folder + name;
    return folder + path_separator + name;
}

std::string folder_of(const std::string& path) {
    // A path starting at the root, such as /x, yields an empty folder, as does a path with no
    // separator at all.
    auto pos = path.find_last_of(path_separator);
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

std::string file_name_of(const std::string& path) {
    auto pos = path.find_last_of(path_separator);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

bool file_exists(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    return info.exists() && info.isFile();
}

bool path_is_text(const std::string& path) {
    return QFile::encodeName(QString::fromStdString(path)).toStdString() == path;
}

bool folder_takes_new_files(const std::string& folder) {
    // The trial file is made in the folder itself and removed again when it goes out of scope.
    QTemporaryFile trial(QDir(QString::fromStdString(folder)).filePath(QStringLiteral("XXXXXX.tmp")));
    return trial.open();
}

bool remove_file(const std::string& path) { return QFile::remove(QString::fromStdString(path)); }
