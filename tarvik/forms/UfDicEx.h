#pragma once
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QPointer>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;

namespace dataset {
class FieldDataLink;
}

namespace tarvik {

class TfDicEx;

// A catalogue form class: makes a new, not yet shown form of the catalogue.
using TDicClass = std::function<TfDicEx*()>;

// The default record editor of a catalogue row or group: the name only.
class TfBASE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfBASE_EDITOR(QWidget* owner = nullptr);
    ~TfBASE_EDITOR() override;
    QLabel* lNAME = nullptr;
    QLineEdit* edNAME = nullptr;

protected:
    void BindDataSource(QObject* component) override;

private:
    std::unique_ptr<dataset::FieldDataLink> m_nameLink;
};

class TfBASE_GRP_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfBASE_GRP_EDITOR(QWidget* owner = nullptr);
};

// The base of every catalogue: the group tree on the left, the rows of the chosen group
// on the right, data rights of the user per group, regrouping by drag and drop, and the
// pick mode in which the pickers show it.
class TfDicEx : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfDicEx(QWidget* owner = nullptr);
    ~TfDicEx() override;

    QSplitter* Splitter = nullptr;
    TfrTree* frTree = nullptr;
    TUPanel* pData = nullptr;
    uGeoGrid::TfrGrid* frMaster = nullptr;
    QAction* acMoveRight = nullptr;
    QAction* acMoveLeft = nullptr;
    QAction* acPrint = nullptr;
    QAction* acClose = nullptr;
    // The options actions of the user menus (administrators only).
    QAction* acInfluence = nullptr;
    QAction* acImportOptions = nullptr;
    QAction* acExportExOptions = nullptr;
    QAction* acFastCubeOptions = nullptr;
    // The grid frame whose user functions, imports and exports are current.
    QPointer<UfrGrid::TfrGrid> cufGrid;
    QPointer<QMenu> miUserFastCube;

    bool ModalMode = false;
    bool RestoreLastNode = false;
    bool IsDataLoaded() const { return m_isDataLoaded; }

    // The form name without copy index and without its first character.
    QString FormNameToDic() const;
    // The price-list catalogue takes only whole numbers as grid filters.
    bool IsPriceListCatalogue() const { return FormNameToDic() == QLatin1String("DIC_PRICE_LIST"); }
    void setModalFilter(const QString& f) { m_modalFilter = f; }
    QString ModalFilter() const { return m_modalFilter; }
    qint64 LastCurNode() const;
    void setLastCurNode(qint64 v);
    QString GrpUpdateEx;
    QString AdditionalFilter;
    // Stops a drag from starting in the grid (shared by all catalogue forms).
    static bool GridDragBlocked;

    void GetPrivilege(TfrData* sender);
    QString GetNodeFilter();
    bool LocateInTree(const QVariant& idRec);
    // The user functions, imports and exports submenus of a grid frame's pop-up menu.
    void CreateUserFunction(UfrGrid::TfrGrid* grid);
    // The report cubes submenu of the rows' grid.
    void CreateFastCubeMenu();
    void FillUserFunctionMenu();
    void FillUserImportMenu();
    void FillUserExportMenu();
    void FillFastCubeMenu();
    // The key of a grid frame's user menus: the stored form name and the frame's name.
    QString UserMenuKey(const QWidget* grid) const;

    virtual void ApplyTreeRights();
    virtual void GetTreeTableName(QString& tableName);
    virtual bool NodeHasSubNodes();
    virtual bool NodeHasRecords();
    virtual void UpdateMasterRights(QObject* sender);
    virtual void UpdateActions(QObject* sender);
    virtual void ApplyMasterRights();
    virtual void RefreshTreeAndMaster();
    virtual void CheckMoveRights(const QVariant& oldGroup, const QVariant& newGroup, const QString& tableName);

    void FormCreate() override;
    void FormShow() override;
    // The data of the first showing: the remembered node, the grid, the rights.
    void OpenData();
    virtual void FormClose();

    // Handlers of the frames' events; descendants call them as inherited.
    virtual void frMasterqrBeforeOpen(dataset::Query& q);
    virtual void frMasterAfterScroll(dataset::Query& q);
    virtual void frMasterAfterRefresh(dataset::Query& q);
    virtual void frMasterAfterDelete(dataset::Query& q);
    virtual void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow);
    virtual void frTreetreeChange(QObject* sender, QTreeWidgetItem* node);
    // The drag and drop of grid rows onto the tree.
    void frMasterdbgMouseDown(QObject* sender, QMouseEvent* e);
    void frMasterdbgMouseMove(QObject* sender, QMouseEvent* e);
    void frTreetreeMouseDown(QObject* sender, QMouseEvent* e);
    void frTreetreeDragOver(QObject* source, const QPoint& pos, bool& accept);
    void frTreetreeDragDrop(QObject* source, const QPoint& pos);
    // The folder rows dropped at pos move to, once the user confirmed the move; nullptr
    // (the tree back at the old folder) for a folder that takes no records.
    QTreeWidgetItem* confirmedDropFolder(QObject* source, const QPoint& pos);

    // The row under the last left-button press in the grid, its group and the node left.
    QVariant OldCurId;
    QVariant OldGrpID;
    QString OldNodeName;
    qint64 OldNodeId = -1;

