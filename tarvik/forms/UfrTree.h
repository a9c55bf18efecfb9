#pragma once
#include "tarvik/forms/UfrData.h"

#include <QIcon>
#include <QTreeWidget>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

class QMimeData;
class QTimer;

namespace tarvik {

class TfrTree;

// The group tree's view: one item per row of the frame's query (key ID, parent PARENT_ID,
// text NAME, image IS_FILTER), rows whose parent is not in the query at the top. Drags
// over it and drops on it are handed to the frame's events; the item under a drop is
// selected first, so the query's current row is the target when the drop event runs.
class TTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TTreeView(TfrTree* frame);
    QTreeWidgetItem* itemOfId(std::int64_t id) const;
    std::int64_t idOf(const QTreeWidgetItem* item) const;
    // The absolute index of an item (its place when every node is counted top down).
    int absoluteIndex(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemAtAbsoluteIndex(int index) const;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TfrTree* m_frame;
};

// Whether a dragged object may be dropped at a point of the tree (set accept).
using TTreeDragOverEvent = std::function<void(QObject* source, const QPoint& pos, bool& accept)>;
using TTreeDragDropEvent = std::function<void(QObject* source, const QPoint& pos)>;
using TModTreeDblClicEvent = std::function<void(QObject* sender, bool& allow)>;
using TTreeEditingEvent = std::function<void(QObject* sender, QTreeWidgetItem* node, bool& allowEdit)>;
using TTreeEditedEvent = std::function<void(QObject* sender, QTreeWidgetItem* node, QString& text)>;
// Raised per stored parameter of a dynamic node: the query stands on the parameter's row.
using TGetNodeFilter =
    std::function<void(QObject* sender, dataset::Query& query, QString& resultString, bool& allowOwn)>;

// The group tree of the catalogue and journal windows: static groups and dynamic nodes
// (a stored filter of the user instead of a fixed membership), edited through the frame's
// Editor or, for dynamic nodes, its FilterEditor, inside the frame's write transaction.
class TfrTree : public TfrData {
    Q_OBJECT
public:
    explicit TfrTree(QWidget* owner);
    ~TfrTree() override;

    TTreeView* Tree() const { return tree; }

    bool DisableTree = false;
    bool EnableDynamicAction() const { return m_enableDynamic; }
    void setEnableDynamicAction(bool v);
    // Images: 0 static, 1 dynamic, 2 and 3 the same selected.
    void setTreeImageList(const TImageList* images);
    qint64 Tag = 0;
    // Written in front of the column names of range conditions (e.g. "J.").
    QString TblAlias;

    // PARENT_ID of the current row (0 when it is Null).
    std::int64_t ParentID() const;
    bool CanInsertSub() const { return m_canInsertSub; }
    void setCanInsertSub(bool v);
    bool CanInsertDyn() const { return m_canInsertDyn; }
    void setCanInsertDyn(bool v);
    bool CanInsertDynSub() const { return m_canInsertDynSub; }
    void setCanInsertDynSub(bool v);

    // The condition text of a node: empty for a static node or one without parameters.
    QString GetGrpIdFilter(const QVariant& grpId);
    // Appends the condition of one stored parameter (the data set stands on its row).
    virtual void BuildDynFilter(dataset::Query& dataSet, QString& filter);
    // One parameter's condition, as BuildDynFilter appends it; empty when it adds nothing
    // (an empty value, or a name that is not a plain column name).
    static QString DynFilterPiece(const QString& alias, const QString& name, const QVariant& value, bool isDate);
    // True when no data row belongs to the node of this key.
    bool NodeIsEmpty(std::int64_t nodeId);
    bool NodeIsDynamic(const QTreeWidgetItem* node) const;
    bool CurrNodeIsDynamic();
    void SetActiveInsert(bool adm, bool ads);
    // Selects the node of this key (and moves the query there); false when absent.
    bool SelectNode(std::int64_t id);
    QTreeWidgetItem* Selected() const;
    bool ExecuteTreeAction(TEditAction action);
    // Edits the node's text in place (a click on the selected node starts it): never the
    // first node, only with the update right; the new name is posted and, with AutoCommit,
    // committed. Delete does not delete the node while its text is edited.
    bool EditNodeText(QTreeWidgetItem* node);

    QAction* acAddSubNode = nullptr;
    QAction* acAddDynNode = nullptr;
    QAction* acAddDynSubNode = nullptr;

    TTreeDragDropEvent treeOnDragDrop;
    TTreeDragOverEvent treeOnDragOver;
    std::function<void(QObject*, QMouseEvent*)> treeOnMouseDown;
    std::function<void(QObject*, QTreeWidgetItem*)> treeOnChange;
    TModTreeDblClicEvent treeOnDblClick;
    TTreeEditingEvent treeOnEditing;
    TTreeEditedEvent treeOnEdited;
    TBeforActionExecutedEvent treeOnBeforActionExecute;
    TAfterActionExecutedEvent treeOnActionExecute;
    TGetNodeFilter OnGetGrpFilter;

    // Rebuilds the items from the query's rows and selects the current row's node.
    void RebuildTree();

protected:
    void queryCreated() override;

private:
    friend class TTreeView;
    void selectionChanged();
    void syncSelectionToQuery();
    // Every node's icon (after a rebuild or a new image list) or those of the nodes the
    // current one moved between.
    void updateItemImages();
    void updateCurrentImage();
    void setItemImage(QTreeWidgetItem* item, bool current);
    void doubleClicked(QTreeWidgetItem* item);
    void nodeTextChanged(QTreeWidgetItem* item);
    void nodeEditEnded();
    void storeNodeText(std::int64_t id, QString text);

    TTreeView* tree = nullptr;
    TUSpeedButton* tbAddSub = nullptr;
    TUSpeedButton* tbAddDynNode = nullptr;
    TUSpeedButton* tbAddDynSubNode = nullptr;
    const TImageList* m_treeImages = nullptr;
    QIcon m_folderIcon;
    QIcon m_filterIcon;
    std::optional<std::int64_t> m_imagedCurrent;
    bool m_enableDynamic = false;
    bool m_canInsertSub = false;
    bool m_canInsertDyn = false;
    bool m_canInsertDynSub = false;
    bool m_selectionAttached = true;
    bool m_syncing = false;
    QTreeWidgetItem* m_editedNode = nullptr;
    QString m_textBeforeEdit;
    std::optional<QString> m_editedText;
    QTimer* m_slowClick = nullptr;
};

} // namespace tarvik
