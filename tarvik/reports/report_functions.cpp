/*
 * Answers the calls that a report's script makes to functions of the program.
 * RegisterReportFunctions declares them to a report and remembers it; the hook then passes each
 * call to CallReportFunction, which finds the name in the handlers() table and runs its handler.
 * Handlers share the remembered report, the current session and the report link's default
 * transaction. The registry functions work on settings files, one per root key.
 */
#include "tarvik/reports/report_functions.h"

#include "common/fbsql/error.h"
#include "common/money/money.h"
#include "common/report/program_functions.h"
#include "common/util/barcode.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/reports/report_hosts.h"

#include <QPointer>
#include <QSettings>
#include <QThread>

#include <cmath>

namespace tarvik {

namespace {

// The report registered last, not owned here. QPointer turns null when the report is destroyed, so
// users must test it but never meet a dangling pointer.
QPointer<report::Report> g_remembered;

// Returns a reference into the list, so it is valid only as long as args is.
const QVariant& arg(const QVariantList& args, int i)
{
    // A call with too few arguments is a script error, as an index out of range is.
    if (i >= args.size())
        throw report::ScriptError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return args[i];
}

QString text(const QVariantList& args, int i)
{
    return report::value::toText(arg(args, i));
}

qint64 whole(const QVariantList& args, int i)
{
    return report::value::toWhole(arg(args, i));
}

// On some platforms std::int64_t is long while qint64 is long long; the conversion gives the
// variant the same type everywhere.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qint64>(v);
}

// The registry's predefined root keys, by the number a script passes (root 2147483648 + n).
QString rootName(int rootKey)
{
    static const char* const names[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",
                                        "HKEY_USERS",        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                        "HKEY_DYN_DATA"};
    // 1 gives HKEY_CURRENT_USER; an unlisted 9 gives HKEY_2147483657, so it still gets a file of
    // its own. The LL constant keeps the sum in 64 bits.
    if (rootKey >= 0 && rootKey < 7)
        return QString::fromLatin1(names[rootKey]);
    return QStringLiteral("HKEY_%1").arg(2147483648LL + rootKey);
}

// One settings file per root key, under the user's configuration folder.
std::unique_ptr<QSettings> registryRoot(int rootKey)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvik"),
                                       QStringLiteral("registry-") + rootName(rootKey));
}

// Builds the path inside the settings file, where "/" separates groups. "\Software\Print\" with
// "Left" gives "Software/Print/Left"; an empty key and an empty name give "@Default". The result
// is never empty, which matters because QSettings::remove with an empty key clears everything.
QString settingsKey(const QString& key, const QString& param)
{
    QString k = key;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (k.startsWith(QLatin1Char('/')))
        k.remove(0, 1);
    while (k.endsWith(QLatin1Char('/')))
        k.chop(1);
    // An empty value name is the key's default value.
    const QString p = param.isEmpty() ? QStringLiteral("@Default") : param;
    return k.isEmpty() ? p : k + QLatin1Char('/') + p;
}

// Turns a missing connection into a database error instead of a null dereference in the caller.
fbsql::Connection& mainDb()
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        fbsql::raise(fbsql::Error::client(QStringLiteral("The main connection is not set")));
    return *db;
}

// Has the form of the text lookup that strDate and separateFloatTime take as their last argument.
QString reportText(const QString& key)
{
    return GetReportMessage(key);
}

using Handler = std::function<void(const QVariantList& args, QVariant& result)>;

