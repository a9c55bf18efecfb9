/*
 * Runs the booking exchange on a thread of its own and prepares the settings it starts with. The
 * main window's side checks the session's options and puts a copy of them under a lock; the thread
 * takes its own copy and hands it to the exchange object. From then on a loop opens the
 * connection, runs the jobs, closes the connection and waits. The settings have to be stored
 * before the thread's work begins, because it runs on whatever the shared copy holds at that
 * moment.
 */
#include "tarvik/hotel/channel_manager_thread.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/channel_manager_jobs.h"
#include "tarvik/hotel/guest_history.h"

#include "common/options/option_manager.h"
#include "common/options/stored_password.h"

#include <QMutex>
#include <QThread>

#include <memory>

namespace tarvik::hotel {

namespace {

// Sleeps the seconds given in short slices; false when terminated meanwhile.
bool pause(int seconds, const std::function<bool()>& terminated)
{
    // Ten slices of 100 ms make a second, so a wait of 120 seconds is 1200 slices and a stop is
    // noticed after about one of them. With zero seconds the loop is skipped and just the last
    // check counts.
    for (int slice = 0; slice < seconds * 10; ++slice) {
        if (terminated())
            return false;
        QThread::msleep(100);
    }
    return !terminated();
}

// The settings the main window's thread starts with (taken on the GUI thread just before
// the thread starts).
QMutex& settingsLock()
{
    static QMutex m;
    return m;
}
// Shared by the two hooks installed below; read or write it only while holding settingsLock().
TTravelLineThreadSettings& pendingSettings()
{
    static TTravelLineThreadSettings s;
    return s;
}

} // namespace

TTravelLineExchange::TTravelLineExchange(TTravelLineThreadSettings settings, std::vector<Job> jobs)
    : FSettings(std::move(settings)), FJobs(std::move(jobs))
{
}

std::vector<TTravelLineExchange::Job> TTravelLineExchange::DefaultJobs()
{
    // The import stands first because it queues the answers that the second job sends in the same
    // cycle.
    return {
        [](fbsql::Connection& db, const TTravelLineThreadSettings& s) {
            TTravelLineDB::ReservNotice notice;
            // With notices switched off the function stays empty, which is also the default of
            // LoadNewReservs.
            if (s.SmsNotices)
                notice = [](fbsql::Connection& c, qlonglong line, qlonglong client) {
                    tarvik::THotelFunctions::SendReservToSms(line, client, c, nullptr, true);
                };
            TTravelLineDB::LoadNewReservs(db, s.EmployeeID, s.WS_ID, notice);
        },
        [](fbsql::Connection& db, const TTravelLineThreadSettings&) { TTravelLineDB::SendReservResult(db); },
        [](fbsql::Connection& db, const TTravelLineThreadSettings& s) { TTravelLineDB::SendAvailables(db, s.WS_ID); },
        [](fbsql::Connection& db, const TTravelLineThreadSettings&) { TTravelLineDB::SendTarrifsPrices(db); },
    };
}

void TTravelLineExchange::Execute(const std::function<bool()>& terminated)
{
    // Has to be made on the thread that runs the jobs and outlive the loop, since each job makes
    // its own client.
    const TTravelLinePassScope pass(FSettings.Pass);
    fbsql::Connection db(FSettings.Params);
    while (!terminated()) {
        bool completed = false;
        try {
            db.open();
            completed = true;
            for (std::size_t i = 0; i < FJobs.size(); ++i) {
                // The pause falls between jobs, so four jobs have three pauses and the first
                // starts at once.
                if (i > 0 && !pause(1, terminated)) {
                    completed = false;
                    break;
                }
                FJobs[i](db, FSettings);
                if (terminated()) {
                    completed = false;
                    break;
                }
            }
        } catch (...) {
            // A failed cycle is tried again; the jobs log what they can themselves.
            completed = false;
        }
        // A failure while closing is swallowed so that it cannot end the thread; the next cycle
        // opens the connection again.
        try {
            if (db.isOpen())
                db.close();
        } catch (...) {
        }
        // After a stop this returns false at once, whichever wait was chosen, and the loop ends
        // here.
        if (!pause(completed ? FSettings.Interval : 1, terminated))
            return;
    }
}

// Every check comes before the first assignment, so a false result leaves the caller's settings
// untouched.
bool TravelLineThreadSettingsOfSession(TTravelLineThreadSettings& settings)
{
    const GridFrameSources& sources = MainGridFrameSources();
    const QVariant employee =
        sources.globalOptions ? sources.globalOptions().value(QStringLiteral("TRAVEL_LINE_EMPLOYEE_ID")) : QVariant();
    const QVariant card = WsOption(QStringLiteral("DEF_PATH_CARD"));
    if (employee.isNull() || !employee.isValid() || card.isNull() || !card.isValid() ||
        card.toString().trimmed().isEmpty() || !mainConnection() || !sources.wsOptions)
        return false;
    settings.Params = mainConnection()->params();
    settings.EmployeeID = employee.toLongLong();
    settings.WS_ID = sources.wsOptions->WS_ID();
    settings.Interval = 120;
    // An option counts as on for "1" or "true" in any letter case; an unset one gives an empty
    // text and counts as off.
    const auto on = [](const char* name) {
        const QString t = WsOption(QLatin1String(name)).toString().trimmed();
        return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    settings.SmsNotices = on("HT_SEND_SMS_RESERV") && on("HT_SMS_TRAVELLINE_SEND");
    // Read now, by the session that has the right to it; a session without that right
    // leaves it empty and the channel manager refuses the requests.
    settings.Pass.clear();
    try {
        settings.Pass = QString::fromUtf8(DecodeStoredPassword(
            SqlExecValue(QStringLiteral("select TRAVEL_LINE_PASS from GLOBAL_TRAVEL_LINE_PASS_GET"))
                .toString()
                .toLatin1()));
    } catch (...) {
        settings.Pass.clear();
    }
    return true;
}

void InstallTravelLineThread()
{
    // The clients' log folder is the working folder the program started in.
    TTravelLineDB::SetCurrentDir(TTravelLineDB::CurrentDir());
    OutsideThreadWork& work = outsideThreadWork();
    // A work the host installed before (a test's, say) stays.
    if (!work.travelLineOptionsPresent)
        work.travelLineOptionsPresent = [] {
            TTravelLineThreadSettings s;
            if (!TravelLineThreadSettingsOfSession(s))
                return false;
            // The settings are gathered into a local first, so the lock is held for the copy alone
            // and not during the database reads.
            QMutexLocker lock(&settingsLock());
            pendingSettings() = s;
            return true;
        };
    if (!work.travelLine)
        work.travelLine = [](TServiceThread& thread) {
            TTravelLineThreadSettings s;
            {
                // The inner block releases the lock before Execute, which runs until the stop;
                // held longer, it would block the next storing of settings.
                QMutexLocker lock(&settingsLock());
                s = pendingSettings();
            }
            TTravelLineExchange(std::move(s)).Execute([&thread] { return thread.stopRequested(); });
        };
}

} // namespace tarvik::hotel
