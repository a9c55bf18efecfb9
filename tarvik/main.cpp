#include "tarvik/app/program.h"
#include "tarvik/core/start_secrets.h"

int main(int argc, char** argv)
{
    // Before the application copies the arguments: the password leaves them here.
    tarvik::TakeStartSecrets(argc, argv);
    tarvik::TApplication app(argc, argv);
    return tarvik::RunTarvik(QCoreApplication::arguments());
}
