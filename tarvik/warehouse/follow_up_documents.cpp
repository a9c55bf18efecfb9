/*
 * Makes a new document in a second journal out of the current incoming bill. Each entry function
 * reads the bill's row into starting values and names the procedure that copies the lines; the
 * shared function then asks the folder, runs the target's editor, calls that procedure and offers
 * to post. The header exists before its lines are copied, so a later error does not take it back.
 */
#include "tarvik/warehouse/follow_up_documents.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/warehouse/bill_in_journal.h"
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/goods_moves.h"

namespace tarvik {

// Owns the target journal, which is destroyed on every return; callers get only the id of the
// document.
QVariant MakeFollowUpDocument(TfJOR_GOODS_OPERATIONS_BASE& source, std::unique_ptr<TfJOR_GOODS_OPERATIONS_BASE> target,
                              const TFollowUpDocument& document)
{
    if (!source.frMaster->hasRows() || !source.frMaster->qr())
        return {};
    QVariant folder;
    GetDefaultNode(document.journal, true, folder);
    if (!isSet(folder))
        return {};
    const QVariant sourceId = QVariant::fromValue<qlonglong>(source.frMaster->ID());
    // The unique_ptr deletes the target; deletion on close would free it a second time.
    target->setAttribute(Qt::WA_DeleteOnClose, false);
    target->ModalMode = true;
    target->setModalFilter(QStringLiteral("ID = -1"));
    target->OpenData();
    uGeoGrid::TfrGrid* grid = target->frMaster;
    // The starting values have to be in place before the add action, which opens the editor.
    grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
    for (const auto& [field, value] : document.preValues)
        grid->AddPreValue(field, value);
    if (!grid->ExecuteGridAction(eacAdd))
        return {};
    const QVariant newId = grid->qr()->value(QStringLiteral("ID"));
    // The header is already saved here, so a failure of the copy or of the posting is shown over
    // the source journal and the new id is still returned.
    try {
        QString args = QStringLiteral(":SOURCE_ID, :NEW_ID");
        QVariantList values{sourceId, newId};
        // Placeholders and values grow together and must keep the same order: one extra field F
        // gives "(:SOURCE_ID, :NEW_ID, :F)" with three values.
        for (const QString& field : document.newDocumentFields) {
            args += QStringLiteral(", :") + field;
            values << grid->qr()->value(field);
        }
        SqlExecValue(QStringLiteral("execute procedure %1(%2)").arg(document.makeProcedure, args), values);
        // Without a dialog source nothing is asked and the document stays unposted.
        TUDBDialogs* d = MainGridFrameSources().dlg;
        if (d && d->Confirm(d->GetMessage(QStringLiteral("doccrtdfixconf"))))
            SqlExecValue(QStringLiteral("execute procedure SET_DOC_STATE(:JOURNAL, :ID, 1)"),
                         {document.journal, newId});
    } catch (...) {
        source.frMaster->showError(QStringLiteral("cantinsertdata"), std::current_exception());
    }
    return newId;
}

void CreateBillOutFromBillIn(TfJOR_BILL_IN& journal)
{
    dataset::Query* bill = journal.frMaster->qr();
    if (!journal.frMaster->hasRows() || !bill)
        return;
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_BILL_OUT");
    d.makeProcedure = QStringLiteral("MAKE_BILL_OUT_BY_BILL_IN");
    // The bill's own SUPPLIER_NUM becomes the NUM_EX of the return, and the date is the server's,
    // not the bill's.
    d.preValues = {{QStringLiteral("IS_RETURN"), 1},
                   {QStringLiteral("SUBDIVISION_ID"), bill->value(QStringLiteral("SUBDIVISION_ID"))},
                   {QStringLiteral("DATE_TIME"), GetServerDateTime()},
                   {QStringLiteral("NUM_EX"), bill->value(QStringLiteral("SUPPLIER_NUM"))},
                   {QStringLiteral("CONTRAGENT_TYPE_ID"), bill->value(QStringLiteral("CONTRAGENT_TYPE_ID"))},
                   {QStringLiteral("CONTRAGENT_ID"), bill->value(QStringLiteral("CONTRAGENT_ID"))},
                   {QStringLiteral("CENTER_RESPONSIBLE_ID"), bill->value(QStringLiteral("CENTER_RESPONSIBLE_ID"))},
                   {QStringLiteral("AF1_ID"), bill->value(QStringLiteral("AF1_ID"))}};
    MakeFollowUpDocument(journal, std::make_unique<TfJOR_BILL_OUT>(&journal), d);
    // Runs after a cancelled editor too, as the returned id is not looked at.
    journal.frMaster->Refresh();
}

void CreateGoodsMoveFromBillIn(TfJOR_BILL_IN& journal)
{
    dataset::Query* bill = journal.frMaster->qr();
    if (!journal.frMaster->hasRows() || !bill)
        return;
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_GOODS_MOVE");
    d.makeProcedure = QStringLiteral("MAKE_GOODS_MOVE_BY_BILL_IN");
    // The bill's subdivision becomes the giving side; the receiving one is not preset and is left
    // to the editor.
    d.preValues = {{QStringLiteral("SUBDIVISION_FROM_ID"), bill->value(QStringLiteral("SUBDIVISION_ID"))},
                   {QStringLiteral("DATE_TIME"), GetServerDateTime()},
                   {QStringLiteral("CENTER_RESPONSIBLE_ID"), bill->value(QStringLiteral("CENTER_RESPONSIBLE_ID"))}};
    MakeFollowUpDocument(journal, std::make_unique<TfJOR_GOODS_MOVE>(&journal), d);
    journal.frMaster->Refresh();
}

} // namespace tarvik
