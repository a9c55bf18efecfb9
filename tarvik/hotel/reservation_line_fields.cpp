// The field rules of a reservation line (settlement type, price type, persons,
// surcharges, visit type, seller, advertising sources and languages) and its
// accommodations: their recalculation and the move to another room.
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/accommodation_editor.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace tarvik {

using namespace reservation_line;

// Recalculates the current row of the accommodation grid by a stored procedure. True also means
// there was nothing to do: no line, no open grid, no rows, or a line that is not being edited.
// False means the post or the procedure failed.
bool TfJOR_HT_RESERVATION_DT_EDITOR::RecalcAccommodation(bool withMessages)
{
    dataset::Query* q = line();
    if (!q || !frAccom->qr() || !frAccom->qr()->isActive() || !frAccom->hasRows() || !editing())
        return true;
    try {
        // The procedure reads the line as it stands in the editor.
        q->post();
        // The post ends the edit state, so the line is opened again at once and the editor's later
        // setValue calls find it writable.
        q->edit();
        SqlExecValue(QStringLiteral("execute procedure HT_ACCOM_CALC_EX(:ID)"),
                     {frAccom->qr()->value(QStringLiteral("ID"))}, work());
        return true;
    } catch (...) {
        // A failure can come between the post and the new edit, which leaves the line in browse
        // state. It is put back into edit so that the operator can go on.
        if (q->state() == dataset::State::Browse)
            q->edit();
        // The bare throw raises the exception being handled once more, inside guarded, which deals
        // with it like any other error. It works just because this runs within the catch block.
        if (withMessages)
            guarded([] { throw; });
        return false;
    }
}

// Moves the current accommodation to another room from a chosen date. The database first checks
// the move and then carries it out, both in the caller's write transaction, so a cancelled line
// takes the move with it.
void TfJOR_HT_RESERVATION_DT_EDITOR::acMoveExecute()
{
    if (!frAccom->hasRows())
        return;
    TfJOR_HT_RESETL_EDITOR dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The ID of the new accommodation is drawn beforehand because the check and the move must both
    // name the same one.
    const std::int64_t next = GenID(QStringLiteral("GEN_JOR_HT_ACCOM_ID"), 1);
    const QVariant current = frAccom->qr()->value(QStringLiteral("ID"));
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from JOR_HT_ACCOM_CAN_MOVE(:ID, :PARENT_ID, :DATE_MOVE)"),
                  {QVariant::fromValue<qlonglong>(next), current, dialog.moveDate()}, rows, work());
    // The check answers with a message key. No row or a blank key lets the move go ahead; any
    // other text is shown as the refusal.
    const QString key = rows.isEmpty() ? QString() : rows.first().value(0).toString().trimmed();
    if (!key.isEmpty()) {
        if (TUDBDialogs* d = MainGridFrameSources().dlg)
            d->Error(d->GetMessage(key));
        return;
    }
    SqlExecValue(QStringLiteral("execute procedure Z$JOR_HT_ACCOM_M(:ID, :PARENT_ID, :ROOM_ID, :DATE_MOVE)"),
                 {QVariant::fromValue<qlonglong>(next), current, dialog.roomId(), dialog.moveDate()}, work());
    // Tells the automatic payment that the accommodations were changed by hand.
    HotelManualChange = true;
    frAccom->Refresh();
    RefreshSums();
    RefreshSaldo();
}

// Fills the price type combo for the current accommodation's room, start date and settlement type,
// or with the workstation's default type when the line has no rooms yet. False means no price type
// was found, and ChangeSettlementType then takes its change back.
bool TfJOR_HT_RESERVATION_DT_EDITOR::RefreshPriceTypes()
{
    dataset::Query* q = line();
    // Clearing and refilling the combo moves its index. The flag stops the change handler from
    // writing such a passing value into the line.
    QScopedValueRollback guard(m_settingCombos, true);
    if (frAccom->qr()->isActive())
        frAccom->Refresh();
    else
        frAccom->Open();
    TResults rows;
    if (frAccom->hasRows()) {
        // The type comes from the combo, not from the line, so the list follows the choice on
        // screen. With nothing chosen, 0 is used.
        const int ts = cbTYPE_SETL_ID->currentIndex() < 0 ? 0 : cbTYPE_SETL_ID->Value().toInt();
        SqlSelectRows(
            QStringLiteral("select * from GET_HT_PRICE_TYPE_LIST (:RID, :DATE_, :TS)"),
            {frAccom->qr()->value(QStringLiteral("ROOM_ID")), frAccom->qr()->value(QStringLiteral("DATE_START")), ts},
            rows, work());
    } else {
        SqlSelectRows(QStringLiteral("select TP.ID, TP.NAME from DIC_TYPE_PRICE TP where TP.ID = :ID"),
                      {WsOption(QStringLiteral("DEFAULT_TYPE_PRICE"))}, rows, work());
    }
    cbTYPE_PRICE_ID->Clear();
    for (const QVariantList& r : rows)
        cbTYPE_PRICE_ID->AddValue(r.value(1).toString(), r.value(0));
    // The combo has been emptied by now and stays so. The message is held back for a new line that
    // opens without rooms.
    if (rows.isEmpty()) {
        if (!m_quietPriceTypes)
            errorKey("httpnotexist");
        return false;
    }
    const QVariant tp = q->value(QStringLiteral("TYPE_PRICE_ID"));
    // When the line's price type is not in the list, the combo shows no choice, the line keeps its
    // stored value and the method still returns true.
    int index = -1;
    for (int i = 0; i < cbTYPE_PRICE_ID->valueCount(); ++i)
        if (isSet(tp) && cbTYPE_PRICE_ID->GetValueOfIndex(i).toLongLong() == tp.toLongLong())
            index = i;
    cbTYPE_PRICE_ID->setCurrentIndex(index);
    return true;
}

