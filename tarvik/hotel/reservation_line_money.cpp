// Payer, agent and the money state of a reservation line: the pickers by kind, the payer
// written into the line's open hotel cheques, the credit and sum labels and the sale.
#include "common/options/option_manager.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tarvik {

using namespace reservation_line;

namespace {

// The catalogue of a payer or agent kind: 0 organisation, 1 employee, 2 client.
struct KindCatalogue {
    const char* table;
    const char* shown;
    TfDicEx* (*picker)();
};
// Returns a pointer into a static table, so it stays valid after the call and callers may keep it.
// Kind 1 gives DIC_EMPLOYEE; an unset kind, or one such as 3 or -1, gives nullptr, which callers
// read as "no catalogue to look in".
const KindCatalogue* catalogueOfKind(const QVariant& kind)
{
    static const KindCatalogue kinds[] = {{"DIC_ORG", "NAME", &NewDicOrg},
                                          {"DIC_EMPLOYEE", "CODE_NAME", &NewDicEmployee},
                                          {"DIC_CLIENT", "CODE_NAME", &NewDicClient}};
    // A null variant converts to 0, so without this test an unset kind would be taken for an
    // organisation.
    if (!kind.isValid() || kind.isNull())
        return nullptr;
    const int k = kind.toInt();
    return k >= 0 && k <= 2 ? &kinds[k] : nullptr;
}

} // namespace

