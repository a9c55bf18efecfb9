#pragma once
#include "tarvik/forms/uGeoGrid.h"

#include <QString>
#include <QStringList>

namespace tarvik::UfrLinkGrid {

// The grid frame of a many-to-many relation kept in a link table: the master's id is the
// query's parameter, the list table holds the rows that can be linked, and the frame
// builds its own select, insert and delete statements from the three tables.
class TLinkDBGrid : public uGeoGrid::TfrGrid {
    Q_OBJECT
public:
    explicit TLinkDBGrid(QWidget* owner);

    QString ListDataField; // list column shown as the linked row's name
    QString ListKeyField;  // key column of the list table
    QString LinkTable;
    const QString& LinkListField() const { return m_linkListField; }
    // Also the field that identifies marked rows.
    void setLinkListField(const QString& field);
    QString LinkDataField; // link column holding the master id
    QString ListTable;     // the list table, or a selectable procedure with its arguments
    QString DataTable;     // the master table (not used in the statements)
    QString DataField;     // the select's master-id parameter
    dataset::Query* ParentQuery = nullptr;
    // Extra link columns: a plain text extends the select only; "FIELD->VALUE, ..." also
    // the insert's columns and values.
    QStringList AdditionalFields;

    // Runs GridOnAction instead of the edit sequence when it is set (result false).
    bool ExecuteGridAction(TEditAction action) override;

    // The statements the frame builds, for the loader and the tests.
    QString selectSql() const;
    QString insertSql() const;
    QString deleteSql() const;

protected:
    void LoadSQL() override;

private:
    struct Extra {
        QString select;
        QString insertColumns;
        QString insertValues;
    };
    Extra extra() const;
    QString m_linkListField;
};

} // namespace tarvik::UfrLinkGrid
