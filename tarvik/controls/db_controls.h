#pragma once
#include "common/dataset/data_link.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace tarvik {

// The colour of read-only input controls (the inactive window-border colour).
QColor ReadOnlyControlColor();

// Data-aware edit: editable exactly while the record is being edited; shows the field's
// text, writes it back on update (before post and on leaving the control).
class TUDBEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBEdit(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q);
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name);
    // Whether the field takes the character as part of its text (numbers take digits,
    // signs, separators and exponents only).
    static bool FieldAcceptsChar(dataset::FieldType type, QChar c);
    bool ReadOnly() const { return m_link.readOnly(); }
    void SetReadOnly(bool on);
    dataset::FieldDataLink& dataLink() { return m_link; }

protected:
    virtual void DataChange();
    void UpdateData();
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // A length taken from the old field's size is dropped, so the next field's size is
    // taken over.
    void forgetFieldLength();

    dataset::FieldDataLink m_link;
    bool m_modified = false;
    int m_lengthFromField = 0;
};

// Data-aware check box. Small-integer fields are checked above 0 and take 1/0; Boolean
// fields their value; other fields compare their text with the ";"-separated entries of
// ValueChecked/ValueUnchecked. Null is grayed, and grayed writes Null.
class TUDBCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBCheckBox(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    bool ReadOnly() const { return m_link.readOnly(); }
    void SetReadOnly(bool on) { m_link.setReadOnly(on); }
    QString ValueChecked() const { return m_checked; }
    void SetValueChecked(const QString& v);
    QString ValueUnchecked() const { return m_unchecked; }
    void SetValueUnchecked(const QString& v);
    // With AllowGrayed a toggle runs unchecked, checked, grayed (Null), unchecked.
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool on) { m_allowGrayed = on; }
    dataset::FieldDataLink& dataLink() { return m_link; }
    // Writes the state into the field (the link also asks for it before a post).
    void UpdateData();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void DataChange();

    dataset::FieldDataLink m_link;
    QString m_checked = QStringLiteral("True");
    QString m_unchecked = QStringLiteral("False");
    bool m_modified = false;
    bool m_allowGrayed = false;
};

// Radio group over an integer field holding the 0-based item index.
class TUDBRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBRadioGroup(QWidget* parent = nullptr);
    void SetItems(const QStringList& items);
    // The items' texts; renaming keeps the items (and the chosen one) where the count matches.
    QStringList Items() const;
    void SetItemTexts(const QStringList& items);
    int itemCount() const { return static_cast<int>(m_buttons.buttons().size()); }
    int ItemIndex() const { return m_buttons.checkedId(); }
    void SetItemIndex(int idx);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    std::function<void()> OnClick;

private:
    void DataChange();
    void clicked(int id);

    dataset::FieldDataLink m_link;
    QButtonGroup m_buttons;
    bool m_isClick = false;
};

// Drop-down list over an integer field holding the 0-based item index.
class TUDBComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBComboBox(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    bool FirstTime() const { return m_firstTime; }
    std::function<void()> OnDataChange;
    std::function<void()> OnChange;

private:
    void DataChange();
    void userChange(int index);

    dataset::FieldDataLink m_link;
    bool m_firstTime = true;
};

class TUDBCalcEdit;
class TUCalcPopup;

struct TLinkComp {
    TUDBCalcEdit* Multiplier;
    TUDBCalcEdit* Result;
};

// Numeric edit. Typing a digit or pasting is refused when the value would pass the
// maximum, or when for a link the value times the multiplier would pass the maximum of
// the link's result edit.
class TUDBCalcEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBCalcEdit(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    bool ReadOnly() const { return m_link.readOnly(); }
    void SetReadOnly(bool on);
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double v) { m_maxValue = v; }
    int DecimalPlaces() const { return m_decimals; }
    // At most this many decimals are shown and typed.
    void SetDecimalPlaces(int n);
    // The value shown (0 for an empty text).
    double value() const;
    // Both edits refuse keys that make this edit times the multiplier pass result's maximum.
    void AddLink(TUDBCalcEdit* multiplier, TUDBCalcEdit* result);
    const QList<TLinkComp>& links() const { return m_links; }
    // Whether a value typed by the user may stand (the maximum and every link).
    bool Acceptable(double v) const;
    void UpdateData();

    // The calculator that F2 or the edit's button drops down; made at the first drop-down
    // and kept with the edit.
    TUCalcPopup* Calculator() const { return m_popup; }
    void DropDown();
    // The calculator's key handler: refuses a key after which the calculator would show a
    // number over the maximum or over a link's limit, and keeps Memory (the calculator's
    // first number) and LastKey in step.
    void CalcKey(QObject* sender, QChar& key);
    double Memory() const { return m_memory; }
    QChar LastKey() const { return m_lastKey; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void DataChange();
    QString plainText(double v) const;
    bool candidateAccepted(const QString& inserted) const;

    void takeCalculatorResult(double v);

    dataset::FieldDataLink m_link;
    QList<TLinkComp> m_links;
    TUCalcPopup* m_popup = nullptr;
    double m_memory = 0;
    QChar m_lastKey;
    double m_maxValue = 999999999999.999999;
    int m_decimals = 6;
    bool m_decimalsLimitTyping = false;
    bool m_modified = false;
};

// The display of the calculator edit: "### ### ##0.00####" (groups of three by blanks,
// 2 to 6 decimals, zero as "0").
QString CalcEditDisplayText(double v);

}  // namespace tarvik
