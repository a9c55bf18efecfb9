// A workstation that takes a cheque and keeps its connection until it is killed.
// Arguments: database, user, password, role, cheque id. Prints "taken <connection id>"
// or "refused", then waits.
#include "common/fbsql/connection.h"
#include "tarvik/front/cheque_lock.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6)
        return 2;
    fbsql::ConnectParams p;
    p.database = a[1];
    p.user = a[2];
    p.password = a[3];
    p.role = a[4];
    fbsql::Connection c(p);
    c.open();
    if (tarvik::TakeCheque(c, a[5].toLongLong()))
        std::printf("taken %lld\n", static_cast<long long>(c.connectionId()));
    else
        std::printf("refused\n");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