// Built once, at the first call. A handler that has no result leaves its second argument
// untouched, so the caller's value stays. Names are compared without case, so two entries must
// differ in more than case.
const std::vector<std::pair<QString, Handler>>& handlers()
{
    static const std::vector<std::pair<QString, Handler>> h = {
        {QStringLiteral("GetServerTime"), [](const QVariantList&, QVariant& r) { r = GetServerDateTime(); }},
        {QStringLiteral("CurrentUserID"), [](const QVariantList&, QVariant& r) { r = id(CurrentSession().UserID()); }},
        {QStringLiteral("CurrentEmployeeID"),
         [](const QVariantList&, QVariant& r) { r = CurrentSession().EmployeeID(); }},
        {QStringLiteral("CurrentWSID"), [](const QVariantList&, QVariant& r) { r = id(CurrentSession().WSID()); }},
        {QStringLiteral("GetRepText"), [](const QVariantList& a, QVariant& r) { r = reportText(text(a, 0)); }},
        {QStringLiteral("NumToStr"),
         [](const QVariantList& a, QVariant& r) {
             r = SumInWords(Money::fromDouble(report::value::toDouble(arg(a, 0))), whole(a, 1), whole(a, 2));
         }},
        {QStringLiteral("GetRecord"),
         [](const QVariantList& a, QVariant& r) {
             // The argument is read first, so a call without one is an error even when no pick
             // window is set; with an argument and no window the result is null. GetNode differs
             // only in the flag it passes.
             const QString table = text(a, 0);
             r = recordPickWindow() ? recordPickWindow()(table, false) : QVariant();
         }},
        {QStringLiteral("GetNode"),
         [](const QVariantList& a, QVariant& r) {
             const QString table = text(a, 0);
             r = recordPickWindow() ? recordPickWindow()(table, true) : QVariant();
         }},
        {QStringLiteral("GetVar"), [](const QVariantList& a, QVariant& r) { r = GetRepParamHistory(text(a, 0)); }},
        {QStringLiteral("SetVar"),
         [](const QVariantList& a, QVariant& r) {
             SetRepParamHistory(text(a, 0), text(a, 1));
             r = QString();
         }},
        {QStringLiteral("RunSubReport"),
         [](const QVariantList& a, QVariant&) { PrintReportByName(text(a, 0), text(a, 1), nullptr); }},
        {QStringLiteral("StartTr"),
         [](const QVariantList&, QVariant&) {
             // There is one shared transaction and no nesting: a second StartTr does nothing, and
             // the first CommitTr ends the work of both. CommitTr and RollbackTr do nothing
             // without an active transaction.
             fbsql::Transaction& tr = MainReportLink().defaultTransaction();
             if (!tr.isActive())
                 tr.start();
         }},
        {QStringLiteral("CommitTr"),
         [](const QVariantList&, QVariant&) {
             fbsql::Transaction& tr = MainReportLink().defaultTransaction();
             if (tr.isActive())
                 tr.commit();
         }},
        {QStringLiteral("RollbackTr"),
         [](const QVariantList&, QVariant&) {
             fbsql::Transaction& tr = MainReportLink().defaultTransaction();
             if (tr.isActive())
                 tr.rollback();
         }},
        {QStringLiteral("ActiveTr"),
         [](const QVariantList&, QVariant& r) { r = MainReportLink().defaultTransaction().isActive(); }},
        {QStringLiteral("GetRegKey"),
         [](const QVariantList& a, QVariant& r) {
             r = RegistryRead(static_cast<int>(whole(a, 0)), text(a, 1), text(a, 2));
         }},
        {QStringLiteral("SetRegKey"),
         [](const QVariantList& a, QVariant&) {
             RegistryWrite(static_cast<int>(whole(a, 0)), text(a, 1), text(a, 2), text(a, 3));
         }},
        {QStringLiteral("DeleteRegKey"),
         [](const QVariantList& a, QVariant&) {
             RegistryDelete(static_cast<int>(whole(a, 0)), text(a, 1), text(a, 2));
         }},
        {QStringLiteral("MakeBarcode"),
         [](const QVariantList& a, QVariant& r) {
             r = MakeBarcode(text(a, 0), text(a, 1), static_cast<int>(whole(a, 2)), report::value::toBool(arg(a, 3)));
         }},
        {QStringLiteral("GetObjects"),
         [](const QVariantList&, QVariant& r) { r = report::preparedObjects(g_remembered.data()); }},
        {QStringLiteral("GetSeparat"), [](const QVariantList&, QVariant& r) { r = QString(GetDecimalSeparator()); }},
        {QStringLiteral("Sleep"),
         [](const QVariantList& a, QVariant&) {
             // The test for a positive number matters, because a negative one cast to unsigned
             // would become an enormous wait. The sleep blocks the calling thread.
             const qint64 ms = whole(a, 0);
             if (ms > 0)
                 QThread::msleep(static_cast<unsigned long>(ms));
         }},
        {QStringLiteral("getStrDate"),
         [](const QVariantList& a, QVariant& r) {
             const QVariant d = arg(a, 0);
             QDate date = d.toDate();
             // A number is a count of days from 1899-12-30, with the time of day as its fraction:
             // 45000.75 gives 2023-03-15. Rounding down keeps negative numbers with a fraction on
             // the right day as well.
             if (!date.isValid() && report::value::isNumber(d))
                 date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(report::value::toDouble(d))));
             r = report::strDate(date, reportText);
         }},
        {QStringLiteral("getHelp"),
         [](const QVariantList&, QVariant& r) {
             // The report may be gone by now; help is then asked for with an empty file name.
             r = ShowReportHelp(g_remembered ? g_remembered->fileName() : QString());
         }},
        {QStringLiteral("SeparateFloatTime"),
         [](const QVariantList& a, QVariant& r) { r = report::separateFloatTime(arg(a, 0), reportText); }},
        {QStringLiteral("SeparateFloatTimeS"),
         [](const QVariantList& a, QVariant& r) { r = report::separateFloatTimeS(arg(a, 0)); }},
        {QStringLiteral("ExecSp"),
         [](const QVariantList& a, QVariant& r) {
             // Unlike arg(), value(1) gives a null variant when the argument is missing, so a
             // procedure can be called by name alone. A single value such as 5 becomes a list of
             // one, and null an empty list.
             const QVariant values = a.value(1);
             QVariantList list;
             if (values.metaType().id() == QMetaType::QVariantList)
                 list = values.toList();
             else if (!report::value::isNull(values))
                 list = {values};
             r = report::execProcedureOn(mainDb(), text(a, 0), list);
         }},
    };
    return h;
}

} // namespace

