#pragma once
#include "common/dataset/data_link.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QString>

#include <functional>

namespace tarvik {

// Day zero of the program's date values: a null date of this day and a Null field meet here.
QDateTime ZeroDateTime();

enum class TDateTimeKind { dtkDate, dtkTime };

// A date-time picker with a null date: a value on the null date's day (kind date), or
// within one second of its time of day (kind time, always midnight), shows the null text.
class TUDateTimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TUDateTimePicker(QWidget* parent = nullptr);

    TDateTimeKind Kind() const { return m_kind; }
    void SetKind(TDateTimeKind k);
    QDateTime NullDate() const { return m_nullDate; }
    // Keeps the day only.
    void SetNullDate(const QDateTime& d);
    QString NullText() const { return m_nullText; }
    void SetNullText(const QString& t);
    // The picker's own format ("" for the system's).
    QString Format() const { return m_format; }
    void SetFormat(const QString& f);
    QDate DropDownDate() const { return m_dropDownDate; }
    void SetDropDownDate(const QDate& d) { m_dropDownDate = d; }
    bool WeekNumbers() const { return m_weekNumbers; }
    void SetWeekNumbers(bool on) { m_weekNumbers = on; }
    // Today's day stands out in the calendar (bold and underlined) while this is on.
    bool ShowTodayCircle() const { return m_showTodayCircle; }
    void SetShowTodayCircle(bool on) { m_showTodayCircle = on; }

    QDateTime Value() const { return dateTime(); }
    void SetValue(const QDateTime& v);
    // Times of day at most one second apart.
    static bool TimesEqual(const QDateTime& a, const QDateTime& b);
    // Whether the value shows the null text now.
    bool ShowsNullText() const { return m_showsNull; }
    bool IsNullValue(const QDateTime& v) const;

    std::function<void()> OnChange;
    // A typed text the editor cannot take as it stands, parsed as a whole (the null date when
    // it does not parse): the form may change the value, or clear allow to refuse the text
    // (the picker then keeps its previous value).
    std::function<void(const QString& text, QDateTime& value, bool& allow)> OnUserInput;

protected:
    void fixup(QString& input) const override;
    // The calendar was dropped down (after it is laid out) and closed again.
    virtual void CalendarDropped();
    virtual void CalendarClosed() {}
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The value counts as null, whether or not the null text shows now (focused).
    bool HoldsNull() const;
    void CheckNull();
    QString textFromDateTime(const QDateTime& dt) const override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool m_setting = false;

private:
    TDateTimeKind m_kind = TDateTimeKind::dtkDate;
    QDateTime m_nullDate;
    QString m_nullText;
    QString m_keepNullText;
    QString m_format;
    QDate m_dropDownDate;
    bool m_weekNumbers = false;
    bool m_showTodayCircle = true;
    bool m_showsNull = false;
    QObject* m_watchedPopup = nullptr;
};

// The data-aware picker: Null fields show the null date; a value on the null date writes
// Null; Delete writes Null.
class TUDBDateTimePicker : public TUDateTimePicker {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBDateTimePicker(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    bool ReadOnly() const { return m_link.readOnly(); }
    void SetReadOnly(bool on) { m_link.setReadOnly(on); }
    bool TrimValue() const { return m_trimValue; }
    void SetTrimValue(bool on) { m_trimValue = on; }
    bool IsReadOnly() const { return !m_link.editing(); }
    bool BeepOnError() const { return m_beepOnError; }
    void SetBeepOnError(bool on) { m_beepOnError = on; }
    dataset::FieldDataLink& dataLink() { return m_link; }
    void UpdateData();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void CalendarDropped() override;
    void CalendarClosed() override;

private:
    void DataChange();
    void userChanged();
    // Neither editing nor able to edit: keys are refused and the calendar stays closed.
    bool locked() const;

    dataset::FieldDataLink m_link;
    bool m_trimValue = true;
    bool m_beepOnError = true;
};

}  // namespace tarvik
