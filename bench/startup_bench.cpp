// Start-up of the program block to the main window (splash, start-up caches, connection,
// login from the command line) against the bare path of what the start-up must do: the
// attachments the login asks for and the same cache selects, through the client library
// with nothing of ours in between, side by side as the program makes them. One run, ratios printed at the end.
#include "bench/bench_database.h"
#include "bench/paired.h"
#include "bench/raw_client.h"
#include "bench/ratio_reporter.h"
#include "common/digest/digest.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/app/program.h"
#include "tarvik/app/uMain.h"
#include "tarvik/core/machine_id.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <thread>

namespace {

const char* kLoginPassword = TARVIK_BENCH_LOGIN_PASSWORD;
const char* kDemoPassword = TARVIK_BENCH_DEMO_PASSWORD;

// The selects of the start-up caches, as the cache module runs them.
const char* const kCacheSelects[] = {
    "select * from LNG_MESSAGES",
    "select * from LNG_REP_MSG",
    "select * from LNG_INTERFACE",
    "select * from SYS_SQL",
    "select SU.ID as USER_ID, FP.* from SEC_USERS SU, SEC_GROUPS SG, SEC_MEMBERSHIP SM, SEC_FRONT_PRIVILEGES FP "
    "where SU.ID = SM.USER_ID and SG.ID = SM.GROUP_ID and SG.ID = FP.GROUP_ID",
    "select SU.ID as USER_ID, FP.* from SEC_USERS SU, SEC_GROUPS SG, SEC_MEMBERSHIP SM, SEC_HOTEL_PRIVILEGES FP "
    "where SU.ID = SM.USER_ID and SG.ID = SM.GROUP_ID and SG.ID = FP.GROUP_ID",
    "select SU.ID as USER_ID, FP.* from SEC_USERS SU, SEC_GROUPS SG, SEC_MEMBERSHIP SM, SEC_SHOP_PRIVILEGES FP "
    "where SU.ID = SM.USER_ID and SG.ID = SM.GROUP_ID and SG.ID = FP.GROUP_ID",
    "select * from FD_USER_FUNCTIONS",
    "select * from FD_USER_EXPORT_EX",
    "select * from FD_USER_IMPORT",
};

struct StartupDatabase {
    QTemporaryDir dir{QStringLiteral("/tmp/tarvik-bench-XXXXXX")};
    QString path;
    fbsql::ConnectParams login;

    StartupDatabase()
    {
        path = dir.filePath(QStringLiteral("startup.fdb"));
        fbsql::ConnectParams sys = tarvik::bench::copyTemplateDatabase(path);
        {
            fbsql::Connection c(sys);
            c.open();
            fbsql::Transaction tr(c, fbsql::TransactionSet::Write);
            fbsql::Statement st(c, tr, QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 1"));
            st.bind(0, tarvik::machineIdentifier(0));
            st.execute();
            tr.commit();
        }
        login.database = path;
        login.user = QStringLiteral("TARVIK_LOGIN");
        login.password = QString::fromLatin1(kLoginPassword);
        login.role = QStringLiteral("R_TARVIK_LOGIN");
        QFile ini(dir.filePath(QStringLiteral("tarvik.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write tarvik.ini");
        ini.write("[connection]\ndb=" + path.toUtf8() + "\nlogin=TARVIK_LOGIN\npassword=" + kLoginPassword +
                  "\nrole=R_TARVIK_LOGIN\n");
    }
};

StartupDatabase& database()
{
    static StartupDatabase db;
    return db;
}

// The program block to the visible main window; the close afterwards is not counted.
double startupProgram()
{
    QDir::setCurrent(database().dir.path());
    const QStringList args{QStringLiteral("tarvik"), QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"),
                           QStringLiteral("-pass=") + QString::fromLatin1(kDemoPassword)};
    {
        QElapsedTimer clock;
        qint64 shown = -1;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (shown < 0 && tarvik::fMain && tarvik::fMain->isVisible()) {
                shown = clock.nsecsElapsed();
                QTimer::singleShot(0, tarvik::fMain, [] { tarvik::fMain->close(); });
            }
        });
        poll.start();
        clock.start();
        const int code = tarvik::RunTarvik(args);
        if (code != 0 || shown < 0) {
            std::fprintf(stderr, "the program did not reach its main window\n");
            std::abort();
        }
        return static_cast<double>(shown) / 1e9;
    }
}

int touchAll(fbsql::Connection& c, Firebird::ITransaction* tr, const char* sql)
{
    tarvik::bench::RawSelect sel(c, QString::fromLatin1(sql));
    fbsql::Status st;
    // The cache keeps the texts of its blob columns (the stored SQL, the items of a list):
    // they are read here too.
    return sel.each(tr, st.get(), [&](const unsigned char* row) {
        benchmark::DoNotOptimize(sel.touch(row));
        benchmark::DoNotOptimize(sel.readBlobs(row, tr, st.get()));
    });
}

// The cache's own attachment with the cache selects, the low-privilege one and the
// working one, made side by side as the program makes them: the caches load on a thread
// of their own while the low-privilege attachment is made on another; the login runs on
// it, and the working attachment is made while the caches finish. With `authorise`, the
// login's AUTHORISE call too.
double startupBare(bool authorise)
{
    const fbsql::ConnectParams login = database().login;
    QElapsedTimer clock;
    clock.start();
    std::exception_ptr cacheError;
    std::thread caches([&] {
        try {
            fbsql::Connection cache(login);
            cache.open();
            fbsql::Status st;
            Firebird::ITransaction* tr = tarvik::bench::rawReadTransaction(cache.handle(), st.get());
            for (const char* sql : kCacheSelects)
                touchAll(cache, tr, sql);
            tr->commit(st.get());
        } catch (...) {
            cacheError = std::current_exception();
        }
    });
    QString workUser = QStringLiteral("TARVIK_WORK");
    fbsql::Connection low(login);
    std::thread lowAttach([&] { low.open(); });
    lowAttach.join();
    if (authorise) {
        fbsql::Transaction tr(low, fbsql::TransactionSet::Write);
        fbsql::Statement st(low, tr,
                            QStringLiteral("select DB_USER from AUTHORISE(:USER_NAME, :USER_PASS, :TYPE_, "
                                           ":WORKSTATION_HARD_ID)"));
        st.bindAll({QStringLiteral("admin"), MD5HexUTF8(QString::fromLatin1(kDemoPassword)), 0,
                    tarvik::machineIdentifier(0)});
        st.execute();
        if (st.fetch())
            workUser = st.value(0).toString();
        tr.commit();
    }
    fbsql::ConnectParams work = login;
    work.user = workUser;
    work.role.clear();
    fbsql::Connection working(work);
    std::thread workAttach([&] { working.open(); });
    workAttach.join();
    caches.join();
    if (cacheError)
        std::rethrow_exception(cacheError);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    low.close();
    return seconds;
}

void startup(benchmark::State& state)
{
    const bool authorise = state.range(0) != 0;
    tarvik::bench::runPaired(state, [&] { return startupBare(authorise); }, [] { return startupProgram(); });
}

BENCHMARK(startup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tarvik::TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    // The first start of a process loads fonts and plug-ins once: not what is measured.
    startupProgram();
    startupBare(true);
    tarvik::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printPaired("start-up to the main window, bare: cache selects", "startup/0");
    reporter.printPaired("start-up, bare: cache selects and AUTHORISE", "startup/1");
    benchmark::Shutdown();
    return 0;
}
