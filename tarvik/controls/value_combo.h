#pragma once
#include "common/dataset/data_link.h"
#include "common/types/utypes.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace tarvik {

// The library's plain combo box: a drop-down list without free typing.
class TUComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TUComboBox(QWidget* parent = nullptr);
};

// A combo whose items carry values. Item lines "Text->Value" are split by ParseValues
// (Loaded runs it once the form has set its items); AddValue adds items at run time.
class TUComboBoxEx : public TUComboBox {
    Q_OBJECT
public:
    explicit TUComboBoxEx(QWidget* parent = nullptr);

    int AddValue(const QString& text, const QVariant& value);
    virtual void Clear();
    void DeleteValueAndItem(int idx);
    // Null without a selection or values; raises std::out_of_range when the selected
    // item has no value (it lies beyond the value list).
    QVariant Value() const;
    // Selects the first item with an equal value and runs the change handling (also
    // when it was already selected); no match: nothing changes, nothing fires.
    void SetValue(const QVariant& value);
    QVariant GetValueOfIndex(int idx) const;
    int SetValueOfIndex(int idx, const QVariant& value);
    void SortEx();
    QString TextWithValues() const;
    void SetTextWithValues(const QString& text);
    virtual void ParseValues();
    // After the form has filled its items.
    void Loaded() { ParseValues(); }
    int valueCount() const { return static_cast<int>(m_values.size()); }

    // OnChange: the user chose an item or SetValue found one.
    std::function<void()> OnChange;

protected:
    // The change handling: a user choice or a found value.
    virtual void Change();

private:
    QVariantList m_values;
};

// The data-aware value combo: the selected item's value is a field's value.
class TUDBComboBoxEx : public TUComboBoxEx {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBComboBoxEx(QWidget* parent = nullptr);
    ~TUDBComboBoxEx() override;

    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }

    void showPopup() override;
    void hidePopup() override;

protected:
    void Change() override;
    // Input methods of far-east locales compose their characters in a writable edit part.
    void focusInEvent(QFocusEvent* e) override;
    void DataChange();

private:
    void userChose(int index);

    dataset::FieldDataLink m_link;
    bool m_destroying = false;
    int m_shownIndex = -1;
};

// The units of one goods item, from GET_UNITS on the main connection.
class TUDBUnitComboBox : public TUDBComboBoxEx {
    Q_OBJECT
public:
    explicit TUDBUnitComboBox(QWidget* parent = nullptr);
    QVariant GoodsID() const { return m_goodsId; }
    void SetGoodsID(const QVariant& goodsId);

private:
    QVariant m_goodsId;
};

// Fills the box from a select: an empty first item with Null, then (second column as
// text, first as value) per row, and with addCreateNew the "createnew" text with 0.
void FillComboFromSQL(TUComboBoxEx* box, const QString& sql, const TParams& params, bool addCreateNew);

}  // namespace tarvik
