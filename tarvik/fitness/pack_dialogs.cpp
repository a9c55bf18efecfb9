/*
 * Asks the user about ending a client's pack early and carries out the answer, as a refund or as a
 * move to another pack. Each entry function reads the pack's remainder, copies its figures into
 * the dialog's public fields, runs the dialog, and passes the date and amounts on to the pack
 * operation in the caller's transaction. While a dialog is open, changing the date recomputes the
 * remaining share and the money derived from it. The figures must be in place before the dialog
 * calculates, because the calculations do nothing while the day count is zero. Cancelling leaves
 * the transaction untouched.
 */
#include "tarvik/fitness/pack_dialogs.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fitness/pack_operations.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/UCustomRepExec.h"

#include <QDateEdit>
#include <QLabel>

#include <exception>

namespace tarvik {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 200)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

QDateEdit* dateEdit(QWidget* parent, const char* name, const QRect& r)
{
    auto* e = new QDateEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setGeometry(r);
    return e;
}

TUDBCalcEdit* calc(QWidget* parent, const char* name, const QRect& r)
{
    auto* e = new TUDBCalcEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(r);
    return e;
}

void setMoney(TUDBCalcEdit* e, double v)
{
    // Writes a fixed two decimals, so 12.5 shows as 12.50.
    e->setText(QString::number(v, 'f', 2));
}

void showError(const char* key, const QString& detail = {})
{
    // Without a dialog source nothing is shown; callers still report failure through their return
    // value.
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(dlg->GetMessage(QLatin1String(key)), detail);
}

QString errorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

// ---- annulment ------------------------------------------------------------------------

TfFT_PACK_ANUL::TfFT_PACK_ANUL(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFT_PACK_ANUL"));
    setWindowTitle(QStringLiteral("Annul the pack"));
    resize(320, 150);
    label(this, "lDate", QStringLiteral("Stop date"), 8, 8, 140);
    edDate = dateEdit(this, "edDate", QRect(8, 26, 140, 24));
    label(this, "lPrice", QStringLiteral("Refund"), 164, 8, 140);
    edPrice = calc(this, "edPrice", QRect(164, 26, 148, 24));
    connect(edDate, &QDateEdit::dateChanged, this, [this] { dateChanged(); });
}

void TfFT_PACK_ANUL::setAmount(double v)
{
    setMoney(edPrice, v);
}

double TfFT_PACK_ANUL::amount() const
{
    // Rounded on reading as well, because the user may type more decimals than the amount can
    // carry.
    return RoundToKopeck(edPrice->value());
}

void TfFT_PACK_ANUL::dateChanged()
{
    // The stop date and day count are filled in after construction; until then there is no share
    // to calculate.
    if (!datestop.isValid() || daycnt <= 0)
        return;
    if (edDate->date() > datestop) {
        showError("datestopsmallinputdate");
        return;
    }
    kdate = PackRemainingShare(datestop, edDate->date(), daycnt);
    // A price of 3000 with a remaining share of 0.4 gives 1200.00. This replaces a refund typed by
    // hand, so the date is best settled before the amount.
    setAmount(RoundToKopeck(old_summ * kdate));
}

bool AnnulPackAsked(QWidget* owner, fbsql::Transaction& tr, std::int64_t clientPackId)
{
    const std::optional<TPackRemainder> rem = ReadPackRemainder(clientPackId);
    // No remainder means there is nothing to annul: the dialog is not shown and no message
    // appears.
    if (!rem)
        return false;
    TfFT_PACK_ANUL d(owner);
    d.ensureCreated();
    d.old_summ = rem->price;
    d.datestop = rem->stop;
    d.daycnt = rem->allDays;
    d.kdate = rem->share;
    // The stop date and day count are already set, so an unblocked change would recompute the
    // share read above and, for a pack past its stop date, show an error before the dialog opens.
    d.edDate->blockSignals(true);
    d.edDate->setDate(GetServerDate());
    d.edDate->blockSignals(false);
    d.setAmount(rem->proposed);
    if (d.exec() != QDialog::Accepted)
        return false;
    try {
        AnnulClientPack(tr, clientPackId, d.edDate->date(), d.amount());
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        // The exception may also come from commit, so the state is checked first. The work is
        // undone before the message appears, not while the user is reading it.
        if (tr.isActive())
            tr.rollback();
        showError("errorbyanulpack", errorText(e));
        return false;
    }
}

