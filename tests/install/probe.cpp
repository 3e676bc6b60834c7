// Stands in for the user of the installed program. Loaded into the unchanged program as a Qt
// generic plugin (QT_QPA_GENERIC_PLUGINS=quorvaneprobe), it waits for the main window, presses the
// title panel's OK as a user would, picks the menu command named by $QUORVANE_PROBE_COMMAND if
// any, and then writes what the window shows to the file $QUORVANE_PROBE_REPORT and ends the
// program. Lines of the report:
//   status=<the text of the status bar's first panel: the document's name>
//   menus=<the titles of the main menus, separated by "|">
//   icon=<the sizes of the window's icon, smallest first: "N" where its picture at N is the
//        installed N x N picture in $QUORVANE_PROBE_ICONS (a hicolor folder), "N:other" where it
//        is another picture, "N:WxH" where the icon gives W x H for N x N; "none" for no icon>
//   dialog=<title>: <its texts>   for each other window on screen (a message, a refusal)
// A program that shows no main window within 30 seconds gets "timeout" and exit code 3.
// With $QUORVANE_PROBE_ANSWER set, the probe does not end the program: once the report is written
// it presses OK in each message box the command shows, so that the program ends (or goes on) by
// itself. The command "close" stands for the window's close box.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <unistd.h>

#include <algorithm>

namespace {

QWidget* main_window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible()) return w;
    return nullptr;
}

// The sizes the window manager is given (each size the icon has, at one device pixel a pixel),
// each checked against the installed picture of that size.
QString icon_sizes(const QIcon& icon) {
    if (icon.isNull()) return QStringLiteral("none");
    QList<int> sides;
    for (const QSize& size : icon.availableSizes()) sides << size.width();
    std::sort(sides.begin(), sides.end());
    const QString folder = qEnvironmentVariable("QUORVANE_PROBE_ICONS");
    QStringList out;
    for (const int side : sides) {
        const QImage given = icon.pixmap(QSize(side, side), 1.0).toImage();
        const QImage installed(QStringLiteral("%1/%2x%2/apps/quorvane.png").arg(folder).arg(side));
        QString text = QString::number(side);
        if (given.size() != QSize(side, side))
            text += QStringLiteral(":%1x%2").arg(given.width()).arg(given.height());
        else if (given.convertToFormat(QImage::Format_ARGB32_Premultiplied) !=
                 installed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            text += QStringLiteral(":other");
        out << text;
    }
    return out.join(QLatin1Char(','));
}

QString report(QWidget* form) {
    QString out;
    QString status;
    if (auto* bar = form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))) {
        // The panels paint their own text and show it as their "text" property.
        for (QWidget* panel : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QVariant text = panel->property("text");
            if (text.isValid()) {
                status = text.toString();
                break;
            }
        }
    }
    out += QStringLiteral("status=") + status.trimmed() + QLatin1Char('\n');
    QStringList menus;
    if (auto* bar = form->findChild<QMenuBar*>())
        for (QAction* a : bar->actions()) menus << a->text();
    out += QStringLiteral("menus=") + menus.join(QLatin1Char('|')) + QLatin1Char('\n');
    out += QStringLiteral("icon=") + icon_sizes(form->windowIcon()) + QLatin1Char('\n');
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == form || !w->isVisible() || !w->isWindow()) continue;
        QStringList texts;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
        out += QStringLiteral("dialog=") + w->windowTitle().trimmed() + QStringLiteral(": ") +
               texts.join(QStringLiteral(" / ")) + QLatin1Char('\n');
    }
    return out;
}

void write_report(const QString& text) {
    QFile file(qEnvironmentVariable("QUORVANE_PROBE_REPORT"));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

[[noreturn]] void finish(const QString& text, int code) {
    write_report(text);
    _exit(code);
}

class Probe : public QObject {
  public:
    Probe() {
        clock_.start();
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start();
    }

  private:
    // One step a tick. The presses run from a timer of their own, so that while a message box
    // the program shows runs its own loop, the ticks go on.
    void step() {
        QWidget* form = main_window();
        if (!form) {
            if (clock_.elapsed() > 30000) finish(QStringLiteral("timeout\n"), 3);
            return;
        }
        switch (stage_++) {
        case 0: // let the window settle
            break;
        case 1:
            if (auto* ok = form->findChild<QPushButton*>(QStringLiteral("starter_2")))
                QTimer::singleShot(0, ok, [ok] { ok->click(); });
            break;
        case 2:
            if (const QString name = qEnvironmentVariable("QUORVANE_PROBE_COMMAND"); name == QLatin1String("close"))
                QTimer::singleShot(0, form, [form] { form->close(); });
            else if (!name.isEmpty())
                if (auto* command = form->findChild<QAction*>(name))
                    QTimer::singleShot(0, command, [command] { command->trigger(); });
            break;
        default:
            if (qEnvironmentVariableIsEmpty("QUORVANE_PROBE_ANSWER")) finish(report(form), 0);
            answer(form);
        }
    }

    // Writes the report once, then presses OK in the message boxes shown.
    void answer(QWidget* form) {
        if (!reported_) write_report(report(form));
        reported_ = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible() && box->button(QMessageBox::Ok))
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
        if (clock_.elapsed() > 30000) finish(QStringLiteral("timeout\n"), 3);
    }

    QTimer timer_;
    QElapsedTimer clock_;
    int stage_ = 0;
    bool reported_ = false;
};

} // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
  public:
    QObject* create(const QString&, const QString&) override {
        // Where a desktop's platform theme looks for icons, which the offscreen platform does not
        // say: the icon theme folders of the data folders.
        QStringList paths;
        for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            paths << folder + QStringLiteral("/icons");
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
        return new Probe;
    }
};

#include "probe.moc"
