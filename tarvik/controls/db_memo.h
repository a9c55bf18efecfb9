#pragma once
#include "common/dataset/data_link.h"
#include "tarvik/controls/address_memo.h"

#include <QPlainTextEdit>

namespace tarvik {

// The data-aware memo: editable exactly while the record is being edited; shows the
// field's text and writes it back on update (before post and on leaving the memo).
class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    dataset::FieldDataLink m_link;
    bool m_modified = false;
    bool m_loading = false;
};

// The data-aware memo of the control library: the same on the library's memo (layout
// conversion with Ctrl+R).
class TUDBMemo : public TUMemo {
    Q_OBJECT
public:
    explicit TUDBMemo(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    dataset::FieldDataLink m_link;
    bool m_modified = false;
    bool m_loading = false;
};

} // namespace tarvik
