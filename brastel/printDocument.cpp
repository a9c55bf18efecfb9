/*
 * Turns the words of a command line into one printed document or one fiscal operation. Run answers
 * requests for help or the printer list by itself; otherwise it copies the words as text into a
 * TBrastel and calls Execute, which connects, finds the user, converts the words and hands them to
 * TUCustomRepExec. Conversion comes after connecting, so a mistyped number is reported only once
 * the database has answered. Errors after that point leave Execute as exceptions, with the
 * connection closed first, and Run makes one output line of them.
 */
#include "brastel/printDocument.h"

#include "brastel/UCustomRepExec.h"
#include "brastel/brastel_log.h"
#include "brastel/uDBConnectionData.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"
#include "common/report/page_output.h"
#include "common/report/report_body.h"
#include "common/report/script.h"
#include "common/sql/sql_helpers.h"
#include "common/util/text.h"

#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>

namespace brastel {

namespace {

// A value of the command line that does not convert.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict, within the 32-bit range, and blind to surrounding blanks: " 42 " gives 42, while "",
// "4x" and "3000000000" raise. The message quotes the text as typed.
qint64 toInt32(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    return v;
}

// Gives the word that stands before the error text in the output. The casts look at the real type
// of the thrown object, although Run catches it as std::exception; a type not listed here comes
// out as "Exception".
QString kindOf(const std::exception& e)
{
    if (dynamic_cast<const UFBException*>(&e))
        return QStringLiteral("UFBException");
    if (dynamic_cast<const EConvertError*>(&e))
        return QStringLiteral("EConvertError");
    if (dynamic_cast<const fbsql::Error*>(&e))
        return QStringLiteral("EDatabaseError");
    if (dynamic_cast<const report::ScriptError*>(&e) || dynamic_cast<const report::BodyError*>(&e))
        return QStringLiteral("EReportError");
    return QStringLiteral("Exception");
}

// The text of an error on one line: the server's messages come one per line, and the
// caller reads one line of output per run.
QString textOf(const std::exception& e)
{
    const auto* fb = dynamic_cast<const UFBException*>(&e);
    const QString text = fb ? fb->message() : QString::fromUtf8(e.what());
    QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    // The split drops empty lines, but a line of blanks becomes empty only through the trimming
    // above, and would leave a double space in the joined text.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

} // namespace

const QStringList& TBrastel::HelpText()
{
    static const QStringList lines{
        QStringLiteral("--- HELP ---"),
        QString(),
        QStringLiteral("Example 'brastel.exe wsid [device hardid] userid [userid] reptype [type] dataid [check_id]'"),
        QString(),
        QStringLiteral("Parameters list:"),
        QString(),
        QStringLiteral("  wsid    - *workstation id of device"),
        QStringLiteral("  userid  - *user indentificator"),
        QStringLiteral("  printertype - *type of printer. Can be:"),
        QStringLiteral("    standart       - use standart printer"),
        QStringLiteral("    fiscal         - use fiscal printer"),
        QStringLiteral("  reptype - *type of report. Can be:"),
        QStringLiteral("-------------standart_printer------------------"),
        QStringLiteral("    check                - for simple cheques for shop or restaurant"),
        QStringLiteral("    precheck             - print befor cheque printing"),
        QStringLiteral("    order                - print client order"),
        QStringLiteral("    refuse               - print refused position from cheque"),
        QStringLiteral("    return               - print ruturnig document"),
        QStringLiteral("    closeshift           - print, when shift will be closed"),
        QStringLiteral("    closeshiftcash       - the same"),
        QStringLiteral("    hotelcheck           - hotel cheque"),
        QStringLiteral("    fitnescheck          - fintes cheque"),
        QStringLiteral("    payoperation         - print pay operation"),
        QStringLiteral("-------------fiscal_printer--------------------"),
        QStringLiteral("    zerocheck            - zerocheck on fiscal printer"),
        QStringLiteral("    dayreport            - day report on fiscal printer"),
        QStringLiteral("    dayclrreport         - day clr report on fiscal printer"),
        QStringLiteral("    artreport            - art report on fiscal printer"),
        QStringLiteral("    avans                - avans on fiscal printer"),
        QStringLiteral("    incass               - incass on fiscal printer"),
        QStringLiteral("    printcopy            - printcopy on fiscal printer"),
        QStringLiteral("    periodicreport       - periodicreport on fiscal printer"),
        QStringLiteral("    periodicreportshort  - periodicreportshort on fiscal printer"),
        QStringLiteral("-------------all-------------------------------"),
        QStringLiteral("    none                 - none"),
        QStringLiteral(" paytypeid         - pay type id operation"),
        QStringLiteral(" repid             - id of custom report, specify if you need"),
        QStringLiteral(" dataid            - id of current document "),
        QStringLiteral(" printername       - print cheque or precheque on this printer "),
        QStringLiteral(" sum               - sum for some reports"),
        QStringLiteral(" datefrom          - date from for some reports"),
        QStringLiteral(" dateto            - date to for some reports"),
        QString(),
        QStringLiteral("To show printers lits wtire 'printers'"),
    };
    return lines;
}

// The first word equal to the name decides, and the word after it is the value: "sum 5 SUM 7"
// gives 5 for sum. A missing name and a name standing last both give a null string, so the two
// cases look alike to the caller; ParamExists tells them apart.
QString TBrastel::FindParamValue(const QStringList& args, const QString& name)
{
    for (int i = 0; i < args.size(); ++i)
        if (args.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i + 1 < args.size() ? args.at(i + 1) : QString();
    return {};
}

bool TBrastel::ParamExists(const QStringList& args, const QString& name)
{
    for (const QString& a : args)
        if (a.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Prepares the connection without opening it, so the two type words can be converted on an object
// that never reaches the database.
TBrastel::TBrastel()
{
    InitDatabase();
    // Entries of the form word=number, searched by numberOf. The numbers are handed on as
    // FDocType, and Execute compares with 10 directly, so changing a number here means changing
    // its users as well.
    FReportTypeList = QStringList{
        QStringLiteral("check=0"),
        QStringLiteral("precheck=1"),
        QStringLiteral("order=2"),
        QStringLiteral("refuse=3"),
        QStringLiteral("return=7"),
        QStringLiteral("closeshift=5"),
        QStringLiteral("closeshiftcash=6"),
        QStringLiteral("hotelcheck=4"),
        QStringLiteral("fitnescheck=8"),
        QStringLiteral("payoperation=9"),
        QStringLiteral("customreport=10"),
        QStringLiteral("none=-1"),
        QStringLiteral("zerocheck=11"),
        QStringLiteral("dayreport=12"),
        QStringLiteral("dayclrreport=13"),
        QStringLiteral("artreport=14"),
        QStringLiteral("avans=16"),
        QStringLiteral("incass=17"),
        QStringLiteral("printcopy=15"),
        QStringLiteral("periodicreport=18"),
        QStringLiteral("periodicreportshort=19"),
    };
    FPrinterTypeList = QStringList{QStringLiteral("standart=0"), QStringLiteral("fiscal=1")};
}

// Does the closing for paths that leave Execute without it, such as an unknown user; after a
// normal run the connection is already closed and nothing happens.
TBrastel::~TBrastel()
{
    Disconnect();
}

void TBrastel::InitDatabase()
{
    TDBConnectionData data(ProgramFolder());
    data.GetDataFromIni();
    fbsql::ConnectParams params;
    params.database = data.DBFile();
    params.user = data.Login();
    params.password = data.Password();
    params.role = data.Role();
    // Without a character set in the settings the default of ConnectParams stays in force instead
    // of being overwritten with an empty one.
    if (!data.CharSet().isEmpty())
        params.charset = data.CharSet();
    FDataBase = std::make_unique<fbsql::Connection>(params);
}

void TBrastel::DataBaseAfterConnect()
{
    DBExecProcedure(*FDataBase, QStringLiteral("SYS_CONNECT"), {UserId, WSID});
}

void TBrastel::DataBaseBeforeDisconnect()
{
    DBExecProcedure(*FDataBase, QStringLiteral("SYS_DISCONNECT"), {});
}

// May be called repeatedly, as a closed connection ends it at once. An error from SYS_DISCONNECT
// is dropped so that close() is still reached; let out, it would replace the error Execute is
// about to pass on, or end the program when raised from the destructor.
void TBrastel::Disconnect()
{
    if (!FDataBase || !FDataBase->isOpen())
        return;
    try {
        DataBaseBeforeDisconnect();
    } catch (const std::exception&) {
    }
    FDataBase->close();
}

// Compares the whole part before the equals sign, ignoring case: "PreCheck" finds precheck=1 and
// gives 1, and "check" does not match it.
static int numberOf(const QStringList& list, const QString& word)
{
    for (const QString& entry : list) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (entry.left(eq).compare(word, Qt::CaseInsensitive) == 0)
            return static_cast<int>(toInt32(entry.mid(eq + 1)));
    }
    // Reached by a word not in the list: converting an empty string raises EConvertError every
    // time, so no number comes back. A result of -1 could not mark the failure, since "none"
    // stands for it.
    return static_cast<int>(toInt32(QString()));
}

int TBrastel::ReportTypeNumber() const
{
    return numberOf(FReportTypeList, ReportType);
}

int TBrastel::PrinterTypeNumber() const
{
    return numberOf(FPrinterTypeList, PrinterType);
}

// Has two stages that fail differently. A failure to connect is answered here with the line "2"
// and ExitNoDatabase; later errors close the connection and are thrown on to the caller.
int TBrastel::Execute(QTextStream& out)
{
    try {
        FDataBase->open();
        DataBaseAfterConnect();
    } catch (const std::exception& e) {
        LogLine(textOf(e));
        // The connection can be open here if it was SYS_CONNECT that failed. It is closed
        // directly, without the SYS_DISCONNECT that Disconnect would send first.
        if (FDataBase->isOpen())
            FDataBase->close();
        out << "2" << Qt::endl;
        return ExitNoDatabase;
    }
    try {
        toInt32(WSID); // the workstation's options need its id as a number
        // The userid of the command line is the ID of an employee; the user passed on to the
        // report is the USER_ID found for it. A null result is answered with "9".
        UserId = DBExecValue(*FDataBase, QStringLiteral("select USER_ID from DIC_EMPLOYEE where ID=:ID"), {EmployeeID});
        if (UserId.isNull()) {
            out << "9" << Qt::endl;
            return ExitNoUser;
        }
        TUCustomRepExec exec(*FDataBase);
        exec.WS_ID = WSID;
        exec.USER_ID = UserId;
        exec.EMPLOYEE_ID = EmployeeID;
        // Words that were not given leave the fields of exec as its constructor set them; this
        // holds for the optional values below as well.
        if (!DataID.isEmpty())
            exec.ID = toInt32(DataID);
        const int docType = ReportTypeNumber();
        exec.FDocType = static_cast<qint8>(docType);
        // Only customreport, number 10, runs as a custom report; all other numbers, the fiscal
        // operations among them, go the front report way.
        exec.PrintType = docType == 10 ? TUCustomRepExec::ptCustomRep : TUCustomRepExec::ptFrontRep;
        exec.PRINTER_NAME = PrinterName;
        // Sums and dates are read by the regional settings of the system: where the comma is the
        // decimal mark, "12,50" gives 12.5.
        const QLocale regional = QLocale::system();
        if (!RepertID.isEmpty())
            exec.rep_id = toInt32(RepertID);
        if (!PayTypeId.isEmpty())
            exec.PAY_TYPE_ID = toInt32(PayTypeId);
        if (!Summ.isEmpty()) {
            bool ok = false;
            exec.Summ = regional.toDouble(Summ, &ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Summ).toStdString());
        }
        // Pairs each typed word with the field it fills, so both dates pass through the same
        // conversion and the same check.
        for (const auto& [text, date] : {std::pair<const QString*, QDate*>{&DateFrom, &exec.DateFrom},
                                         std::pair<const QString*, QDate*>{&DateTo, &exec.DateTo}}) {
            if (text->isEmpty())
                continue;
            // Two-digit years keep their century; four-digit ones are taken as typed.
            *date = tarvik::RegionalDate(*text, regional);
            if (!date->isValid())
                throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(*text).toStdString());
        }
        // The last conversion before printing: a wrong word here or above raises while PrintExec
        // has not yet started.
        exec.printerType = static_cast<TUCustomRepExec::TPrinterType>(PrinterTypeNumber());
        exec.PrintExec(out);
    } catch (...) {
        // Closes the connection while the error is held, then passes the same error on, so Run
        // reports the first cause.
        Disconnect();
        throw;
    }
    Disconnect();
    return ExitOk;
}

int TBrastel::Run(const QStringList& args, QTextStream& out)
{
    if (args.isEmpty()) {
        out << "Write 'HELP' or /? for read help" << Qt::endl;
        return ExitOk;
    }
    // Tested before help, so "printers help" lists the printers. Both answers come before a
    // TBrastel exists and therefore need neither the settings nor a database.
    if (ParamExists(args, QStringLiteral("printers"))) {
        for (const QString& p : report::printerNames())
            out << p << Qt::endl;
        return ExitOk;
    }
    if (ParamExists(args, QStringLiteral("help")) || ParamExists(args, QStringLiteral("/?"))) {
        for (const QString& line : HelpText())
            out << line << Qt::endl;
        return ExitOk;
    }
    try {
        // Made inside the try block, because the constructor reads the settings; an error there is
        // reported on the same single line as an error of the run.
        TBrastel b;
        b.WSID = FindParamValue(args, QStringLiteral("wsid"));
        b.EmployeeID = FindParamValue(args, QStringLiteral("userid"));
        b.ReportType = FindParamValue(args, QStringLiteral("reptype"));
        b.RepertID = FindParamValue(args, QStringLiteral("repid"));
        b.DataID = FindParamValue(args, QStringLiteral("dataid"));
        b.PrinterName = FindParamValue(args, QStringLiteral("printername"));
        // When present, reportId takes precedence over repid: "repid 5 reportId 8" gives 8. As the
        // last word, with no value after it, it leaves the id empty.
        if (ParamExists(args, QStringLiteral("reportId")))
            b.RepertID = FindParamValue(args, QStringLiteral("reportId"));
        b.PayTypeId = FindParamValue(args, QStringLiteral("paytypeid"));
        b.PrinterType = FindParamValue(args, QStringLiteral("printertype"));
        b.Summ = FindParamValue(args, QStringLiteral("sum"));
        b.DateFrom = FindParamValue(args, QStringLiteral("datefrom"));
        b.DateTo = FindParamValue(args, QStringLiteral("dateto"));
        return b.Execute(out);
    } catch (const std::exception& e) {
        // For a dataid of "abc" the line reads: EConvertError: 'abc' is not a valid integer value.
        // The log gets the text without the kind.
        out << kindOf(e) << ": " << textOf(e) << Qt::endl;
        LogLine(textOf(e));
    }
    // Reached after a reported error, so the caller learns of it from the output line and not from
    // the exit code.
    return ExitOk;
}

} // namespace brastel
