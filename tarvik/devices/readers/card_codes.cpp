/*
 * Cuts a card UID out of scanned text and asks the database for the client or card behind it.
 * CheckClientCode hands the session's workstation to CheckClientCodeForWS, which tries the option
 * mask first and turns to the workstation's prefix and postfix rows when the mask gives nothing.
 * The row path tests its cuts with CheckCard, while the mask path looks for a client and may have
 * one made by the registered card service.
 */
#include "tarvik/devices/readers/card_codes.h"

#include "common/logging/event_viewer.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/serial/device_services.h"

#include <QRegularExpression>

namespace tarvik::devices {

namespace {
CoolCardService& coolCards()
{
    // Built at the first call, so a service can be set even while other static objects are still
    // being constructed.
    static CoolCardService s;
    return s;
}
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

QVariant clientOfUid(const QString& UID)
{
    return SqlExecValue(QStringLiteral("select ID from GET_CLIENT_BY_UID(:USER_ID, :WS_ID, :UID)"),
                        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), UID});
}
} // namespace

void setCoolCardService(CoolCardService service) { coolCards() = std::move(service); }

// Gives 0 for an empty UID, without a query, and -1 when the database knows no client for it.
std::int64_t GetClientIDByUID(const QString& UID)
{
    if (UID.isEmpty())
        return 0;
    const QVariant v = clientOfUid(UID);
    return v.isNull() || !v.isValid() ? -1 : v.toLongLong();
}

QVariant CheckCard(const QString& UID, int kind)
{
    return SqlExecValue(QStringLiteral("select RESULT from CHECK_CARD(:UID, :TYPE_)"), {UID, kind});
}

void ApplyCardMask(const QString& code, QString& UID)
{
    // An empty mask is a valid expression that matches with an empty capture, so UID comes out
    // empty, just as on no match.
    const QRegularExpression re(deviceOption(QStringLiteral("KK_MASK")).toString());
    const QRegularExpressionMatch m = re.isValid() ? re.match(code) : QRegularExpressionMatch();
    // The whole match is taken, so groups in the mask do not narrow it: \d{4} cuts "1234" out of
    // "card:1234;".
    UID = m.hasMatch() ? m.captured(0) : QString();
}

void CheckClientCodeForWS(const QString& code, QVariant& result, QString& UID, std::int64_t workstationId)
{
    // Reset before the empty-code test, while UID is cleared after it: an empty code gives a null
    // result and leaves the caller's UID alone.
    result = QVariant();
    if (code.isEmpty())
        return;
    UID.clear();
    const bool loyalty = deviceOption(QStringLiteral("KK_USE")).toInt() == 1;
    if (loyalty)
        ApplyCardMask(code, UID);
    const bool masked = !UID.isEmpty();
    if (!masked) {
        try {
            const std::int64_t ws = workstationId != 0 ? workstationId : CurrentSession().WSID();
            TResults rows;
            SqlSelectRows(QStringLiteral("select SCAN_PREFIX, SCAN_POSTFIX from SCANNING_HARDWARE_GET(:IN_WS_ID)"),
                          {id(ws)}, rows);
            for (const QVariantList& row : rows) {
                const QString prefix = row.value(0).toString();
                const QString postfix = row.value(1).toString();
                // One invalid expression ends the whole search through the catch below, which also
                // drops a UID cut by an earlier row.
                if (!QRegularExpression(prefix).isValid() || !QRegularExpression(postfix).isValid())
                    throw std::runtime_error("invalid scanner expression");
                UID = ExtractBetweenRegEx(code, prefix, postfix);
                SendToEventViewer(QStringLiteral("CheckClient(") + UID + QStringLiteral(")"));
                result = CheckCard(UID, 0);
                if (result.toLongLong() > 0)
                    break;
            }
        } catch (const std::exception&) {
            // Bad scanner settings or a database error: no card.
            UID.clear();
        }
        return;
    }
    if (clientOfUid(UID).isNull()) {
        TCoolCard card;
        // The order matters: the confirmation is reached only once the service has found the card,
        // and nothing is created without it.
        if (coolCards().GetCoolCardInfo && coolCards().GetCoolCardInfo(UID, card) &&
            deviceConfirm(QStringLiteral("crtcccnfrm")) && coolCards().CreateCoolCardClient)
            coolCards().CreateCoolCardClient(UID, card.BonusLevel, card);
    }
}

void CheckClientCode(const QString& code, QString& UID)
{
    QVariant result;
    CheckClientCodeForWS(code, result, UID, CurrentSession().WSID());
}

} // namespace tarvik::devices
