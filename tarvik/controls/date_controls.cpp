/*
 * A date or time picker that can show a chosen null value as text, and a version of it bound to a
 * dataset field. Setters and user changes pass through CheckNull, which decides what the editor
 * shows. In the bound version a field change goes through DataChange to SetValue, and a user
 * change comes back through OnChange to UpdateData. m_setting marks changes made by code, so
 * loading a field does not write it back.
 */
#include "tarvik/controls/date_controls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QLineEdit>
#include <QLocale>

#include <cstdlib>

namespace tarvik {

// Midnight of this day is the default null value, and the day is also the one given to fields that
// hold only a time.
QDateTime ZeroDateTime()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

TUDateTimePicker::TUDateTimePicker(QWidget* parent) : QDateTimeEdit(parent)
{
    setTimeSpec(Qt::UTC);
    setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC));
    setCalendarPopup(true);
    // Text the editor cannot take goes through fixup (the form's OnUserInput) instead of
    // silently falling back to the previous value.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The null date must be set before SetKind, whose CheckNull may compare with it. The signal is
    // connected last, so set-up is not reported as a change.
    m_nullDate = ZeroDateTime();
    m_dropDownDate = QDate::currentDate();
    SetKind(TDateTimeKind::dtkDate);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (m_setting)
            return;
        CheckNull();
        if (OnChange)
            OnChange();
    });
}

void TUDateTimePicker::SetKind(TDateTimeKind k)
{
    m_kind = k;
    setCalendarPopup(k == TDateTimeKind::dtkDate);
    CheckNull();
}

void TUDateTimePicker::SetNullDate(const QDateTime& d)
{
    m_nullDate = QDateTime(d.date(), QTime(0, 0), Qt::UTC);
    CheckNull();
}

void TUDateTimePicker::SetNullText(const QString& t)
{
    if (t == m_nullText)
        return;
    m_nullText = t;
    CheckNull();
}

void TUDateTimePicker::SetFormat(const QString& f)
{
    m_format = f;
    CheckNull();
}

// Sets the value without calling OnChange. The flag makes the connected handler return early, so
// CheckNull has to be called here.
void TUDateTimePicker::SetValue(const QDateTime& v)
{
    m_setting = true;
    setDateTime(v);
    m_setting = false;
    CheckNull();
}

// Compares the time of day alone and allows one second of difference: 10:00:00 equals 10:00:01,
// even on different days, but 23:59:59 and 00:00:00 do not match.
bool TUDateTimePicker::TimesEqual(const QDateTime& a, const QDateTime& b)
{
    return std::abs(a.time().msecsTo(b.time())) <= 1000;
}

bool TUDateTimePicker::IsNullValue(const QDateTime& v) const
{
    if (m_kind == TDateTimeKind::dtkDate)
        return v.date() == m_nullDate.date();
    return TimesEqual(v, m_nullDate);
}

void TUDateTimePicker::CheckNull()
{
    // This has to be settled before the text is set at the end, because textFromDateTime reads it
    // to choose between null text and date. An empty null text switches the display of null off.
    m_showsNull = !m_nullText.isEmpty() && IsNullValue(dateTime());
    QString format = m_format;
    if (format.isEmpty()) {
        const QLocale locale;
        format = m_kind == TDateTimeKind::dtkDate ? locale.dateFormat(QLocale::ShortFormat)
                                                  : locale.timeFormat(QLocale::LongFormat);
        // The picker works in whole seconds and no zone.
        format.remove(QStringLiteral(" t")).remove(QStringLiteral("t"));
    }
    // A new display format can make the editor signal a change; the flag hides that, and its
    // former value is restored so that a caller's own guard stays in force.
    if (format != displayFormat()) {
        const bool was = m_setting;
        m_setting = true;
        setDisplayFormat(format);
        m_setting = was;
    }
    // The null value shows exactly the null text in place of a date.
    lineEdit()->setText(textFromDateTime(dateTime()));
}

