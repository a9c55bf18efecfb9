/*
 * Five Qt widgets bound to one dataset field each through a FieldDataLink that they own. Data
 * comes in by the link's onDataChange callback, which runs the widget's DataChange and shows the
 * field's value. Input goes the other way: the text edit, the check box and the calculator edit
 * ask m_link.edit() for edit state, mark themselves with m_modified, and let UpdateData write the
 * field; DataChange clears that mark, so input not yet written is dropped when the field is shown
 * again. The radio group and the combo box keep no such mark and pass the chosen index to the
 * field at once. The calculator edit also checks digits and pasted numbers against its maximum and
 * its links before it takes them.
 */
#include "tarvik/controls/db_controls.h"

#include "tarvik/controls/calc_popup.h"
#include "tarvik/controls/uCALC.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QAction>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace tarvik {

QColor ReadOnlyControlColor()
{
    return QApplication::palette().color(QPalette::Inactive, QPalette::Window);
}

namespace {

// Only the base colour of the widget's palette changes. Turning read-only off brings back the
// application's base colour, not one the form may have given the widget before.
void paintReadOnly(QWidget* w, bool readOnly)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, readOnly ? ReadOnlyControlColor() : QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
}

// Keys that change the text of an edit: these ask the record into edit state first.
bool changesText(const QKeyEvent* e)
{
    // Backspace has to be told by its key: its character code is 8, which the range test at the
    // end turns away.
    if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace)
        return true;
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo))
        return true;
    if (e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier))
        return true;
    const QString t = e->text();
    if (t.size() != 1 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const ushort c = t.at(0).unicode();
    return c >= 32 && c <= 1103;
}

// Empty parts are kept and nothing is trimmed: "Y;;1" gives three entries, the middle one empty.
// Even an empty list gives one entry, so there is a first entry to take.
QStringList entries(const QString& list)
{
    return list.split(QLatin1Char(';'));
}

}  // namespace

// --- TUDBEdit ---------------------------------------------------------------------

TUDBEdit::TUDBEdit(QWidget* parent) : QLineEdit(parent)
{
    // Nothing is being edited yet. onEditingChange lifts this when the record enters edit state,
    // unless the link itself is read-only.
    QLineEdit::setReadOnly(true);
    m_link.onDataChange = [this] { DataChange(); };
    m_link.onEditingChange = [this](bool editing) { QLineEdit::setReadOnly(!editing || m_link.readOnly()); };
    m_link.onUpdateData = [this] { UpdateData(); };
}

// Switching read-only off frees the text only if the record is being edited already; otherwise it
// stays locked until edit state begins.
void TUDBEdit::SetReadOnly(bool on)
{
    m_link.setReadOnly(on);
    QLineEdit::setReadOnly(on || !m_link.editing());
    paintReadOnly(this, on);
}

// The old limit goes first, so that a DataChange for the new field starts from the default length.
// A numeric field sets no limit of its own and would otherwise keep that of the text field before
// it.
void TUDBEdit::SetDataSource(dataset::Query* q)
{
    forgetFieldLength();
    m_link.setDataSet(q);
}

void TUDBEdit::SetDataField(const QString& name)
{
    forgetFieldLength();
    m_link.setFieldName(name);
}

void TUDBEdit::forgetFieldLength()
{
    // 32767 is QLineEdit's default length. A limit the form has set differs from m_lengthFromField
    // and stays: with 20 taken from the field and 10 set later by the form, the 10 survives.
    if (m_lengthFromField > 0 && maxLength() == m_lengthFromField)
        setMaxLength(32767);
    m_lengthFromField = 0;
}

// Judges one character without its neighbours, so a sign passes at any position. Whether the whole
// text makes a number is not decided here.
bool TUDBEdit::FieldAcceptsChar(dataset::FieldType type, QChar c)
{
    switch (type) {
    case dataset::FieldType::SmallInt:
    case dataset::FieldType::Integer:
    case dataset::FieldType::BigInt:
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case dataset::FieldType::Numeric:
    case dataset::FieldType::Float:
        return c.isDigit() || QStringLiteral("+-.,eE").contains(c);
    default:
        return true;
    }
}

