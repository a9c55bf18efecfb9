#pragma once
#include "common/dataset/data_link.h"
#include "tarvik/controls/address_memo.h"

#include <QFocusEvent>
#include <QPlainTextEdit>

namespace tarvik {

// A memo bound to a text field: editable exactly while the record is being edited; shows
// the field's text and writes it back on update (before post and on leaving the memo).
template <class Memo>
class TDataMemo : public Memo {
public:
    explicit TDataMemo(QWidget* parent = nullptr) : Memo(parent)
    {
        this->setReadOnly(true);
        m_link.onDataChange = [this] {
            m_loading = true;
            const auto f = m_link.field();
            this->setPlainText(f ? f->asString() : QString());
            m_loading = false;
            m_modified = false;
        };
        m_link.onEditingChange = [this](bool editing) { this->setReadOnly(!editing || m_link.readOnly()); };
        m_link.onUpdateData = [this] {
            if (!m_modified || !m_link.field())
                return;
            m_modified = false;
            m_link.setValue(this->toPlainText());
        };
        QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_loading)
                m_modified = true;
        });
    }
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }

protected:
    void focusOutEvent(QFocusEvent* e) override
    {
        m_link.onUpdateData();
        Memo::focusOutEvent(e);
    }

private:
    dataset::FieldDataLink m_link;
    bool m_modified = false;
    bool m_loading = false;
};

// The data-aware memo.
class TDBMemo : public TDataMemo<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    using TDataMemo::TDataMemo;
};

// The data-aware memo of the control library: the same on the library's memo (layout
// conversion with Ctrl+R).
class TUDBMemo : public TDataMemo<TUMemo> {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    using TDataMemo::TDataMemo;
};

} // namespace tarvik
