#pragma once
// The texts the room chessboard hands to its stored selects: the rooms select, the rooms
// filter on FR (the room) and F (its floor), the stays filter on ACC (the stay), and the
// text and images of a stay's bar. Dates are written day first with a four-digit year,
// then the time unless it is midnight, a form the server reads whatever the desk's locale.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <cstdint>

namespace tarvik {

QString ChessDateText(const QDateTime& t);

// The order of the rooms: by name, or by category and name, each after NN_SORT.
QString BuildRoomsSelect(bool byCategory);

struct ChessRoomFilter {
    QString floors; // the floor memo: numbers separated by commas
    QList<std::int64_t> categories;
    QList<std::int64_t> features;
    QString rooms;         // the room memo: names separated by commas
    bool freeOnly = false; // "Free": rooms without a stay in the period
    QString freeFrom;      // the two date edits as typed
    QString freeTo;
};
QString BuildRoomsFilter(const ChessRoomFilter& f);

// The period whose stays are loaded: what the grid and the navigator show, widened by one
// calendar month on each side.
struct ChessPeriod {
    QDateTime from;
    QDateTime to;
};
ChessPeriod WidenedPeriod(const QDate& firstVisible, const QDate& lastVisible, const QDate& navigatorFirst,
                          const QDate& navigatorLast);
// orgId above 0: only the reservations whose payer or agent is that organisation.
QString BuildEventsFilter(const ChessPeriod& period, bool notShowOusted, bool notShowCanceled, std::int64_t orgId = 0);

// The bar's text of a stay row (the columns of Z$HT_CHESS_S) and its first part, which the
// hint repeats.
QString ChessBarHead(const QVariantMap& row, bool showNum);
QString ChessBarPayers(const QVariantMap& row);
QString ChessBarText(const QVariantMap& row, bool showNum, bool showNotPayed, const QString& notPayedText);
// Images of the status list: 0-3 the statuses 0-3, 5 any higher status, 4 a group.
QVector<int> ChessBarImages(const QVariantMap& row);
QVector<int> ChessBarImages(const QVariant& status, const QVariant& isGroup);
// Money as the bar writes it: "0.00".
QString ChessMoneyText(const QVariant& amount);

} // namespace tarvik