// Shows the field's text and forgets what was typed since the last write; Escape in keyPressEvent
// relies on this to undo typing.
void TUDBEdit::DataChange()
{
    auto f = m_link.field();
    if (!f) {
        forgetFieldLength();
        clear();
        m_modified = false;
        return;
    }
    // Numbers stand right-aligned, as their field shows them.
    const Qt::Alignment fieldAlign = (f->def().isNumber() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    // Clearing loses nothing, since the text is set again below.
    if (alignment() != fieldAlign) {
        clear();
        setAlignment(fieldAlign);
    }
    // With an input mask the mask decides the length, so the field's size is left out.
    if (f->type() == dataset::FieldType::String && f->def().size > 0 && inputMask().isEmpty()) {
        // The field's size replaces only the default or a size taken from a field earlier. An edit
        // that the form limited to 10 stays at 10 even over a field of size 20.
        if (maxLength() == 32767 || maxLength() == m_lengthFromField) {
            setMaxLength(f->def().size);
            m_lengthFromField = f->def().size;
        }
    }
    setText(f->asString());
    m_modified = false;
}

// Called by the link and on leaving the control. Without typing it returns at once, so a merely
// displayed value is not written back, which could turn a Null shown as empty text into an empty
// string.
void TUDBEdit::UpdateData()
{
    if (!m_modified)
        return;
    auto f = m_link.field();
    if (!f)
        return;
    // The throw comes before m_modified is cleared, so the text still counts as unwritten and the
    // next call tries it again.
    if (!inputMask().isEmpty() && !hasAcceptableInput())
        throw std::invalid_argument(QStringLiteral("The text \"%1\" does not fill the input mask of %2")
                                        .arg(QLineEdit::text(), f->def().name)
                                        .toStdString());
    // Text fields store what stands in the edit, even if empty or blank. For other types a blank
    // text means Null, so "  " in an integer field writes Null.
    const bool text = f->type() == dataset::FieldType::String || f->type() == dataset::FieldType::TextBlob;
    f->setValue(text || !QLineEdit::text().trimmed().isEmpty() ? QVariant(QLineEdit::text()) : QVariant());
    m_modified = false;
}

void TUDBEdit::keyPressEvent(QKeyEvent* e)
{
    // F2 is consumed for fields of other types too, although the calculator opens only for Float
    // and Numeric.
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        auto f = m_link.field();
        if (f && (f->type() == dataset::FieldType::Float || f->type() == dataset::FieldType::Numeric)) {
            TfCALC calc(this);
            calc.edNum->setText(text());
            calc.move(mapToGlobal(QPoint(0, height())));
            // Edit state is asked for only after the calculator was accepted, so cancelling leaves
            // the record untouched. The result counts as typed text and reaches the field through
            // UpdateData.
            if (calc.exec() == QDialog::Accepted && m_link.edit()) {
                QLineEdit::setReadOnly(false);
                setText(calc.edNum->text());
                m_modified = true;
            }
        }
        e->accept();
        return;
    }
    // Escape undoes typing only while there is some to undo; otherwise the key goes on to
    // QLineEdit.
    if (e->key() == Qt::Key_Escape && m_modified) {
        DataChange();
        selectAll();
        e->accept();
        return;
    }
    if (changesText(e)) {
        // A character the field cannot hold is refused before the record is touched.
        const QString t = e->text();
        auto f = m_link.field();
        if (f && t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() <= 255 &&
            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !FieldAcceptsChar(f->type(), t.at(0))) {
            QApplication::beep();
            e->accept();
            return;
        }
        // When the record cannot enter edit state the key is swallowed and the text stays as it
        // was.
        if (!m_link.edit()) {
            e->accept();
            return;
        }
        // QLineEdit ignores typing while read-only, so the lock must be off before the key reaches
        // it. The mark is set after edit(), because a DataChange raised by it would clear the mark
        // again.
        QLineEdit::setReadOnly(false);
        m_modified = true;
    }
    QLineEdit::keyPressEvent(e);
}

