#pragma once
#include <QApplication>
#include <QStringList>

namespace tarvik {

// The application object: every exception that leaves an event handler reaches the
// main window's exception boundary instead of ending the program.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The program block: splash window, start-up caches, main window, message loop.
// Returns the exit code (0 for a normal close, non-zero for every failed end).
int RunTarvik(const QStringList& arguments);

}  // namespace tarvik
