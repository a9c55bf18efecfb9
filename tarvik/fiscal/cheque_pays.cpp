#include "tarvik/fiscal/cheque_pays.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"

#include <QCheckBox>

#include <stdexcept>

namespace tarvik::fiscal {

namespace {

// The journals in posting order, with the column of their lines that names a cheque.
struct Journal {
    const char* table;
    const char* chequeColumn;
};
constexpr Journal kJournals[] = {{"JOR_CASH", "DOC_ID"},
                                 {"JOR_CARD", "DOC_ID"},
                                 {"JOR_BANK", "DOC_ID"},
                                 {"JOR_BONUS", "DOC_ID"},
                                 {"JOR_CERTIFICATES", "REST_CHECK_ID"}};

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

bool hasCentre(const QVariant& centre)
{
    return centre.isValid() && !centre.isNull();
}

Money paidSum(const Journal& j, std::int64_t chequeId, const QVariant& centre, bool fitness, fbsql::Transaction* tr)
{
    const QString t = QString::fromLatin1(j.table);
    const QString column = fitness ? QStringLiteral("FT_CHECK_ID") : QString::fromLatin1(j.chequeColumn);
    QString sql = QStringLiteral("select sum(JCD.SUM_ROW) from ") + t + QStringLiteral("_DT JCD left join ") + t +
                  QStringLiteral(" JC on JC.ID = JCD.HD_ID where JCD.DOC_TYPE = :CT and JCD.") + column +
                  QStringLiteral(" = :CHECK_ID ");
    TParams params{fitness ? 3 : 0, id(chequeId)};
    if (hasCentre(centre)) {
        sql += QStringLiteral("and JC.CENTER_RESPONSIBLE_ID = :CR_ID");
        params << centre;
    }
    return moneyValue(SqlExecValue(sql, params, tr));
}

} // namespace

ChequePaidSums GetChequePaidSums(std::int64_t chequeId, const QVariant& centre, bool fitness, fbsql::Transaction* tr)
{
    ChequePaidSums s;
    s.cash = paidSum(kJournals[0], chequeId, centre, fitness, tr);
    s.card = paidSum(kJournals[1], chequeId, centre, fitness, tr);
    s.bank = paidSum(kJournals[2], chequeId, centre, fitness, tr);
    s.bonus = paidSum(kJournals[3], chequeId, centre, fitness, tr);
    s.certificates = paidSum(kJournals[4], chequeId, centre, fitness, tr);
    return s;
}

void PostPayDocs(const QString& journal, const QVariant& centre, std::int64_t chequeId, fbsql::Transaction* tr)
{
    const Journal* j = nullptr;
    for (const Journal& k : kJournals)
        if (journal == QLatin1String(k.table))
            j = &k;
    if (!j)
        throw std::invalid_argument("not a money journal: " + journal.toStdString());
    QString sql = QStringLiteral("select distinct JC.ID as ID from ") + journal + QStringLiteral("_DT JCD, ") + journal +
                  QStringLiteral(" JC where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and JCD.") +
                  QString::fromLatin1(j->chequeColumn) + QStringLiteral(" = :ID");
    TParams params{id(chequeId)};
    if (hasCentre(centre)) {
        sql += QStringLiteral(" and JC.CENTER_RESPONSIBLE_ID = :CR_ID");
        params << centre;
    }
    TResults rows;
    SqlSelectRows(sql, params, rows, tr);
    for (const TParams& row : rows)
        SqlExecValue(QStringLiteral("update ") + journal + QStringLiteral(" set DOC_STATE = 1 where ID = :ID"),
                     {row.value(0)}, tr);
}

void RegisterChequePays(const QVariant& centre, std::int64_t chequeId, fbsql::Transaction* tr)
{
    for (const Journal& j : kJournals)
        PostPayDocs(QString::fromLatin1(j.table), centre, chequeId, tr);
}

double GetFrontPaySum(int payType, bool notReserved, fbsql::Transaction* tr, std::int64_t chequeId)
{
    const QVariant v = SqlExecValue(
        QStringLiteral("select PAY_SUM from FRONT_PAYS_GET(:USER_ID, :WS_ID, :TYPE_, :ID, :NOT_RESERV)"),
        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), payType, id(chequeId), notReserved ? 1 : 0}, tr);
    return v.isNull() ? 0.0 : v.toDouble();
}

bool IsFiscalDeviceChecked(const QWidget* box, std::int64_t deviceId)
{
    if (!box)
        return false;
    for (const QCheckBox* c : box->findChildren<QCheckBox*>()) {
        const QVariant v = c->property(kFiscalDeviceIdProperty);
        if (v.isValid() && v.toLongLong() == deviceId && c->isChecked())
            return true;
    }
    return false;
}

} // namespace tarvik::fiscal