void TUDBEdit::focusOutEvent(QFocusEvent* e)
{
    try {
        if (m_link.editing())
            UpdateData();
    } catch (...) {
        // The field refused the text: the control keeps the focus with its text selected.
        setFocus();
        selectAll();
        QLineEdit::focusOutEvent(e);
        throw;
    }
    QLineEdit::focusOutEvent(e);
}

// --- TUDBCheckBox -------------------------------------------------------------------

TUDBCheckBox::TUDBCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Lets the box show Null as grayed. Whether a click may reach that state is decided by
    // m_allowGrayed in nextCheckState.
    setTristate(true);
    setCheckState(Qt::Unchecked);
    m_link.onDataChange = [this] { DataChange(); };
    m_link.onUpdateData = [this] { UpdateData(); };
}

// The shown record is judged anew by the new entries at once. A toggle not yet written is dropped,
// as DataChange clears m_modified.
void TUDBCheckBox::SetValueChecked(const QString& v)
{
    m_checked = v;
    DataChange();
}

void TUDBCheckBox::SetValueUnchecked(const QString& v)
{
    m_unchecked = v;
    DataChange();
}

// The types with a fixed meaning are settled first, and only the rest compare text. With "Y;1" for
// checked and "N;0" for unchecked, "y" checks the box, "0" unchecks it and "?" leaves it grayed.
// An entry found in both lists counts as checked, since that list is searched first.
void TUDBCheckBox::DataChange()
{
    m_modified = false;
    auto f = m_link.field();
    if (!f) {
        setCheckState(Qt::Unchecked);
        return;
    }
    if (f->isNull()) {
        setCheckState(Qt::PartiallyChecked);
        return;
    }
    switch (f->type()) {
    case dataset::FieldType::Boolean:
        setCheckState(f->asBool() ? Qt::Checked : Qt::Unchecked);
        return;
    case dataset::FieldType::SmallInt:
        setCheckState(f->asInt64() > 0 ? Qt::Checked : Qt::Unchecked);
        return;
    default:
        break;
    }
    const QString text = f->asString();
    for (const QString& e : entries(m_checked))
        if (text.compare(e, Qt::CaseInsensitive) == 0) {
            setCheckState(Qt::Checked);
            return;
        }
    for (const QString& e : entries(m_unchecked))
        if (text.compare(e, Qt::CaseInsensitive) == 0) {
            setCheckState(Qt::Unchecked);
            return;
        }
    setCheckState(Qt::PartiallyChecked);
}

// The written forms match what DataChange reads back. From a list only the first entry is written:
// with "Y;1" a checked box writes "Y", though "1" is read as checked too.
void TUDBCheckBox::UpdateData()
{
    if (!m_modified)
        return;
    auto f = m_link.field();
    if (!f)
        return;
    const Qt::CheckState s = checkState();
    if (s == Qt::PartiallyChecked)
        f->setValue(QVariant());
    else if (f->type() == dataset::FieldType::Boolean)
        f->setValue(s == Qt::Checked);
    else if (f->type() == dataset::FieldType::SmallInt)
        f->setValue(s == Qt::Checked ? 1 : 0);
    else
        f->setValue(entries(s == Qt::Checked ? m_checked : m_unchecked).value(0));
    m_modified = false;
}

// QAbstractButton calls this on a click, so returning early leaves the box unchanged. Without
// AllowGrayed a grayed box becomes checked, and from then on clicks swap checked and unchecked.
void TUDBCheckBox::nextCheckState()
{
    // A toggle needs the record in edit state.
    if (m_link.field() && !m_link.edit())
        return;
    // Read after edit(), which may have refreshed the box from the field.
    const Qt::CheckState s = checkState();
    if (m_allowGrayed)
        setCheckState(s == Qt::Unchecked ? Qt::Checked : s == Qt::Checked ? Qt::PartiallyChecked : Qt::Unchecked);
    else
        setCheckState(s == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Must follow edit(), because a DataChange raised there clears the mark and UpdateData would
    // then write nothing.
    m_modified = true;
    if (m_link.editing())
        UpdateData();
}

void TUDBCheckBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        DataChange();
        e->accept();
        return;
    }
    // Backspace only asks for edit state; the box keeps its state.
    if (e->key() == Qt::Key_Backspace) {
        m_link.edit();
        e->accept();
        return;
    }
    QCheckBox::keyPressEvent(e);
}