// ---- advance --------------------------------------------------------------------------

TfFT_PACK_ADVANCE::TfFT_PACK_ADVANCE(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFT_PACK_ADVANCE"));
    setWindowTitle(QStringLiteral("Move to another pack"));
    resize(420, 220);
    label(this, "lPack", QStringLiteral("Pack"), 8, 8, 200);
    cbPack_ID_NTR = new TUComboBoxEx(this);
    cbPack_ID_NTR->setObjectName(QStringLiteral("cbPack_ID_NTR"));
    cbPack_ID_NTR->setGeometry(8, 26, 200, 24);
    label(this, "lPackPrices", QStringLiteral("Price variant"), 216, 8, 196);
    cbPackPrices_NTR = new TUComboBoxEx(this);
    cbPackPrices_NTR->setObjectName(QStringLiteral("cbPackPrices_NTR"));
    cbPackPrices_NTR->setGeometry(216, 26, 196, 24);
    label(this, "lDate", QStringLiteral("Start"), 8, 58, 130);
    edDate = dateEdit(this, "edDate", QRect(8, 76, 130, 24));
    label(this, "lSumm", QStringLiteral("Credit"), 146, 58, 130);
    edSumm = calc(this, "edSumm", QRect(146, 76, 130, 24));
    label(this, "lRest", QStringLiteral("To pay"), 284, 58, 128);
    edRest = calc(this, "edRest", QRect(284, 76, 128, 24));
    // The amount to pay is always derived from the other figures and cannot be typed.
    edRest->setReadOnly(true);
    // Choosing a pack reloads the variants, choosing a variant reads its price, and both end in
    // recalc.
    cbPack_ID_NTR->OnChange = [this] { packChanged(); };
    cbPackPrices_NTR->OnChange = [this] { variantChanged(); };
    connect(edDate, &QDateEdit::dateChanged, this, [this] {
        if (edDate->date() > datestop) {
            showError("datestopsmallinputdate");
            return;
        }
        recalc();
    });
    // textEdited fires only for typing, not for setText, so recalc can write the credit without
    // coming back here. A typed credit changes the rest and leaves the share alone.
    connect(edSumm, &QLineEdit::textEdited, this, [this] { showRest(); });
}

void TfFT_PACK_ADVANCE::load(const QVariant& packId, const QVariant& packPriceId, const QDate& today, double proposed)
{
    // Expects old_summ, datestop and daycnt to be set already. The flag silences the combo
    // handlers while the list is filled; packChanged is then called once by hand.
    m_loading = true;
    TResults rows;
    // Only active packs with at least one price variant are offered.
    SqlSelectRows(QStringLiteral("select P.ID, P.NAME from DIC_FT_PACK P where P.IS_ACTIVE = 1 and (exists(select PD.ID "
                                 "from DIC_FT_PACK_DT PD where PD.HD_ID = P.ID))"),
                  {}, rows);
    cbPack_ID_NTR->Clear();
    for (const TParams& r : rows)
        cbPack_ID_NTR->AddValue(r.value(1).toString(), r.value(0));
    edDate->blockSignals(true);
    edDate->setDate(today);
    edDate->blockSignals(false);
    cbPack_ID_NTR->SetValue(packId);
    m_loading = false;
    packChanged();
    // packChanged has just selected the first variant; the client's own variant takes its place,
    // and its price is fetched by hand because the flag held the handler back.
    if (!packPriceId.isNull()) {
        m_loading = true;
        cbPackPrices_NTR->SetValue(packPriceId);
        m_loading = false;
        variantChanged();
    }
    setMoney(edSumm, proposed);
    recalc();
}

