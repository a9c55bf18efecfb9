#pragma once
// What the windows read at start, on a bench's own database: the caches of stored SQL and
// form texts (through a settings file beside the database), the dialogs of the grid frames
// and the main connection. Alive while the object lives.
#include "bench/bench_database.h"
#include "bench/ratio_reporter.h"
#include "common/fbsql/connection.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace tarvik::bench {

// Points what the windows of a bench read (the grid frames' options and connection, the
// main dialogs) at the bench's own.
inline void useWindowGlobals(fbsql::Connection& conn, TOptionManager& options, TUDBDialogs& dlg)
{
    MainGridFrameSources().wsOptions = &options;
    MainGridFrameSources().DB = &conn;
    setMainDialogs(&dlg);
}

// Lets go of what the windows read, once the bench's windows are gone.
inline void releaseWindowGlobals()
{
    setMainDialogs(nullptr);
    MainGridFrameSources() = GridFrameSources{};
    setMainConnection(nullptr);
}

class WindowServices {
public:
    WindowServices(const QTemporaryDir& dir, const QString& databaseFile, fbsql::Connection& conn)
    {
        const QString ini = dir.filePath(QStringLiteral("tarvik.ini"));
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the bench's settings file");
        file.write("[connection]\ndb=" + dir.filePath(databaseFile).toUtf8() + "\nlogin=SYSDBA\npassword=embedded\n");
        file.close();
        FireData().Init(ini);
        m_dlg.setDataSource(&conn);
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = &conn;
        setMainConnection(&conn);
    }

private:
    TUDBDialogs m_dlg;
};

// The whole run of a bench of windows: an offscreen application, the windows' services on
// the database that database() makes once the application stands, user 1 at workplace 1,
// the benchmarks, then report prints the pairs from what they counted.
inline int runWindowBenchmarks(int argc, char** argv, FilledDatabase& (*database)(),
                               const std::function<void(RatioReporter&)>& report)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    FilledDatabase& db = database();
    const WindowServices services(db.dir, db.file, *db.conn);
    CurrentSession().setUserID(1);
    CurrentSession().setWSID(1);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tarvik::bench