// Offers our own organisation and those marked IS_OTHER_SPD, and selects the one stored in
// SPD_HID. If the query finds none, the combo keeps what it had.
void TfJOR_HT_RESERVATION_DT_EDITOR::RefreshSPDList()
{
    const QVariantMap opts =
        MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
    TResults rows;
    SqlSelectRows(QStringLiteral("select distinct ID, NAME from DIC_ORG where ID = :ID or IS_OTHER_SPD = 1"),
                  {opts.value(QStringLiteral("OUR_ORG"))}, rows, work());
    if (rows.isEmpty())
        return;
    QScopedValueRollback guard(m_settingCombos, true);
    cbSPD_ID->Clear();
    int index = -1;
    const QVariant spd = line()->value(QStringLiteral("SPD_HID"));
    for (const QVariantList& r : rows) {
        const int i = cbSPD_ID->AddValue(r.value(1).toString(), r.value(0));
        if (isSet(spd) && r.value(0).toLongLong() == spd.toLongLong())
            index = i;
    }
    cbSPD_ID->setCurrentIndex(index);
}

// Carries a new settlement type through guests, counts, accommodation and price types. The change
// handler has already written the type into the line, so a refusal must undo that as well. Callers
// read the combo afterwards to learn which type was applied.
void TfJOR_HT_RESERVATION_DT_EDITOR::ChangeSettlementType(int newValue, int previous)
{
    dataset::Query* q = line();
    // The argument tells whether the accommodation row has already received the new type and must
    // get the old one back. A previous value below 0 means no type was known: the combo is emptied
    // and nothing is written.
    auto revert = [this, previous](bool accommodation) {
        QScopedValueRollback guard(m_settingCombos, true);
        cbTYPE_SETL_ID->setCurrentIndex(previous < 0 ? -1 : (previous == 1 ? 1 : 0));
        if (previous < 0)
            return;
        line()->setValue(QStringLiteral("TYPE_SETL_ID"), previous);
        if (accommodation && frAccom->hasRows())
            SqlExecValue(QStringLiteral("update JOR_HT_ACCOM set TYPE_ID = :TID where ID = :IID"),
                         {previous, frAccom->qr()->value(QStringLiteral("ID"))}, work());
    };
    // Type 1 is a single place for one person, so going over to it with more than one guest needs
    // the operator's consent. Without a dialog source to ask, the answer counts as no.
    if (newValue == 1 && newValue != previous) {
        if (dbgGuests->RecordCount() > 1) {
            TUDBDialogs* d = MainGridFrameSources().dlg;
            if (!d || !d->WarningConfirm(d->GetMessage(QStringLiteral("delhtguest")))) {
                revert(false);
                return;
            }
            SqlExecValue(QStringLiteral("delete from JOR_HT_RESERV_GUEST where RESERV_ID = :RID"),
                         {q->value(QStringLiteral("ID"))}, work());
            dbgGuests->Refresh();
        }
        q->setValue(QStringLiteral("CNT_ADULT"), 1);
        // Without this flag the new value would start countChanged, with its own recheck, while
        // the settlement type is still half changed.
        QScopedValueRollback guard(m_settingCounts, true);
        edCNT_ADULT->setValue(1);
    }
    // Written before the price types are refreshed, because that refresh also reads the
    // accommodation grid again and should find the new type there.
    if (frAccom->hasRows())
        SqlExecValue(QStringLiteral("update JOR_HT_ACCOM set TYPE_ID = :TID where ID = :IID"),
                     {newValue, frAccom->qr()->value(QStringLiteral("ID"))}, work());
    if (!RefreshPriceTypes()) {
        revert(true);
        // The first attempt emptied the combo, so the list is built again for the type just
        // restored.
        RefreshPriceTypes();
    }
}

