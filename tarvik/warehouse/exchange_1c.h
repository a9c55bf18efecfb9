#pragma once
// The exchange with the accounting program: five exports of a period into a CSV file and
// five imports of a CSV file into the database, each through a stored procedure or
// statement of the database; the dialogs that ask the period, the target groups and the
// file.
#include "tarvik/forms/UfEditor.h"

#include <QVariant>

class QFileDialog;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TUDateTimeEditor;

// The period of an export: two date-and-time editors, each with buttons that clear it and
// set it to now and to today.
class TfExportDateFromTo1C : public TfEditor {
    Q_OBJECT
public:
    explicit TfExportDateFromTo1C(QWidget* owner = nullptr);
    TUDateTimeEditor* edDateFrom = nullptr;
    TUDateTimeEditor* edDateTo = nullptr;
    // The save dialog of the export's file ("CSV files|*.csv").
    QFileDialog* sdFileCSV = nullptr;
};

// A lookup of a target group: the group's name, and "..." that opens its catalogue in tree
// mode to choose one.
class T1CGroupEdit : public QWidget {
    Q_OBJECT
public:
    T1CGroupEdit(const QString& table, const QString& checkTable, QWidget* parent);
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant& v);
    QPushButton* Button() const { return m_button; }
    // The catalogue was asked; a group that already holds rows of the checked table is
    // refused with "notemptygrpimport1C".
    void Pick();

private:
    QString m_table;
    QString m_checkTable;
    QVariant m_value;
    QLineEdit* m_text = nullptr;
    QPushButton* m_button = nullptr;
};

// The dialog of an import: its group lookups and the open-file dialog of the file.
class TfImport1CDialog : public TfEditor {
    Q_OBJECT
public:
    struct Lookup {
        const char* name;      // edGoodsGrp
        const char* label;     // lGoodsGrp
        const char* caption;   // the label's text until the form's texts are read
        const char* table;     // catalogue whose tree gives the group
        const char* check;     // table checked for rows of the group; empty: none
        const char* parameter; // statement parameter set by name
    };
    TfImport1CDialog(const QString& formName, const QList<Lookup>& lookups, QWidget* owner = nullptr);
    QList<T1CGroupEdit*> edits;
    QList<Lookup> lookups;
    // The open-file dialog ("CSV files|*.csv|All files|*.*").
    QFileDialog* odFileCSV = nullptr;
};

class TExportImport1C {
public:
    static bool ExportBillIn();
    static bool ExportChecks();
    static bool ExportHotelChecks();
    static bool ExportSales();
    static bool ExportSalesByFiscalGroup();
    static bool ImportGoodsFrom1C();
    static bool ImportPriceListFrom1C();
    static bool ImportCostCardsFrom1C();
    static bool ImportContragentsFrom1C();
    static bool ImportBillInFrom1C();
};

// Offers the main window's exchange actions (acExportBillInTo1C, acImportGoodsFrom1C, ...).
void RegisterExchange1C();

} // namespace tarvik
