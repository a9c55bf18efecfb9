#pragma once
#include "common/dataset/field.h"
#include "common/dataset/row_buffer.h"

#include <QFlags>
#include <QMetaType>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fbsql {
class Connection;
class Transaction;
class Statement;
}  // namespace fbsql

namespace dataset {

class UpdateSql;
class DataSetObserver;

enum class State { Inactive, Browse, Edit, Insert };

// A row's identity in the buffer: it survives inserts and deletes of other rows, and is
// gone when its own row is deleted or the query is re-opened.
class Bookmark {
public:
    Bookmark() = default;
    bool isValid() const { return m_id != 0; }
    bool operator==(const Bookmark&) const = default;

private:
    friend class Query;
    explicit Bookmark(std::uint64_t id) : m_id(id) {}
    std::uint64_t m_id = 0;
};

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

// The key field that a generator fills, and when: on a new record (append or insert),
// on post of an inserted record, or by the server itself (a trigger; nothing is done here).
struct GeneratorLink {
    enum class Moment { OnNewRecord, OnPost, OnServer };
    QString field;
    QString generator;
    int increment = 1;  // kept for the settings; the generator procedure steps by its own rule
    Moment moment = Moment::OnNewRecord;
};

using DataSetEvent = std::function<void(Query&)>;

// Notifications of a query. A before-event that throws stops the operation.
struct DataSetEvents {
    DataSetEvent beforeOpen, afterOpen, beforeClose, afterClose;
    DataSetEvent beforeInsert, afterInsert, beforeEdit, afterEdit;
    DataSetEvent beforePost, afterPost, beforeCancel, afterCancel;
    DataSetEvent beforeDelete, afterDelete, beforeScroll, afterScroll;
    DataSetEvent beforeRefresh, afterRefresh;
    DataSetEvent onNewRecord;  // a new record exists; set its defaults here
    std::function<void(Query&, State)> onStateChange;
};

// A buffered, scrollable select over one connection. Rows are fetched on demand into a
// buffer that views read in place; fields are found by name without regard to case.
// With an update object the query can be edited: append, insert and edit change the
// buffer at once, post runs the update object's statement, cancel restores the buffer.
class Query {
public:
    explicit Query(fbsql::Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    fbsql::Connection& connection() const { return *m_connection; }
    // The transaction the select runs in (also the update object's when it has none).
    fbsql::Transaction* transaction() const { return m_tr; }
    void setTransaction(fbsql::Transaction* tr);
    // A transaction that the query owns and ends with itself (by its end action).
    void setOwnedTransaction(std::unique_ptr<fbsql::Transaction> tr);

    UpdateSql* updateObject() const { return m_update; }
    void setUpdateObject(UpdateSql* update) { m_update = update; }

    // SQL text; changing it closes the query and keeps the values of parameters whose
    // names stay. Parameters are ":NAME", bound by position of appearance (a repeated
    // name is a further position) or by name (every position).
    const QString& sql() const { return m_sql; }
    void setSql(const QString& sql);
    int paramCount() const { return static_cast<int>(m_paramNames.size()); }
    const QStringList& paramNames() const { return m_paramNames; }
    void setParam(int position, const QVariant& value);
    bool setParam(const QString& name, const QVariant& value);
    // Values for the first positions; values beyond the parameter count are ignored.
    void setParams(const QVariantList& values);
    QVariant param(const QString& name) const;
    QVariant param(int position) const;
    void clearParams();

    // A detail query re-opens with the master's field values bound to its parameters of
    // the same names whenever the master moves to another record or re-reads it.
    Query* masterSource() const { return m_master; }
    void setMasterSource(Query* master);

    void setGenerator(const GeneratorLink& link) { m_generator = link; }
    const GeneratorLink& generator() const { return m_generator; }

    DataSetEvents events;

    // Life cycle.
    void open();
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    // Re-opens and returns to the same record number (or the last record).
    void refresh();
    // Re-reads the current record through the update object's refresh statement (after
    // posting a pending change); false when it finds no row (the buffer stays as it was).
    bool refreshRecord();
    // Adds the row a statement stands on (a record written by other means, read back by
    // the caller) after the last record and makes it current; its columns go to the fields
    // of the same names. Nothing is written: it is as if the query had fetched it.
    void appendRead(const fbsql::Statement& st);

    // Fields of the open query.
    int fieldCount() const { return static_cast<int>(fieldDefs().size()); }
    const FieldDef& fieldDef(int index) const { return fieldDefs().at(static_cast<std::size_t>(index)); }
    const std::vector<FieldDef>& fieldDefs() const { return m_fieldList->fields; }
    int fieldIndex(const QString& name) const;  // -1 when there is none
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    Field field(int index);
    // Raises a client error when there is no such field.
    Field field(const QString& name);
    std::optional<Field> findField(const QString& name);
    // Shorthand for field(name).asVariant() and field(name).setValue(v).
    QVariant value(const QString& name) { return field(name).asVariant(); }
    void setValue(const QString& name, const QVariant& v) { field(name).setValue(v); }

    // The buffer, read in place by views: stored cells (see fromStorage for their form),
    // made from the compact buffer when asked for. Blobs are read from the database the
    // first time their cell is asked for, in the query's transaction.
    int rowCount() const { return m_rows.rowCount(); }
    QVariant cell(int row, int field) const;
    QVariant cellValue(int row, int field) const { return fromStorage(fieldDef(field), cell(row, field)); }
    QString cellText(int row, int field) const { return storageToString(fieldDef(field), cell(row, field)); }

    // Fetching.
    bool allFetched() const { return !m_cursorOpen; }
    int fetchMore(int count);  // rows fetched
    void fetchAll();
    // Rows fetched so far less rows deleted.
    int recordCount() const { return rowCount(); }
    bool isEmpty() const { return m_rows.empty(); }
    // The buffer itself.
    const RowBuffer& buffer() const { return m_rows; }

    // Navigation. Moving away from an edited record posts it first (cancels it when
    // nothing was changed).
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int currentRow() const { return m_cur; }  // 0-based, -1 when there is no record
    bool moveTo(int row);
    int recNo() const { return m_cur + 1; }   // 1-based, 0 when there is no record
    bool setRecNo(int recNo) { return moveTo(recNo - 1); }
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& b) const { return rowOf(b) >= 0; }
    bool gotoBookmark(const Bookmark& b);
    int rowOf(const Bookmark& b) const;
    // First record whose fields equal the values (fields separated by ";"); false when
    // there is none (the position stays).
    bool locate(const QString& fields, const QVariantList& values, LocateOptions options = {});