void TUDBCheckBox::focusOutEvent(QFocusEvent* e)
{
    if (m_link.editing())
        UpdateData();
    QCheckBox::focusOutEvent(e);
}

// --- TUDBRadioGroup -----------------------------------------------------------------

TUDBRadioGroup::TUDBRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    // Passing the group as parent installs the layout, and SetItems relies on layout() to place
    // its buttons.
    new QVBoxLayout(this);
    m_buttons.setExclusive(true);
    // idClicked comes from clicks and not from setChecked, so a selection made by DataChange does
    // not run back into clicked().
    connect(&m_buttons, &QButtonGroup::idClicked, this, &TUDBRadioGroup::clicked);
    m_link.onDataChange = [this] { DataChange(); };
    // Entering edit state shows the field's item, which browsing left alone.
    m_link.onEditingChange = [this](bool editing) {
        if (editing)
            DataChange();
    };
}

// Buttons get the ids 0, 1, 2 and so on in list order, and such an id is the value stored in the
// field. The old buttons are deleted, so the selection is lost; SetItemTexts restores it where it
// needs to.
void TUDBRadioGroup::SetItems(const QStringList& items)
{
    for (QAbstractButton* b : m_buttons.buttons()) {
        m_buttons.removeButton(b);
        delete b;
    }
    int id = 0;
    for (const QString& text : items) {
        auto* b = new QRadioButton(text, this);
        layout()->addWidget(b);
        m_buttons.addButton(b, id++);
    }
}

QStringList TUDBRadioGroup::Items() const
{
    QStringList texts;
    for (int id = 0; id < itemCount(); ++id)
        if (const QAbstractButton* b = m_buttons.button(id))
            texts << b->text();
    return texts;
}

void TUDBRadioGroup::SetItemTexts(const QStringList& items)
{
    if (items.size() != itemCount()) {
        // Read before SetItems deletes the buttons. Going from four items to three, choice 1 is
        // kept, while choice 3 no longer exists and becomes -1.
        const int chosen = ItemIndex();
        SetItems(items);
        SetItemIndex(chosen < itemCount() ? chosen : -1);
        return;
    }
    for (int id = 0; id < itemCount(); ++id)
        if (QAbstractButton* b = m_buttons.button(id))
            b->setText(items.at(id));
}

// A negative index clears the selection. An index with no button leaves the selection as it is.
void TUDBRadioGroup::SetItemIndex(int idx)
{
    if (idx < 0) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is off
        // just for this step.
        m_buttons.setExclusive(false);
        if (QAbstractButton* b = m_buttons.checkedButton())
            b->setChecked(false);
        m_buttons.setExclusive(true);
        return;
    }
    if (QAbstractButton* b = m_buttons.button(idx))
        b->setChecked(true);
}

void TUDBRadioGroup::DataChange()
{
    auto f = m_link.field();
    if (!f)
        return;
    // Null clears the selection even while browsing, unlike a value, which is shown only in edit
    // state.
    if (f->isNull()) {
        SetItemIndex(-1);
        return;
    }
    // A browsing record does not move the selection.
    if (!m_link.editing())
        return;
    // The range is tested on the 64-bit value before it is narrowed to int. A value outside the
    // items leaves the selection alone.
    const auto v = f->asInt64();
    if (v >= 0 && v < itemCount())
        SetItemIndex(static_cast<int>(v));
}

