#pragma once
#include "common/dataset/query.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace dataset {

// The tie between one input control and one field of a query. The control shows what
// onDataChange tells it to, follows onEditingChange, and writes through setValue, which
// puts the query into edit state; it never posts. Before a post the query asks every
// link for pending input through onUpdateData.
class FieldDataLink : public DataSetObserver {
public:
    FieldDataLink() = default;
    FieldDataLink(Query* query, const QString& fieldName);

    Query* dataSet() const { return observed(); }
    void setDataSet(Query* query);
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    // The field on the current record; none without a data set, when it is closed or
    // when it has no field of that name.
    std::optional<Field> field() const;
    QVariant value() const;
    QString text() const;
    // The query is in edit or insert state (a control reads it once when it is set up;
    // onEditingChange tells every change after that).
    bool editing() const;
    bool canModify() const;
    // Puts the query into edit state; false when the link or the query refuses.
    bool edit();
    // Writes into the field, entering edit state first; false when refused. A value
    // the field cannot take raises.
    bool setValue(const QVariant& value);

    std::function<void()> onDataChange;
    std::function<void(bool editing)> onEditingChange;
    std::function<void()> onUpdateData;

    void dataSetReset() override;
    void currentRowChanged(int row) override;
    void rowChanged(int row) override;
    void fieldChanged(int field) override;
    void stateChanged(State state) override;
    void updateData() override;
    void dataSetDestroyed() override;

private:
    void dataChanged();
    void checkEditing();

    QString m_fieldName;
    bool m_readOnly = false;
    bool m_editing = false;
    bool m_writing = false;
};

}  // namespace dataset
