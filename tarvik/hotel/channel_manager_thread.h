#pragma once
// The unattended exchange with the channel manager: on a connection of its own the thread
// imports the bookings and runs the send jobs in a fixed order, closes the connection and
// waits its interval, until it is asked to stop. Stopping is noticed after each job and within each second of a
// wait. A job that raises ends its cycle (the connection is closed, the interval wait is
// skipped) and, after a pause of a second, the next cycle begins.
#include "common/fbsql/connection.h"

#include <QString>

#include <functional>
#include <vector>

namespace tarvik::hotel {

// What the exchange needs, copied when it starts so the thread never reads the main
// window's rows.
struct TTravelLineThreadSettings {
    fbsql::ConnectParams Params; // the session's own working credentials
    qlonglong EmployeeID = 0;    // under whose name imported lines are written
    qlonglong WS_ID = 0;         // this workstation
    int Interval = 120;          // seconds between two cycles
    QString Pass;                // the channel manager's password, read by the session
    bool SmsNotices = false;     // guests of imported bookings are told by a text message
};

class TTravelLineExchange {
public:
    using Job = std::function<void(fbsql::Connection& db, const TTravelLineThreadSettings& settings)>;

    explicit TTravelLineExchange(TTravelLineThreadSettings settings, std::vector<Job> jobs = DefaultJobs());
    // The jobs in their order: the bookings' import, the answers about them, the free
    // rooms, the prices.
    static std::vector<Job> DefaultJobs();
    // Runs cycles until terminated() is true.
    void Execute(const std::function<bool()>& terminated);

private:
    TTravelLineThreadSettings FSettings;
    std::vector<Job> FJobs;
};

// The settings of this session when it may run the exchange: TRAVEL_LINE_EMPLOYEE_ID set
// and the workstation's card journal (DEF_PATH_CARD) chosen; false otherwise.
bool TravelLineThreadSettingsOfSession(TTravelLineThreadSettings& settings);
// Makes the exchange the work of the main window's channel-manager thread.
void InstallTravelLineThread();

} // namespace tarvik::hotel