// OnClick runs first, when ItemIndex() already gives the new item but the field still holds the
// old value. The id is used as passed in: entering edit state runs DataChange, which may select
// the field's old item again.
void TUDBRadioGroup::clicked(int id)
{
    if (OnClick)
        OnClick();
    if (m_link.field() && m_link.edit())
        m_link.setValue(id);
}

// --- TUDBComboBox -------------------------------------------------------------------

TUDBComboBox::TUDBComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &TUDBComboBox::userChange);
    m_link.onDataChange = [this] { DataChange(); };
}

// Follows the field except for the first call after a user's choice, which m_firstTime suppresses
// together with OnDataChange. Null gives index -1, no item; a value of count() or more leaves the
// current item.
void TUDBComboBox::DataChange()
{
    auto f = m_link.field();
    if (f && m_firstTime) {
        const std::int64_t v = f->isNull() ? -1 : f->asInt64();
        if (v < count()) {
            setCurrentIndex(static_cast<int>(v));
            if (OnDataChange)
                OnDataChange();
        }
    }
    m_firstTime = true;
}

// Runs for the user's choices, not for setCurrentIndex. The flag is cleared before the field is
// written, so that a DataChange raised by the write is skipped. OnChange also comes before the
// write, so a handler that reads the field sees the old value.
void TUDBComboBox::userChange(int index)
{
    setEditable(false);
    m_firstTime = false;
    if (OnChange)
        OnChange();
    if (auto f = m_link.field())
        f->setValue(index);
}

// --- TUDBCalcEdit -------------------------------------------------------------------

QString CalcEditDisplayText(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    // The sign is left out until the end so that it does not count in the grouping. For -1234567.5
    // the text "1234567.500000" is cut to "1234567.50", the whole part becomes "1 234 567", and
    // the result is "-1 234 567.50".
    QString s = QString::number(std::fabs(v), 'f', 6);
    // Two decimals at least, six at most, without trailing zeros beyond two.
    while (s.endsWith(QLatin1Char('0')) && s.size() - s.indexOf(QLatin1Char('.')) > 3)
        s.chop(1);
    const int dot = s.indexOf(QLatin1Char('.'));
    QString whole = s.left(dot);
    // Stopping above 0 keeps a blank from the front: "123" gets none.
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(' '));
    return (v < 0 ? QStringLiteral("-") : QString()) + whole + s.mid(dot);
}

namespace {

// The glyph of the calculator button: a small keypad under a display.
QIcon calculatorGlyph()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QApplication::palette().color(QPalette::WindowText));
    p.drawRect(2, 0, 11, 15);
    p.fillRect(4, 2, 8, 3, QApplication::palette().color(QPalette::WindowText));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.fillRect(4 + c * 3, 7 + r * 3, 2, 2, QApplication::palette().color(QPalette::WindowText));
    return QIcon(pm);
}

// ASCII digits only, whereas QChar::isDigit also takes the digits of other scripts.
bool isDigitKey(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

TUDBCalcEdit::TUDBCalcEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_link.onDataChange = [this] { DataChange(); };
    m_link.onUpdateData = [this] { UpdateData(); };
    // SetReadOnly finds the action by this object name, so the two names must stay the same.
    QAction* drop = addAction(calculatorGlyph(), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("acCalculator"));
    connect(drop, &QAction::triggered, this, &TUDBCalcEdit::DropDown);
}

void TUDBCalcEdit::DropDown()
{
    // Without a field the edit works as a plain one, and only its read-only state keeps the
    // calculator closed.
    if (ReadOnly() || (m_link.field() && !m_link.canModify() && !m_link.editing()))
        return;
    if (!m_popup) {
        m_popup = new TUCalcPopup(this);
        m_popup->OnCalcKey = [this](QObject* sender, QChar& key) { CalcKey(sender, key); };
        m_popup->OnResult = [this](double v) { takeCalculatorResult(v); };
    }
    // Sums from an earlier drop-down must not count in the limit checks of CalcKey.
    m_memory = 0;
    m_lastKey = QChar();
    m_popup->Reset(value());
    m_popup->Popup(this);
}

