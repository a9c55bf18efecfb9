#pragma once
#include "common/dataset/query.h"

#include <QAbstractTableModel>
#include <QPointer>

class QItemSelectionModel;

namespace dataset {

// A table model over a query for grids: one column per field, one row per buffered
// record, read in place from the query's buffer (the model keeps no rows of its own).
// Rows beyond the fetched ones come through canFetchMore/fetchMore.
class DataSetModel : public QAbstractTableModel, public DataSetObserver {
    Q_OBJECT
public:
    explicit DataSetModel(Query* query, QObject* parent = nullptr);

    Query* query() const { return observed(); }
    void setQuery(Query* query);
    // Rows fetched per fetchMore call.
    void setFetchBatch(int rows) { m_batch = rows > 0 ? rows : 1; }

    // Keeps the selection's current row and the query's current record together.
    void attachSelectionModel(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves to the row and writes the field (entering edit state); a refused or failed
    // write returns false and reports the error through writeFailed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The record to make current (a view's current row changed).
    void setCurrentRow(int row);

signals:
    void currentRecordChanged(int row);
    void writeFailed(const QString& message);

private:
    void dataSetAboutToReset() override;
    void dataSetReset() override;
    void rowsFetched(int first, int last) override;
    void rowInserted(int row) override;
    void rowAboutToBeRemoved(int row) override;
    void rowRemoved(int row) override;
    void rowChanged(int row) override;
    void fieldChanged(int field) override;
    void currentRowChanged(int row) override;
    void dataSetDestroyed() override;
    void syncCounts();
    // Starts over when a notification does not fit the rows the view knows.
    void resync();
    QVariant cellData(const Query& q, const FieldDef& def, const QModelIndex& index, int role) const;

    int m_rows = 0;
    int m_columns = 0;
    int m_batch = 256;
    bool m_resetting = false;
    bool m_removing = false;
    QPointer<QItemSelectionModel> m_selection;
};

}  // namespace dataset