// Tries the formats in order and takes the first that reads the whole text. With the format
// dd.MM.yyyy the loose form is d.M.yyyy, so 5.3.2024 is read as 5 March 2024.
void TUDateTimePicker::fixup(QString& input) const
{
    const QString text = input.trimmed();
    const QLocale locale;
    QDateTime value;
    // The picker's own format, also without leading zeros, then the user's short forms.
    QString loose = displayFormat();
    loose.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
    for (const QString& format : {displayFormat(), loose, locale.dateTimeFormat(QLocale::ShortFormat),
                                  locale.dateFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::ShortFormat)}) {
        value = QDateTime::fromString(text, format);
        if (value.isValid())
            break;
        if (const QTime t = QTime::fromString(text, format); t.isValid()) {
            value = QDateTime(dateTime().date(), t);
            break;
        }
    }
    // The clock figures are kept and only relabelled as UTC, not converted. Unreadable text
    // becomes the null date unless OnUserInput changes the value or refuses it.
    value = value.isValid() ? QDateTime(value.date(), value.time(), Qt::UTC) : m_nullDate;
    bool allow = true;
    if (OnUserInput)
        OnUserInput(input, value, allow);
    // Refused: no valid date, so the picker keeps the value it had.
    input = QDateTimeEdit::textFromDateTime(allow ? value : dateTime());
}

QString TUDateTimePicker::textFromDateTime(const QDateTime& dt) const
{
    if (m_showsNull)
        return m_nullText;
    return QDateTimeEdit::textFromDateTime(dt);
}

void TUDateTimePicker::showEvent(QShowEvent* e)
{
    QDateTimeEdit::showEvent(e);
    if (!calendarPopup())
        return;
    // The drop-down window is made by the editor; its showing is where the calendar is
    // adjusted.
    if (QCalendarWidget* cal = calendarWidget()) {
        QObject* popup = cal->window();
        if (popup != m_watchedPopup) {
            if (m_watchedPopup)
                m_watchedPopup->removeEventFilter(this);
            popup->installEventFilter(this);
            m_watchedPopup = popup;
        }
    }
}

// While the control has the focus the null text waits in m_keepNullText and m_nullText is empty,
// so both are asked.
bool TUDateTimePicker::HoldsNull() const
{
    return (!m_nullText.isEmpty() || !m_keepNullText.isEmpty()) && IsNullValue(dateTime());
}

bool TUDateTimePicker::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_watchedPopup) {
        if (e->type() == QEvent::Show)
            CalendarDropped();
        else if (e->type() == QEvent::Hide)
            CalendarClosed();
    }
    return QDateTimeEdit::eventFilter(watched, e);
}

