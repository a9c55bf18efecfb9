/*
 * Loads the settings of one register by its serial number and picks the money journal for a
 * payment code. The constructor reads the device row first and then, by the ID found there, its
 * payment codes; GetCashGrpID works on these loaded values without a further query. Settings meant
 * for SQL statements are stored ready to insert, as a literal or the word null.
 */
#include "tarvik/tax_ppd/ppd_options.h"

#include "tarvik/core/main_sql.h"

namespace tarvik::ppd {

namespace {

QVariant Nullable(const QVariant& v)
{
    // A typed null from the database becomes a plain empty QVariant, so the fields look the same
    // whether the column was null or no row was found.
    return v.isNull() ? QVariant() : v;
}

} // namespace

QString PPDQuoted(const QString& text)
{
    QString t = text;
    // The text O'Neil becomes 'O''Neil', which SQL reads back as the single value O'Neil.
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

TPPDOptions::TPPDOptions(const QString& serialNumber) : FSerialNumber(serialNumber)
{
    auto q = SqlOpenQuery(QStringLiteral("select * from CFG_PPD_DEVICES where SERIAL_NUMBER = :SERIAL_NUMBER"),
                          {serialNumber});
    if (q->eof())
        return;
    const auto f = [&](const char* name) { return Nullable(q->value(QString::fromLatin1(name))); };
    ID = f("ID").toInt();
    FCASS_TYPE = f("CASS_TYPE").toInt();
    FPO_NUM = f("PO_NUM").toInt();
    CassName = f("NAME").toString();
    CASS_SUBDIVISION_ID = f("CASS_SUBDIVISION_ID");
    DEF_CHECK_GRP_ID = f("DEF_CHECK_GRP_ID");
    DEF_CASH_GRP_ID = f("DEF_CASH_GRP_ID");
    DEF_BANK_GRP_ID = f("DEF_BANK_GRP_ID");
    DEF_CARD_GRP_ID = f("DEF_CARD_GRP_ID");
    DEF_BONUS_GRP_ID = f("DEF_BONUS_GRP_ID");
    DEF_BILL_IN_GRP_ID = f("DEF_BILL_IN_GRP_ID");
    PRICE_LIST_GRP_ID = f("PRICE_LIST_GRP_ID");
    DEF_UNDEF_GOODS_GRP_ID = f("DEF_UNDEF_GOODS_GRP_ID");
    const QVariant refuse = f("DEF_REFUSE_REASON_ID");
    DEF_REFUSE_REASON_ID = refuse.isNull() ? QStringLiteral("null") : QString::number(refuse.toLongLong());
    DEF_SHIFTS_GRP_ID = f("DEF_SHIFTS_GRP_ID");
    const QVariant prefix = f("PREFIX");
    // The word null stays without quotes so that SQL takes it as NULL; an empty but present prefix
    // becomes '' instead.
    PREFIX = prefix.isNull() ? QStringLiteral("null") : PPDQuoted(prefix.toString());
    TResults rows;
    SqlSelectRows(QStringLiteral("select PAY_NUM, PAY_TYPE from PPD_PAYMENT_TYPES where PPD_ID = :PPD_ID order by ID"),
                  {QVariant::fromValue<qlonglong>(ID)}, rows);
    for (const QVariantList& r : rows)
        PayTypes.append({r.value(0).toString(), r.value(1).toInt()});
}

void TPPDOptions::GetCashGrpID(const QString& payCode, std::int64_t& groupId, QString& tableName) const
{
    groupId = -1;
    tableName.clear();
    int journal = 0;
    if (payCode == QLatin1String("0") || payCode == QLatin1String("2")) {
        journal = payCode.toInt();
    } else {
        // There is no break, so a later entry for the same code replaces an earlier one, in the ID
        // order of the query. Without a match journal stays 0, which is cash.
        for (const TPayType& p : PayTypes)
            if (p.PayNum == payCode)
                journal = p.PayType;
    }
    static const char* const tables[] = {"JOR_CASH", "JOR_BANK", "JOR_CARD", "JOR_BONUS"};
    // This array runs parallel to the table names: journal 2 picks both JOR_CARD and
    // DEF_CARD_GRP_ID, so any change of order must be made in both.
    const QVariant* groups[] = {&DEF_CASH_GRP_ID, &DEF_BANK_GRP_ID, &DEF_CARD_GRP_ID, &DEF_BONUS_GRP_ID};
    if (journal < 0 || journal > 3)
        return;
    tableName = QString::fromLatin1(tables[journal]);
    if (!groups[journal]->isNull())
        groupId = groups[journal]->toLongLong();
}

} // namespace tarvik::ppd
