/*
 * Builds the journal of SLA contracts, its editor and the service-level catalogue, and registers
 * the two table forms by table name. Either pay action carries a tag that picks a money journal
 * and its line table; PayDoc then opens that journal for a new document prefilled from the current
 * contract. The document and its line to the contract share the money grid's transaction, which is
 * committed here and not by the grid. Posting is a separate, optional step after that commit.
 */
#include "tarvik/crm/sla_journal.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>

namespace tarvik {

using namespace catalogue_controls;

namespace {

TfDicEx* newDicSla()
{
    return new TfDIC_SLA(nullptr);
}

// The journals a contract is paid through, by the action's tag; nothing else is named.
struct MoneyJournal {
    const char* journal;
    // Goes into the insert's text as a table name, which cannot be bound as a parameter, so it has
    // to come from this fixed table.
    const char* lines;
};
const MoneyJournal* moneyJournalOf(int tag)
{
    // The position in the array is the tag: 1 gives JOR_BANK, while -1 or 2 gives nullptr. Being
    // static, the entries outlive the call that returns their address.
    static const MoneyJournal journals[] = {{"JOR_CASH", "JOR_CASH_DT"}, {"JOR_BANK", "JOR_BANK_DT"}};
    return tag == 0 || tag == 1 ? &journals[tag] : nullptr;
}

} // namespace

TfDIC_SLA::TfDIC_SLA(QWidget* owner) : TfReferenceDic({"DIC_SLA", "SLA contracts", {}, {}, {}, {}}, owner)
{
}

TfJOR_SLA::TfJOR_SLA(QWidget* owner) : TfJorDSEx(owner)
{
    setObjectName(QStringLiteral("fJOR_SLA"));
    setWindowTitle(QStringLiteral("SLA journal"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 560);
    // FormCreate puts both actions in the grid's menu, so they have to exist before it runs.
    acPayCash = addFormAction(QStringLiteral("acPayCash"));
    acPayCash->setText(QStringLiteral("acPayCash"));
    acPayCash->setData(0);
    acPayBank = addFormAction(QStringLiteral("acPayBank"));
    acPayBank->setText(QStringLiteral("acPayBank"));
    acPayBank->setData(1);
    for (QAction* a : {acPayCash, acPayBank})
        connect(a, &QAction::triggered, this, [this, a] { PayDoc(a); });
    ensureCreated();
}

void TfJOR_SLA::FormCreate()
{
    TfJorDSEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_SLA_EDITOR(o); };
    AddGridMenuAction(frMaster->pm, acPayCash);
    AddGridMenuAction(frMaster->pm, acPayBank);
}

void TfJOR_SLA::PayDoc(QAction* sender)
{
    dataset::Query* contract = frMaster->qr();
    // A null sender becomes -1, which matches no journal and ends the method.
    const MoneyJournal* money = moneyJournalOf(sender ? sender->data().toInt() : -1);
    if (!contract || !money || !frMaster->hasRows())
        return;
    const QVariant rest = contract->value(QStringLiteral("REST_SUM"));
    if (!isSet(rest) || rest.toDouble() == 0)
        return;
    const QString journal = QLatin1String(money->journal);
    QVariant folder;
    GetDefaultNode(journal, true, folder);
    if (!isSet(folder))
        return;
    const qint64 contractId = frMaster->ID();
    // The form is owned here and goes away on each way out; grid points into it and must not be
    // used after that.
    const std::unique_ptr<TfMoneyJournal> form = OpenMoneyJournalForNewDocument(journal, this);
    uGeoGrid::TfrGrid* grid = form->frMaster;
    grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
    // A proposal: the line below takes DOC_SUM back from the saved document. If a rest of 500 is
    // saved as 200, SUM_ROW becomes 200.
    grid->AddPreValue(QStringLiteral("DOC_SUM"), rest);
    grid->AddPreValue(QStringLiteral("DOC_TYPE_ID"), 0);
    grid->AddPreValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 0);
    grid->AddPreValue(QStringLiteral("CONTRAGENT_ID"), contract->value(QStringLiteral("ORG_ID")));
    grid->AddPreValue(QStringLiteral("SUBDIVISION_ID"), WsOption(QStringLiteral("SUBDIVISION_ID")));
    // The money document and its line to the contract are committed together: a
    // document without its line would leave the rest unpaid and be paid twice.
    grid->setAutoCommit(false);
    if (!grid->ExecuteGridAction(eacAdd))
        return;
    dataset::Query* doc = grid->qr();
    const QVariant docId = doc->value(QStringLiteral("ID"));
    fbsql::Transaction* tru = grid->tru();
    try {
        // The insert joins the grid's active transaction, where the uncommitted document lives.
        // The values are listed in the order of the named parameters, from HD_ID to IO_ITEM_ID.
        SqlExecValue(
            QStringLiteral("insert into ") + QLatin1String(money->lines) +
                QStringLiteral(" (HD_ID, DOC_TYPE, SLA_ID, SUM_ROW, IO_ITEM_ID) values (:HD_ID, 6, :SLA_ID, "
                               ":SUM_ROW, :IO_ITEM_ID)"),
            {docId, id64(contractId), doc->value(QStringLiteral("DOC_SUM")), doc->value(QStringLiteral("IO_ITEM_ID"))},
            tru && tru->isActive() ? tru : nullptr);
        // The commit is inside the try, so a failed commit is reported like a failed insert, and
        // rolled back if the transaction is still active.
        if (tru && tru->isActive())
            tru->commit();
    } catch (...) {
        if (tru && tru->isActive())
            tru->rollback();
        frMaster->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        contract->refreshRecord();
        return;
    }
    contract->refreshRecord();
    // By now the payment is committed and the try block is left, so a No, a missing dlg or a
    // failing SET_DOC_STATE leaves the document and its line stored.
    TUDBDialogs* d = MainGridFrameSources().dlg;
    // Posted through the state procedure, so the posting right is checked.
    if (d && d->Confirm(d->GetMessage(QStringLiteral("paycrtdfixconf"))))
        SqlExecValue(QStringLiteral("execute procedure SET_DOC_STATE(:JOR, :ID, 1)"), {journal, docId});
}

