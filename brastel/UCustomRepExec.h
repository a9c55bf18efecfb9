#pragma once
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/report/report.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace brastel {

class TFiscalOperations;

// The print utility's document executor: one job of the command line, its result code
// written as one line to the output. Documents print by the workstation's print
// settings (all rows of the type, or those of one named printer); the pay-operation and
// chosen reports print on the default printer; fiscal jobs go to the fiscal operations.
class TUCustomRepExec {
public:
    enum TPrintType { ptFrontRep = 0, ptCustomRep = 1 };
    enum TPrinterType { ptStandart = 0, ptFiscal = 1 };

    // Result codes.
    static constexpr int Done = 0, NoSettings = 3, ExportFailed = 4, PrintFailed = 5, QueryFailed = 7,
                         PrinterMissing = 10;

    explicit TUCustomRepExec(fbsql::Connection& db);
    ~TUCustomRepExec();

    // Runs the job; the code it wrote (also written to out).
    int PrintExec(QTextStream& out);

    qint8 FDocType = -1;
    TPrintType PrintType = ptFrontRep;
    TPrinterType printerType = ptStandart;
    std::int64_t ID = 0;
    std::int64_t rep_id = 0;
    std::int64_t PAY_TYPE_ID = 0;
    double Summ = 0;
    QDate DateFrom;
    QDate DateTo;
    QVariant WS_ID;
    QVariant USER_ID;
    QVariant EMPLOYEE_ID;
    QString PRINTER_NAME;

    report::Report& Report() { return m_rep; }
    fbsql::Transaction& WorkTransaction() { return *m_tr; }

private:
    int PrintFrontRep(bool namedPrinter);
    int PrintPayOperation();
    int PrintCustomRep();
    void RunFiscal();
    bool NothingToPrint(std::int64_t subdivision);
    void CloseEmptyCheque();
    bool DebtAllows();
    bool valueHook(const QString& name, QVariant& value);
    bool functionHook(const QString& name, const QVariantList& args, QVariant& result);
    void loadReportOf(const char* sql);

    fbsql::Connection& m_db;
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<report::DatabaseLink> m_link;
    report::Report m_rep;
    std::int64_t m_printSubdivision = 0;
};

} // namespace brastel