// Brings the id lookup in step with the kind beside it, for the payer and the agent alike. With
// byUser false it changes just the lookup control; clearing the id and passing the change on to
// the cheques happen for a user's choice alone.
void TfJOR_HT_RESERVATION_DT_EDITOR::kindChanged(TUDBComboBoxEx* kind, TUDBLookupCombo* idEdit, const char* idField,
                                                 bool byUser)
{
    dataset::Query* q = line();
    if (!q || !q->isActive())
        return;
    // The kind comes from the line's field and not from the combo, so the field must already hold
    // the new choice when this runs.
    const KindCatalogue* cat = catalogueOfKind(q->value(kind->DataField()));
    const QString table = cat ? QLatin1String(cat->table) : QString();
    // An agent of no kind has no agent.
    if (byUser && !cat && kind == edAgentType && editing() && isSet(q->value(QLatin1String(idField))))
        q->setValue(QLatin1String(idField), QVariant());
    // Another kind than before: its catalogue, and the picked id no longer stands.
    if (idEdit->LookupTable != table) {
        // An empty LookupTable means the lookup had no catalogue yet, so no id from another
        // catalogue can be standing in it and nothing is cleared.
        if (byUser && idEdit->LookupTable != table && !idEdit->LookupTable.isEmpty() && editing())
            q->setValue(QLatin1String(idField), QVariant());
        // Table and result field change together, before LookupResult() below resolves the text.
        // An organisation shows NAME, while employees and clients show CODE_NAME.
        idEdit->LookupTable = table;
        idEdit->LookupResultField = cat ? QLatin1String(cat->shown) : QString();
    }
    idEdit->setText(cat ? idEdit->LookupResult() : QString());
    if (byUser)
        payerOrAgentChanged(kind == edPayerType);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::pickKindRecord(TUDBComboBoxEx* kind, TUDBLookupCombo* idEdit, const char* idField)
{
    dataset::Query* q = line();
    // With no line the kind is an invalid variant, which also gives no catalogue.
    const KindCatalogue* cat = catalogueOfKind(q ? q->value(kind->DataField()) : QVariant());
    if (!q || !cat)
        return;
    const QVariant current = q->value(QLatin1String(idField));
    const QVariant picked = GetRecordEx(
        current, [cat] { return cat->picker(); }, nullptr, QString(), false, nullptr, idEdit, false);
    // Nothing picked, or the same record again, ends here: the line isn't put into editing and the
    // cheques aren't touched.
    if (!isSet(picked) || picked == current)
        return;
    ensureEditing();
    q->setValue(QLatin1String(idField), picked);
    idEdit->setText(idEdit->LookupResult());
    payerOrAgentChanged(kind == edPayerType);
}

// An agent takes the payer's place on the cheques, so a change of either is propagated. The saldo
// labels depend on the payer alone, so an agent change leaves them as they are.
void TfJOR_HT_RESERVATION_DT_EDITOR::payerOrAgentChanged(bool payer)
{
    if (!m_handlersAttached)
        return;
    PropagatePayerToOpenCheques();
    if (payer)
        RefreshSaldo();
}

// Puts the line's client in as payer when the payer kind is client (2) and the payer is either
// unset or the DEF_CLIENT_ID placeholder. A payer already chosen is kept, and other kinds are left
// alone.
void TfJOR_HT_RESERVATION_DT_EDITOR::DefaultPayerToClient()
{
    dataset::Query* q = line();
    if (!q || q->value(QStringLiteral("PAYER_TYPE_HID")).toInt() != 2 ||
        !isSet(q->value(QStringLiteral("PAYER_TYPE_HID"))))
        return;
    const QVariant payer = q->value(QStringLiteral("PAYER_ID"));
    if (isSet(payer) && payer.toLongLong() != DEF_CLIENT_ID)
        return;
    ensureEditing();
    q->setValue(QStringLiteral("PAYER_ID"), q->value(QStringLiteral("CLIENT_ID")));
    edPayerID->setText(edPayerID->LookupResult());
}

// Writes the amount and tints the label when its sign is one the caller marked as bad. Zero stays
// plain with either flag. The shadowRed property keeps the same state readable without parsing the
// style sheet.
void TfJOR_HT_RESERVATION_DT_EDITOR::showMoney(QLabel* label, std::int64_t value, bool redWhenNegative,
                                               bool redWhenPositive)
{
    label->setText(moneyText(value));
    const bool red = (redWhenNegative && value < 0) || (redWhenPositive && value > 0);
    label->setProperty("shadowRed", red);
    label->setStyleSheet(red ? QStringLiteral("color: black; background: #ffd6d6;") : QStringLiteral("color: black;"));
}

// Fills FSaldo with the credit of the line's client and FPayerSaldo with that of its payer, and
// shows both. When the payer has no saldo of its own to show, FPayerSaldo takes the client's
// value.
void TfJOR_HT_RESERVATION_DT_EDITOR::RefreshSaldo()
{
    dataset::Query* q = line();
    if (!q || !q->isActive())
        return;
    const std::int64_t client = client_id();
    // Queried in work(), the transaction ReloadEditedLine commits, so the result takes in what has
    // already been written there.
    auto credit = [this](int type, const QVariant& id) {
        return moneyOf(SqlExecValue(QStringLiteral("select RESULT from GET_CONTR_AVALIBLE_CREDIT(:TYPE, :ID)"),
                                    {type, id}, work()));
    };
    FSaldo = credit(2, QVariant::fromValue<qlonglong>(client));
    showMoney(lSaldo_NTR, FSaldo, true);
    const QVariant type = q->value(QStringLiteral("PAYER_TYPE_HID"));
    const QVariant payer = q->value(QStringLiteral("PAYER_ID"));
    // The payer's saldo is hidden when it would repeat the client's. For client 120, payer kind 2
    // with id 120 is hidden; kind 0 with id 120 is an organisation that merely has the same
    // number, so it is shown.
    const bool hidden = type.toInt() == 2 && isSet(type) &&
                        (!isSet(payer) || payer.toLongLong() == DEF_CLIENT_ID || payer.toLongLong() == client);
    lPayerSaldoCaption->setVisible(!hidden);
    lPayerSaldo_NTR->setVisible(!hidden);
    if (hidden || !isSet(type) || !isSet(payer)) {
        FPayerSaldo = FSaldo;
        return;
    }
    FPayerSaldo = credit(type.toInt(), payer);
    showMoney(lPayerSaldo_NTR, FPayerSaldo, true);
}

// Reads the line's sums from the database by its ID and fills the labels from them. Nothing is
// kept in the editor; each call queries again.
void TfJOR_HT_RESERVATION_DT_EDITOR::RefreshSums()
{
    dataset::Query* q = line();
    if (!q || !q->isActive())
        return;
    TParams row;
    SqlSelectRow(QStringLiteral("select SUM_, SUM_SALE, SUM_BASE, SUM_TT from Z$JOR_HT_RESERVATION_DT_SUM(:ID)"),
                 {q->value(QStringLiteral("ID"))}, row, work());
    // The positions follow the column order of the select above, so the two must be changed
    // together.
    const std::int64_t sum = moneyOf(row.value(0)), sale = moneyOf(row.value(1)), base = moneyOf(row.value(2)),
                       tt = moneyOf(row.value(3));
    const std::int64_t paid = moneyOf(
        SqlExecValue(QStringLiteral("select sum(PAYED_SUM) as PAYED_SUM from Z$JOR_HT_RESERVATION_DT_PAYS_S(:ID)"),
                     {q->value(QStringLiteral("ID"))}, work()));
    showMoney(lBaseSum_NTR, base, false);
    showMoney(lSale_NTR, sale, false);
    showMoney(lSum_NTR, sum, false);
    showMoney(lAccomTT_NTR, tt, false);
    showMoney(lSumAll_NTR, sum + tt, false);
    showMoney(lPayedSum_NTR, paid, false);
    // The line's bills also carry the guest's restaurant cheques, and the line's payments pay
    // them: they are due with the stay, else a paid bill would show them as overpaid.
    const std::int64_t cheques = moneyOf(
        SqlExecValue(QStringLiteral("select sum(L.SUM_) from JOR_HT_CHECKS_DT L join JOR_HT_CHECKS C on C.ID = "
                                    "L.HD_ID where C.HD_ID = :ID and L.CHECK_ID is not null"),
                     {q->value(QStringLiteral("ID"))}, work()));
    // With sum 1000, tt 50, cheques 200 and paid 900 this shows 350 in red. Paying 1250 brings it
    // to 0 and an overpayment goes negative, both without red.
    showMoney(lNotPayedSum_NTR, sum + tt + cheques - paid, false, true);
    showMoney(
        lGroupSaldo_NTR,
        moneyOf(SqlExecValue(
            QStringLiteral("select SUM_BASE from HOTEL_GET_GROUP_SUM(:ID, :WS_ID)"),
            {q->value(QStringLiteral("HD_ID")), QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, work())),
        false);
    UpdateAutoPayButton();
}

// Checks the guest counts, recalculates the accommodation and, if both succeed, reloads what
// depends on them. The m_inRecheck guard stops a nested call made while the first is still
// running, and is restored even when something throws.
void TfJOR_HT_RESERVATION_DT_EDITOR::RecheckAndRefresh()
{
    if (m_inRecheck || !line() || !line()->isActive())
        return;
    QScopedValueRollback guard(m_inRecheck, true);
    // The accommodation is not recalculated when the guest count check fails. The warning then
    // appears, and the grid and sums keep their last values.
    const bool ok = CheckGuestCount(false) && RecalcAccommodation(false);
    imgWarning->setVisible(!ok);
    if (!ok)
        return;
    // The grid is refreshed before the sums because RefreshSums ends in UpdateAutoPayButton, which
    // asks whether frAccom has rows.
    if (frAccom->qr()->isActive())
        frAccom->Refresh();
    RefreshSaldo();
    RefreshSums();
}

// Writes the payer, or the agent if the line has one, into the cheques whose DOC_STATE is 0. True
// means the cheques were gone through, even if none needed changing; false means a precondition
// failed.
bool TfJOR_HT_RESERVATION_DT_EDITOR::PropagatePayerToOpenCheques()
{
    dataset::Query* q = line();
    if (_is_full_control || !q || q->state() != dataset::State::Edit || q->value(QStringLiteral("STATUS")).toInt() >= 3)
        return false;
    QVariant type = q->value(QStringLiteral("PAYER_TYPE_HID"));
    QVariant payer = q->value(QStringLiteral("PAYER_ID"));
    if (!isSet(type) || !isSet(payer))
        return false;
    const QVariant agentType = q->value(QStringLiteral("AGENT_TYPE_HID"));
    const QVariant agent = q->value(QStringLiteral("AGENT_ID"));
    // The agent wins when both its kind and id are set: payer 2/120 with agent 0/15 puts 0/15 on
    // the cheques. The payer itself must still be set, as checked above.
    if (isSet(agentType) && isSet(agent)) {
        type = agentType;
        payer = agent;
    }
    dataset::Query* cheques = frJOR_HT_CHECKS->qr();
    if (!cheques || !cheques->isActive())
        return false;
    // Brings in the remaining rows, so cheques not yet scrolled to are covered too.
    cheques->fetchAll();
    cheques->disableControls();
    for (cheques->first(); !cheques->eof(); cheques->next()) {
        if (cheques->value(QStringLiteral("DOC_STATE")).toInt() != 0)
            continue;
        const QVariant ct = cheques->value(QStringLiteral("PAYER_TYPE_ID"));
        const QVariant cp = cheques->value(QStringLiteral("PAYER_ID"));
        const qlonglong cpId = isSet(cp) ? cp.toLongLong() : 0;
        // Cheques that already have this payer are skipped, which saves a post and another run of
        // the discount procedure. A cheque with no payer counts as id 0.
        if (isSet(ct) && ct.toInt() == type.toInt() && cpId == payer.toLongLong())
            continue;
        cheques->edit();
        cheques->setValue(QStringLiteral("PAYER_TYPE_ID"), type.toInt());
        cheques->setValue(QStringLiteral("PAYER_ID"), payer);
        // The new payer is posted before the procedure runs for the cheque.
        cheques->post();
        try {
            SqlExecValue(QStringLiteral("execute procedure APPLY_SALES_TO_HT_CHEQUE(:ID, null)"),
                         {cheques->value(QStringLiteral("ID"))}, work());
        } catch (...) {
            // The discount of one cheque failing leaves the others to do.
            errorKey("cantapplaydiscount");
        }
    }
    cheques->first();
    cheques->enableControls();
    // The procedure works in the database, behind the dataset, so the rows are read again.
    frJOR_HT_CHECKS->Refresh();
    return true;
}

// Posts pending changes, rereads the line and returns it to editing. With commit and an active
// transaction the whole set is refreshed; otherwise just the current record is.
void TfJOR_HT_RESERVATION_DT_EDITOR::ReloadEditedLine(bool commit)
{
    dataset::Query* q = line();
    if (!q || !q->isActive())
        return;
    QScopedValueRollback guard(m_settingCombos, true);
    // Taken before the commit, since the full refresh can lose the position and locate needs the
    // ID to find the line again.
    const QVariant id = q->value(QStringLiteral("ID"));
    if (editing())
        q->post();
    fbsql::Transaction* w = work();
    if (commit && w && w->isActive()) {
        w->commit();
        q->refresh();
        q->locate(QStringLiteral("ID"), {id});
    } else {
        q->refreshRecord();
    }
    ensureEditing();
    LoadLineData();
    RefreshSaldo();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::UpdateAutoPayButton()
{
    // The automatic payment is offered once a payment routine is attached to the editor.
    btAutoPay->setVisible(_is_full_control && static_cast<bool>(AutoPay));
    const std::int64_t c = client_id();
    // Payment needs accommodation rows, a real client (neither 0 nor DEF_CLIENT_ID) and at least
    // one cheque.
    btAutoPay->setEnabled(frAccom->hasRows() && c != 0 && c != DEF_CLIENT_ID && frJOR_HT_CHECKS->hasRows());
}

// True when no loaded cheque has this client as payer, and also when the cheques aren't open. The
// kind must be 2 as well, because an organisation or employee may have the same id.
bool TfJOR_HT_RESERVATION_DT_EDITOR::IsNotPayerOfCheques(std::int64_t clientId)
{
    dataset::Query* cheques = frJOR_HT_CHECKS->qr();
    if (!cheques || !cheques->isActive())
        return true;
    cheques->fetchAll();
    // The current row is remembered and restored at the end, so the user's place in the cheque
    // grid is kept.
    const int at = cheques->currentRow();
    bool notPayer = true;
    for (int r = 0; r < cheques->rowCount() && notPayer; ++r)
        if (cheques->cellValue(r, cheques->fieldIndex(QStringLiteral("PAYER_TYPE_ID"))).toInt() == 2 &&
            cheques->cellValue(r, cheques->fieldIndex(QStringLiteral("PAYER_ID"))).toLongLong() == clientId)
            notPayer = false;
    cheques->moveTo(at);
    return notPayer;
}

void TfJOR_HT_RESERVATION_DT_EDITOR::FillSalesList()
{
    QScopedValueRollback guard(m_settingCombos, true);
    cbSaleID_NTR->Clear();
    // The blank first entry carries 0 and stands for no sale.
    cbSaleID_NTR->AddValue(QString(), 0);
    TResults rows;
    // The sales offered are those for the subdivision of the session's workstation, looked up by
    // the inner query.
    SqlSelectRows(QStringLiteral("select ID, NAME from HOTEL_GET_AVAILABLE_SALES(:SUBDIV_ID)"),
                  {SqlExecValue(QStringLiteral("select SUBDIVISION_ID from SEC_WORKSTATIONS_LIST where ID = :ID"),
                                {QVariant::fromValue<qlonglong>(CurrentSession().WSID())})},
                  rows);
    for (const QVariantList& r : rows)
        cbSaleID_NTR->AddValue(r.value(1).toString(), r.value(0));
}

} // namespace tarvik
