#pragma once
#include "common/dataset/data_link.h"
#include "tarvik/controls/UPanel.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QSpinBox>
#include <QString>
#include <QTimeEdit>
#include <QToolButton>
#include <QVariant>

#include <functional>

class QTreeView;

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

// A colour field (the stored colour value, red in the low byte); Null shows white.
class TUDBColorBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBColorBox(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    // The selected colour value.
    int Selected() const { return currentData().toInt(); }
    void SetSelected(int colorValue);

private:
    void DataChange();
    void userChange(int index);
    dataset::FieldDataLink m_link;
};

// A display edit for an id field: shows GET_LOOKUP_RESULT of the id; typed text never
// stays; "..." asks the form to pick, "x" writes Null.
class TUDBLookupCombo : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBLookupCombo(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    QString LookupTable, LookupResultField;
    bool Flag() const { return m_flag; }
    QToolButton* Button() const { return m_button; }
    QToolButton* ClearButton() const { return m_clearBtn; }
    std::function<void(QObject* sender)> OnBtnClick;
    std::function<void()> OnClearBtnClick;
    // The text of the field's record; empty on any error.
    QString LookupResult() const;
    int lookups() const { return m_lookups; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void DataChange();
    void clearClick();

    dataset::FieldDataLink m_link;
    QToolButton* m_button;
    QToolButton* m_clearBtn;
    bool m_flag = false;
    mutable int m_lookups = 0;
};

enum class TdtKind { dtDate, dtDateTime };

// The date editor of filter and period fields: Ctrl+D clears it (no date).
class TUDateTimeEditor : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TUDateTimeEditor(QWidget* parent = nullptr);
    TdtKind Kind() const { return m_kind; }
    void SetKind(TdtKind k);
    // Null when cleared; the date (kind date) or date and time.
    QVariant Value() const;
    void SetValue(const QVariant& v);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    TdtKind m_kind = TdtKind::dtDate;
};

class TUDBDateTimeEditor : public TUDateTimeEditor {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBDateTimeEditor(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }

private:
    dataset::FieldDataLink m_link;
    bool m_showing = false;
};

class TUTimeEditor : public QTimeEdit {
    Q_OBJECT
public:
    explicit TUTimeEditor(QWidget* parent = nullptr);
};

class TUDBTimeEditor : public TUTimeEditor {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBTimeEditor(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }

private:
    dataset::FieldDataLink m_link;
    bool m_showing = false;
};

class TUSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TUSpinEdit(QWidget* parent = nullptr);
};

class TUDBSpinEdit : public TUSpinEdit {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBSpinEdit(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }

private:
    dataset::FieldDataLink m_link;
    bool m_showing = false;
};

// The editor of a lookup container: a drop-down whose list is the tree of the rows.
class TULookupTreeView : public QComboBox {
    Q_OBJECT
public:
    explicit TULookupTreeView(QWidget* parent = nullptr);
    QTreeView* tree() const;
};

// A panel holding a drop-down tree lookup over a table of (id, parent_id, name): the list
// field is NAME, the key ID, the parent PARENT_ID. The rows are read in the given
// transaction once the connection, the transaction and the table are all set.
class TULookupContainer : public TUPanel {
    Q_OBJECT
public:
    QString TableName() const { return m_table; }
    void SetTableName(const QString& t);
    fbsql::Connection* db() const { return m_db; }
    void SetDB(fbsql::Connection* db);
    fbsql::Transaction* Transaction() const { return m_tr; }
    void SetTransaction(fbsql::Transaction* tr);
    // The id of the current row; empty while the rows are not read.
    QVariant Value() const;
    // Moves to the row of that id; OnValueChanged fires when there is one.
    void SetValue(const QVariant& id);
    // The text the editor shows.
    QString Text() const;
    // Fires after Value moved: written by the form or picked by the user.
    std::function<void()> OnValueChanged;
    void Reopen();
    TULookupTreeView* Editor() const { return m_editor; }

protected:
    // The editor is made by the descendant before the container is built around it.
    TULookupContainer(TULookupTreeView* editor, QWidget* parent);

private:
    void moveTo(const QModelIndex& index);
    void picked();

    TULookupTreeView* m_editor;
    QString m_table;
    fbsql::Connection* m_db = nullptr;
    fbsql::Transaction* m_tr = nullptr;
    bool m_open = false;
    QPersistentModelIndex m_current;
};

// The tree lookup the report dialogs pick a group with.
class TULookupTree : public TULookupContainer {
    Q_OBJECT
public:
    explicit TULookupTree(QWidget* parent = nullptr);
};

}  // namespace tarvik
