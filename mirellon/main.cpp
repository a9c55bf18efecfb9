#include "mirellon/service_host.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdlib>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // Everything the service writes (backups, archives, report pages, logs), and what the
    // backup tool it starts writes, is for its own account alone from the first byte.
    ::umask(077);
    // Mailed report pages are drawn with fonts; the service has no display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return mirellon::RunService(args);
}