// Compares the listed guests with the persons in the five count fields. Two adults and one child
// make 3, so three guests pass and a fourth fails. An empty or closed guest list passes.
bool TfJOR_HT_RESERVATION_DT_EDITOR::CheckGuestCount(bool withMessage)
{
    dataset::Query* g = dbgGuests->qr();
    if (!g || !g->isActive() || g->isEmpty())
        return true;
    g->fetchAll();
    dataset::Query* q = line();
    int persons = 0;
    for (const char* f : {"CNT_ADULT", "CNT_KID", "CNT_ADD_ADULT", "CNT_ADD_KID", "CNT_KID_F"})
        persons += q->value(QLatin1String(f)).toInt();
    if (persons >= g->rowCount())
        return true;
    if (withMessage)
        errorKey("toomanyguests");
    return false;
}

// The ticks depend on the user, the workstation and the client, so the list must be filled again
// when the client changes. checkListToggled writes with the same three keys.
void TfJOR_HT_RESERVATION_DT_EDITOR::FillAdvList()
{
    LoadCheckListBox(QStringLiteral("select * from GET_ACTIVE_ADV(:USER_ID, :WS_ID, :CLIENT_ID)"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                      QVariant::fromValue<qlonglong>(CurrentSession().WSID()),
                      QVariant::fromValue<qlonglong>(client_id())},
                     clbAdv);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::FillLngList()
{
    LoadCheckListBox(QStringLiteral("select * from GET_ACTIVE_LNG(:USER_ID, :WS_ID, :CLIENT_ID)"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                      QVariant::fromValue<qlonglong>(CurrentSession().WSID()),
                      QVariant::fromValue<qlonglong>(client_id())},
                     clbLng);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::checkListToggled(QListWidgetItem* item, bool adv)
{
    // Ticks set while the lists are first loaded are not the operator's, so nothing is written
    // until attachChangeHandlers has run.
    if (!m_handlersAttached || !item)
        return;
    // Clearing a tick is sent too: the same procedure is called with 0.
    const int checked = item->checkState() == Qt::Checked ? 1 : 0;
    guarded([&] {
        SqlExecValue(
            adv ? QStringLiteral("execute procedure ASSIGN_ADV(:USER_ID, :WS_ID, :CLIENT_ID, :ITEM, :CHECKED)")
                : QStringLiteral("execute procedure ASSIGN_LNG(:USER_ID, :WS_ID, :CLIENT_ID, :ITEM, :CHECKED)"),
            {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
             QVariant::fromValue<qlonglong>(CurrentSession().WSID()), QVariant::fromValue<qlonglong>(client_id()),
             item->data(Qt::UserRole), checked},
            work());
    });
}

// Takes a typed count into the line, then has the line rechecked. It is ignored while code sets
// the counts, and before the handlers are attached.
void TfJOR_HT_RESERVATION_DT_EDITOR::countChanged(QSpinBox* edit, const char* field)
{
    if (m_settingCounts || !m_handlersAttached)
        return;
    dataset::Query* q = line();
    ensureEditing();
    // One place holds one person: more is set back to one, the other counts to none.
    if (edit != edCNT_KID_F && isVisible() && cbTYPE_SETL_ID->currentIndex() >= 0 &&
        cbTYPE_SETL_ID->Value().toInt() == 1) {
        // Setting the edits below raises valueChanged again, and the flag keeps those calls from
        // coming back in here. Example: one adult is entered and the child count is set to 2; it
        // becomes 1 and the adult count becomes 0.
        QScopedValueRollback guard(m_settingCounts, true);
        if (edit->value() > 1)
            edit->setValue(1);
        for (auto [e, f] : {std::pair{edCNT_ADULT, "CNT_ADULT"}, std::pair{edCNT_KID, "CNT_KID"},
                            std::pair{edCNT_ADD_ADULT, "CNT_ADD_ADULT"}, std::pair{edCNT_ADD_KID, "CNT_ADD_KID"},
                            std::pair{edCNT_KID_F, "CNT_KID_F"}})
            if (e != edit) {
                e->setValue(0);
                q->setValue(QLatin1String(f), 0);
            }
    }
    // The value is read from the edit again, so a count cut back to one above is stored as one.
    q->setValue(QLatin1String(field), edit->value());
    if (edit == edCNT_KID_F)
        imgWarning->setVisible(!CheckGuestCount(false));
    // Under a visit type that carries the tourist fee, the number of persons bears on the money,
    // so the sums are read again.
    const QVariant visit = q->value(QStringLiteral("VISIT_ID"));
    if (isSet(visit) &&
        SqlExecValue(QStringLiteral("select TOURIST_FEE from DIC_VISIT where ID = :ID"), {visit}, work()).toInt() == 1)
        RefreshSums();
    RecheckAndRefresh();
}

// Connects the controls once; a second call would double the connections. The flag set here also
// lets countChanged and checkListToggled work, so the line's values should be in the controls
// before.
void TfJOR_HT_RESERVATION_DT_EDITOR::attachChangeHandlers()
{
    if (m_handlersAttached)
        return;
    m_handlersAttached = true;
    for (auto [check, field] :
         {std::pair{cbEarly, "IS_APPLY_EARLY_SURCHARGE"}, std::pair{cbLate, "IS_APPLY_LATE_SURCHARGE"}})
        connect(check, &QCheckBox::clicked, this, [this, check = check, field = field](bool on) {
            guarded([&] {
                ensureEditing();
                line()->setValue(QLatin1String(field), on ? 1 : 0);
                RecheckAndRefresh();
            });
            Q_UNUSED(check);
        });
    cbTYPE_SETL_ID->OnChange = [this] {
        if (m_settingCombos || cbTYPE_SETL_ID->currentIndex() < 0)
            return;
        guarded([this] {
            ensureEditing();
            const int now = cbTYPE_SETL_ID->Value().toInt();
            const int before = m_previousSettlement;
            line()->setValue(QStringLiteral("TYPE_SETL_ID"), now);
            ChangeSettlementType(now, before);
            // ChangeSettlementType may have gone back to the old type, so the combo is read again
            // instead of trusting the chosen value. From 0 to 1 with the guest question refused,
            // this gives 0, which is also kept as the starting point for the next change.
            const int applied = cbTYPE_SETL_ID->currentIndex() < 0 ? -1 : cbTYPE_SETL_ID->Value().toInt();
            m_previousSettlement = applied;
            edCNT_ADD_ADULT->setEnabled(applied == 1);
            edCNT_ADD_KID->setEnabled(applied == 1);
            RecheckAndRefresh();
        });
    };
    cbTYPE_PRICE_ID->OnChange = [this] {
        if (m_settingCombos || cbTYPE_PRICE_ID->currentIndex() < 0)
            return;
        guarded([this] {
            ensureEditing();
            line()->setValue(QStringLiteral("TYPE_PRICE_ID"), cbTYPE_PRICE_ID->Value());
            RecheckAndRefresh();
        });
    };
    cbSPD_ID->OnChange = [this] {
        if (m_settingCombos || cbSPD_ID->currentIndex() < 0)
            return;
        ensureEditing();
        line()->setValue(QStringLiteral("SPD_HID"), cbSPD_ID->Value());
    };
    cbSaleID_NTR->OnChange = [this] {
        if (m_settingCombos || cbSaleID_NTR->currentIndex() < 0)
            return;
        guarded([this] {
            ensureEditing();
            const QVariant v = cbSaleID_NTR->Value();
            // The entry with value 0 stands for no sale and is stored as Null, not as 0.
            line()->setValue(QStringLiteral("SALE_ID"), v.toLongLong() == 0 ? QVariant() : v);
            // The order matters: the recalculation posts the line with the new sale, the reload
            // reads the results back, and the sums are shown from them.
            RecalcAccommodation(false);
            ReloadEditedLine(false);
            RefreshSums();
        });
    };
    for (auto [e, f] : {std::pair{edCNT_ADULT, "CNT_ADULT"}, std::pair{edCNT_KID, "CNT_KID"},
                        std::pair{edCNT_ADD_ADULT, "CNT_ADD_ADULT"}, std::pair{edCNT_ADD_KID, "CNT_ADD_KID"},
                        std::pair{edCNT_KID_F, "CNT_KID_F"}})
        connect(e, qOverload<int>(&QSpinBox::valueChanged), this,
                [this, e = e, f = f](int) { guarded([&] { countChanged(e, f); }); });
    // The sale as the line has it.
    {
        // Without the flag, showing the stored sale would count as a change and recalculate the
        // line. Index 0 is the fallback when no sale is stored or it is no longer in the list.
        QScopedValueRollback guard(m_settingCombos, true);
        const QVariant sale = line()->value(QStringLiteral("SALE_ID"));
        int index = 0;
        for (int i = 0; i < cbSaleID_NTR->valueCount(); ++i)
            if (isSet(sale) && cbSaleID_NTR->GetValueOfIndex(i).toLongLong() == sale.toLongLong())
                index = i;
        cbSaleID_NTR->setCurrentIndex(index);
    }
}

} // namespace tarvik
