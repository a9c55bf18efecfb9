#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace tarvik::ppd {

// A register's payment code and the money journal it books to (0 cash, 1 bank, 2 card, 3 bonus).
struct TPayType {
    QString PayNum;
    std::int32_t PayType = 0;
};

// The settings of one register (a row of CFG_PPD_DEVICES) that the goods check and the
// import statements use. Nullable settings are Null variants.
class TPPDOptions {
public:
    TPPDOptions() = default;
    // The settings of the register with that serial number; ID 0 and empty fields when
    // there is none.
    explicit TPPDOptions(const QString& serialNumber);

    // The money journal table and its group for a payment code: "0" and "2" are cash and
    // card themselves, any other code maps through PayTypes (the last match wins) or to
    // cash. The group is -1 when the device has none; the table is empty for a journal
    // outside 0-3.
    void GetCashGrpID(const QString& payCode, std::int64_t& groupId, QString& tableName) const;

    std::int32_t ID = 0;
    QString FSerialNumber;
    std::int32_t FCASS_TYPE = 0;
    std::int32_t FPO_NUM = 0;
    QString CassName;
    QVariant CASS_SUBDIVISION_ID;
    QVariant DEF_CHECK_GRP_ID;
    QVariant DEF_CASH_GRP_ID;
    QVariant DEF_BANK_GRP_ID;
    QVariant DEF_CARD_GRP_ID;
    QVariant DEF_BONUS_GRP_ID;
    QVariant DEF_BILL_IN_GRP_ID;
    QVariant PRICE_LIST_GRP_ID;
    QVariant DEF_UNDEF_GOODS_GRP_ID;
    // "null" or the id in decimal, as the statements take it.
    QString DEF_REFUSE_REASON_ID = QStringLiteral("null");
    QVariant DEF_SHIFTS_GRP_ID;
    // "null" or the prefix as a quoted SQL text.
    QString PREFIX = QStringLiteral("null");
    QList<TPayType> PayTypes;
};

// A value as a quoted SQL text, each apostrophe doubled.
QString PPDQuoted(const QString& text);

} // namespace tarvik::ppd
