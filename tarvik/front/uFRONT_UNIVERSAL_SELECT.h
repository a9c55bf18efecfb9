#pragma once
// The universal touch list: a statement's rows in a front grid, chosen with OK, cleared
// with Clear, passed over with Skip. One window serves every call (FrontUniversalSelect).
#include "common/dataset/query.h"
#include "common/types/utypes.h"
#include "tarvik/forms/fast_find_target.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <functional>
#include <memory>

class QModelIndex;
class QPushButton;
class QStyleOptionViewItem;

class QAction;
class QMenu;

namespace tarvik {

class TfFRONT_UNIVERSAL_SELECT : public TfFRONT_TEMPLATE, public TFastFindTarget {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2, mrClear = 3, mrSkip = 11;

    explicit TfFRONT_UNIVERSAL_SELECT(QWidget* owner = nullptr);
    ~TfFRONT_UNIVERSAL_SELECT() override;

    TUDBGrid* dbgSelect = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btSkip = nullptr;
    QPushButton* btCancel = nullptr;
    // The search keyboard over the list, and a page back and forward.
    QPushButton* btKeyboard = nullptr;
    QPushButton* btHdBwPg = nullptr;
    QPushButton* btHdFwdPg = nullptr;
    // The list's pop-up menu: the column settings of the grid.
    QMenu* pm = nullptr;
    QAction* miColumnPreferences = nullptr;
    // The column settings dialog of the grid; true when the user changed something.
    std::function<bool(TUDBGrid*)> columnSettings;

    // The cheque line whose modifiers the "MODIFIER" list marks.
    std::int64_t LineID = -1;
    // The group buttons on the left, shown when the caller gives a group statement.
    QWidget* p = nullptr;
    QString GridName;
    QString GroupStatement;
    // The base of quick search: the statement as given.
    QString BaseStatement;

    // Frees the previous query and opens this one in the given transaction (the window's
    // own when null), all rows fetched.
    dataset::Query& OpenStatement(const QString& sql, const TParams& params, fbsql::Transaction* tr);
    dataset::Query* query() const { return m_query.get(); }
    void CloseStatement();
    // Fills the group buttons from the group statement (user and workstation as its
    // parameters when it takes any); one group is opened at once.
    void LoadGroups();
    // Reopens the list on the rows of a group (its GRP_ID parameter).
    void ShowGroup(std::int64_t groupId);
    // A touch on a cell: in the modifier list the CHECK_MOD cell marks or clears the
    // modifier of the line.
    void dbgCellClick(const QModelIndex& index);
    // The window's own transaction, started anew when it has ended.
    fbsql::Transaction& OwnTransaction();
    // The key of the focused row (the first row when none is focused).
    QVariant ChosenKey(const QString& keyField) const;

    // Quick search: the field searched, 0 filters the list and 1 jumps to the next
    // matching row, and whether the text may stand anywhere in the field.
    QString FastFindField;
    // The caption of the searched column and the find box's caption text ("findingby").
    QString FastFindFieldCaption;
    QString FFilterCaptionText;
    int FFastFindType = 0;
    bool FSearchAnyEntry = true;
    // The list carries a filter now.
    bool Filtered = false;
    int FastFindType() const override { return FFastFindType; }
    void ExecFastFilter(const QString& text, bool fromBegin) override;
    void RefreshList() override;
    // Each list (GridName) keeps its own stored layout and titles; without a stored layout
    // the columns share the width. Service fields and IS_BUSY_TABLE_HID are hidden.
    void LoadGrids() override;
    // The grid's selected column becomes the searched field and the find box opens with
    // the typed character; the keyboard button opens the search keyboard instead.
    void dbgKeyPress(QChar key);
    void btKeyboardClick();
    // The focused row moves by as many rows as the grid shows.
    void btHdBwPgClick();
    void btHdFwdPgClick();
    // The column settings: administrators store the changed layout for the workstation;
    // the titles are stored for everyone.
    void miColumnPreferencesClick();
    void SetFilterCaptionText(const QString& text) { FFilterCaptionText = text; }
    void SetSearchAnyEntry(bool on) { FSearchAnyEntry = on; }

protected:
    QString gridStoreName(const TUDBGrid* grid) const override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeButtons();
    // The grid's selected column as the searched field; false when there is none.
    bool takeSearchColumn();
    void movePage(int direction);
    void drawCell(QStyleOptionViewItem& opt, const QModelIndex& index);
    void reopen(const QString& sql, const TParams& params);
    std::unique_ptr<dataset::Query> m_query;
    TParams m_params;
    std::unique_ptr<fbsql::Transaction> m_tr;
};

// The one list window of the program, created at first use.
TfFRONT_UNIVERSAL_SELECT& FrontUniversalSelectWindow();

}  // namespace tarvik
