/*
 * Answers report script calls by name: the arguments come as a variant list, the value goes into
 * result, and the returned bool tells whether the name was handled here. Names match in any letter
 * case, and the functions that read data use the connection passed in.
 */
#include "brastel/report_functions.h"

#include "common/report/program_functions.h"
#include "common/report/script_value.h"
#include "common/sql/sql_helpers.h"
#include "common/util/barcode.h"
#include "common/util/text.h"

#include <QThread>

namespace brastel {

namespace {

constexpr int BrastelFunctionCount = 24;

QVariant arg(const QVariantList& a, int i)
{
    // A script may leave trailing arguments out: with two given, index 2 yields an invalid
    // QVariant instead of reading past the end.
    return i < a.size() ? a.at(i) : QVariant();
}

bool is(const QString& name, const char* what)
{
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

} // namespace

void DeclareBrastelFunctions(report::Report& rep)
{
    report::declareProgramFunctions(rep, BrastelFunctionCount);
}

bool CallBrastelFunction(fbsql::Connection& db, report::Report& rep, const QString& name, const QVariantList& args,
                         QVariant& result)
{
    if (is(name, "MakeBarcode")) {
        result = tarvik::MakeBarcode(report::value::toText(arg(args, 0)), report::value::toText(arg(args, 1)),
                                     static_cast<int>(report::value::toWhole(arg(args, 2))),
                                     report::value::toBool(arg(args, 3)));
    } else if (is(name, "GetObjects")) {
        result = report::preparedObjects(&rep);
    } else if (is(name, "GetSeparat")) {
        result = QString(tarvik::GetDecimalSeparator());
    } else if (is(name, "Sleep")) {
        // Null or missing counts as 0, and a negative value is dropped before the unsigned
        // conversion; the fraction is cut, so 1.9 waits 1 ms. The result stays as the caller set
        // it.
        const double ms = report::value::isNull(arg(args, 0)) ? 0.0 : report::value::toDouble(arg(args, 0));
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    } else if (is(name, "GetServerTime")) {
        result = DBServerDateTime(db);
    } else if (is(name, "GetRepText")) {
        result = report::reportTextOn(db, report::value::toText(arg(args, 0)));
    } else if (is(name, "NumToStr")) {
        result = report::amountInWordsOn(
            db, arg(args, 0), report::value::isNull(arg(args, 1)) ? 0 : report::value::toWhole(arg(args, 1)),
            report::value::isNull(arg(args, 2)) ? 0 : report::value::toWhole(arg(args, 2)));
    } else {
        // An unknown name leaves result untouched, so the caller must check the bool first.
        return false;
    }
    return true;
}

} // namespace brastel
