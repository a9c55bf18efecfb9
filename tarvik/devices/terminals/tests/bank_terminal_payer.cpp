// A workstation that pays a cheque's card part on the JSON terminal (type 4) through the
// facade and stops for good once the terminal's answer is in, before the charge is
// recorded, so that a test can kill it there. Arguments: database, workstation id, user
// id, terminal port, cheque id, sum, log folder. Prints "answered" when the driver has
// returned, then waits.
#include "common/fbsql/connection.h"
#include "common/logging/logs.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/fiscal_context.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The wait window closes right after the driver returned and before the facade records
// what it returned: the program stops there.
class StoppingOperator final : public tarvik::terminals::TerminalOperator {
public:
    void error(const QString&, const QString&) override {}
    void errorText(const QString&) override {}
    void information(const QString&) override {}
    void informationText(const QString&) override {}
    bool confirm(const QString&, const QString&, bool) override { return false; }
    void waitBegin(const QString&) override {}
    void waitCaption(const QString&) override {}
    void waitEnd() override
    {
        std::printf("answered\n");
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
};

} // namespace

int main(int argc, char** argv)
{
    using namespace tarvik;
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 8)
        return 2;
    fbsql::ConnectParams p;
    p.database = a[1];
    p.user = QStringLiteral("SYSDBA");
    fbsql::Connection conn(p);
    conn.open();
    setMainConnection(&conn);
    const std::int64_t ws = a[2].toLongLong();
    CurrentSession().setWSID(ws);
    CurrentSession().setUserID(a[3].toLongLong());
    TOptionManager options(conn, ws, a[3].toLongLong());
    options.AddOption(QStringLiteral("PAY_TERMINAL_TYPE"), 4);
    options.AddOption(QStringLiteral("PAY_TERMINAL_IP"), QStringLiteral("127.0.0.1"));
    options.AddOption(QStringLiteral("PAY_TERMINAL_PORT"), a[4].toInt());
    options.AddOption(QStringLiteral("PRIVATE_READ_TIMEOUT"), 5);
    fiscal::setFiscalOptions(&options);
    setLogWorkingFolder(a[7]);
    auto& t = terminals::terminalTimings();
    t.guiTick = std::chrono::milliseconds(2);
    t.afterPing = t.afterIdentify = t.prepared = std::chrono::milliseconds(0);
    StoppingOperator stopping;
    terminals::setTerminalOperator(&stopping);
    const bool ok =
        terminals::TBankTerminal::Pay(a[5].toLongLong(), Money::fromDouble(a[6].toDouble()), trRestoran, false);
    std::printf("done %d\n", ok ? 1 : 0);
    return 0;
}
