#pragma once
// Club clients as the fitness desk writes them, and a client's age.
#include "common/types/utypes.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

class QDialog;
class QImage;
class QWidget;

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

// The phone search of the visit desk and the client card: asks for a number in the
// dialog "fPhone" (starting with the last phone of the current client, unless that is the
// default client), then finds the clients whose phone holds its digits anywhere. `exec`
// shows the dialog modally. False when the user cancelled; else `rows` holds ID and
// CODE_NAME of each client found and `sql` with `params` the select for a choice list.
struct TClientPhoneSearch {
    QString sql;
    QVariantList params;
    TResults rows;
};
bool SearchClientsByPhone(QWidget* parent, std::int64_t currentClient, fbsql::Transaction* tr,
                          const std::function<int(QDialog&)>& exec, TClientPhoneSearch& found);

// Whole years from the earlier to the later date.
int FullYearsBetween(const QDate& later, const QDate& earlier);

} // namespace tarvik