    // Editing.
    bool canModify() const { return m_update != nullptr && isActive(); }
    // Whether controls may start editing by themselves (on by default); off, they write
    // only into a record that code has put into edit or insert state.
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }
    void append();
    void insert();  // before the current record
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    bool isModified() const { return m_modified; }
    // Before post: asks the controls to write their pending values.
    void updateRecord();
    // Old values of the record being edited (the stored ones in browse state, Null for
    // a record being inserted).
    QVariant oldValue(int field) const;
    QVariant oldCell(int field) const;

    // Controls: while disabled, observers hear nothing; enabling tells them everything
    // changed. Calls nest.
    void disableControls() { ++m_disableCount; }
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Fills the generator key of the current record now when it is empty.
    void applyGenerator();

private:
    friend class Field;
    friend class UpdateSql;
    friend class DataSetObserver;

    fbsql::Transaction& requireTransaction() const;
    void requireActive() const;
    void requireEditing() const;
    void checkBrowseMode();
    void setState(State s);
    bool fetchOne();
    void readFields();
    void bindMasterParams();
    void masterChanged();
    void scrollTo(int row);
    void setCell(int field, const QVariant& stored);
    // Copies the statement's current row into the current record, column to field by name.
    void readRecordFrom(const fbsql::Statement& st);
    QVariant currentCell(int field) const;
    // The current record's cell as callers see it (Field::asVariant), read in one step.
    QVariant currentValue(int field) const;
    // The current record's whole-number or raw scaled value, read without a QVariant;
    // false for Null or a field of another kind.
    bool currentWhole(int field, std::int64_t& value) const
    {
        if (m_cur < 0 || m_cur >= rowCount() || field < 0 || field >= fieldCount())
            return false;
        return m_rows.wholeAt(m_cur, field, value);
    }
    // The same for a SmallInt, Integer or BigInt field alone.
    bool currentInteger(int field, std::int64_t& value) const
    {
        if (m_cur < 0 || m_cur >= rowCount() || field < 0 || field >= m_rows.columnCount())
            return false;
        return m_rows.integerAt(m_cur, field, value);
    }
    // The raw value of a whole number or scaled numeric with the field's scale.
    bool currentScaled(int field, std::int64_t& raw, int& scale) const
    {
        if (m_cur < 0 || m_cur >= rowCount() || field < 0 || field >= m_rows.columnCount())
            return false;
        return m_rows.scaledAt(m_cur, field, raw, scale);
    }
    // Whether the current record's cell is Null (also when there is no record), without
    // making its value.
    bool currentIsNull(int field) const
    {
        if (m_cur < 0 || m_cur >= rowCount() || field < 0 || field >= fieldCount())
            return true;
        return m_rows.isNull(m_cur, field);
    }
    // The current record's text cell, read without a QVariant ("" for Null); false when
    // there is no record or the cell is of another kind (see RowBuffer::textAt).
    bool currentText(int field, QString& text) const;
    // Reads a blob cell that is still an id; the value otherwise.
    void resolve(QVariant& value, int field) const;
    void startNewRecord(int at);
    void removeRow(int row);

