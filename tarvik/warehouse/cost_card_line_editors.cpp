/*
 * Edits one cost card line and keeps four quantities in step: gross and net for one unit of
 * output, and the same two multiplied by the card's RECIPE_COUNT. Typing into one edit reaches
 * CountChange, which writes the dependent fields to the dataset while the edits' handlers are
 * disconnected. Choosing other goods reloads the unit list and takes its first unit. Card has to
 * be set before the form is shown, since the captions and the factor come from it; without a card
 * the factor is 1.
 */
#include "tarvik/warehouse/cost_card_line_editors.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QEvent>
#include <QLabel>

#include <stdexcept>

namespace tarvik {

using namespace catalogue_controls;

namespace {

QString message(const char* key)
{
    TUDBDialogs* d = MainGridFrameSources().dlg;
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// "0.######": at most six decimals, no trailing zeros.
QString recipeCountText(double k)
{
    // 2.5 becomes "2.500000" and ends as "2.5"; 10 becomes "10.000000", loses its zeros up to the
    // point, then the point, and ends as "10". The point stops the loop, so the zero of 10 itself
    // survives.
    QString t = QString::number(k, 'f', 6);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// A type of its own lets CountChange answer a zero recipe count with a message and pass other
// exceptions on.
class ECostCardDivision : public std::domain_error {
public:
    ECostCardDivision() : std::domain_error("costcarddivzero") {}
};

} // namespace

TfDIC_COST_CARDS_DT::TfDIC_COST_CARDS_DT(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_COST_CARDS_DT"));
    setWindowTitle(QStringLiteral("Cost card line"));
    resize(560, 250);
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 8, 8, 360);
    edGOODS_ID = lookup(this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                        [] { return NewDicGoods(); }, QRect(8, 26, 376, 24));
    // The lookup's own handler is kept and called inside the new one, which only adds the
    // comparison of the goods before and after.
    const auto pick = edGOODS_ID->OnBtnClick;
    edGOODS_ID->OnBtnClick = [this, pick](QObject* s) {
        const QVariant before = DataSource() ? DataSource()->value(QStringLiteral("GOODS_ID")) : QVariant();
        if (pick)
            pick(s);
        // Picking the same goods again, or leaving the choice without a change, keeps the unit
        // already set.
        if (DataSource() && DataSource()->value(QStringLiteral("GOODS_ID")) != before)
            edGoodsValueChanged();
    };
    label(this, "lUNIT_ID", QStringLiteral("Unit"), 392, 8, 160);
    edUNIT_ID = control<TUDBUnitComboBox>(this, "edUNIT_ID", "UNIT_ID", QRect(392, 26, 160, 24));
    lGross = label(this, "lGross_NTR", QStringLiteral("Gross"), 8, 56, 268);
    edGross = control<TUDBCalcEdit>(this, "edGross", "GROSS", QRect(8, 74, 268, 24));
    lNet = label(this, "lNet_NTR", QStringLiteral("Net"), 284, 56, 268);
    edNet = control<TUDBCalcEdit>(this, "edNet", "NET", QRect(284, 74, 268, 24));
    lRecipeGross = label(this, "lRecipeGross_NTR", QStringLiteral("Gross"), 8, 104, 268);
    edRecipeGross = control<TUDBCalcEdit>(this, "edRecipeGross", "RECIPE_COUNT", QRect(8, 122, 268, 24));
    lRecipeNet = label(this, "lRecipeNet_NTR", QStringLiteral("Net"), 284, 104, 268);
    edRecipeNet = control<TUDBCalcEdit>(this, "edRecipeNet", "RECIPE_COUNT_NET", QRect(284, 122, 268, 24));
    label(this, "lREQUIREMENTS", QStringLiteral("Requirements"), 8, 152, 300);
    control<TUDBMemo>(this, "edREQUIREMENTS", "REQUIREMENTS", QRect(8, 170, 544, 40));
    // Lets eventFilter see the moment the gross edit gets the focus.
    edGross->installEventFilter(this);
}

void TfDIC_COST_CARDS_DT::FormCreate()
{
    TfEditor::FormCreate();
    FIsSameBruttoAndNetto = false;
}

void TfDIC_COST_CARDS_DT::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    if (q && !isSet(q->value(QStringLiteral("GROSS"))))
        setField("GROSS", 0);
    // The units on offer depend on the goods, so the list is filled for the line's goods on
    // showing.
    if (q)
        edUNIT_ID->SetGoodsID(q->value(QStringLiteral("GOODS_ID")));
    const QString unit = Card ? Card->value(QStringLiteral("UNIT_NAME")).toString() : QString();
    // For a recipe of 2.5 kg the upper captions end in "1 kg" and the lower ones in "2.5 kg".
    const QString k = recipeCountText(recipeCount());
    lGross->setText(message("normGross") + QStringLiteral(" 1 ") + unit);
    lNet->setText(message("normNet") + QStringLiteral(" 1 ") + unit);
    lRecipeGross->setText(message("normGross") + u' ' + k + u' ' + unit);
    lRecipeNet->setText(message("normNet") + u' ' + k + u' ' + unit);
    connectCounts();
}

void TfDIC_COST_CARDS_DT::connectCounts()
{
    // Dropping the old connections first keeps one handler per edit when the form is shown again.
    // The signal used, textEdited, fires on typing and not when a program sets the text.
    disconnectCounts();
    for (TUDBCalcEdit* e : {edGross, edNet, edRecipeGross, edRecipeNet})
        m_counts << connect(e, &QLineEdit::textEdited, this, [this, e] { CountChange(e); });
}

void TfDIC_COST_CARDS_DT::disconnectCounts()
{
    for (const QMetaObject::Connection& c : std::as_const(m_counts))
        disconnect(c);
    m_counts.clear();
}

double TfDIC_COST_CARDS_DT::recipeCount() const
{
    return Card ? Card->value(QStringLiteral("RECIPE_COUNT")).toDouble() : 1.0;
}

void TfDIC_COST_CARDS_DT::setField(const char* name, double v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // A browsing dataset does not take values, so it is switched to editing first; in other states
    // the value is written directly.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(name), v);
}

void TfDIC_COST_CARDS_DT::CountChange(QObject* sender)
{
    disconnectCounts();
    try {
        // The edit typed into keeps its own text; the others follow it.
        const double k = recipeCount();
        // With k = 10, a typed gross of 0.2 sets RECIPE_COUNT to 2. If gross and net were equal on
        // entry, NET becomes 0.2 and RECIPE_COUNT_NET 2 as well.
        if (sender == edGross) {
            const double gross = edGross->value();
            if (FIsSameBruttoAndNetto) {
                setField("NET", gross);
                setField("RECIPE_COUNT_NET", gross * k);
            }
            setField("RECIPE_COUNT", gross * k);
        } else if (sender == edNet) {
            setField("RECIPE_COUNT_NET", edNet->value() * k);
        } else if (sender == edRecipeGross || sender == edRecipeNet) {
            // Only the two recipe edits divide by k. The check stands before the write, so no
            // field has changed when it throws.
            if (k == 0)
                throw ECostCardDivision();
            // The way back: 2 typed for a recipe of 10 gives 0.2 per unit. The other pair is left
            // as it is.
            if (sender == edRecipeGross)
                setField("GROSS", edRecipeGross->value() / k);
            else
                setField("NET", edRecipeNet->value() / k);
        }
    } catch (const ECostCardDivision&) {
        // The handlers are back before the message appears, so the edits go on working after it is
        // closed.
        connectCounts();
        if (TUDBDialogs* d = MainGridFrameSources().dlg)
            d->Error(message("costcarddivzero"));
        return;
    } catch (...) {
        connectCounts();
        throw;
    }
    connectCounts();
}

void TfDIC_COST_CARDS_DT::edGrossEnter()
{
    // Taken on entry because after the first keystroke the new gross would be compared with the
    // old net.
    FIsSameBruttoAndNetto = edGross->value() == edNet->value();
}

void TfDIC_COST_CARDS_DT::edGoodsValueChanged()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    edUNIT_ID->SetGoodsID(goods);
    if (q->state() == dataset::State::Browse)
        q->edit();
    // The old unit may not belong to the new goods, so the first one listed replaces it, or null
    // when the list is empty.
    q->setValue(QStringLiteral("UNIT_ID"), edUNIT_ID->count() > 0 ? edUNIT_ID->GetValueOfIndex(0) : QVariant());
}

bool TfDIC_COST_CARDS_DT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edGross && event->type() == QEvent::FocusIn)
        edGrossEnter();
    // The event is passed on, so the edit still handles its focus as usual.
    return TfEditor::eventFilter(watched, event);
}

// The base constructor has already built the shared controls, down to the requirements memo that
// ends at 210; the window grows to 300 to hold the cost share below it.
TfDIC_COST_CARDS_DT_PROCESSING::TfDIC_COST_CARDS_DT_PROCESSING(QWidget* owner) : TfDIC_COST_CARDS_DT(owner)
{
    setObjectName(QStringLiteral("fDIC_COST_CARDS_DT_PROCESSING"));
    setWindowTitle(QStringLiteral("Processing line"));
    resize(560, 300);
    label(this, "lCOST_PERCENT", QStringLiteral("Coef"), 8, 216, 160);
    edCOST_PERCENT = control<TUDBCalcEdit>(this, "edCOST_PERCENT", "COST_PERCENT", QRect(8, 234, 160, 24));
}

} // namespace tarvik
