#pragma once
// The paste-grid import: cells copied from a spreadsheet are pasted into a grid, each
// column is told which parameter of the kind's import procedure it feeds, and every row
// becomes one call of that procedure, all in one transaction.
#include "tarvik/forms/UfEditor.h"

#include "common/fbsql/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tarvik {

class TUComboBoxEx;
class TULookupTree;

class TfImportEx : public TfEditor {
    Q_OBJECT
public:
    explicit TfImportEx(QWidget* owner = nullptr);
    ~TfImportEx() override;

    // Shows the window modally and frees it (the main window's menu).
    static void ExecuteImport();

    TUComboBoxEx* cbImportType = nullptr;
    QTableWidget* ImportGrid = nullptr;
    // One hidden column combo per grid column, in column order.
    QList<TUComboBoxEx*> GridComboBoxList;
    // The group lookups by the name of the statement parameter they feed.
    struct GroupLookup {
        QString param;
        QLabel* label;
        TULookupTree* edit;
    };
    QList<GroupLookup> groups;
    QMenu* pmGrid = nullptr;
    QAction *acCtrlV, *acAddPrevColumn, *acAddAfterColumn, *acDeleteColumn, *acDeleteRow, *acSetColumnValue, *acStart;
    QPushButton* btCtrlV = nullptr;
    QPushButton* btStart = nullptr;

    // The kind chosen (-1: none).
    int kind() const;
    // Every combo refilled for the kind, the mapping and header row cleared, the kind's
    // group lookups shown.
    void ChooseKind();
    void acCtrlVExecute();
    void acStartExecute();
    void acAddColumn(bool after);
    void acDeleteColumnExecute();
    void acDeleteRowExecute();
    void acSetColumnValueExecute();

    void FormShow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TUComboBoxEx* newColumnCombo();
    void fillCombo(TUComboBoxEx* combo);
    void showComboOver(int column);
    void takeComboChoice(int column);
    std::unique_ptr<fbsql::Transaction> m_lookupTr;
};

} // namespace tarvik
