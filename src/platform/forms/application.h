#pragma once
// The application object. An exception that escapes an event handler is shown in a message box
// and the program goes on: a fault in one command must not end the program and lose the document.
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QString>
#include <exception>
#include <functional>

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The font the forms are laid out for: the application's font in the program.
QFont dialog_font();
// Shows an exception the way the application's exception box does.
void show_exception(std::exception_ptr error);
// Runs `work`; an exception escaping it is shown with show_exception. True when none escaped.
bool run_guarded(const std::function<void()>& work);

// The toolkit's own texts (the columns, context menus and tool tips of its file and print
// dialogs, the context menus of edit fields) and its default locale (the types, sizes and dates its
// dialogs show) in Italian, or back in English. The Italian comes from the toolkit's translation in
// `folder`, as the system installs it; where it is missing the toolkit stays English and the answer
// is false.
bool set_toolkit_italian(bool italian,
                         const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
