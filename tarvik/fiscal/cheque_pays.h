#pragma once
// What the fiscal operations need of a cheque's money: the sums paid per pay kind, the
// posting of the pay documents of a responsibility centre, the front's pay sums and the
// stored bank-terminal slip. The fronts use the same routines.
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/terminal_types.h"

#include <QVariant>

#include <cstdint>
#include <optional>

class QWidget;

namespace tarvik::fiscal {

struct ChequePaidSums {
    Money cash, card, bank, bonus, certificates;
};

// Sums of SUM_ROW of the cheque's pay documents per journal, open and posted; a centre
// (not Null) narrows them to its documents. fitness: the cheque is a fitness cheque.
ChequePaidSums GetChequePaidSums(std::int64_t chequeId, const QVariant& centre, bool fitness,
                                 fbsql::Transaction* tr = nullptr);

// Posts the cheque's open pay documents of one money journal (JOR_CASH, JOR_CARD,
// JOR_BANK, JOR_BONUS or JOR_CERTIFICATES; another name raises std::invalid_argument),
// of the centre when it is not Null. Without a transaction each posting commits by itself.
void PostPayDocs(const QString& journal, const QVariant& centre, std::int64_t chequeId,
                 fbsql::Transaction* tr = nullptr);

// Posts the cheque's open pay documents (of the centre when it is not Null) in JOR_CASH,
// JOR_CARD, JOR_BANK, JOR_BONUS and JOR_CERTIFICATES, in this order. Without a
// transaction each posting commits by itself.
void RegisterChequePays(const QVariant& centre, std::int64_t chequeId, fbsql::Transaction* tr = nullptr);

// PAY_SUM of FRONT_PAYS_GET for the session's user and workstation, in currency units.
double GetFrontPaySum(int payType, bool notReserved, fbsql::Transaction* tr, std::int64_t chequeId);


// The property of a fiscal-device check box that carries its device id.
inline const char* const kFiscalDeviceIdProperty = "FiscalDeviceID";
// Whether the box holds a checked check box of that device.
bool IsFiscalDeviceChecked(const QWidget* box, std::int64_t deviceId);

} // namespace tarvik::fiscal
