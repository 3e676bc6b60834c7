#include "platform/forms/application.h"

#include <QFont>
#include <QLocale>
#include <QTranslator>

#include "platform/canvas.h"
#include "platform/forms/modal.h"

QFont dialog_font() {
    // The forms are laid out for the classic 8-point dialog font.
    return QFont(QString::fromStdString(installed_font_family("MS Sans Serif")), 8);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setFont(dialog_font());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    run_guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

void show_exception(std::exception_ptr error) {
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        // Anything else is shown as an error with no message.
    }
    const std::string title = QApplication::applicationDisplayName().toStdString();
    message_box(text, title.empty() ? "Error" : title);
}

bool run_guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        show_exception(std::current_exception());
        return false;
    }
}

namespace {

// The toolkit's default locale in the program's language: the user's own where it speaks that
// language, so that their regional forms stay, else the language's own.
QLocale locale_del_toolkit(bool italian) {
    const QLocale sistema = QLocale::system();
    if (italian)
        return sistema.language() == QLocale::Italian ? sistema : QLocale(QLocale::Italian, QLocale::Italy);
    const bool inglese = sistema.language() == QLocale::English || sistema.language() == QLocale::C;
    return inglese ? sistema : QLocale::c();
}

} // namespace

bool set_toolkit_italian(bool italian, const QString& folder) {
    static QTranslator traduzione;
    static bool installata = false;
    if (installata) QCoreApplication::removeTranslator(&traduzione);
    installata = false;
    // "qt_it" gathers the toolkit's modules' catalogues from the same folder.
    if (italian && traduzione.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"),
                                   QStringLiteral("_"), folder))
        installata = QCoreApplication::installTranslator(&traduzione);
    // The types and dates of its dialogs follow the locale: Italian only with its Italian words.
    QLocale::setDefault(locale_del_toolkit(installata));
    return !italian || installata;
}
