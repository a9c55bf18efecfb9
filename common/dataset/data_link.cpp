/*
 * Passes query notifications on to a control as two callbacks, one for a changed value and one for
 * a changed editing state, and carries the control's writes back to the field. The field is looked
 * up by name at each use, so no handle outlives a closed or replaced query. A cached editing flag
 * filters state changes, and a second flag silences the echo of the link's own write.
 */
#include "common/dataset/data_link.h"

namespace dataset {

FieldDataLink::FieldDataLink(Query* query, const QString& fieldName) : m_fieldName(fieldName)
{
    observe(query);
    // Taken without a callback, so the first onEditingChange reports a real change from this
    // state.
    m_editing = editing();
}

void FieldDataLink::setDataSet(Query* query)
{
    observe(query);
    dataChanged();
    checkEditing();
}

void FieldDataLink::setFieldName(const QString& name)
{
    m_fieldName = name;
    dataChanged();
}

std::optional<Field> FieldDataLink::field() const
{
    Query* q = observed();
    if (!q || !q->isActive() || m_fieldName.isEmpty())
        return std::nullopt;
    return q->findField(m_fieldName);
}

QVariant FieldDataLink::value() const
{
    const auto f = field();
    return f ? f->asVariant() : QVariant();
}

QString FieldDataLink::text() const
{
    const auto f = field();
    return f ? f->asString() : QString();
}

bool FieldDataLink::editing() const
{
    Query* q = observed();
    return q && (q->state() == State::Edit || q->state() == State::Insert);
}

bool FieldDataLink::canModify() const
{
    // field() has a value only when a query is observed, which makes the dereference after it
    // valid.
    return !m_readOnly && field() && observed()->canModify();
}

bool FieldDataLink::edit()
{
    if (editing())
        return !m_readOnly;
    if (!canModify() || !observed()->autoEdit())
        return false;
    observed()->edit();
    // The state is read again rather than assumed, so the answer reflects what the query did.
    return editing();
}

bool FieldDataLink::setValue(const QVariant& value)
{
    if (!edit())
        return false;
    auto f = field();
    if (!f)
        return false;
    m_writing = true;
    try {
        f->setValue(value);
    } catch (...) {
        // Left set, the flag would make the link ignore later changes to its field.
        m_writing = false;
        throw;
    }
    m_writing = false;
    return true;
}

void FieldDataLink::dataChanged()
{
    if (onDataChange)
        onDataChange();
}

void FieldDataLink::checkEditing()
{
    const bool now = editing();
    // Moving between Edit and Insert changes the query's state but not the answer here, so the
    // control is not told.
    if (now == m_editing)
        return;
    m_editing = now;
    if (onEditingChange)
        onEditingChange(now);
}

void FieldDataLink::dataSetReset()
{
    dataChanged();
    checkEditing();
}

void FieldDataLink::currentRowChanged(int)
{
    dataChanged();
}

void FieldDataLink::rowChanged(int row)
{
    // The control shows the current record only; changes to other rows do not concern it.
    if (observed() && row == observed()->currentRow())
        dataChanged();
}

void FieldDataLink::fieldChanged(int fieldIndex)
{
    // The control's own write needs no echo.
    if (m_writing)
        return;
    const auto f = field();
    if (f && f->index() == fieldIndex)
        dataChanged();
}

void FieldDataLink::stateChanged(State)
{
    checkEditing();
}

void FieldDataLink::updateData()
{
    if (onUpdateData && !m_readOnly)
        onUpdateData();
}

void FieldDataLink::dataSetDestroyed()
{
    dataChanged();
    checkEditing();
}

}  // namespace dataset
