#include "tarvik/app/program.h"

int main(int argc, char** argv)
{
    tarvik::TApplication app(argc, argv);
    return tarvik::RunTarvik(QCoreApplication::arguments());
}
