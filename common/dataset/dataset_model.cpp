/*
 * Presents a query as a Qt table model, turning the query's observer calls into the begin and end
 * signals views expect. Views are answered from cached row and column counts, which change only
 * inside such a pair, while cell contents are read from the query on demand. Edits and row moves
 * travel the other way, from the view into the query. Exceptions are caught in the methods views
 * call and reported through writeFailed or, when reading a cell, answered with an empty value.
 */
#include "common/dataset/dataset_model.h"

#include "common/fbsql/error.h"

#include <QItemSelectionModel>

namespace dataset {

namespace {
// Errors arrive as the database layer's own or as whatever its hook turned them into.
QString errorText(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const fbsql::Error*>(&e))
        return db->text();
    return QString::fromUtf8(e.what());
}
}  // namespace

DataSetModel::DataSetModel(Query* query, QObject* parent) : QAbstractTableModel(parent)
{
    observe(query);
    syncCounts();
}

void DataSetModel::setQuery(Query* query)
{
    beginResetModel();
    observe(query);
    syncCounts();
    endResetModel();
}

// A missing or closed query counts as an empty table. Once views are attached, call this only
// between beginResetModel and endResetModel, since it replaces both counts at once.
void DataSetModel::syncCounts()
{
    Query* q = observed();
    m_rows = q && q->isActive() ? q->rowCount() : 0;
    m_columns = q && q->isActive() ? q->fieldCount() : 0;
}

// Fallback for a notification that does not fit the cached counts: views drop what they know and
// read everything again.
void DataSetModel::resync()
{
    beginResetModel();
    syncCounts();
    endResetModel();
}

void DataSetModel::attachSelectionModel(QItemSelectionModel* selection)
{
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    if (!selection)
        return;
    // The two connections form a circle: the view's row moves the query, and the query's row moves
    // the view. It comes to rest because setCurrentRow ignores the row that is already current and
    // the handler below skips an index that is already selected.
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    setCurrentRow(current.row());
            });
    connect(this, &DataSetModel::currentRecordChanged, selection, [this](int row) {
        if (!m_selection || row < 0 || row >= m_rows)
            return;
        // Keeps the user's column when the record changes; without a current cell the first column
        // is used.
        const int column = m_selection->currentIndex().isValid() ? m_selection->currentIndex().column() : 0;
        const QModelIndex idx = index(row, column);
        if (m_selection->currentIndex() != idx)
            m_selection->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    Query* q = observed();
    // Checked against the query's live counts rather than the cached ones, since the query is what
    // gets indexed next.
    if (!q || !index.isValid() || index.row() >= q->rowCount() || index.column() >= q->fieldCount())
        return {};
    const FieldDef& def = q->fieldDef(index.column());
    // A blob is read on first display; a failure there must not unwind through painting.
    try {
        return cellData(*q, def, index, role);
    } catch (const std::exception&) {
        return {};
    }
}

QVariant DataSetModel::cellData(const Query& q, const FieldDef& def, const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        // Blob columns display nothing; their content is available through the edit role.
        if (def.type == FieldType::Blob)
            return {};
        if (def.type == FieldType::Numeric)
            return q.cellText(index.row(), index.column());
        return q.cell(index.row(), index.column());
    case Qt::EditRole:
        return q.cellValue(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (def.isNumber())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Query* q = observed();
    if (role != Qt::DisplayRole || !q)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < q->fieldCount() ? QVariant(q->fieldDef(section).name) : QVariant();
    // Row headers count from 1 while sections count from 0.
    return section + 1;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    Query* q = observed();
    if (index.isValid() && q && q->canModify() && index.column() < q->fieldCount())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Query* q = observed();
    if (role != Qt::EditRole || !q || !index.isValid() || !q->canModify())
        return false;
    // Qt cannot carry exceptions through its event handling: report and refuse.
    try {
        // The write below goes to the current record, so the edited row has to become current
        // first. If the move is refused, nothing is written.
        if (!q->moveTo(index.row()))
            return false;
        const bool editing = q->state() == State::Edit || q->state() == State::Insert;
        // Without auto-edit a cell can be changed only when the query is already in edit or insert
        // state.
        if (!editing && !q->autoEdit())
            return false;
        q->edit();
        q->field(index.column()).setValue(value);
    } catch (const std::exception& e) {
        emit writeFailed(errorText(e));
        return false;
    }
    return true;
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    Query* q = observed();
    return !parent.isValid() && q && q->isActive() && !q->allFetched();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    Query* q = observed();
    if (parent.isValid() || !q)
        return;
    try {
        // No rows are inserted into the model here; rowsFetched does that when the query announces
        // them.
        q->fetchMore(m_batch);
    } catch (const std::exception& e) {
        emit writeFailed(errorText(e));
    }
}

void DataSetModel::setCurrentRow(int row)
{
    Query* q = observed();
    if (!q || !q->isActive() || row == q->currentRow())
        return;
    try {
        q->moveTo(row);
    } catch (const std::exception& e) {
        emit writeFailed(errorText(e));
        // The query stayed where it was: show that.
        emit currentRecordChanged(q->currentRow());
    }
}

void DataSetModel::dataSetAboutToReset()
{
    // A second announcement before the reset is finished must not open another beginResetModel, as
    // a single endResetModel closes it.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void DataSetModel::dataSetReset()
{
    // Covers a reset that arrives unannounced; the pair must be complete either way.
    if (!m_resetting)
        beginResetModel();
    syncCounts();
    m_resetting = false;
    endResetModel();
    // Sent after endResetModel, because a reset clears the view's current index and the handler
    // checks the row against the new count.
    if (Query* q = observed())
        emit currentRecordChanged(q->currentRow());
}

void DataSetModel::rowsFetched(int first, int last)
{
    if (m_resetting)
        return;
    // New rows must continue where the cached count ends: with 50 rows known, rows 50 to 99 fit
    // and make 100. Anything else means the count is out of step.
    if (first != m_rows) {
        resync();
        return;
    }
    beginInsertRows({}, first, last);
    m_rows = last + 1;
    endInsertRows();
}

void DataSetModel::rowInserted(int row)
{
    if (m_resetting)
        return;
    // A row equal to the count is an append and is valid; beyond it there would be a gap.
    if (row > m_rows) {
        resync();
        return;
    }
    beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
}

void DataSetModel::rowAboutToBeRemoved(int row)
{
    if (m_resetting)
        return;
    // Remembers that beginRemoveRows was called. If the announcement was ignored during a reset,
    // rowRemoved must stay silent too, or endRemoveRows would have no partner.
    m_removing = true;
    beginRemoveRows({}, row, row);
}

void DataSetModel::rowRemoved(int)
{
    if (!m_removing)
        return;
    --m_rows;
    m_removing = false;
    endRemoveRows();
}

void DataSetModel::rowChanged(int row)
{
    // With no columns the last index would be column -1, which is invalid.
    if (row >= 0 && row < m_rows && m_columns > 0)
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

void DataSetModel::fieldChanged(int field)
{
    Query* q = observed();
    if (!q)
        return;
    // The notification names only the field, so the changed cell is taken to be in the current
    // row.
    const int row = q->currentRow();
    if (row >= 0 && row < m_rows && field >= 0 && field < m_columns)
        emit dataChanged(index(row, field), index(row, field));
}

void DataSetModel::currentRowChanged(int row)
{
    emit currentRecordChanged(row);
}

void DataSetModel::dataSetDestroyed()
{
    beginResetModel();
    // Zeroed directly, without asking the query that is going away.
    m_rows = m_columns = 0;
    endResetModel();
}

}  // namespace dataset
