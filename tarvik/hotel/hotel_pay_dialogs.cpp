/*
 * Lets the user enter the money of a hotel cheque in three dialogs: a pay document, one cheque
 * line, and the choice of pay type and sum for an automatic payment. Sums are typed as free text,
 * turned into whole ten-thousandths for checking and arithmetic, and turned back into text for the
 * record. The pay document writes each valid change into its record at once, the cheque line
 * writes only on OK, and the automatic payment writes nothing and leaves its caller to read
 * payType and typedSum. In each dialog, OK does nothing while a sum cannot be read.
 */
#include "tarvik/hotel/hotel_pay_dialogs.h"

#include "common/dataset/field.h"
#include "common/dataset/query.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tarvik {

using namespace reservation_line;
using catalogue_controls::label;

namespace {

// An empty string counts as not given, but a 0 does count, since its text is not empty.
bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !v.toString().isEmpty();
}

// Accepts spaces between thousands and a comma as decimal sign: "1 234,5" becomes "1234.5" and
// then 12345000 ten-thousandths. Text that is no number gives no value, which callers must keep
// apart from a sum of 0.
std::optional<std::int64_t> sumOf(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return dataset::parseDecimal(t, -4);
}

// "# ##0.00": the kopecks and the thousands set apart by a space.
QString groupedMoney(std::int64_t tenThousandths)
{
    QString t = moneyText(tenThousandths);
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    // Runs from the dot to the left, so an insertion does not shift the positions still to come:
    // "1234567.89" gets a space at 4, then at 1, giving "1 234 567.89". The minus is taken off
    // first, or "-123.00" would become "- 123.00".
    for (qsizetype i = dot - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char(' '));
    return negative ? QLatin1Char('-') + t : t;
}

QLineEdit* sumEdit(QWidget* parent, const char* name, const QRect& r)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(r);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

} // namespace

// ---- the pay document ------------------------------------------------------------------

TfHT_PAYS_EDITOR::TfHT_PAYS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fHT_PAYS_EDITOR"));
    setWindowTitle(QStringLiteral("Payment"));
    resize(440, 250);
    label(this, "lPayer", QStringLiteral("Payer"), 8, 8, 424);
    cbPayer = new QComboBox(this);
    cbPayer->setObjectName(QStringLiteral("cbPayer"));
    cbPayer->setGeometry(8, 26, 424, 26);
    connect(cbPayer, &QComboBox::activated, this, [this](int) { cbPayerChange(); });
    label(this, "lPayType", QStringLiteral("Pay type"), 8, 58, 200);
    cbPayType = catalogue_controls::control<TUDBComboBoxEx>(this, "cbPayType", "PAY_TYPE_ID", QRect(8, 76, 200, 26));
    // The values 0 to 3 follow the same order as the items of the automatic payment dialog, whose
    // payType returns the bare index. Reorder both lists or neither.
    for (const auto& [key, value] : {std::pair{"htpaycash", 0}, std::pair{"htpaycard", 1}, std::pair{"htpaybank", 2},
                                     std::pair{"htpaybonus", 3}})
        cbPayType->AddValue(FormMessage(QLatin1String(key)), value);
    rgDocType = catalogue_controls::control<TUDBRadioGroup>(this, "rgDocType", "DOC_TYPE_ID", QRect(220, 52, 212, 56));
    rgDocType->setTitle(QStringLiteral("Direction"));
    // The two choices side by side.
    delete rgDocType->layout();
    new QHBoxLayout(rgDocType);
    rgDocType->SetItems({QStringLiteral("In"), QStringLiteral("Out")});
    rgDocType->OnClick = [this] { rgDocTypeClick(); };
    label(this, "lSum", QStringLiteral("Sum"), 8, 112, 200);
    edSum = sumEdit(this, "edSum", QRect(8, 130, 200, 26));
    connect(edSum, &QLineEdit::textChanged, this, [this] { edSumChange(); });
    InstallAligner(this);
}

void TfHT_PAYS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // A written document stays in its own kind's journal.
    cbPayType->setEnabled(q->state() == dataset::State::Insert);
    {
        // With the flag set, putting the stored sum into the field does not run edSumChange, so
        // opening the dialog does not write the sum back. The former value is restored rather than
        // false, so nested uses stay correct.
        const bool was = m_settingSum;
        m_settingSum = true;
        edSum->setText(moneyText(moneyOf(q->value(QStringLiteral("SUM_")))));
        m_settingSum = was;
    }
    FillPayers();
}