void TUDateTimePicker::CalendarDropped()
{
    QCalendarWidget* cal = calendarWidget();
    if (!cal)
        return;
    cal->setVerticalHeaderFormat(m_weekNumbers ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    QTextCharFormat today;
    if (m_showTodayCircle) {
        today.setFontWeight(QFont::Bold);
        today.setFontUnderline(true);
    }
    cal->setDateTextFormat(QDate::currentDate(), today);
    if (m_weekNumbers) {
        QWidget* popup = cal->window();
        popup->resize(popup->width() + popup->width() / 7, popup->height());
    }
    // A null value opens the calendar on the drop-down date, not on the null date.
    if (HoldsNull() && m_dropDownDate.isValid())
        cal->setSelectedDate(m_dropDownDate);
}

void TUDateTimePicker::focusInEvent(QFocusEvent* e)
{
    // Focused, a null value shows as a real date that can be edited.
    m_keepNullText = m_nullText;
    m_nullText.clear();
    CheckNull();
    QDateTimeEdit::focusInEvent(e);
}

// The base class finishes its work while the real date is still shown; only then does the null
// text return. An empty m_keepNullText does not overwrite a text set during the focus.
void TUDateTimePicker::focusOutEvent(QFocusEvent* e)
{
    QDateTimeEdit::focusOutEvent(e);
    if (!m_keepNullText.isEmpty())
        m_nullText = m_keepNullText;
    m_keepNullText.clear();
    CheckNull();
}

TUDBDateTimePicker::TUDBDateTimePicker(QWidget* parent) : TUDateTimePicker(parent)
{
    m_link.onDataChange = [this] { DataChange(); };
    m_link.onUpdateData = [this] { UpdateData(); };
    // OnChange carries the user's changes to the field here, so assigning another handler cuts
    // that path.
    OnChange = [this] { userChanged(); };
}

// A time field has no day, so 14:30 becomes 1899-12-30 14:30; a date field gets midnight. SetValue
// does not call OnChange, so showing the field does not start an edit.
void TUDBDateTimePicker::DataChange()
{
    auto f = m_link.field();
    if (!f)
        return;
    QDateTime v = ZeroDateTime();
    if (!f->isNull()) {
        const QVariant raw = f->asVariant();
        if (f->type() == dataset::FieldType::Time)
            v = QDateTime(ZeroDateTime().date(), raw.toTime(), Qt::UTC);
        else if (f->type() == dataset::FieldType::Date)
            v = QDateTime(raw.toDate(), QTime(0, 0), Qt::UTC);
        else
            v = f->asDateTime();
    }
    SetValue(v);
}

// Does nothing unless the record is being edited. The null day, or exact midnight for a time
// picker, is stored as Null; for date and time fields other values are cut to the part the field
// holds.
void TUDBDateTimePicker::UpdateData()
{
    auto f = m_link.field();
    if (!f || !m_link.editing())
        return;
    const QDateTime v = Value();
    const bool null = Kind() == TDateTimeKind::dtkDate ? v.date() == NullDate().date() : v.time() == QTime(0, 0);
    if (null) {
        f->setValue(QVariant());
        return;
    }
    switch (f->type()) {
    case dataset::FieldType::Date:
        f->setValue(v.date());
        break;
    case dataset::FieldType::Time:
        f->setValue(v.time());
        break;
    default:
        f->setValue(v);
    }
}

void TUDBDateTimePicker::userChanged()
{
    if (m_setting)
        return;
    if (!m_link.field())
        return;
    if (!m_link.edit()) {
        DataChange();  // the record refuses: show the field again
        return;
    }
    UpdateData();
}

// True for a bound record that is not in edit and cannot be put there; without a field the control
// is not locked.
bool TUDBDateTimePicker::locked() const
{
    return m_link.field() && !m_link.editing() && !m_link.canModify();
}

void TUDBDateTimePicker::mousePressEvent(QMouseEvent* e)
{
    if (locked()) {
        // Only the focus: the calendar of a record that cannot change stays closed.
        setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    TUDateTimePicker::mousePressEvent(e);
}

void TUDBDateTimePicker::CalendarDropped()
{
    if (m_link.field())
        m_link.edit();
    TUDateTimePicker::CalendarDropped();
}

void TUDBDateTimePicker::CalendarClosed()
{
    if (m_link.field())
        m_link.edit();
}

void TUDBDateTimePicker::keyPressEvent(QKeyEvent* e)
{
    if (locked()) {
        if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
            TUDateTimePicker::keyPressEvent(e);
            return;
        }
        if (m_beepOnError)
            QApplication::beep();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Escape shows the field's value again and does not cancel the record's edit.
        DataChange();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Delete && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        if (!m_link.edit()) {
            e->accept();
            return;
        }
        QDateTime nullValue = NullDate();
        // A time picker normally keeps its day and clears the time: 2024-03-05 14:30 becomes
        // 2024-03-05 00:00. On a timestamp field with m_trimValue off it takes the full null date
        // instead.
        const bool keepFull = !m_trimValue && m_link.field() && m_link.field()->type() == dataset::FieldType::Timestamp;
        if (!keepFull && Kind() == TDateTimeKind::dtkTime)
            nullValue = QDateTime(Value().date(), NullDate().time(), Qt::UTC);
        SetValue(nullValue);
        // SetValue does not reach userChanged, so the field is written here.
        UpdateData();
        e->accept();
        return;
    }
    // The record goes into edit before the key changes the value; keys without text, such as Home,
    // do not start an edit.
    if (!e->text().isEmpty() || e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
        m_link.edit();
    TUDateTimePicker::keyPressEvent(e);
}

void TUDBDateTimePicker::focusOutEvent(QFocusEvent* e)
{
    try {
        UpdateData();
    } catch (...) {
        // A value the field cannot take is dropped; the picker keeps the focus.
        setFocus();
    }
    TUDateTimePicker::focusOutEvent(e);
}

}  // namespace tarvik
