#pragma once
#include "tarvik/controls/UDBGrid.h"
#include "common/types/utypes.h"
#include "tarvik/forms/UfrData.h"

#include <QColor>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QMouseEvent;
class QKeyEvent;

namespace tarvik {


using TArVar = QVariantList;
using PArVar = TArVar*;
// May rewrite the fast-filter condition before it is applied.
using TOnBeforeFastFind =
    std::function<void(QString& sql, const QString& fastFindField, const QString& entry, const QString& filter)>;
using TModGridDblClicEvent = std::function<void(QObject* sender, bool& allow)>;

namespace UfrGrid {

// The list frame of the back office: a data frame with a data grid filling it, add, copy,
// edit and delete through an editor in the frame's write transaction, fast find, marked
// rows and the stored column layouts.
class TfrGrid : public TfrData {
    Q_OBJECT
public:
    explicit TfrGrid(QWidget* owner);
    ~TfrGrid() override;

    TUDBGrid* GridDB() const { return dbg; }

    bool AutoSort = true;
    bool SimpleAdd() const { return m_simpleAdd; }
    void setSimpleAdd(bool v);
    bool CaptionVisible() const;
    void setCaptionVisible(bool v);
    QString GridCaption() const;
    void setGridCaption(const QString& text);
    dataset::Query* MasterSource() const;
    void setMasterSource(dataset::Query* master);
    QString MasterFieldName;
    QString DetailFieldName;
    void setEnableDynamicAction(bool v);
    bool CanFastFind = false;
    bool IsTachScreen = false;

    std::function<void(int column)> GridCellClick;
    std::function<void(QObject*, int from, int to)> GridOnColumnMoved;
    std::function<void()> GridOnColWidthsChanged;
    std::function<void(QStyleOptionViewItem&, const QModelIndex&)> GridOnDrawColumnCell;
    std::function<void(QObject*, QMouseEvent*)> GridOnMouseUp, GridOnMouseDown, GridOnMouseMove;
    std::function<void(QObject*, QKeyEvent*)> GridOnKeyPress, GridOnKeyDown, GridOnKeyUp;
    TModGridDblClicEvent GridOnDblClick;
    TBeforActionExecutedEvent GridOnBeforAction;
    TAfterActionExecutedEvent GridOnBeforShowAction;
    TAfterActionExecutedEvent GridOnAction;
    // Told when the query starts moving to another row (true) and when the move, with all
    // that follows it (lists that follow this one, the actions and rights), is done (false).
    std::function<void(bool starts)> OnRowMove;

    // The user functions, imports and exports menus of the pop-up menu; the owning base
    // form fills them (none until it does).
    QPointer<QMenu> miUserExecutes;
    QPointer<QMenu> miUserImports;
    QPointer<QMenu> miUserExportsEx;

    // Marks.
    bool CanMultiSelect = true;
    QString RemSelByField = QStringLiteral("ID");
    PArVar SelectedValueMem() { return m_marks ? &*m_marks : nullptr; }
    void setSelectedValueMem(const TArVar* values);
    QVariant SelectedValues() const;
    int SelectedMarkCount() const { return m_marks ? static_cast<int>(m_marks->size()) : 0; }
    bool SelectedRecMarked() const;
    void setSelectedRecMarked(bool v);
    QColor MarkedColor{232, 148, 9};
    QColor SelectedColor{44, 149, 254};
    QColor SelectedMarkColor{96, 230, 109};

    // Fast find and the filter editor.
    QString DynFilter();
    QString FilterCaptionText;
    QStringList FastFilterExceptFields;
    bool SearchAnyEntry = false;
    quint8 FastFindType = 0;
    QString FastFindSelectSQL;
    bool SaveSorting = false;
    TOnBeforeFastFind OnBeforeFastFind;
    const QString& fastFindField() const { return m_fastFindField; }
    const QString& fastFindCaption() const { return m_fastFindCaption; }
    bool filtered() const { return m_filtered; }

    // Display formats.
    bool UseRoundCnt = false;
    int RoundCntTo() const { return m_roundCntTo; }
    void setRoundCntTo(int v);
    int RoundPrcTo() const { return m_roundPrcTo; }
    void setRoundPrcTo(int v);
    bool HideZeroAfterComma() const { return m_hideZero; }
    void setHideZeroAfterComma(bool v);
    QString cntFormat() const { return m_cntFormat; }
    QString prcFormat() const { return m_prcFormat; }
    QList<QPair<QString, int>> FieldsForRound;

    QString DelMessage;
    QString DelFewMessage;
    bool askDelete = true;

