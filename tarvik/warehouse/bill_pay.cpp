/*
 * Turns the unpaid rest of the journal's current goods bill into a prefilled cash or bank
 * document. The action's tag picks the journal; the user completes the document in a money journal
 * form opened for it, and the saved id and sum then go into one payment line that names the bill.
 * Document and line go through the grid's write transaction, so a failed line takes the document
 * with it. Posting is a separate question asked afterwards, and the bill's row is re-read on the
 * way out.
 */
#include "tarvik/warehouse/bill_pay.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>

namespace tarvik {

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString message(const QString& key)
{
    // With no dialogs object the key itself serves as the text.
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

} // namespace

void PayGoodsBill(TfJorDSDetailEx* jor, QAction* sender, const GoodsBillPayment& payment)
{
    uGeoGrid::TfrGrid* frMaster = jor->frMaster;
    uGeoGrid::TfrGrid* frDetail = jor->frDetail;
    dataset::Query* bill = frMaster->qr();
    if (!frMaster->hasRows() || !bill)
        return;
    const double rest = bill->value(QStringLiteral("REST_SUM")).toDouble();
    if (rest == 0)
        return;
    // Without a sender the tag is -1 and the next test rejects it; an action with no data reads as
    // 0, the cash journal.
    const int tag = sender ? sender->data().toInt() : -1;
    if (tag != 0 && tag != 1)
        return;
    const QString journal = tag == 0 ? QStringLiteral("JOR_CASH") : QStringLiteral("JOR_BANK");
    // Completes the line table's name: tag 0 gives JOR_CASH_DT, tag 1 gives JOR_BANK_DT.
    const QString word = tag == 0 ? QStringLiteral("CASH") : QStringLiteral("BANK");
    QVariant folder;
    GetDefaultNode(journal, true, folder);
    // The new document needs a folder for its GRP_ID, so without one nothing is opened.
    if (!isSet(folder))
        return;
    // Read before the money form opens, so the line names the bill the payment was started from.
    const std::int64_t billId = frMaster->ID();
    {
        const std::unique_ptr<TfMoneyJournal> money = OpenMoneyJournalForNewDocument(journal, jor);
        uGeoGrid::TfrGrid* grid = money->frMaster;
        grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
        grid->AddPreValue(QStringLiteral("DOC_SUM"), rest);
        grid->AddPreValue(QStringLiteral("DOC_TYPE_ID"), payment.moneyDirection);
        grid->AddPreValue(QStringLiteral("CONTRAGENT_TYPE_ID"), bill->value(QStringLiteral("CONTRAGENT_TYPE_ID")));
        grid->AddPreValue(QStringLiteral("CONTRAGENT_ID"), bill->value(QStringLiteral("CONTRAGENT_ID")));
        grid->AddPreValue(QStringLiteral("CENTER_RESPONSIBLE_ID"),
                          bill->value(QStringLiteral("CENTER_RESPONSIBLE_ID")));
        grid->AddPreValue(QStringLiteral("SUBDIVISION_ID"), WsOption(QStringLiteral("SUBDIVISION_ID")));
        // The money document and its line to the bill are committed together.
        grid->setAutoCommit(false);
        if (grid->ExecuteGridAction(eacAdd)) {
            dataset::Query* doc = grid->qr();
            const QVariant docId = doc->value(QStringLiteral("ID"));
            fbsql::Transaction* tru = grid->tru();
            try {
                // The sum is read back from the saved document, not taken from the rest: if the
                // rest is 500 and the user enters 300, the line carries 300.
                SqlExecValue(QStringLiteral("insert into JOR_") + word + QStringLiteral("_DT(HD_ID, DOC_TYPE, ") +
                                 payment.billColumn +
                                 QStringLiteral(", SUM_ROW, IO_ITEM_ID) values(:HD_ID, :DOC_TYPE, :BILL_ID, :SUM_ROW, "
                                                ":IO_ITEM_ID)"),
                             {docId, payment.paidDocType, id64(billId), doc->value(QStringLiteral("DOC_SUM")),
                              doc->value(QStringLiteral("IO_ITEM_ID"))},
                             tru && tru->isActive() ? tru : nullptr);
                if (tru && tru->isActive())
                    tru->commit();
            } catch (...) {
                // Rolling back removes the uncommitted document too, and the return skips the
                // posting question.
                if (tru && tru->isActive())
                    tru->rollback();
                frMaster->showError(QStringLiteral("cantinsertdata"), std::current_exception());
                bill->refreshRecord();
                return;
            }
            bill->refreshRecord();
            // The payment is already saved here, so a refusal leaves the document in place, only
            // not posted.
            TUDBDialogs* d = dialogs();
            // Posted through the state procedure, so the posting right is checked.
            if (d && d->Confirm(message(QStringLiteral("paycrtdfixconf"))))
                SqlExecValue(QStringLiteral("execute procedure SET_DOC_STATE(:JOR, :ID, 1)"), {journal, docId});
        }
    }
    bill->refreshRecord();
    frDetail->Refresh();
}

} // namespace tarvik