// Looks for the payer to preselect in order: the document's own, then the reservation line's, then
// the line's client, with type 2. If that payer is not in the list, the first one is taken. An
// empty list leaves the document's payer as it is.
void TfHT_PAYS_EDITOR::FillPayers()
{
    dataset::Query* q = DataSource();
    cbPayer->clear();
    if (!q)
        return;
    QVariant kind = q->value(QStringLiteral("CONTRAGENT_TYPE_ID"));
    QVariant payer = q->value(QStringLiteral("CONTRAGENT_ID"));
    dataset::Query* line = LineEditor ? LineEditor->DataSource() : nullptr;
    if (!given(payer) && line) {
        kind = line->value(QStringLiteral("PAYER_TYPE_HID"));
        payer = line->value(QStringLiteral("PAYER_ID"));
    }
    if (!given(payer) && LineEditor) {
        kind = 2;
        payer = QVariant::fromValue<qlonglong>(LineEditor->client_id());
    }
    TResults rows;
    SqlSelectRows(QStringLiteral("select PAYER_TYPE, PAYER_ID, PAYER_NAME from GET_PAYERS_FOR_HOTEL_CHECK(:HD_ID, :GV) "
                                 "group by 1, 2, 3"),
                  {line ? line->value(QStringLiteral("ID")) : QVariant(),
                   LineEditor && LineEditor->IsGroupView() ? 1 : 0},
                  rows, Work);
    int chosen = -1;
    for (const QVariantList& r : rows) {
        cbPayer->addItem(r.value(2).toString(), QVariantList{r.value(0), r.value(1)});
        if (given(payer) && r.value(0).toInt() == kind.toInt() && r.value(1).toLongLong() == payer.toLongLong())
            chosen = cbPayer->count() - 1;
    }
    if (cbPayer->count() == 0)
        return;
    cbPayer->setCurrentIndex(chosen < 0 ? 0 : chosen);
    // Selecting an item from code does not emit activated, so the payer is written into the
    // document by this direct call.
    cbPayerChange();
}

void TfHT_PAYS_EDITOR::cbPayerChange()
{
    dataset::Query* q = DataSource();
    const QVariantList payer = cbPayer->currentData().toList();
    // Without a current item the data is an empty list, and the document is not touched.
    if (!q || payer.size() != 2)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), payer.value(0));
    q->setValue(QStringLiteral("CONTRAGENT_ID"), payer.value(1));
}

std::optional<std::int64_t> TfHT_PAYS_EDITOR::typedSum() const
{
    return sumOf(edSum);
}

// Sets field and record together. The flag keeps the text change from coming back through
// edSumChange, which calls this method itself.
void TfHT_PAYS_EDITOR::writeSum(std::int64_t sum)
{
    const bool was = m_settingSum;
    m_settingSum = true;
    edSum->setText(moneyText(sum));
    m_settingSum = was;
    if (dataset::Query* q = DataSource()) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("SUM_"), moneyText(sum));
    }
}

// Runs on every keystroke. Text that cannot be read yet, such as a half-typed number, leaves the
// record's last good sum in place; done stops OK until the text is a number again.
void TfHT_PAYS_EDITOR::edSumChange()
{
    if (m_settingSum)
        return;
    const std::optional<std::int64_t> sum = typedSum();
    if (!sum)
        return;
    // Index 1 is the outgoing direction, which takes no negative sum: typing one puts 0 in both
    // field and record.
    if (rgDocType->ItemIndex() == 1 && *sum < 0) {
        writeSum(0);
        return;
    }
    if (dataset::Query* q = DataSource()) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("SUM_"), moneyText(*sum));
    }
}

// Switching to outgoing turns a negative sum positive, so -150.00 becomes 150.00 instead of being
// lost to the 0 that edSumChange would set. Switching to incoming leaves the sum alone.
void TfHT_PAYS_EDITOR::rgDocTypeClick()
{
    const std::optional<std::int64_t> sum = typedSum();
    if (rgDocType->ItemIndex() == 1 && sum && *sum < 0)
        writeSum(-*sum);
}

// Returning without the base call keeps the dialog open; Cancel always goes through.
void TfHT_PAYS_EDITOR::done(int r)
{
    // OK needs a sum.
    if (r == QDialog::Accepted && !typedSum())
        return;
    TfEditor::done(r);
}

// ---- the cheque line -------------------------------------------------------------------