    QAction* acCopy = nullptr;
    QAction* acColPref = nullptr;
    QAction* acExcFilter = nullptr;
    TUPanel* pCaption = nullptr;
    TULabel* lCaption = nullptr;
    TUSpeedButton* tbCopy = nullptr;

    virtual bool ExecuteGridAction(TEditAction action);
    void AddPreValue(const QString& name, const QVariant& value) { m_preValues.append({name, value}); }
    void AddNonCopiedField(const QString& fieldName) { m_nonCopied.append(fieldName.toUpper()); }

    void ExecFastFilter(const QString& filter, bool fromBegin);
    void SelectAll();
    void CancelSelect(bool refresh);
    // Toggles the mark of the current row.
    void toggleCurrentMark();
    bool rowMarked(int recNo);
    void FormatQuery();
    // A field that holds a password: never shown as a column.
    static bool isPasswordField(const QString& upperName);
    void GridSave(TUDBGrid* grid);
    void ForciblyGridLoad() { GridLoad(); }
    void GridLoad();
    void AddRoundField(const QString& fieldName, int kind) { FieldsForRound.append({fieldName, kind}); }
    // Column settings (acColPref) and the stored-layout reset (acClienGrid).
    void ColumnPreferences();
    void ResetStoredLayouts();
    void ExecFilterEditor();

    // The condition the fast filter appends for a typed text, "" for none.
    static QString FastFilterCondition(const QString& field, const QString& typed, bool anyEntry);
    // The select with the condition, placed before a closing "order by" when there is one.
    static QString FilteredSelect(const QString& select, const QString& condition);
    // The field as it may stand in SQL: checked against the query's fields.
    QString checkedFieldName(const QString& field) const;
    // A layout matches the query: every shown field has a column and every column a field.
    bool LayoutMatches(const QList<GridColumn>& columns) const;
    static bool IsSystemColumn(const QString& fieldName);

    // Program-wide state of every grid frame.
    static int RangeAnchor;
    static bool RangePending;
    static bool LayoutSavingSuppressed;
    // The find box of the fast find (fast_find_window); called with the caption, the typed
    // text and the frame when typing starts a fast find.
    static std::function<void(const QString& caption, const QString& typed, TfrGrid* frame)> FastFindWindow;

    // Whether the frame sits on a front window (layouts per workstation).
    bool isFront() const;
    QString gridName() const { return objectName(); }

protected:
    void SetCanInsert(bool value) override;
    void SetisDebug(bool value) override;
    void SetToolBarVisible(bool value) override;
    void LoadSQL() override;
    virtual void UpdateGridActions(dataset::Query& dataSet);
    void updateRowActions();
    void queryCreated() override;
    void resizeEvent(QResizeEvent* event) override;

    TUDBGrid* dbg = nullptr;
    QAction* acClienGrid = nullptr;

private:
    void deleteRows();
    void deleteMarkedRows();
    void beforeOpen(dataset::Query& q);
    void afterOpen(dataset::Query& q);
    void afterInsert(dataset::Query& q);
    void applyColumnTitlesToGrid();
    // The frame's own read transaction while it is open, else nullptr (a private one).
    fbsql::Transaction* openingReadTransaction() const;
    TResults columnTitleRows() const;
    void applyColumnTitlesToFields();
    void saveColumnTitles();
    void deleteStoredLayouts();
    void paintCell(QStyleOptionViewItem& option, const QModelIndex& index);
    bool keyDown(QKeyEvent* e);
    bool keyPress(QKeyEvent* e);
    void mouseDown(QMouseEvent* e);
    void mouseUp(QMouseEvent* e);
    void dblClick();
    void setFastFindFieldFromGrid();
    void rebuildFormats();
    QString roundFormat(int decimals) const;
    QString applyRoundFormat(const QString& fieldName) const;
    void removeEditedRowFromList();

    bool m_simpleAdd = false;
    dataset::Bookmark m_addedRow;
    QList<QPair<QString, QVariant>> m_preValues;
    QStringList m_nonCopied;
    std::optional<TArVar> m_marks;
    TArVar m_rowCache;
    QString m_fastFindField;
    QString m_fastFindCaption;
    QString m_pendingCondition;
    bool m_filtered = false;
    QString m_dynFilter;
    bool m_firstSave = false;
    bool m_resortPending = false;
    int m_roundCntTo = 6;
    int m_roundPrcTo = 6;
    bool m_hideZero = true;
    QString m_cntFormat;
    QString m_prcFormat;
};

}  // namespace UfrGrid

}  // namespace tarvik
