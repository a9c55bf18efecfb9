#include "mirellon/service_host.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Mailed report pages are drawn with fonts; the service has no display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return mirellon::RunService(args);
}
