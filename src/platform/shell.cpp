#include "platform/shell.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace {
ViewerLauncher launcher;

// False only when the desktop's own tool says that no program is set up for the file's type: the
// launch itself succeeds then, and the viewer fails later where nobody sees it.
bool viewer_set_up_for(const QString& path) {
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty()) return true;
    QProcess p;
    p.start(query, {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return true;
    return !p.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

bool open_with_viewer(const std::string& path) {
    if (launcher) return launcher(path);
    const QString file = QString::fromStdString(path);
    if (!viewer_set_up_for(file)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void set_viewer_launcher(ViewerLauncher l) {
    launcher = std::move(l);
}