void TUDBCalcEdit::takeCalculatorResult(double v)
{
    // The calculator's number comes in as if typed.
    if (m_link.field() && !m_link.edit())
        return;
    setText(hasFocus() ? plainText(v) : CalcEditDisplayText(v));
    m_modified = true;
    if (m_link.editing())
        UpdateData();
}

// Works on the state before the key takes effect: the popup still shows the old number. The key is
// passed by reference, and setting it to a null QChar refuses it.
void TUDBCalcEdit::CalcKey(QObject*, QChar& key)
{
    if (!m_popup || key.isNull())
        return;
    const QChar op = m_popup->PendingOperator();
    const double display = m_popup->DisplayValue();
    const bool digit = isDigitKey(key);
    const bool paste = key == TUCalcPopup::Paste;
    if (digit || paste) {
        double typed = 0;
        if (paste && !TUCalcPopup::ParseNumber(QApplication::clipboard()->text(), typed)) {
            key = QChar();
            return;
        }
        // The number the display will hold after the key: the digit appended, or the
        // digit or pasted number alone as the start of a new number.
        const auto next = [&](bool alone) {
            if (paste || alone)
                return paste ? typed : double(key.digitValue());
            double v = 0;
            TUCalcPopup::ParseNumber(m_popup->DisplayText() + key, v);
            return v;
        };
        // Under a pending * or + the limit is tested on the result, not just on the number keyed.
        // With a maximum of 30, after "12 *" the memory is 12; a 3 would give 3 * 12 = 36 and is
        // refused, while a 2 gives 24 and passes. A 5 after that 2 would make 25 * 12 = 300 and is
        // refused.
        double v = display;
        if (op.isNull() || op == TUCalcPopup::Enter || op == QLatin1Char('='))
            v = next(false);
        else if (op == QLatin1Char('*'))
            v = next(m_lastKey == QLatin1Char('*')) * m_memory;
        else if (op == QLatin1Char('+'))
            v = next(m_lastKey == QLatin1Char('+')) + m_memory;
        if (!Acceptable(std::fabs(v))) {
            key = QChar();
            return;
        }
    }
    // The operator applied is the one pending, not the one just pressed. Keying 12 * 3 + sets the
    // memory to 12 at the * and to 36 at the +. Dividing by zero leaves the memory unchanged.
    if (key == TUCalcPopup::Enter || QStringLiteral("%*+-/=Q").contains(key)) {
        if (op.isNull() || op == TUCalcPopup::Enter || op == QLatin1Char('='))
            m_memory = display;
        else if (op == QLatin1Char('*'))
            m_memory = display * m_memory;
        else if (op == QLatin1Char('+'))
            m_memory = display + m_memory;
        else if (op == QLatin1Char('-'))
            m_memory = m_memory - display;
        else if (op == QLatin1Char('/') && display != 0)
            m_memory = m_memory / display;
    }
    // Refused keys return earlier and are not recorded, so after a refused digit the next one
    // still starts a new number.
    m_lastKey = key;
}

void TUDBCalcEdit::SetReadOnly(bool on)
{
    m_link.setReadOnly(on);
    setReadOnly(on);
    paintReadOnly(this, on);
    // A read-only edit offers no calculator.
    if (QAction* drop = findChild<QAction*>(QStringLiteral("acCalculator")))
        drop->setVisible(!on);
}

// The count is held within 0 to 10, so 12 becomes 10. Typing is limited by decimals only once this
// has been called; until then the default of 6 serves plainText alone.
void TUDBCalcEdit::SetDecimalPlaces(int n)
{
    m_decimals = qBound(0, n, 10);
    m_decimalsLimitTyping = true;
}

QString TUDBCalcEdit::plainText(double v) const
{
    return PlainNumberText(v, m_decimals, QLatin1Char('.'));
}