    template <class F>
    void notify(F&& f);
    void addObserver(DataSetObserver* o);
    void removeObserver(DataSetObserver* o);

    fbsql::Connection* m_connection;
    std::unique_ptr<fbsql::Transaction> m_ownedTr;
    fbsql::Transaction* m_tr = nullptr;
    UpdateSql* m_update = nullptr;
    Query* m_master = nullptr;
    std::unique_ptr<DataSetObserver> m_masterLink;

    QString m_sql;
    QStringList m_paramNames;
    QVariantList m_params;

    std::unique_ptr<fbsql::Statement> m_stmt;
    fbsql::Transaction* m_stmtTr = nullptr;
    std::uint64_t m_stmtGeneration = 0;
    bool m_cursorOpen = false;

    // The open statement's fields, shared with every query that opens the same prepared
    // statement; an empty list while closed.
    struct FieldList {
        std::vector<FieldDef> fields;
        QHash<QString, int> index;  // upper-cased name
    };
    static const std::shared_ptr<const FieldList>& noFields();
    std::shared_ptr<const FieldList> m_fieldList = noFields();
    // Mutable: a blob cell is replaced by its contents when it is first read.
    mutable RowBuffer m_rows;
    std::uint64_t m_nextRowId = 1;
    int m_cur = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    bool m_modified = false;
    mutable std::vector<QVariant> m_oldValues;  // of the record in edit state
    Bookmark m_beforeInsert;

    GeneratorLink m_generator;
    std::vector<DataSetObserver*> m_observers;
    int m_disableCount = 0;
    bool m_autoEdit = true;
};

// Something that follows a query: a view's model, a control's field link, a detail query.
// It detaches itself when destroyed and is detached when the query goes.
class DataSetObserver {
public:
    DataSetObserver() = default;
    virtual ~DataSetObserver();
    DataSetObserver(const DataSetObserver&) = delete;
    DataSetObserver& operator=(const DataSetObserver&) = delete;

    Query* observed() const { return m_observed; }
    void observe(Query* query);

    // Opened, closed, re-read, or controls enabled again: forget everything.
    virtual void dataSetAboutToReset() {}
    virtual void dataSetReset() {}
    virtual void rowsFetched(int /*first*/, int /*last*/) {}
    virtual void rowInserted(int /*row*/) {}
    virtual void rowAboutToBeRemoved(int /*row*/) {}
    virtual void rowRemoved(int /*row*/) {}
    // Values of a row changed (post, cancel, refresh of the record).
    virtual void rowChanged(int /*row*/) {}
    // A value of the current record changed while editing.
    virtual void fieldChanged(int /*field*/) {}
    virtual void currentRowChanged(int /*row*/) {}
    virtual void stateChanged(State /*state*/) {}
    // The query is about to post: write pending input into the fields now.
    virtual void updateData() {}
    virtual void dataSetDestroyed() {}

private:
    friend class Query;
    Query* m_observed = nullptr;
};

}  // namespace dataset

Q_DECLARE_OPERATORS_FOR_FLAGS(dataset::LocateOptions)
// Forms hand a query to their controls through a "DataSource" property.
Q_DECLARE_METATYPE(dataset::Query*)