TfJOR_HT_CHECKS_DT_EDITOR::TfJOR_HT_CHECKS_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_CHECKS_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Sum"));
    resize(440, 130);
    label(this, "lBaseSum", QStringLiteral("Base sum"), 8, 8, 136);
    edBaseSum = sumEdit(this, "edBaseSum", QRect(8, 26, 136, 26));
    label(this, "lSum", QStringLiteral("Sum"), 152, 8, 136);
    edSum = sumEdit(this, "edSum", QRect(152, 26, 136, 26));
    label(this, "lRest", QStringLiteral("Difference"), 296, 8, 136);
    edRest = sumEdit(this, "edRest", QRect(296, 26, 136, 26));
    edRest->setReadOnly(true);
    // The sum and the base sum each have their own right. Without it the field only shows its
    // value, which done still writes back unchanged.
    edSum->setReadOnly(!HasHotelRight(QStringLiteral("CAN_CHANGE_PRICE")));
    edBaseSum->setReadOnly(!HasHotelRight(QStringLiteral("CAN_CHANGE_BASE_PRICE")));
    for (QLineEdit* e : {edBaseSum, edSum})
        connect(e, &QLineEdit::textChanged, this, [this] { edBaseSumChange(); });
    InstallAligner(this);
}

void TfJOR_HT_CHECKS_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // Each setText triggers the difference again, so it is right once the second field is filled.
    edBaseSum->setText(moneyText(moneyOf(q->value(QStringLiteral("BASE_SUM")))));
    edSum->setText(moneyText(moneyOf(q->value(QStringLiteral("SUM_")))));
}

// Serves both fields. A base of 1000.00 and a sum of 2500.00 show "-1 500.00"; when either cannot
// be read, the difference is blank instead of keeping an old value.
void TfJOR_HT_CHECKS_DT_EDITOR::edBaseSumChange()
{
    const std::optional<std::int64_t> base = sumOf(edBaseSum), sum = sumOf(edSum);
    edRest->setText(base && sum ? groupedMoney(*base - *sum) : QString());
}

void TfJOR_HT_CHECKS_DT_EDITOR::done(int r)
{
    if (r == QDialog::Accepted) {
        // Both sums must be readable before either is written, so the line never gets one new
        // value beside an old one. The record is filled before the base class closes the dialog.
        const std::optional<std::int64_t> base = sumOf(edBaseSum), sum = sumOf(edSum);
        if (!base || !sum)
            return;
        if (dataset::Query* q = DataSource()) {
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(QStringLiteral("BASE_SUM"), moneyText(*base));
            q->setValue(QStringLiteral("SUM_"), moneyText(*sum));
        }
    }
    TfEditor::done(r);
}

// ---- the automatic payment -------------------------------------------------------------

TfHT_AUTOPAY_EDITOR::TfHT_AUTOPAY_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fHT_AUTOPAY_EDITOR"));
    setWindowTitle(QStringLiteral("Payment"));
    resize(440, 130);
    label(this, "lPayType", QStringLiteral("Pay type"), 8, 8, 200);
    cbPayType = new QComboBox(this);
    cbPayType->setObjectName(QStringLiteral("cbPayType"));
    cbPayType->setGeometry(8, 26, 200, 26);
    for (const char* key : {"htpaycash", "htpaycard", "htpaybank", "htpaybonus"})
        cbPayType->addItem(FormMessage(QLatin1String(key)));
    label(this, "lSum", QStringLiteral("Sum"), 220, 8, 212);
    edSum = sumEdit(this, "edSum", QRect(220, 26, 212, 26));
    // Without this right the user can only accept the sum that setPayment has put in.
    edSum->setReadOnly(!HasHotelRight(QStringLiteral("CAN_DIV_PAYMENT")));
    InstallAligner(this);
}

// A pay type outside the list falls back to the first. The sign is handled apart from the digits
// because the whole part of -5000 is 0 and would lose it: the result is "-0.500000". Padding to
// six digits keeps small parts in place, so 50 gives "0.005000".
void TfHT_AUTOPAY_EDITOR::setPayment(int payType, std::int64_t sum)
{
    cbPayType->setCurrentIndex(payType >= 0 && payType < cbPayType->count() ? payType : 0);
    // Six decimals: the ten-thousandths and two zeros.
    const std::int64_t a = sum < 0 ? -sum : sum;
    edSum->setText(QStringLiteral("%1%2.%3")
                       .arg(sum < 0 ? QStringLiteral("-") : QString())
                       .arg(a / 10000)
                       .arg((a % 10000) * 100, 6, 10, QLatin1Char('0')));
}

int TfHT_AUTOPAY_EDITOR::payType() const
{
    return cbPayType->currentIndex();
}

// Reads back at four decimals what setPayment wrote with six; the two extra digits there are
// zeros, so an untouched sum returns unchanged.
std::optional<std::int64_t> TfHT_AUTOPAY_EDITOR::typedSum() const
{
    QString t = edSum->text().trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return dataset::parseDecimal(t, -4);
}

void TfHT_AUTOPAY_EDITOR::done(int r)
{
    if (r == QDialog::Accepted && !typedSum())
        return;
    TfEditor::done(r);
}

} // namespace tarvik
