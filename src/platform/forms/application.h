#pragma once
// The application object. An exception that escapes an event handler is shown in a message box
// and the program goes on, as the message loop of the original platform did.
#include <QApplication>
#include <exception>
#include <functional>

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an exception the way the application's exception box does.
void mostra_eccezione(std::exception_ptr error);
// Runs `work`; an exception escaping it is shown with mostra_eccezione. True when none escaped.
bool esegui_protetto(const std::function<void()>& work);
