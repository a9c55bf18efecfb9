// The reservation SMS.
#include "tarvik/hotel/guest_history.h"

#include "common/dataset/open_query.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/integrations/uSMSService.h"

namespace tarvik {

namespace {

// An option is on when its trimmed text is "1" or "true" in any letter case; a missing or empty
// value reads as off.
bool optionOn(const char* name)
{
    const QVariant v = WsOption(QLatin1String(name));
    const QString t = v.toString().trimmed();
    return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool THotelFunctions::SendReservToSms(std::int64_t reservDtId, std::int64_t clientId, fbsql::Connection& db,
                                      fbsql::Transaction* workTransaction, bool isTL)
{
    // A booking from the channel manager needs both options on, one made at the desk needs the
    // first alone.
    if (!optionOn("HT_SEND_SMS_RESERV") || (isTL && !optionOn("HT_SMS_TRAVELLINE_SEND")))
        return true;
    QString text = DBSelectString(db,
                                  QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS_EX where WS_ID = :WS_ID and "
                                                 "PARAM_NAME = 'HT_SEND_SMS_RESERV_TEXT'"),
                                  {QVariant::fromValue<qlonglong>(CurrentSession().WSID())});
    if (text.isEmpty())
        return true;
    // Firebird makes a concatenation null when one part is null, so a missing code or number
    // becomes an empty text and the other part survives.
    const QString phone =
        DBSelectString(db,
                       QStringLiteral("select first 1 coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '') from "
                                      "DIC_PHONE P where P.CLIENT_ID = :ID"),
                       {QVariant::fromValue<qlonglong>(clientId)});
    if (phone.trimmed().isEmpty())
        return true;
    // The desk is asked first when the option says so. With no dialogs to ask through, the message
    // is not sent and the result is still true.
    if (!isTL && optionOn("HT_SEND_SMS_ASK")) {
        TUDBDialogs* d = MainGridFrameSources().dlg;
        if (!d || !d->Confirm(d->GetMessage(QStringLiteral("asksendsmsreserv"))))
            return true;
    }
    {
        // Reading in the caller's transaction lets the procedure see changes to the line that are
        // not committed yet.
        std::unique_ptr<dataset::Query> p =
            DBOpenQuery(db, QStringLiteral("select * from GET_SMS_PARAMS_FOR_HT_RESERV(:ID)"),
                        {QVariant::fromValue<qlonglong>(reservDtId)}, workTransaction);
        p->fetchAll();
        p->first();
        if (!p->isEmpty())
            for (int i = 0; i < p->fieldCount(); ++i)
                text.replace(QLatin1Char('[') + p->fieldDef(i).name + QLatin1Char(']'), p->field(i).asString(),
                             Qt::CaseInsensitive);
    }
    return integrations::TuSMSService::SendSMS(text, phone, WsOption(QStringLiteral("SMS_SERVICE_FROM")).toString());
}

} // namespace tarvik