TfJOR_SLA_EDITOR::TfJOR_SLA_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_SLA_EDITOR"));
    setWindowTitle(QStringLiteral("SLA contract"));
    resize(460, 250);
    label(this, "lORG_ID", QStringLiteral("Organisation"), 8, 8, 444);
    edORG_ID = lookup(this, "edORG_ID", "ORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), &NewDicOrg,
                      QRect(8, 26, 444, 24));
    label(this, "lSLA_ID", QStringLiteral("Service level"), 8, 58, 444);
    edSLA_ID = lookup(this, "edSLA_ID", "SLA_ID", QStringLiteral("DIC_SLA"), QStringLiteral("NAME"), &newDicSla,
                      QRect(8, 76, 444, 24));
    label(this, "lDATE_TO", QStringLiteral("Valid to"), 8, 108, 216);
    edDATE_TO = control<TUDBDateTimeEditor>(this, "edDATE_TO", "DATE_TO", QRect(8, 126, 216, 24));
    edDATE_TO->SetKind(TdtKind::dtDate);
    label(this, "lSUM_", QStringLiteral("Sum"), 232, 108, 220);
    edSUM_ = control<TUDBCalcEdit>(this, "edSUM_", "SUM_", QRect(232, 126, 220, 24));
    edSUM_->SetMaxValue(1e12);
    InstallAligner(this);
}

// The contract editor is not registered; the journal reaches it through frMaster->Editor. Each
// call of a lambda creates a new form.
void RegisterSlaJournal()
{
    RegisterTableForm(QStringLiteral("DIC_SLA"), [](QWidget* o) { return new TfDIC_SLA(o); });
    RegisterTableForm(QStringLiteral("JOR_SLA"), [](QWidget* o) { return new TfJOR_SLA(o); });
}

} // namespace tarvik