void RegisterReportFunctions(report::Report& rep)
{
    // Replaces the report remembered before, so GetObjects and getHelp answer for the latest one,
    // whichever report's script calls them.
    g_remembered = &rep;
    report::declareProgramFunctions(rep);
}

// False means that the name is unknown, and result is then unchanged. An exception from a handler,
// such as a missing argument, passes through to the caller.
bool CallReportFunction(const QString& name, const QVariantList& args, QVariant& result)
{
    for (const auto& [fn, handler] : handlers()) {
        if (fn.compare(name, Qt::CaseInsensitive) == 0) {
            handler(args, result);
            return true;
        }
    }
    return false;
}

// Null before the first registration and after the remembered report is destroyed.
report::Report* RememberedReport()
{
    return g_remembered.data();
}

report::Report::FunctionHook ReportFunctionHook()
{
    // The hook captures nothing, so it stays valid on its own and can serve several reports.
    return [](const QString& name, const QVariantList& args, QVariant& result) {
        return CallReportFunction(name, args, result);
    };
}

QString RegistryRead(int rootKey, const QString& key, const QString& param)
{
    // A value that does not exist reads as an empty text, the same as one stored empty.
    return registryRoot(rootKey)->value(settingsKey(key, param)).toString();
}

void RegistryWrite(int rootKey, const QString& key, const QString& param, const QString& value)
{
    auto s = registryRoot(rootKey);
    s->setValue(settingsKey(key, param), value);
    // Writes the change to the file before returning rather than at some later moment.
    s->sync();
}

void RegistryDelete(int rootKey, const QString& key, const QString& param)
{
    auto s = registryRoot(rootKey);
    // QSettings also removes everything stored below the path. With an empty value name only the
    // key's "@Default" entry goes, and its other values stay.
    s->remove(settingsKey(key, param));
    s->sync();
}

} // namespace tarvik
