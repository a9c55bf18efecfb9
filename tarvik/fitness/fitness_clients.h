#pragma once
// Club clients as the fitness desk writes them, and a client's age.
#include <QDate>
#include <QString>

#include <cstdint>

class QImage;

namespace fbsql {
class Transaction;
}

namespace tarvik {

// What the desk and the client card store of a client; every text may be empty.
struct TFitnessClientTexts {
    QString surname;
    QString name;
    QString secondName;
    QString codeName;
    QString birthday;  // dd.MM.yyyy, the program's short date
    QString addressId; // the last element of the address, as digits
    QString statusId;
    QString document;
    QString series;
    QString documentNumber;
    QString uid;
    QString uidTemp;
    QString sex; // "0" male, "1" female; empty or "-1" not recorded
};

// Creates (a negative id, or one no client has) or updates the client in the caller's
// transaction and answers its id. Without any name the surname becomes the default
// client's code name, "_" and the next number of the client journal. With a photo its
// picture is stored too (an empty one stores an empty picture). Raises on a database
// error and on a birthday that is no date; commits nothing.
std::int64_t SaveFitnessClient(fbsql::Transaction& tr, const QImage* photo, std::int64_t id,
                               const TFitnessClientTexts& texts);

// Whole years from the earlier to the later date.
int FullYearsBetween(const QDate& later, const QDate& earlier);

} // namespace tarvik