double TfFT_PACK_ADVANCE::credit() const
{
    return RoundToKopeck(edSumm->value());
}

void TfFT_PACK_ADVANCE::packChanged()
{
    if (m_loading)
        return;
    TResults rows;
    QVariant pack;
    // With no pack selected the procedure receives a null id.
    if (cbPack_ID_NTR->currentIndex() >= 0)
        pack = cbPack_ID_NTR->Value();
    SqlSelectRows(QStringLiteral("select ID_, RESULT from GET_FT_PACK_DAYS_AND_PRICE (:id)"), {pack}, rows);
    m_loading = true;
    cbPackPrices_NTR->Clear();
    for (const TParams& r : rows)
        cbPackPrices_NTR->AddValue(r.value(1).toString(), r.value(0));
    // The first variant is preselected, so that a price is available as soon as a pack is chosen.
    if (cbPackPrices_NTR->count() > 0)
        cbPackPrices_NTR->SetValue(cbPackPrices_NTR->GetValueOfIndex(0));
    m_loading = false;
    variantChanged();
}

void TfFT_PACK_ADVANCE::variantChanged()
{
    if (m_loading || cbPackPrices_NTR->currentIndex() < 0)
        return;
    // The list holds only a text and an id per variant, so the price is read separately.
    new_sum = SqlExecValue(QStringLiteral("select PRICE from Z$DIC_FT_PACK_DT_R(:id)"), {cbPackPrices_NTR->Value()})
                  .toDouble();
    recalc();
}

void TfFT_PACK_ADVANCE::recalc()
{
    if (m_loading || daycnt <= 0)
        return;
    kdate = PackRemainingShare(datestop, edDate->date(), daycnt);
    // Any change of date, pack or variant resets the credit to the old price times the share,
    // discarding a typed value.
    setMoney(edSumm, RoundToKopeck(old_summ * kdate));
    showRest();
}

void TfFT_PACK_ADVANCE::showRest()
{
    // The new price is scaled by the same share as the old one: 5000 at 0.4 is 2000, and less a
    // credit of 1200 leaves 800.00. A credit above the scaled price gives a negative rest.
    setMoney(edRest, RoundToKopeck(new_sum * kdate - edSumm->value()));
}

bool AdvancePackAsked(QWidget* owner, fbsql::Transaction& tr, std::int64_t clientPackId)
{
    const std::optional<TPackRemainder> rem = ReadPackRemainder(clientPackId);
    if (!rem)
        return false;
    TfFT_PACK_ADVANCE d(owner);
    d.ensureCreated();
    d.old_summ = rem->price;
    d.datestop = rem->stop;
    d.daycnt = rem->allDays;
    // Comes after the three fields above, since load calculates with them.
    d.load(rem->packId, rem->packPriceId, GetServerDate(), rem->proposed);
    if (d.exec() != QDialog::Accepted)
        return false;
    const QVariant variant =
        d.cbPackPrices_NTR->currentIndex() >= 0 ? d.cbPackPrices_NTR->Value() : QVariant();
    try {
        const std::optional<TAdvanceResult> r =
            AdvanceClientPack(tr, clientPackId, variant, d.edDate->date(), d.credit(), d.kdate);
        // An empty result is not an exception: the transaction is rolled back and the caller gets
        // false without a message.
        if (!r) {
            tr.rollback();
            return false;
        }
        // Printed through the same transaction before the commit, so the cheque just written is
        // visible to it. An exception thrown here undoes the whole advance.
        TUCustomRepExec::___PrintCheck(r->saleChequeId, 8, &tr, false);
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        if (tr.isActive())
            tr.rollback();
        showError("errorbyadvancepack", errorText(e));
        return false;
    }
}

} // namespace tarvik
