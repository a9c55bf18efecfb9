/*
 * Passes the arguments, program name included, to RunService and returns its result.
 */
#include "saveno/UReplicatorService.h"

#include <QStringList>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return saveno::RunService(args);
}
