#pragma once
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/ppd_options.h"
#include "tarvik/tax_ppd/ppd_xml.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace fbsql {
class Transaction;
}

namespace tarvik::ppd {

// The header of an imported document.
struct TCheckHD {
    QString Num;
    // The time as a quoted SQL text: 'yyyy.mm.dd hh:mm:ss'.
    QString DateTime;
    std::int64_t EmployeeID = 0;
    std::int64_t SubdivID = 0;
    std::int64_t ClientID = 0;
};

// One line: sums and prices in money units, quantities in units.
struct TCheckDT {
    QString n;
    double Cnt = 1;
    double PriceBase = 1;
    double Price = 0;
    QString GoodBarcode;
    QString GoodsArticle;
    QString GoodName;
    double Sum = 0;
    // "null" for a sold line, the document's DateTime for a refused one.
    QString RefuseTime = QStringLiteral("null");
};

struct TPayment {
    QString PayType;
    QString DocType;
    double SumRow = 0;
    double ChangeSum = 0;
};

struct TSale {
    QString n = QStringLiteral("-1");
    QString SaleType;
    QString SaleSum;
};

// The journal of imported date ranges: a document whose time lies in a stored range of
// its register is not imported again. The ranges of one run are written in one
// transaction of the main connection, committed only after the import's script ran.
class TLogDates {
public:
    explicit TLogDates(std::int32_t deviceId);
    virtual ~TLogDates();
    TLogDates(const TLogDates&) = delete;
    TLogDates& operator=(const TLogDates&) = delete;

    void SetPPD(std::int32_t deviceId);
    void Cleare();
    // True when the time is new for the device (the range widens to it).
    virtual bool CheckDate(const QDateTime& dt);
    void SetMinMaxDate(const QDateTime& dt);
    void SaveDates(bool commit = false);
    void Commit();
    void Rollback();

    std::int32_t FPPD_ID = 0;
    QVariant FMinDate;
    QVariant FMaxDate;

protected:
    // A journal that stores nothing (reading an answer without a database).
    struct NoDatabase {};
    explicit TLogDates(NoDatabase);
    friend QStringList ReadPPDJournalsOffline(const QByteArray&);

private:
    std::unique_ptr<fbsql::Transaction> tr;
};

// The session values the imported documents carry and the texts of the cash documents.
struct PPDImportContext {
    std::int64_t employeeId = 0;
    std::int64_t clientId = 0;
    std::int64_t sessionEmployeeId = 0;
    std::int64_t wsId = 0;
    bool onlineWriteOff = false;
    QString cassIn;
    QString cassOut;
    // From the session, the global options and the workstation options.
    static PPDImportContext FromSession();
};

// The answer of the PPD server: recognises its kind and acts on it; the outcome is left
// in the exchange's result text.
class XML_Reader {
public:
    // The answer's lines (the deciphered text, one character per byte of the document).
    // Raises PPDFormatError when they hold no readable document.
    XML_Reader(const QStringList& response, const TConnData& connection);
    XML_Reader(std::unique_ptr<PPDNode> document, const TConnData& connection, PPDImportContext context);
    ~XML_Reader();

    void Parse();

    // The document readers (also run by the fuzz target without a database).
    void ReadSaleCheck(const PPDNode& record, const TPPDOptions& options, TLogDates& dates);
    void ReadReturnCheck(const PPDNode& record, const TPPDOptions& options, TLogDates& dates);
    void ReadCashDocument(const PPDNode& record, const TPPDOptions& options, TLogDates& dates);
    void ReadSalesReport(const PPDNode& report, TLogDates& dates, const TPPDOptions& options);
    // One journal record by its kind "T"; raises for a missing or non-numeric kind.
    void ReadRecord(const PPDNode& record, const TPPDOptions& options, TLogDates& dates);

    // The script builders.
    void BuildCheckScript(const TCheckHD& hd, const QList<TCheckDT>& lines, QString& script, const TPPDOptions& options,
                          const QList<TPayment>& payments, const QList<TCheckDT>& refused);
    void BuildReturnScript(const TCheckHD& hd, const QList<TCheckDT>& lines, QString& script,
                           const TPPDOptions& options);
    void BuildCashScript(const QString& kind, const TCheckHD& hd, QString& script, const TPPDOptions& options,
                         const TPayment& payment);
    void BuildReportScript(const TCheckHD& hd, const QList<TCheckDT>& sales, QString& script,
                           const TPPDOptions& options, const QList<TCheckDT>& returns);

    // Runs the script list in the script library; true when the script was handed over
    // and ran without error. The list is empty afterwards.
    bool ExecScripts();

    QStringList Scripts;
    const PPDNode& document() const { return *xml; }
    // The connection statement of the script, with or without the password.
    QString ConnectionStatement(bool withPassword) const;

private:
    void compareGreenList(const PPDNode& greenlist);
    void importJournals(const PPDNode& select);
    bool readHeader(const QString& timeText, const TPPDOptions& options, TLogDates& dates, TCheckHD& hd);

    std::unique_ptr<PPDNode> xml;
    TConnData ConnectionData;
    PPDImportContext m_context;
    QString fPPDCassIn;
    QString fPPDCassOut;
};

// The digits of "YYYYMMDDhhmmss" as "YYYY.MM.DD hh:mm:ss".
QString FormatPPDTimestamp(const QString& text);
// That form read as a date and time; invalid when it is none.
QDateTime ParsePPDTimestamp(const QString& formatted);

// Spreads a discount ("D") or surcharge ("S") over the lines: over the listed positions,
// one position, or the whole cheque, the remainder to the last line.
void ApplyDiscount(QList<TCheckDT>& lines, const TSale& sale, const QStringList* positions);

// A number as the statements write it: the shortest form that reads back the same, "."
// as the decimal separator.
QString PPDNumber(double v);

// Classifies the script library's error text and raises it as a database error.
[[noreturn]] void RaiseScriptError(const QString& text);

// Where the script library "sql.dll" is loaded from: the program's folder unless set.
void setPPDScriptLibraryFolder(const QString& folder);
QString PPDScriptLibraryFolder();

// The body of an answer as the server sent it: checked, deciphered, read and acted on.
// A body that is no readable answer (bad Base64, a length that is no whole number of
// blocks, too large, no document) raises PPDFormatError and nothing is done.
void ReadPPDAnswer(const QString& keyText, const QString& body, const TConnData& connection);

// The script entries the journals and sales reports of an answer's bytes would give,
// read without a database: every date new, the registers set up with groups 1. For the
// fuzz target and its corpus. Raises for an answer the import would refuse.
QStringList ReadPPDJournalsOffline(const QByteArray& answer);

} // namespace tarvik::ppd
