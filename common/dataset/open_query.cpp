/*
 * Builds a Query, gives it a transaction and parameter values, opens it and hands it to the
 * caller, who owns it. The three public functions share openQuery and differ in how they treat the
 * values and in which kind of private transaction they ask for. With the Int64 variant, each value
 * passes through toInt64Param first and keeps its position.
 */
#include "common/dataset/open_query.h"

#include "common/fbsql/error.h"
#include "common/fbsql/transaction.h"

#include <QDateTime>

#include <cmath>

namespace dataset {

namespace {

// Day number 0 for dates bound as integers, so 1900-01-01 is 2.
const QDate kDayZero(1899, 12, 30);

std::unique_ptr<Query> openQuery(fbsql::Connection& db, const QString& sql, const QVariantList& params,
                                 fbsql::Transaction* tr, fbsql::TransactionSet privateSet)
{
    auto q = std::make_unique<Query>(db);
    q->setSql(sql);
    // The text must be set before this test, as the parameter count comes from it. Refusing here
    // means that no transaction has been created and nothing has run.
    if (params.size() < q->paramCount())
        fbsql::raise(fbsql::Error::client(QStringLiteral("The statement has %1 parameters but %2 values were given")
                                              .arg(q->paramCount())
                                              .arg(params.size())));
    // A transaction passed in stays the caller's to end. A private one belongs to the query and
    // commits when the query is freed, so the caller must keep the query for as long as it reads
    // rows.
    if (tr)
        q->setTransaction(tr);
    else
        q->setOwnedTransaction(
            std::make_unique<fbsql::Transaction>(db, privateSet, fbsql::Transaction::EndAction::Commit));
    q->setParams(params);
    q->open();
    return q;
}

}  // namespace

QVariant toInt64Param(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return v;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Values that cannot fit an int64 are bound unchanged rather than refused.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return v;
        return QVariant::fromValue<qlonglong>(std::llround(d));
    }
    case QMetaType::QDate:
        return QVariant::fromValue<qlonglong>(kDayZero.daysTo(v.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // The time counts as a fraction of a day and is rounded with it: 1900-01-01 18:00 is 2.75
        // and becomes 3.
        const double days = static_cast<double>(kDayZero.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        return QVariant::fromValue<qlonglong>(std::llround(days));
    }
    case QMetaType::Bool:
        return QVariant::fromValue<qlonglong>(v.toBool() ? 1 : 0);
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        // Tries a whole number first, because a double cannot hold every 64-bit integer:
        // 9007199254740993 would come back as 9007199254740992.
        const qlonglong whole = s.toLongLong(&ok);
        if (ok)
            return QVariant::fromValue(whole);
        // Takes texts with a fraction or an exponent: "12.5" gives 13 and "1e3" gives 1000.
        const double d = s.toDouble(&ok);
        if (ok && std::isfinite(d) && std::fabs(d) <= 9.2e18)
            return QVariant::fromValue<qlonglong>(std::llround(d));
        return v;
    }
    default: {
        bool ok = false;
        const qlonglong whole = v.toLongLong(&ok);
        return ok ? QVariant::fromValue(whole) : v;
    }
    }
}

}  // namespace dataset

std::unique_ptr<dataset::Query> DBOpenQuery(fbsql::Connection& db, const QString& sql, const QVariantList& params,
                                            fbsql::Transaction* tr)
{
    return dataset::openQuery(db, sql, params, tr, fbsql::TransactionSet::Write);
}

std::unique_ptr<dataset::Query> DBOpenQueryInt64(fbsql::Connection& db, const QString& sql,
                                                 const QVariantList& params, fbsql::Transaction* tr)
{
    QVariantList converted;
    converted.reserve(params.size());
    for (const QVariant& v : params)
        converted << dataset::toInt64Param(v);
    return dataset::openQuery(db, sql, converted, tr, fbsql::TransactionSet::Write);
}

// Takes no transaction: the query gets a private one from the read set.
std::unique_ptr<dataset::Query> DBOpenReadQuery(fbsql::Connection& db, const QString& sql, const QVariantList& params)
{
    return dataset::openQuery(db, sql, params, nullptr, fbsql::TransactionSet::Read);
}
