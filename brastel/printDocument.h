#pragma once
#include "common/fbsql/connection.h"

#include <QStringList>
#include <QTextStream>
#include <QVariant>

#include <memory>

namespace brastel {

// The print utility's one run: the command line, its settings file "print.ini", the
// connection, and the job it hands to the executor.
class TBrastel {
public:
    // Exit codes of a run.
    static constexpr int ExitOk = 0, ExitNoDatabase = 2, ExitNoUser = 9;

    TBrastel();
    ~TBrastel();

    // The whole program: its arguments (without the program's own name), its output
    // lines; the exit code.
    static int Run(const QStringList& args, QTextStream& out);

    // The value after the first argument equal to the name (ignoring case); empty when
    // the name is missing or last.
    static QString FindParamValue(const QStringList& args, const QString& name);
    static bool ParamExists(const QStringList& args, const QString& name);
    static const QStringList& HelpText();

    // The number of a "reptype" or "printertype" word; raises for a word not in its list.
    int ReportTypeNumber() const;
    int PrinterTypeNumber() const;

    // The job run; the exit code (2 and 9 end the run at once).
    int Execute(QTextStream& out);

    QString WSID, EmployeeID, ReportType, RepertID, DataID, PrinterName, PayTypeId, PrinterType, Summ, DateFrom, DateTo;
    QVariant UserId;

private:
    void InitDatabase();
    void DataBaseAfterConnect();
    void DataBaseBeforeDisconnect();
    void Disconnect();

    std::unique_ptr<fbsql::Connection> FDataBase;
    QStringList FReportTypeList;
    QStringList FPrinterTypeList;
};

} // namespace brastel
