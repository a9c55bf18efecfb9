// Brastel: prints one document or report of the shared database for a workstation, or
// runs one operation of its fiscal printer, and answers with one line.
#include "brastel/printDocument.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Printing lays out pages with fonts; the console program needs no display for it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    const int code = brastel::TBrastel::Run(args, out);
    out.flush();
    return code;
}
