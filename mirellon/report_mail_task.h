#pragma once
#include "common/fbsql/connection.h"
#include "common/report/report.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace mirellon {

// One run of a report-mailing task: the stored report prepared unattended with the
// task's stored values and its pages mailed as JPEG pictures to the task's recipients.
struct TSendReportToMail {
    fbsql::ConnectParams DB;
    std::int64_t SDLID = 0;
    // Certificates to trust for the mail server (tests give their server's own).
    QString CaFile;

    void Execute();

    // The functions the run declares in its report, in their order.
    static void RegisterReportFunctions(report::Report& rep);
    // The report's function handler on the run's connection; false for a name it does not
    // answer (DateFrom and DateTo included), the value then stays empty.
    static bool CallReportFunction(fbsql::Connection& db, std::int64_t sdlId, std::int64_t reportLngId,
                                   report::Report& rep, const QString& name, const QVariantList& args,
                                   QVariant& result);
};

// Mails the prepared report's pages as report.1.jpg, report.2.jpg ... (in page order) to
// the address text, with the mail settings of the task's SDL_MAIL_REPORT row; the page
// files live in a folder of the job's own and are gone afterwards. True when sent.
bool SendReportPagesByMail(fbsql::Connection& db, const report::Report& rep, const QString& address, std::int64_t sdlId,
                           const QString& subject, const QString& successText, const QString& failText,
                           const QString& caFile = {});

} // namespace mirellon
