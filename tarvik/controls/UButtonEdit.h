#pragma once
#include "common/dataset/query.h"
#include "tarvik/controls/UPanel.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace dataset {
class FieldDataLink;
class Query;
}  // namespace dataset
namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

enum TChengeType { ctSet, ctClr };
using TNotifyGetVal = std::function<QVariant(QObject* sender)>;
using TChangingEvent = std::function<void(QObject* sender, TChengeType changeType, bool& allow)>;

// The lookup edit: shows the display name of the referenced record and keeps its key;
// "..." (or F2) picks a record through OnGetValue, "x" clears the reference.
class TUButtonEdit : public TUPanel {
    Q_OBJECT
public:
    explicit TUButtonEdit(QWidget* parent = nullptr);
    ~TUButtonEdit() override;

    // Null when unassigned or 0.
    QVariant Value() const;
    void setValue(const QVariant& v) { SetValue(v); }
    QVariant Values() const;
    void setValues(const QVariant& v);
    QString Text() const;
    QLineEdit* Editor() const { return FEdit; }
    QPushButton* pickButton() const { return FBtn; }
    QPushButton* clearButton() const { return FClrBtn; }

    fbsql::Connection* db = nullptr;
    fbsql::Transaction* Transaction = nullptr;
    QString LookupKeyField;
    QString LookupTable() const { return FLookupTable; }
    void setLookupTable(const QString& v);
    QString LookupField() const { return FLookupField; }
    void setLookupField(const QString& v);
    QStringList SQL;
    bool CanMultiSelect = true;
    bool Modified = false;

    TNotifyGetVal OnGetValue;
    std::function<void(QObject*)> OnValueChanged;
    TChangingEvent OnValueChanging;
    TChangingEvent OnAfterValueChanging;
    // A click into the text part (the touch keyboard's handler on touch workstations).
    std::function<void(QObject*)> OnEditClick;

    void ClearLookupData();
    // "G." for the goods table, else empty: the record picker's alias of the display column.
    QString GetDefaultTableAliasFitler() const;

    virtual void ClearButtonClick();
    virtual void PickButtonClick();
    virtual void SetValue(const QVariant& v);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RefreshValueText();
    void RefreshValuesText();
    QVariant ExecLookupSQL(const QVariant& key);

    QVariant FValue;
    QVariant FValues;
    QLineEdit* FEdit = nullptr;
    QPushButton* FBtn = nullptr;
    QPushButton* FClrBtn = nullptr;
    QString FLookupTable;
    QString FLookupField;
};

// The data-aware lookup edit: the bound field follows the record; only the buttons write it.
class TUDBButtonEdit : public TUButtonEdit {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
public:
    explicit TUDBButtonEdit(QWidget* parent = nullptr);
    ~TUDBButtonEdit() override;
    dataset::Query* DataSource() const;
    void setDataSource(dataset::Query* q);
    QString DataField() const;
    void setDataField(const QString& f);

    std::function<void(bool& allow)> OnBeforeBtnClick;
    std::function<void()> OnAfterAllBtnClick;

    void ClearButtonClick() override;
    void PickButtonClick() override;

private:
    void dataChange();
    std::unique_ptr<dataset::FieldDataLink> FDataLink;
};

}  // namespace tarvik
