#include "mirellon/service_host.h"

#include <QStringList>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return mirellon::RunService(args);
}
