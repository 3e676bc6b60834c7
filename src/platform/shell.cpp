#include "platform/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {
ViewerLauncher launcher;
}

bool open_with_viewer(const std::string& path) {
    if (launcher)
        return launcher(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void set_viewer_launcher(ViewerLauncher l) { launcher = std::move(l); }
