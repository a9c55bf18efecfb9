#pragma once
#include "common/fbsql/fb_api.h"

#include <QByteArray>

namespace fbsql {

class Transaction;

// Whole-blob reads and writes in a transaction.
namespace blob {
QByteArray read(Transaction& tr, const ISC_QUAD& id);
ISC_QUAD write(Transaction& tr, const QByteArray& bytes);
}  // namespace blob

}  // namespace fbsql
