#pragma once
// Documents made in one step from the current document of a journal: the target journal,
// hidden, adds a document with values taken from the source in its own header editor; on
// OK a stored procedure copies the source's lines into it, and the user may post it at
// once.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace tarvik {

class TfJOR_GOODS_OPERATIONS_BASE;

struct TFollowUpDocument {
    // The target's table, also the catalogue of its folders ("JOR_BILL_OUT").
    QString journal;
    // Values the new header starts with, besides its folder.
    QList<QPair<QString, QVariant>> preValues;
    // The stored procedure that copies the lines: (source id, new document id).
    QString makeProcedure;
    // Fields of the new header passed to the procedure after the two ids, in this order.
    QStringList newDocumentFields;
};

// Asks the folder of the target (nothing when none is chosen), adds the document in the
// target's header editor (nothing when cancelled), copies the lines and asks
// "doccrtdfixconf" before posting through the state procedure, which checks the right. An
// error of the copy is shown; the header stays as the editor saved it. The new document's
// id, Null when nothing was made.
QVariant MakeFollowUpDocument(TfJOR_GOODS_OPERATIONS_BASE& source, std::unique_ptr<TfJOR_GOODS_OPERATIONS_BASE> target,
                              const TFollowUpDocument& document);

// From the current incoming bill: an outgoing bill that returns its goods to the supplier,
// and a goods move that takes them from its stock to another one.
class TfJOR_BILL_IN;
void CreateBillOutFromBillIn(TfJOR_BILL_IN& journal);
void CreateGoodsMoveFromBillIn(TfJOR_BILL_IN& journal);

} // namespace tarvik
