/*
 * Turns the chessboard's controls and stay rows into text: the conditions for its stored selects,
 * and the caption, money text and image numbers of a bar. The functions share no state, so they
 * can be called in any order. A filter grows by fragments joined with "and", and an empty control
 * adds no fragment, so an empty room filter text means no condition. Numbers are parsed and names
 * quoted before they enter the SQL.
 */
#include "tarvik/hotel/chessboard_filters.h"

#include "tarvik/forms/filter_text.h"

#include <QStringList>

namespace tarvik {

QString ChessDateText(const QDateTime& t)
{
    if (t.time() == QTime(0, 0))
        return t.date().toString(QStringLiteral("dd.MM.yyyy"));
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString BuildRoomsSelect(bool byCategory)
{
    // The caller binds by position, the folder first and the filter text second, so the two
    // parameters have to keep this order.
    return QStringLiteral("select * from Z$HT_CHESS_ROOMS(:ID, :FILTER_) order by NN_SORT, ") +
           (byCategory ? QStringLiteral(" CATEG_ID, NAME") : QStringLiteral(" NAME"));
}

namespace {

QString idList(const QList<std::int64_t>& ids)
{
    // Integers need no quoting: 3 and 7 give "3, 7". Callers test for an empty list first, since
    // "in ()" is not valid SQL.
    QStringList parts;
    for (std::int64_t id : ids)
        parts << QString::number(id);
    return parts.join(QStringLiteral(", "));
}

bool isNumber(const QString& s)
{
    bool ok = false;
    s.toDouble(&ok);
    return ok;
}

// A typed date or date and time; invalid when the text is none.
QDateTime typedDate(const QString& text)
{
    // A format has to match the whole text. An edit mask left blank yields just its dots, which
    // match none, so it counts as no date.
    const QString t = text.trimmed();
    for (const QString& f :
         {QStringLiteral("dd.MM.yyyy HH:mm:ss"), QStringLiteral("dd.MM.yyyy HH:mm"), QStringLiteral("dd.MM.yyyy")}) {
        const QDateTime d = QDateTime::fromString(t, f);
        if (d.isValid())
            return d;
    }
    return {};
}

QString quoted(const QString& s)
{
    // Doubling the apostrophe keeps a name inside its literal: O'Neil becomes 'O''Neil'.
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

} // namespace

QString BuildRoomsFilter(const ChessRoomFilter& f)
{
    QString result;
    QStringList floors;
    for (const QString& part : f.floors.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        // Empty and non-numeric parts are dropped, so "1, x, ,3" leaves floors 1 and 3.
        if (!p.isEmpty() && isNumber(p))
            floors << p;
    }
    if (!floors.isEmpty())
        result += QStringLiteral("(F.FLOOR_ in (") + floors.join(QStringLiteral(", ")) + QStringLiteral(")) and ");
    if (!f.categories.isEmpty())
        result += QStringLiteral("(FR.CATEG_ID in (") + idList(f.categories) + QStringLiteral(")) and ");
    if (f.freeOnly) {
        const QDateTime from = typedDate(f.freeFrom);
        const QDateTime to = typedDate(f.freeTo);
        // A stay not yet lived has no actual end: its planned end stands for it, so a booked
        // room is not taken for a free one.
        const QString head = QStringLiteral("(not(exists (select * from JOR_HT_ACCOM ACC where ACC.ROOM_ID = FR.ID and "
                                            "(ACC.STRONTIUM_ID is null) and ");
        // The comparisons are strict, so a stay that ends exactly at the period's start, or begins
        // exactly at its end, leaves the room free. With neither date readable no condition is
        // added, even though freeOnly is set.
        if (from.isValid() && to.isValid())
            result += head + QStringLiteral("ACC.DATE_START < '") + ChessDateText(to) +
                      QStringLiteral("' and coalesce(ACC.ACTUAL_STOP, ACC.DATE_STOP) > '") + ChessDateText(from) +
                      QStringLiteral("'))) and ");
        else if (from.isValid())
            result += head + QStringLiteral("coalesce(ACC.ACTUAL_STOP, ACC.DATE_STOP) > '") + ChessDateText(from) +
                      QStringLiteral("'))) and ");
        else if (to.isValid())
            // Only the end: a stay that began within the 60 days before it and lasts beyond it.
            result += head + QStringLiteral("ACC.DATE_START < '") + ChessDateText(to.addDays(-60)) +
                      QStringLiteral("' and coalesce(ACC.ACTUAL_STOP, ACC.DATE_STOP) > '") + ChessDateText(to) +
                      QStringLiteral("'))) and ");
    }
    // A room must have all the chosen features: with two chosen, its matching rows must number 2.
    // This relies on one row per room and feature.
    if (!f.features.isEmpty())
        result += QStringLiteral("(FR.ID in (select RFF.ROOM_ID as ROOM_ID from DIC_ROOMS_FUND_FEAT RFF where "
                                 "RFF.FEAT_ID in (") +
                  idList(f.features) + QStringLiteral(") group by 1 having count(*) = ") +
                  QString::number(f.features.size()) + QStringLiteral(")) and ");
    QStringList names;
    for (const QString& part : f.rooms.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        if (!p.isEmpty())
            names << quoted(p);
    }
    if (!names.isEmpty())
        result += QStringLiteral("(FR.NAME in (") + names.join(QStringLiteral(", ")) + QStringLiteral(")) and ");
    // Each condition above ends in " and ", five characters, so the last one is cut off here.
    if (result.endsWith(QLatin1String(" and ")))
        result.chop(5);
    return result;
}

ChessPeriod WidenedPeriod(const QDate& firstVisible, const QDate& lastVisible, const QDate& navigatorFirst,
                          const QDate& navigatorLast)
{
    QDate from = firstVisible;
    QDate to = lastVisible;
    if (navigatorFirst.isValid() && navigatorFirst < from)
        from = navigatorFirst;
    if (navigatorLast.isValid() && navigatorLast > to)
        to = navigatorLast;
    // addMonths falls back to the month's last day where needed: 31 March less one month is the
    // last day of February. Both ends are midnight, so they are written without a time.
    return {QDateTime(from.addMonths(-1), QTime(0, 0)), QDateTime(to.addMonths(1), QTime(0, 0))};
}

QString BuildEventsFilter(const ChessPeriod& period, bool notShowOusted, bool notShowCanceled, std::int64_t orgId)
{
    const QString F = ChessDateText(period.from);
    const QString T = ChessDateText(period.to);
    // Four cases cover any overlap: the stay spans the start, the whole period or the end, or lies
    // inside it. The outer brackets let the conditions below be added with "and".
    QString result = QStringLiteral("(((ACC.DATE_START <= '") + F + QStringLiteral("') and (ACC.DATE_STOP >= '") + F +
                     QStringLiteral("'))") + QStringLiteral("or ((ACC.DATE_START <= '") + F +
                     QStringLiteral("') and (ACC.DATE_STOP >= '") + T + QStringLiteral("'))") +
                     QStringLiteral("or ((ACC.DATE_START <= '") + T + QStringLiteral("') and (ACC.DATE_STOP >= '") + T +
                     QStringLiteral("'))") + QStringLiteral("or ((ACC.DATE_START >= '") + F +
                     QStringLiteral("') and (ACC.DATE_STOP <= '") + T + QStringLiteral("')))");
    // Hiding either kind limits the statuses to a list: hiding just the ousted gives 0, 1, 2, 4.
    // With neither hidden there is no status condition at all.
    if (notShowOusted || notShowCanceled) {
        result +=
            QStringLiteral(" and (select STATUS from JOR_HT_RESERVATION_DT JDT where JDT.ID = ACC.HD_ID) in (0, 1, 2");
        if (!notShowOusted)
            result += QStringLiteral(", 3");
        if (!notShowCanceled)
            result += QStringLiteral(", 4");
        result += QStringLiteral(")");
    }
    // An organisation counts as payer or agent while the matching type is 0; with another type its
    // id is ignored. Zero, the blank choice, adds nothing.
    if (orgId > 0) {
        const QString o = QString::number(orgId);
        result += QStringLiteral(" and exists (select * from JOR_HT_RESERVATION JRH, JOR_HT_RESERVATION_DT JDT where "
                                 "JDT.ID = ACC.HD_ID and JRH.ID = JDT.HD_ID and ((JRH.PAYER_TYPE = 0 and JRH.ORG_ID = ") +
                  o + QStringLiteral(") or (JRH.AGENT_TYPE = 0 and JRH.AORG_ID = ") + o + QStringLiteral(")))");
    }
    return result;
}

QString ChessMoneyText(const QVariant& amount)
{
    // A null amount becomes "0.00", and the decimal sign is a point in any locale.
    return QString::number(amount.toDouble(), 'f', 2);
}

QString ChessBarHead(const QVariantMap& row, bool showNum)
{
    QString text;
    if (showNum)
        text += QStringLiteral("[") + row.value(QStringLiteral("NUM")).toString() + QStringLiteral("] ");
    return text + row.value(QStringLiteral("CAPTION")).toString() + QLatin1Char(' ') +
           row.value(QStringLiteral("CLIENT_STATUS")).toString();
}

QString ChessBarPayers(const QVariantMap& row)
{
    QString text;
    const QVariant payer = row.value(QStringLiteral("PAYER_ID"));
    const QVariant client = row.value(QStringLiteral("CLIENT_ID"));
    // The payer is named when he is not the guest himself. The null test comes first because a
    // null id converts to 0 and would equal a real 0.
    if (payer.isNull() != client.isNull() || payer.toLongLong() != client.toLongLong())
        text += QLatin1Char(' ') + row.value(QStringLiteral("PAYER_NAME")).toString();
    return text + QLatin1Char(' ') + row.value(QStringLiteral("AGENT_NAME")).toString();
}

QString ChessBarText(const QVariantMap& row, bool showNum, bool showNotPayed, const QString& notPayedText)
{
    QString text = ChessBarHead(row, showNum) + ChessBarPayers(row);
    const QVariant debt = row.value(QStringLiteral("NOT_PAYED_SUM"));
    if (showNotPayed && debt.toDouble() > 0)
        text += QStringLiteral("\r\n") + notPayedText + QLatin1Char(' ') + ChessMoneyText(debt);
    return text;
}

QVector<int> ChessBarImages(const QVariant& status, const QVariant& isGroup)
{
    QVector<int> images;
    // Number 4 belongs to the group image, so status 4 and above show 5. A status 4 stay in a
    // group of two gives 5, 4.
    if (status.isValid() && !status.isNull() && !status.toString().isEmpty())
        images << (status.toInt() < 4 ? status.toInt() : 5);
    if (isGroup.toInt() > 1)
        images << 4;
    return images;
}

QVector<int> ChessBarImages(const QVariantMap& row)
{
    return ChessBarImages(row.value(QStringLiteral("STATUS")), row.value(QStringLiteral("IS_GROUP")));
}

} // namespace tarvik