protected:
    // A list stacked below the catalogue's own in a vertical splitter of the data panel
    // (the splitter made by the first call): it follows the row above it by ID = HD_ID,
    // without dynamic actions or fast find, under the rights and statements of dicName.
    uGeoGrid::TfrGrid* stackDetail(QSplitter*& splitter, const QString& name, const QString& dicName);
    // Ctrl+Down and Ctrl+Up move the border between the splitter's first two lists by 10
    // pixels (Down: the first grows), while the shrinking list keeps more than 10 pixels
    // above its least height; the data panel is not drawn while it moves.
    void addBorderMoves(QSplitter* splitter, QAction*& down, QAction*& up);
    void done(int r) override;
    // Opens the grid for the tree's current node (reopens it when open).
    void openGridForNode();
    // A right given: RESULT of the rights procedure equal to 1 (exact) or above 0.
    QVariant privilege(const QVariant& group, const QString& act);
    bool gpExact(const QVariant& group, const QString& act);
    bool gpAbove0(const QVariant& group, const QString& act);
    // While the handle lives, each right is asked of the database once (nested handles
    // share the outermost one).
    std::shared_ptr<void> RightsPass();
    QVariant treeCurrentId();

    // Back from a user menu: the tree selects its node again, the current grid takes focus.
    void RefocusGrid();
    // A double click on the splitter folds the tree away or opens it at its former width.
    void SplitterCanResize();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class UserMenu { Functions, Imports, Exports, Cubes };
    void fillUserMenu(UserMenu kind);
    void runUserEntry(UserMenu kind, std::int64_t id);
    void openUserList(UserMenu kind);
    int m_treeWidthBeforeFold = 0;
    bool m_isDataLoaded = false;
    bool m_closedWithOk = false;
    QString m_modalFilter;
    bool m_gridShown = false;
    qint64 m_gridNode = -1;
    // The rights pass of the grid's move to another row.
    std::shared_ptr<void> m_rowMovePass;
};

// The row picker over a catalogue class: the chosen ID, the marked IDs in *selected, or
// the start value on Cancel. With a filter that leaves exactly one row, that row at once.
// A class that makes no form gives the start value (as GetNodeEx the start node).
QVariant GetRecordEx(const QVariant& startValue, const TDicClass& formClass, std::optional<TArVar>* selected, const QString& filter,
                     bool nullWhenEmpty, fbsql::Transaction* transaction, QObject* owner, bool multiSelect);
// The group picker: the chosen group's ID, the start node on Cancel.
QVariant GetNodeEx(const QVariant& startNode, const TDicClass& formClass);
// The same pickers on a form already made (new and not shown yet); the pickers do not
// free it.
QVariant GetRecordExOn(TfDicEx& form, const QVariant& startValue, std::optional<TArVar>* selected,
                       const QString& filter, bool nullWhenEmpty, fbsql::Transaction* transaction, bool multiSelect);
QVariant GetNodeExOn(TfDicEx& form, const QVariant& startNode);

// A trace line of the catalogues ("mm:ss:zzz, text") on the logging category
// "tarvik.trace", silent unless that category is switched on.
void DebugTrace(const QString& text);

// The catalogue window registered for a table, made now and not freed on close (the caller
// shows it modally and owns it); none when the table has no window or it is no catalogue.
std::unique_ptr<TfDicEx> NewTableCatalogue(const QString& table);

}  // namespace tarvik
