#include "tarvik/reports/report_functions.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/money/money.h"
#include "common/sql/sql_helpers.h"
#include "common/util/barcode.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/reports/report_hosts.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <cmath>

namespace tarvik {

namespace {

QPointer<report::Report> g_remembered;

struct Declaration {
    const char* declaration;
    const char* category;
    const char* description;
};

// Declaration texts and descriptions as the designer shows them.
constexpr Declaration Declarations[] = {
    {"function GetServerTime:TDateTime", "kelvo", "Возвращает дата и время на сервере"},
    {"function CurrentUserID:Integer", "kelvo", "Возвращает идентификатор текущего пользователя"},
    {"function CurrentEmployeeID:Integer", "kelvo", "Возвращает идентификатор текущего сотрудника"},
    {"function CurrentWSID:Integer", "kelvo", "Возвращает идентификатор текущей рабочей станции"},
    {"function GetRepText(msg_id: String):String", "kelvo", "Возвращет локализированный вариант строковой константы"},
    {"function NumToStr(Num: Currency; lng_id: Integer; curr_id: Integer):String", "kelvo", "Сумма прописью"},
    {"function GetRecord(data_type: String):Integer", "kelvo",
     "Открывает справочник или журнал для выбора из него записи"},
    {"function GetNode(data_type: String):Integer", "kelvo", "Открывает справочник или журнал для выбора из него ветки"},
    {"function DateFrom:TDateTime", "kelvo", "Возвращет дату начала отбора журнала"},
    {"function DateTo:TDateTime", "kelvo", "Возвращет дату конца отбора журнала"},
    {"function GetVar(name: String):String", "kelvo", "Возвращает значение, сохраненное пользователем под ключом"},
    {"function SetVar(name, val: String):String", "kelvo", "Сохраняет значение пользователя под ключом"},
    {"function RunSubReport(name, params: String): Boolean", "kelvo", "Запускаем подотчет с указанными параметрами"},
    {"function StartTr: Boolean", "Transaction", "Сартует транзакцию"},
    {"function CommitTr: Boolean", "Transaction", "Подтверждает транзакцию"},
    {"function RollbackTr: Boolean", "Transaction", "Откатывает транзакцию"},
    {"function ActiveTr: Boolean", "Transaction", "Возвращает состояние транзакции"},
    {"function GetRegKey(RootKey: Integer; const Key, Param: String): String;", "kelvo", "Читает значение из реестра"},
    {"function SetRegKey(RootKey: Integer; const Key, Param, Value: String): bool;", "kelvo",
     "Устанавливает значение в реестре"},
    {"function DeleteRegKey(RootKey: Integer; const Key, Param: String): bool;", "kelvo", "Удаляет значение в реестре"},
    {"function MakeBarcode(Prefix, code: String; Len: Integer; AutoCheckSum: Boolean): String;", "kelvo",
     "Создает штрихкод по формату"},
    {"function GetObjects: TList;", "kelvo", "Список объектов"},
    {"function GetSeparat: Variant;", "kelvo", "сепаратор дефолтный"},
    {"Procedure Sleep(milliseconds: Cardinal);", "kelvo", "приостанавливает отчет"},
    {"function getStrDate(ADate: TDateTime): string;", "kelvo", "дата прописью"},
    {"function getHelp: boolean;", "kelvo", "показывает окно помощи по отчету"},
    {"function SeparateFloatTime(sumH: Variant): string;", "kelvo", "преобразует время"},
    {"function SeparateFloatTimeS(sumH: Variant): string;", "kelvo", "преобразует время"},
    {"procedure ExecSp(name: String, prms: array of Variant);", "kelvo", "выполняет процедуру"},
};

const char* const MonthKeys[12] = {"januarys", "februarys", "marchs",     "aprils",   "mays",      "junes",
                                   "julys",    "augusts",   "septembers", "octobers", "novembers", "decembers"};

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

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qint64>(v);
}

// The registry's predefined root keys, by the number a script passes (root 2147483648 + n).
QString rootName(int rootKey)
{
    static const char* const names[] = {"HKEY_CLASSES_ROOT",   "HKEY_CURRENT_USER",  "HKEY_LOCAL_MACHINE",
                                        "HKEY_USERS",          "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                        "HKEY_DYN_DATA"};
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

QString reportText(const QString& key)
{
    return GetReportMessage(key);
}

QVariantList objectsOf(const report::Report* rep)
{
    QVariantList out;
    if (!rep || rep->preparedPages().empty())
        return out;
    static const char* const kinds[] = {"Text", "Memo", "Line", "Barcode", "Picture"};
    for (const report::PreparedObject& o : rep->preparedPages().front().objects) {
        QVariantMap m;
        m.insert(QStringLiteral("Name"), o.name);
        m.insert(QStringLiteral("Kind"), QString::fromLatin1(kinds[static_cast<int>(o.kind)]));
        m.insert(QStringLiteral("Text"), o.lines.join(QLatin1Char('\n')));
        m.insert(QStringLiteral("Left"), o.x);
        m.insert(QStringLiteral("Top"), o.y);
        m.insert(QStringLiteral("Width"), o.width);
        m.insert(QStringLiteral("Height"), o.height);
        out << m;
    }
    return out;
}

using Handler = std::function<void(const QVariantList& args, QVariant& result)>;

const std::vector<std::pair<QString, Handler>>& handlers()
{
    static const std::vector<std::pair<QString, Handler>> h = {
        {QStringLiteral("GetServerTime"), [](const QVariantList&, QVariant& r) { r = GetServerDateTime(); }},
        {QStringLiteral("CurrentUserID"), [](const QVariantList&, QVariant& r) { r = id(CurrentSession().UserID()); }},
        {QStringLiteral("CurrentEmployeeID"), [](const QVariantList&, QVariant& r) { r = CurrentSession().EmployeeID(); }},
        {QStringLiteral("CurrentWSID"), [](const QVariantList&, QVariant& r) { r = id(CurrentSession().WSID()); }},
        {QStringLiteral("GetRepText"), [](const QVariantList& a, QVariant& r) { r = reportText(text(a, 0)); }},
        {QStringLiteral("NumToStr"),
         [](const QVariantList& a, QVariant& r) {
             r = SumInWords(Money::fromDouble(report::value::toDouble(arg(a, 0))), whole(a, 1), whole(a, 2));
         }},
        {QStringLiteral("GetRecord"),
         [](const QVariantList& a, QVariant& r) {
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
         [](const QVariantList& a, QVariant&) { RegistryDelete(static_cast<int>(whole(a, 0)), text(a, 1), text(a, 2)); }},
        {QStringLiteral("MakeBarcode"),
         [](const QVariantList& a, QVariant& r) {
             r = MakeBarcode(text(a, 0), text(a, 1), static_cast<int>(whole(a, 2)),
                             report::value::toBool(arg(a, 3)));
         }},
        {QStringLiteral("GetObjects"), [](const QVariantList&, QVariant& r) { r = objectsOf(g_remembered.data()); }},
        {QStringLiteral("GetSeparat"), [](const QVariantList&, QVariant& r) { r = QString(GetDecimalSeparator()); }},
        {QStringLiteral("Sleep"),
         [](const QVariantList& a, QVariant&) {
             const qint64 ms = whole(a, 0);
             if (ms > 0)
                 QThread::msleep(static_cast<unsigned long>(ms));
         }},
        {QStringLiteral("getStrDate"),
         [](const QVariantList& a, QVariant& r) {
             const QVariant d = arg(a, 0);
             QDate date = d.toDate();
             if (!date.isValid() && report::value::isNumber(d))
                 date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(report::value::toDouble(d))));
             r = StrDate(date, reportText);
         }},
        {QStringLiteral("getHelp"),
         [](const QVariantList&, QVariant& r) {
             r = ShowReportHelp(g_remembered ? g_remembered->fileName() : QString());
         }},
        {QStringLiteral("SeparateFloatTime"),
         [](const QVariantList& a, QVariant& r) { r = SeparateFloatTime(arg(a, 0), reportText); }},
        {QStringLiteral("SeparateFloatTimeS"), [](const QVariantList& a, QVariant& r) { r = SeparateFloatTimeS(arg(a, 0)); }},
        {QStringLiteral("ExecSp"),
         [](const QVariantList& a, QVariant& r) {
             const QVariant values = a.value(1);
             QVariantList list;
             if (values.metaType().id() == QMetaType::QVariantList)
                 list = values.toList();
             else if (!report::value::isNull(values))
                 list = {values};
             r = ExecReportProcedure(text(a, 0), list);
         }},
    };
    return h;
}

} // namespace

void RegisterReportFunctions(report::Report& rep)
{
    g_remembered = &rep;
    for (const Declaration& d : Declarations)
        rep.addFunction(QString::fromUtf8(d.declaration), QString::fromUtf8(d.category),
                        QString::fromUtf8(d.description));
}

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

report::Report* RememberedReport()
{
    return g_remembered.data();
}

report::Report::FunctionHook ReportFunctionHook()
{
    return [](const QString& name, const QVariantList& args, QVariant& result) {
        return CallReportFunction(name, args, result);
    };
}

QString StrDate(const QDate& date, const TextLookup& text)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(text(QString::fromLatin1(MonthKeys[date.month() - 1])))
        .arg(date.year());
}

