/*
 * Caches the header of one cheque and keeps the single instance that the front shares. Choosing
 * another id reads the header, replaces the cache and then tells the listener. Code that changes
 * the header in the database must call RefreshCheckData itself, because setting the same id again
 * returns at once. FrontCheck only looks the instance up, while EnsureFrontCheck creates it on
 * first use.
 */
#include "tarvik/front/front_check.h"

#include "tarvik/core/main_sql.h"

#include <memory>

namespace tarvik {

TFrontCheck::TFrontCheck()
{
    ClearCheckData();
}

// Leaves FID and the listener alone, so a refresh can empty the cache and still know its cheque
// and whom to tell.
void TFrontCheck::ClearCheckData()
{
    FClientID = 0;
    FClientCodeName.clear();
    FEmployeeID = 0;
    FEmployeeCodeName.clear();
    FNum = QString();
    FTableID = QVariant::fromValue<qlonglong>(0);
    FTableName.clear();
    FDateTime = QDateTime();
    FPrePrintCnt = 0;
    FPrintCnt = 0;
}

void TFrontCheck::SetCurrID(std::int64_t newId)
{
    if (newId == FID)
        return;
    FID = newId;
    RefreshCheckData();
}

void TFrontCheck::RefreshCheckData()
{
    TParams row;
    // Read first: a failing read leaves the cache untouched.
    SqlSelectRow(QStringLiteral("select JC.CLIENT_ID, DC.CODE_NAME, JC.EMPLOYEE_ID, DE.CODE_NAME, JC.NUM, "
                                "JC.TABLE_ID, DT.NAME, JC.DATE_TIME, JC.PREPRINT_CNT, JC.PRINT_CNT from JOR_CHECKS JC "
                                "left join DIC_CLIENT DC on DC.ID = JC.CLIENT_ID left join DIC_EMPLOYEE DE on DE.ID = "
                                "JC.EMPLOYEE_ID left join DIC_TABLES DT on DT.ID = JC.TABLE_ID where JC.ID = :ID"),
                 {QVariant::fromValue<qlonglong>(FID)}, row);
    ClearCheckData();
    // A column beyond the end of the row reads as an invalid value, so an empty row leaves the
    // cleared defaults in place.
    auto col = [&row](int i) { return i < row.size() ? row.at(i) : QVariant(); };
    auto set = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    if (set(col(0)))
        FClientID = col(0).toLongLong();
    if (set(col(1)))
        FClientCodeName = col(1).toString();
    if (set(col(2)))
        FEmployeeID = col(2).toLongLong();
    if (set(col(3)))
        FEmployeeCodeName = col(3).toString();
    // The number and the table id are stored even when Null; GetNum and GetTableID turn that into
    // an empty text and 0.
    FNum = col(4);
    FTableID = col(5);
    if (set(col(6)))
        FTableName = col(6).toString();
    if (set(col(7)))
        FDateTime = col(7).toDateTime();
    if (set(col(8)))
        FPrePrintCnt = col(8).toInt();
    if (set(col(9)))
        FPrintCnt = col(9).toInt();
    if (FOnChangeEvent)
        FOnChangeEvent(*this);
}

QString TFrontCheck::GetNum() const
{
    return FNum.isValid() && !FNum.isNull() ? FNum.toString() : QString();
}

std::int64_t TFrontCheck::GetTableID() const
{
    return FTableID.isValid() && !FTableID.isNull() ? FTableID.toLongLong() : 0;
}

namespace {
std::unique_ptr<TFrontCheck>& frontCheckHolder()
{
    static std::unique_ptr<TFrontCheck> holder;
    return holder;
}
}  // namespace

TFrontCheck* FrontCheck()
{
    return frontCheckHolder().get();
}

TFrontCheck& EnsureFrontCheck()
{
    auto& h = frontCheckHolder();
    if (!h) {
        h = std::make_unique<TFrontCheck>();
        h->SetCurrID(0);
    }
    return *h;
}

}  // namespace tarvik