double TUDBCalcEdit::value() const
{
    QString t = text();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// The link is entered on both sides, so a key in either edit is checked against the other's
// current value. The pointers are borrowed and not tested for null: both edits must exist and
// outlive the checks that use them.
void TUDBCalcEdit::AddLink(TUDBCalcEdit* multiplier, TUDBCalcEdit* result)
{
    m_links.append(TLinkComp{multiplier, result});
    multiplier->m_links.append(TLinkComp{this, result});
}

// The limit itself is still allowed. With a multiplier showing 20 and a result maximum of 1000, 50
// passes and 51 is refused. An empty multiplier counts as 0, so that link then refuses nothing.
bool TUDBCalcEdit::Acceptable(double v) const
{
    if (v > m_maxValue)
        return false;
    for (const TLinkComp& l : m_links)
        if (v * l.Multiplier->value() > l.Result->MaxValue())
            return false;
    return true;
}

// Builds the text as it would stand after the input and tests that. With "25" selected in "1250",
// a 9 gives "190". Blanks and commas are converted only after the insertion, because the cursor
// position counts them.
bool TUDBCalcEdit::candidateAccepted(const QString& inserted) const
{
    const QString current = hasFocus() || !m_link.field() ? text() : plainText(value());
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int len = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    QString candidate = current.left(start) + inserted + current.mid(start + len);
    candidate.remove(QLatin1Char(' '));
    candidate.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = candidate.toDouble(&ok);
    // With two decimals allowed, a 4 after "1.23" would leave three digits behind the point and is
    // refused.
    if (ok && m_decimalsLimitTyping) {
        const qsizetype point = candidate.indexOf(QLatin1Char('.'));
        if (point >= 0 && candidate.size() - point - 1 > m_decimals)
            return false;
    }
    return ok && Acceptable(v);
}

void TUDBCalcEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        DropDown();
        e->accept();
        return;
    }
    const QString t = e->text();
    const bool digit = t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9') &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool paste = e->matches(QKeySequence::Paste);
    // The limits are tested before edit() is called, so a refused digit or paste does not put the
    // record into edit state.
    if (digit || paste) {
        const QString inserted = paste ? QApplication::clipboard()->text().trimmed() : t;
        if (!candidateAccepted(inserted)) {
            e->accept();
            return;
        }
    }
    if (changesText(e)) {
        if (m_link.field() && !m_link.edit()) {
            e->accept();
            return;
        }
        // Set after edit(), since a DataChange raised by it would clear the mark and the typing
        // would not be written.
        m_modified = true;
    }
    QLineEdit::keyPressEvent(e);
}

void TUDBCalcEdit::DataChange()
{
    auto f = m_link.field();
    const double v = f ? f->asDouble() : 0;
    // Null and a missing field show an empty text, not "0". A focused edit gets the plain form for
    // typing, without the grouping blanks.
    setText(!f || f->isNull() ? QString() : hasFocus() ? plainText(v) : CalcEditDisplayText(v));
    m_modified = false;
}

// An empty text writes Null, while a typed 0 writes the number 0.
void TUDBCalcEdit::UpdateData()
{
    if (!m_modified)
        return;
    if (auto f = m_link.field())
        f->setValue(text().trimmed().isEmpty() ? QVariant() : QVariant(value()));
    m_modified = false;
}

void TUDBCalcEdit::focusInEvent(QFocusEvent* e)
{
    // The plain form replaces the display text; a value selected for overtyping stays selected.
    const bool allSelected = hasSelectedText() && selectedText() == text();
    // A text with unwritten typing is left exactly as it was typed.
    if (!text().isEmpty() && !m_modified)
        setText(plainText(value()));
    QLineEdit::focusInEvent(e);
    if (allSelected)
        selectAll();
}

void TUDBCalcEdit::focusOutEvent(QFocusEvent* e)
{
    // The field is written before the text is reformatted, because the display form rounds to six
    // decimals while up to ten may have been typed.
    if (m_link.editing())
        UpdateData();
    if (!text().isEmpty())
        setText(CalcEditDisplayText(value()));
    QLineEdit::focusOutEvent(e);
}

}  // namespace tarvik