QString SeparateFloatTime(const QVariant& sumH, const TextLookup& text)
{
    if (report::value::isNull(sumH))
        return {};
    const double hours = report::value::toDouble(sumH);
    if (hours < 0)
        return {};
    QString out;
    const double hPart = std::trunc(hours);
    const double frac = hours - hPart;
    const qint64 h = static_cast<qint64>(hPart);
    if (h > 0)
        out += QString::number(h) + QLatin1Char(' ') + text(QStringLiteral("hour")) + QLatin1Char(' ');
    const double minutes = frac * 60;
    const qint64 m = static_cast<qint64>(std::trunc(minutes));
    if (m > 0 || h > 0)
        out += QString::number(m) + QLatin1Char(' ') + text(QStringLiteral("minute")) + QLatin1Char(' ');
    const qint64 s = std::llround((minutes - std::trunc(minutes)) * 60);
    out += QString::number(s) + QLatin1Char(' ') + text(QStringLiteral("second"));
    return out;
}

QString SeparateFloatTimeS(const QVariant& sumH)
{
    if (report::value::isNull(sumH))
        return {};
    const double hours = report::value::toDouble(sumH);
    if (hours < 0)
        return {};
    const double hPart = std::trunc(hours);
    const qint64 h = static_cast<qint64>(hPart);
    const qint64 m = static_cast<qint64>(std::trunc((hours - hPart) * 60));
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

QString RegistryRead(int rootKey, const QString& key, const QString& param)
{
    return registryRoot(rootKey)->value(settingsKey(key, param)).toString();
}

void RegistryWrite(int rootKey, const QString& key, const QString& param, const QString& value)
{
    auto s = registryRoot(rootKey);
    s->setValue(settingsKey(key, param), value);
    s->sync();
}

void RegistryDelete(int rootKey, const QString& key, const QString& param)
{
    auto s = registryRoot(rootKey);
    s->remove(settingsKey(key, param));
    s->sync();
}

QVariant ExecReportProcedure(const QString& name, const QVariantList& values)
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        fbsql::raise(fbsql::Error::client(QStringLiteral("The main connection is not set")));
    // Only a procedure the database has reaches the statement text, and then quoted as a
    // name, so a script cannot smuggle SQL in through it.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    const QString stored = plain.match(name.trimmed()).hasMatch() ? name.trimmed().toUpper() : name;
    const QVariant known = DBExecValue(
        *db, QStringLiteral("select 1 from RDB$PROCEDURES where trim(RDB$PROCEDURE_NAME) = :NAME"), {stored});
    if (!known.isValid() || known.isNull())
        throw report::ScriptError(QStringLiteral("Unknown procedure: '%1'").arg(name));
    QString quotedName = stored;
    quotedName.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QString sql = QStringLiteral("execute procedure \"%1\"").arg(quotedName);
    if (!values.isEmpty()) {
        QStringList params;
        for (int i = 0; i < values.size(); ++i)
            params << QStringLiteral(":param%1").arg(i);
        sql += QLatin1Char('(') + params.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    auto tr = CreateWriteTransaction(*db);
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    QVariant result;
    {
        fbsql::Statement st(*db, *tr, sql);
        st.bindAll(values);
        st.execute();
        if (st.columnCount() > 0 && st.fetch())
            result = st.value(0);
    }
    tr->commit();
    return result;
}

} // namespace tarvik
