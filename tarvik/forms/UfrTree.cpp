/*
 * Shows a query's rows as a tree of nodes and lets the user add, rename, edit and delete them. The
 * query holds the data: after it is opened, posted, cancelled, deleted from or refreshed, the
 * items are built anew, so an item pointer doesn't outlive such a step and nodes are remembered by
 * id. The selection runs both ways, from a clicked node to the query's record and from a scrolled
 * query to the node, with m_syncing stopping the echo. The view passes mouse and editor events to
 * the frame, and the toolbar and menu actions meet in ExecuteTreeAction. Filter rows of dynamic
 * nodes are turned into SQL conditions here as well.
 */
#include "tarvik/forms/UfrTree.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/forms/filter_text.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Each item carries its row's ID and whether it is dynamic, so both can be read without moving the
// query.
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kDynamicRole = Qt::UserRole + 2;

} // namespace

// ---- the view ------------------------------------------------------------------------

TTreeView::TTreeView(TfrTree* frame) : QTreeWidget(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("tree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The view must not open editors by itself: EditNodeText does it after its own checks, and Qt
    // allows editItem in spite of this setting.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Double clicks are handled by the frame's doubleClicked, which expands or collapses the node
    // itself.
    setExpandsOnDoubleClick(false);
}

// Walks the whole tree, collapsed branches included, and returns null when no node has the id.
QTreeWidgetItem* TTreeView::itemOfId(std::int64_t id) const
{
    for (QTreeWidgetItemIterator it(const_cast<TTreeView*>(this)); *it; ++it)
        if ((*it)->data(0, kIdRole).toLongLong() == id)
            return *it;
    return nullptr;
}

// No item gives 0.
std::int64_t TTreeView::idOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, kIdRole).toLongLong() : 0;
}

// Counts the nodes from 0, depth first and with collapsed ones included: a node A with child B,
// followed by C, gives 0, 1 and 2. Returns -1 for an item that isn't in the tree. Index 0, the
// first node, is the one the frame refuses to rename or edit by double click.
int TTreeView::absoluteIndex(const QTreeWidgetItem* item) const
{
    int i = 0;
    for (QTreeWidgetItemIterator it(const_cast<TTreeView*>(this)); *it; ++it, ++i)
        if (*it == item)
            return i;
    return -1;
}

QTreeWidgetItem* TTreeView::itemAtAbsoluteIndex(int index) const
{
    int i = 0;
    for (QTreeWidgetItemIterator it(const_cast<TTreeView*>(this)); *it; ++it, ++i)
        if (i == index)
            return *it;
    return nullptr;
}

void TTreeView::dragEnterEvent(QDragEnterEvent* e)
{
    // Has to be accepted for Qt to send the move events at all; whether a drop is possible is
    // decided in dragMoveEvent.
    e->acceptProposedAction();
}

void TTreeView::dragMoveEvent(QDragMoveEvent* e)
{
    bool accept = false;
    const QPoint pos = e->position().toPoint();
    // Without a handler accept stays false, so the tree takes no drops.
    if (m_frame->treeOnDragOver)
        m_frame->treeOnDragOver(e->source(), pos, accept);
    if (accept)
        e->acceptProposedAction();
    else
        e->ignore();
}

void TTreeView::dropEvent(QDropEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // The node dropped on is the current one before the handler runs.
    if (QTreeWidgetItem* target = itemAt(pos))
        setCurrentItem(target);
    if (m_frame->treeOnDragDrop)
        m_frame->treeOnDragDrop(e->source(), pos);
    // The base class is not called, so the tree widget adds no item of its own; changing the data
    // is the handler's task.
    e->acceptProposedAction();
}

void TTreeView::mousePressEvent(QMouseEvent* e)
{
    // The node under the pointer becomes current first, so that the context menu's actions work on
    // it.
    if (e->button() == Qt::RightButton)
        if (QTreeWidgetItem* item = itemAt(e->pos()))
            setCurrentItem(item);
    // A click on the node already selected edits its text, unless a double click follows.
    QTreeWidgetItem* pressed =
        e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier ? itemAt(e->pos()) : nullptr;
    // Compared before the base class is called, since that makes the pressed node current and a
    // first click would then look like a second one.
    if (pressed && pressed == currentItem() && state() != EditingState)
        m_frame->m_slowClick->start();
    else
        m_frame->m_slowClick->stop();
    QTreeWidget::mousePressEvent(e);
    if (m_frame->treeOnMouseDown)
        m_frame->treeOnMouseDown(this, e);
}

void TTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Qt commits an accepted text before it closes the editor, so nodeTextChanged has seen it by
    // the time nodeEditEnded runs.
    QTreeWidget::closeEditor(editor, hint);
    m_frame->nodeEditEnded();
}

void TTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Otherwise the timer started by the first click would open the text editor on top of the
    // double click's action.
    m_frame->m_slowClick->stop();
    // The node at the pointer, moved left by the indent less one pixel.
    QTreeWidgetItem* item = itemAt(e->pos() - QPoint(indentation() - 1, 0));
    if (!item)
        item = itemAt(e->pos());
    m_frame->doubleClicked(item);
}

// ---- the frame -----------------------------------------------------------------------

TfrTree::TfrTree(QWidget* owner) : TfrData(owner, QStringLiteral("frTree"))
{
    acAdd->setProperty("ImageIndex", 36);
    acEdit->setProperty("ImageIndex", 42);
    acDel->setProperty("ImageIndex", 45);
    acAdd->setEnabled(true);
    acEdit->setEnabled(true);
    acDel->setEnabled(true);
    acAddSubNode = newAction(QStringLiteral("acAddSubNode"), 37, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    acAddSubNode->setEnabled(false);
    acAddDynNode = newAction(QStringLiteral("acAddDynNode"), 113, QKeySequence());
    acAddDynSubNode = newAction(QStringLiteral("acAddDynsubNode"), 114, QKeySequence());
    for (QAction* a : {acAddDynNode, acAddDynSubNode}) {
        a->setEnabled(false);
        a->setVisible(false);
    }

    // The timer waits for as long as a second click could still make a double click. When it
    // fires, the node current at that moment is edited, and EditNodeText accepts null.
    m_slowClick = new QTimer(this);
    m_slowClick->setSingleShot(true);
    m_slowClick->setInterval(QApplication::doubleClickInterval());
    connect(m_slowClick, &QTimer::timeout, this, [this] { EditNodeText(tree->currentItem()); });

    connect(acAdd, &QAction::triggered, this, [this] { ExecuteTreeAction(eacAdd); });
    connect(acAddSubNode, &QAction::triggered, this, [this] { ExecuteTreeAction(eacAddSubNode); });
    connect(acEdit, &QAction::triggered, this, [this] { ExecuteTreeAction(eacEdit); });
    connect(acDel, &QAction::triggered, this, [this] { ExecuteTreeAction(eacDel); });
    connect(acAddDynNode, &QAction::triggered, this, [this] { ExecuteTreeAction(eacAddDynNode); });
    connect(acAddDynSubNode, &QAction::triggered, this, [this] { ExecuteTreeAction(eacAddDynSubNode); });

    tbAddSub = AddToolButton(QStringLiteral("tbAddSub"), 1, acAddSubNode);
    tbAddDynNode = AddToolButton(QStringLiteral("tbAddDynNode"), BtnCount() - 1, acAddDynNode);
    tbAddDynSubNode = AddToolButton(QStringLiteral("tbAddDynSubNode"), BtnCount() - 1, acAddDynSubNode);
    // Must follow the creation of both tool buttons, as it changes their visibility.
    setEnableDynamicAction(false);

    const QList<QAction*> items = pm->actions();
    // With fewer than two actions in the menu, value(1) is null and Qt appends the new action at
    // the end.
    pm->insertAction(items.value(1), acAddSubNode);
    pm->addAction(acAddDynNode);
    pm->addAction(acAddDynSubNode);

    tree = new TTreeView(this);
    tree->setFocusPolicy(Qt::StrongFocus);
    layout()->addWidget(tree);
    setFocusProxy(tree);
    connect(tree, &QTreeWidget::currentItemChanged, this, [this] { selectionChanged(); });
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { nodeTextChanged(item); });
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pm->popup(tree->viewport()->mapToGlobal(p)); });
}

TfrTree::~TfrTree()
{
    acAddSubNode->setShortcut(QKeySequence());
}

void TfrTree::queryCreated()
{
    dataset::Query* q = qr();
    // The lambda refers to the frame's own handler member and doesn't copy it, so a handler
    // assigned after this call is still found.
    auto forward = [](const TDataSetNotify& n) {
        return [&n](dataset::Query& qq) {
            if (n)
                n(qq);
        };
    };
    // The tree is rebuilt before the handler runs, so the handler sees the new items.
    auto rebuildThen = [this](const TDataSetNotify& n) {
        return [this, &n](dataset::Query& qq) {
            RebuildTree();
            if (n)
                n(qq);
        };
    };
    q->events.beforeOpen = forward(BeforeOpen);
    q->events.afterOpen = rebuildThen(AfterOpen);
    q->events.beforeClose = forward(BeforeClose);
    // The items go with the query's rows, before the handler is told.
    q->events.afterClose = [this](dataset::Query& qq) {
        tree->clear();
        if (AfterClose)
            AfterClose(qq);
    };
    q->events.beforeInsert = forward(BeforeInsert);
    q->events.afterInsert = forward(AfterInsert);
    q->events.beforeEdit = forward(BeforeEdit);
    q->events.afterEdit = forward(AfterEdit);
    q->events.beforePost = forward(BeforePost);
    // A post replaces all the items. Code that posts has to look its node up again by id
    // afterwards.
    q->events.afterPost = rebuildThen(AfterPost);
    q->events.beforeCancel = forward(BeforeCancel);
    q->events.afterCancel = rebuildThen(AfterCancel);
    q->events.beforeDelete = forward(BeforeDelete);
    q->events.afterDelete = rebuildThen(AfterDelete);
    q->events.beforeScroll = forward(BeforeScroll);
    // The node follows the record before the handler runs, so Selected() already fits the query
    // there.
    q->events.afterScroll = [this](dataset::Query& qq) {
        syncSelectionToQuery();
        if (AfterScroll)
            AfterScroll(qq);
    };
    q->events.beforeRefresh = forward(BeforeRefresh);
    q->events.afterRefresh = rebuildThen(AfterRefresh);
}

void TfrTree::setEnableDynamicAction(bool v)
{
    // Changes visibility alone. Whether the actions are enabled is up to setCanInsertDyn,
    // setCanInsertDynSub and SetActiveInsert.
    m_enableDynamic = v;
    acAddDynNode->setVisible(v);
    acAddDynSubNode->setVisible(v);
    tbAddDynNode->setVisible(v);
    tbAddDynSubNode->setVisible(v);
    // Hidden buttons give their room back to the ones behind them.
    SortToolButton();
}

void TfrTree::setTreeImageList(const TImageList* images)
{
    m_treeImages = images;
    updateItemImages();
}

void TfrTree::setCanInsertSub(bool v)
{
    m_canInsertSub = v;
    acAddSubNode->setEnabled(v);
}

void TfrTree::setCanInsertDyn(bool v)
{
    m_canInsertDyn = v;
    acAddDynNode->setEnabled(v);
}

void TfrTree::setCanInsertDynSub(bool v)
{
    m_canInsertDynSub = v;
    acAddDynSubNode->setEnabled(v);
}

// Gives 0 without a current row or a PARENT_ID field, and also when the field is NULL.
std::int64_t TfrTree::ParentID() const
{
    dataset::Query* q = qr();
    if (!q || !q->isActive() || q->currentRow() < 0 || !q->hasField(QStringLiteral("PARENT_ID")))
        return 0;
    return q->value(QStringLiteral("PARENT_ID")).toLongLong();
}

// Answers from the query's current record, while NodeIsDynamic answers from the flag stored in a
// given item.
bool TfrTree::CurrNodeIsDynamic()
{
    dataset::Query* q = qr();
    if (!q || !q->isActive() || q->currentRow() < 0 || !q->hasField(QStringLiteral("IS_FILTER")))
        return false;
    const QVariant v = q->value(QStringLiteral("IS_FILTER"));
    return isSet(v) && v.toInt() == 1;
}

bool TfrTree::NodeIsDynamic(const QTreeWidgetItem* node) const
{
    return node && node->data(0, kDynamicRole).toBool();
}

QTreeWidgetItem* TfrTree::Selected() const
{
    return tree->currentItem();
}

void TfrTree::SetActiveInsert(bool adm, bool ads)
{
    acAdd->setEnabled(adm);
    acAddDynNode->setEnabled(adm);
    // A dynamic node takes no sub-nodes of either kind, whatever the caller allows.
    const bool sub = ads && !CurrNodeIsDynamic();
    acAddSubNode->setEnabled(sub);
    acAddDynSubNode->setEnabled(sub);
}

// ---- items ---------------------------------------------------------------------------

void TfrTree::RebuildTree()
{
    dataset::Query* q = qr();
    // With signals on, clearing and filling the tree would run selectionChanged, which would move
    // the query.
    const bool blocked = tree->blockSignals(true);
    tree->clear();
    if (q && q->isActive()) {
        q->fetchAll();
        // A missing field gives a negative index. Without ID no items are built; without one of
        // the others the nodes get no text, no parent or no dynamic flag.
        const int id = q->fieldIndex(QStringLiteral("ID"));
        const int parent = q->fieldIndex(QStringLiteral("PARENT_ID"));
        const int name = q->fieldIndex(QStringLiteral("NAME"));
        const int dyn = q->fieldIndex(QStringLiteral("IS_FILTER"));
        QHash<qint64, QTreeWidgetItem*> byId;
        // Parents are linked in a second pass, because a child's row may come before its parent's.
        // For the rows 2 (parent 1) and 1 (parent NULL), node 1 is not there yet when row 2 is
        // read.
        QList<QPair<QTreeWidgetItem*, QVariant>> parents;
        for (int r = 0; id >= 0 && r < q->rowCount(); ++r) {
            auto* item = new QTreeWidgetItem;
            const qint64 key = q->cellValue(r, id).toLongLong();
            item->setData(0, kIdRole, key);
            item->setText(0, name >= 0 ? q->cellText(r, name) : QString());
            item->setToolTip(0, item->text(0));
            const QVariant f = dyn >= 0 ? q->cellValue(r, dyn) : QVariant();
            item->setData(0, kDynamicRole, isSet(f) && f.toInt() == 1);
            byId.insert(key, item);
            parents.append({item, parent >= 0 ? q->cellValue(r, parent) : QVariant()});
        }
        for (const auto& [item, p] : parents) {
            // A node whose parent is NULL, is not among the rows or is the node itself goes to the
            // top level, so it still shows. Should an id occur twice, the children go to the later
            // row.
            QTreeWidgetItem* up = isSet(p) ? byId.value(p.toLongLong()) : nullptr;
            if (up && up != item)
                up->addChild(item);
            else
                tree->addTopLevelItem(item);
        }
        tree->expandAll();
    }
    updateItemImages();
    // Puts back the former state and doesn't simply unblock, as a caller may have blocked the
    // signals too.
    tree->blockSignals(blocked);
    // The new tree has no selection of its own; it is taken from the query's record.
    syncSelectionToQuery();
}

bool TfrTree::EditNodeText(QTreeWidgetItem* node)
{
    // One edit at a time: while m_editedNode is set, a further call is refused. The first node
    // can't be renamed.
    if (!node || m_editedNode || tree->absoluteIndex(node) == 0 || !CanUpdate())
        return false;
    bool allow = true;
    if (treeOnEditing)
        treeOnEditing(this, node, allow);
    if (!allow)
        return false;
    // Through selectionChanged this also moves the query to the node's record.
    if (tree->currentItem() != node)
        tree->setCurrentItem(node);
    m_editedNode = node;
    m_textBeforeEdit = node->text(0);
    // While the editor is open, Delete has to remove characters and not the node. nodeEditEnded
    // gives the shortcut back.
    acDel->setShortcut(QKeySequence());
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    // Changing the flags raises itemChanged too, and nodeTextChanged has just taken that for a new
    // text. The reset must come after setFlags, or an edit given up would count as one made.
    m_editedText.reset();
    tree->editItem(node, 0);
    return true;
}

void TfrTree::nodeTextChanged(QTreeWidgetItem* item)
{
    // Other changes raise this signal as well, such as a new icon on some other node; only the
    // edited node's text matters.
    if (item == m_editedNode)
        m_editedText = item->text(0);
}

void TfrTree::nodeEditEnded()
{
    if (!m_editedNode)
        return;
    QTreeWidgetItem* node = m_editedNode;
    // Cleared before the flags change, so that the signal this raises isn't taken for a new text.
    m_editedNode = nullptr;
    node->setFlags(node->flags() & ~Qt::ItemIsEditable);
    acDel->setShortcut(QKeySequence(Qt::Key_Delete));
    // No recorded text means the editor was left with Escape or the text is the same as before, so
    // there is nothing to store.
    if (!m_editedText)
        return;
    // Written once the view is done with its editor: the post rebuilds the items.
    const std::int64_t id = tree->idOf(node);
    QString text = *m_editedText;
    m_editedText.reset();
    // The id is passed on and not the item, which may have been replaced by then. With the frame
    // as context, the call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, [this, id, text]() mutable { storeNodeText(id, text); });
}

void TfrTree::storeNodeText(std::int64_t id, QString text)
{
    // The node may be gone by now, and the handler then gets a null item.
    if (treeOnEdited)
        treeOnEdited(this, tree->itemOfId(id), text);
    dataset::Query* q = qr();
    if (text == m_textBeforeEdit || !q || !q->isActive())
        return;
    fbsql::Transaction* w = tru();
    try {
        // The query may have moved to another record since the edit. If the node's row can't be
        // found any more, nothing is written.
        if (q->value(QStringLiteral("ID")).toLongLong() != id &&
            !q->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(id)}))
            return;
        q->edit();
        q->setValue(QStringLiteral("NAME"), text);
        q->post();
        // Without AutoCommit the change stays in the write transaction for the caller to finish.
        if (AutoCommit() && w && w->isActive())
            w->commit();
    } catch (...) {
        // Kept before the undo steps, so that the user is shown the reason the store failed.
        // Errors in the undo are swallowed below, to make sure the message is reached.
        const std::exception_ptr e = std::current_exception();
        try {
            q->cancel();
            if (AutoCommit() && w && w->isActive())
                w->rollback();
            // The node shows its stored name again.
            Refresh();
        } catch (...) {
        }
        showError(QStringLiteral("cantinsertdata"), e);
    }
}

void TfrTree::setItemImage(QTreeWidgetItem* item, bool current)
{
    const bool dyn = NodeIsDynamic(item);
    // The index is 0 for an ordinary node and 1 for a dynamic one, plus 2 when current: a current
    // dynamic node has 1 + 2 = 3. A list too short for the index falls back to the style's icons,
    // which look the same whether current or not.
    const int image = (dyn ? 1 : 0) + (current ? 2 : 0);
    if (m_treeImages && image < m_treeImages->size()) {
        item->setIcon(0, m_treeImages->at(image));
        return;
    }
    if (m_folderIcon.isNull()) {
        m_folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
        m_filterIcon = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    }
    item->setIcon(0, dyn ? m_filterIcon : m_folderIcon);
}

// Sets the icons of the whole tree, as needed after a rebuild or a change of image list; for a
// mere move updateCurrentImage is enough.
void TfrTree::updateItemImages()
{
    QTreeWidgetItem* current = tree->currentItem();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        setItemImage(*it, *it == current);
    // Remembered by id, since the item itself may be deleted by the next rebuild.
    m_imagedCurrent = current ? std::optional<std::int64_t>(tree->idOf(current)) : std::nullopt;
}

void TfrTree::updateCurrentImage()
{
    // A move changes the icons of two nodes at most: the one left and the one reached.
    QTreeWidgetItem* current = tree->currentItem();
    // After a rebuild the former node is found again by its id, or not at all if its row has gone.
    QTreeWidgetItem* before = m_imagedCurrent ? tree->itemOfId(*m_imagedCurrent) : nullptr;
    if (before && before != current)
        setItemImage(before, false);
    if (current && current != before)
        setItemImage(current, true);
    m_imagedCurrent = current ? std::optional<std::int64_t>(tree->idOf(current)) : std::nullopt;
}

void TfrTree::syncSelectionToQuery()
{
    dataset::Query* q = qr();
    // When selectionChanged is moving the query, the scroll event comes back here; m_syncing ends
    // the round.
    if (m_syncing || !q || !q->isActive() || q->currentRow() < 0 || !q->hasField(QStringLiteral("ID")))
        return;
    QTreeWidgetItem* item = tree->itemOfId(q->value(QStringLiteral("ID")).toLongLong());
    if (!item || item == tree->currentItem())
        return;
    m_syncing = true;
    // The query has made this move itself, so selectionChanged must not run: it would locate the
    // record again and call treeOnChange.
    const bool blocked = tree->blockSignals(true);
    tree->setCurrentItem(item);
    tree->blockSignals(blocked);
    m_syncing = false;
    // Called directly, because the blocked signal would otherwise have led to it.
    updateCurrentImage();
}

// Carries a selection made in the tree over to the query. ExecuteTreeAction also calls it at its
// end, to announce the node that came out of the action.
void TfrTree::selectionChanged()
{
    updateCurrentImage();
    dataset::Query* q = qr();
    QTreeWidgetItem* item = tree->currentItem();
    if (!m_syncing && item && q && q->isActive()) {
        m_syncing = true;
        try {
            q->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(tree->idOf(item))});
        } catch (...) {
            // The flag must come down on an error too, or the tree and the query would stop
            // following each other for good.
            m_syncing = false;
            throw;
        }
        m_syncing = false;
    }
    // While ExecuteTreeAction works, m_selectionAttached is false and the handler isn't troubled
    // with the moves of a rebuild.
    if (m_selectionAttached && treeOnChange)
        treeOnChange(this, item);
}

bool TfrTree::SelectNode(std::int64_t id)
{
    QTreeWidgetItem* item = tree->itemOfId(id);
    if (!item)
        return false;
    // Selecting the current node again raises no signal, so the query is placed on the record
    // here.
    if (item == tree->currentItem()) {
        if (qr() && qr()->isActive())
            qr()->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(id)});
        return true;
    }
    tree->setCurrentItem(item);
    return true;
}

void TfrTree::doubleClicked(QTreeWidgetItem* item)
{
    dataset::Query* q = qr();
    if (!q || !q->isActive() || q->recordCount() == 0 || !item || item != tree->currentItem())
        return;
    if (tree->absoluteIndex(item) == 0)
        return;
    // A node with children just opens or closes; the edit is for nodes without any.
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    if (!CanUpdate())
        return;
    bool allow = true;
    if (treeOnDblClick)
        treeOnDblClick(this, allow);
    if (allow)
        ExecuteTreeAction(eacEdit);
    item->setExpanded(!item->isExpanded());
}

// ---- filters -------------------------------------------------------------------------

QString TfrTree::DynFilterPiece(const QString& alias, const QString& name, const QVariant& value, bool isDate)
{
    // Returns one condition ending in " AND ", ready to be joined to the next, or an empty text
    // when there is no value. With the alias "t.", FROM_PRICE gives (t.PRICE >= value) AND, and
    // the prefix is recognised in either case.
    QString text = isSet(value) ? value.toString() : QString();
    if (text.isEmpty())
        return {};
    const QString upper = name.toUpper();
    if (upper.startsWith(QLatin1String("FROM_"))) {
        const QString column = name.mid(5);
        // The column name goes into the statement as plain text and can't be made a literal like
        // the value. A name that fails the test adds no condition.
        if (!IsPlainColumnName(column))
            return {};
        if (isDate)
            text = FilterDateText(value, 0);
        return QStringLiteral("(%1%2 >= %3) AND ").arg(alias, column, SqlLiteral(text));
    }
    if (upper.startsWith(QLatin1String("TO_"))) {
        const QString column = name.mid(3);
        if (!IsPlainColumnName(column))
            return {};
        // The upper bound takes in the whole last day.
        if (isDate)
            text = FilterDateText(value, 1);
        return QStringLiteral("(%1%2 < %3) AND ").arg(alias, column, SqlLiteral(text));
    }
    if (!IsPlainColumnName(name))
        return {};
    // A value with a comma is a list: for KIND, "1,2" becomes an "in" condition and "1" an
    // equality.
    if (text.contains(QLatin1Char(',')))
        return QStringLiteral("%1 in (%2) AND ").arg(name, SqlLiteralList(text));
    return QStringLiteral("%1 = %2 AND ").arg(name, SqlLiteral(text));
}

void TfrTree::BuildDynFilter(dataset::Query& dataSet, QString& filter)
{
    const QVariant isDate = dataSet.value(QStringLiteral("IS_DATE"));
    filter += DynFilterPiece(TblAlias, dataSet.value(QStringLiteral("PARAM_NAME")).toString().trimmed(),
                             dataSet.value(QStringLiteral("PARAM_VALUE")), isSet(isDate) && isDate.toInt() == 1);
}

QString TfrTree::GetGrpIdFilter(const QVariant& grpId)
{
    if (!DataBase())
        return {};
    // A query of its own with its own read transaction, so the tree's query keeps its record.
    dataset::Query q(*DataBase());
    q.setOwnedTransaction(CreateReadTransaction(*DataBase()));
    q.setSql(QStringLiteral(
        "select PARAM_NAME, coalesce(PARAM_VALUE, PARAM_VALUE_STR) as PARAM_VALUE, "
        "case when PARAM_VALUE is not null then 1 else 0 end as IS_DATE from Z$INT_FILTER_S(:USER_ID, :GRP_ID, :DIC)"));
    q.setParam(QStringLiteral("USER_ID"), QVariant::fromValue<qlonglong>(UserID));
    q.setParam(QStringLiteral("GRP_ID"), grpId);
    q.setParam(QStringLiteral("DIC"), DicName());
    q.open();
    QString result;
    // Declared outside the loop, so a handler that clears it switches off the built-in conditions
    // for the following rows too, until it sets it again.
    bool allowOwn = true;
    for (q.first(); !q.eof(); q.next()) {
        if (OnGetGrpFilter)
            OnGetGrpFilter(this, q, result, allowOwn);
        if (allowOwn)
            BuildDynFilter(q, result);
    }
    // The last row's " AND " has nothing after it. With no rows the result is empty, which
    // NodeIsEmpty takes as a sign to look by GRP_ID.
    return TrimTrailingJoin(result);
}

bool TfrTree::NodeIsEmpty(std::int64_t nodeId)
{
    if (DisableTree)
        return false;
    // The name is stored, not just used here, so later calls find it set.
    if (DataTableName().isEmpty())
        setDataTableName(DicName());
    const QString condition = GetGrpIdFilter(QVariant::fromValue<qlonglong>(nodeId));
    QVariant v;
    // One row is enough to know, so the select stops at the first. No row leaves the value unset,
    // and the node counts as empty.
    if (!condition.isEmpty())
        v = DBExecValue(*DataBase(), QStringLiteral("select first 1 1 from ") + DataTableName() +
                                         QStringLiteral(" where ") + condition);
    else
        v = DBExecValue(*DataBase(),
                        QStringLiteral("select first 1 1 from ") + DataTableName() +
                            QStringLiteral(" where GRP_ID = :P"),
                        {QVariant::fromValue<qlonglong>(nodeId)});
    return !isSet(v);
}

// ---- node actions --------------------------------------------------------------------

bool TfrTree::ExecuteTreeAction(TEditAction action)
{
    bool allow = true;
    if (treeOnBeforActionExecute)
        treeOnBeforActionExecute(this, action, allow);
    dataset::Query* q = qr();
    if (!allow || !q)
        return false;
    const bool dynAction = action == eacAddDynNode || action == eacAddDynSubNode;
    // These tests come before any state is changed, so they can return without calling finish.
    if ((action == eacAdd || action == eacAddSubNode || action == eacEdit) && !Editor)
        return false;
    if (dynAction && !FilterEditor)
        return false;
    if (action == eacEdit && CurrNodeIsDynamic() && !FilterEditor)
        return false;
    if (action != eacDel && action != eacAdd && action != eacAddSubNode && action != eacEdit && !dynAction)
        return false;

    // Kept for the way back when a new node can't be prepared or the user cancels the editor.
    const int recNo = q->recNo();
    const bool keptAutoCommit = upd().autoCommit();
    // A new node is posted before its editor opens, and the updater must not commit it then; the
    // commits are made below by hand, once the user has accepted.
    upd().setAutoCommit(false);
    m_selectionAttached = false;
    fbsql::Transaction* w = tru();
    // From here on, every return has to be preceded by this call, or the updater's setting would
    // stay changed and treeOnChange silent.
    auto finish = [&] {
        m_selectionAttached = true;
        upd().setAutoCommit(keptAutoCommit);
    };

    if (action == eacDel) {
        if (q->recordCount() == 0) {
            finish();
            return false;
        }
        // Taken before the delete, which rebuilds the items and makes another node current. The
        // error message needs it as well. Without a Dialog the node is deleted unasked.
        const QString nodeText = tree->currentItem() ? tree->currentItem()->text(0) : QString();
        if (Dialog &&
            !Dialog->Confirm(FormatMessageArgs(Dialog->GetMessage(QStringLiteral("delnodeconfirm")), {nodeText}))) {
            finish();
            return false;
        }
        try {
            q->deleteRecord();
            if (AutoCommit() && w && w->isActive())
                w->commit();
        } catch (...) {
            try {
                q->cancel();
                if (w && w->isActive())
                    w->rollback();
                Refresh();
            } catch (...) {
            }
            if (Dialog) {
                QString detail;
                try {
                    // Rethrown to get at the text of the exception, which catch (...) doesn't
                    // give.
                    std::rethrow_exception(std::current_exception());
                } catch (const std::exception& e) {
                    detail = QString::fromUtf8(e.what());
                } catch (...) {
                }
                Dialog->Error(FormatMessageArgs(Dialog->GetMessage(QStringLiteral("cantdelnode")), {nodeText}), detail);
            }
        }
        finish();
        if (treeOnActionExecute)
            treeOnActionExecute(this, action);
        return true;
    }

    bool dynamic = false;
    try {
        if (action == eacAdd || action == eacAddDynNode || action == eacAddSubNode || action == eacAddDynSubNode) {
            const bool sub = action == eacAddSubNode || action == eacAddDynSubNode;
            QTreeWidgetItem* selected = tree->currentItem();
            // A sub-node goes under the selected node; another node goes beside it and takes its
            // parent. With node 5 under node 2 selected, the parent is 5 or 2. With a top-level
            // node or none selected, a node that isn't a sub-node gets 0.
            QVariant parent = 0;
            if (sub)
                parent = selected && q->currentRow() >= 0 ? q->value(QStringLiteral("ID")) : QVariant(0);
            else if (selected && selected->parent())
                parent = q->value(QStringLiteral("PARENT_ID"));
            dynamic = dynAction;
            q->append();
            if (q->hasField(QStringLiteral("IS_FILTER")))
                q->setValue(QStringLiteral("IS_FILTER"), dynamic ? 1 : 0);
            q->setValue(QStringLiteral("PARENT_ID"), parent);
            q->setValue(QStringLiteral("NAME"), QString(QChar(1)));
            q->post();
            q->edit();
            q->setValue(QStringLiteral("NAME"), QString());
        } else {
            dynamic = CurrNodeIsDynamic();
            q->edit();
        }
    } catch (...) {
        try {
            q->cancel();
        } catch (...) {
        }
        showError(QStringLiteral("cantinsertdata"), std::current_exception());
        try {
            // recNo is 0 when there was no current record to go back to.
            if (recNo > 0)
                q->setRecNo(recNo);
        } catch (...) {
        }
        finish();
        return false;
    }

    QDialog* editor = dynamic ? FilterEditor(this) : Editor(this);
    if (dynamic) {
        // The filter editor gets the user, the dictionary and the node's ID as properties. They
        // must be set before SetFilterInEditor and exec.
        editor->setProperty("USERID", QVariant::fromValue<qlonglong>(UserID));
        editor->setProperty("DICNAME", DicName());
        editor->setProperty("GRP_ID", q->value(QStringLiteral("ID")));
    }
    editor->setProperty("DataSource", QVariant::fromValue(q));
    if (dynamic && action == eacEdit)
        QMetaObject::invokeMethod(editor, "SetFilterInEditor", Qt::DirectConnection);

    bool result = false;
    // After a failed store the editor opens again with the user's input still in it. The loop ends
    // with a successful store or with Cancel.
    for (bool done = false; !done;) {
        if (editor->exec() == QDialog::Accepted) {
            try {
                // The editor works on the frame's query and may have posted already, so only a
                // pending change is posted here.
                if (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert)
                    q->post();
                // Comes after the node's own row has been posted and before the commit.
                if (dynamic)
                    QMetaObject::invokeMethod(editor, "SetFilterInBase", Qt::DirectConnection);
                if (AutoCommit() && w && w->isActive())
                    w->commit();
                RefreshRecord(false);
                result = true;
                done = true;
            } catch (...) {
                showError(QStringLiteral("cantinsertdata"), std::current_exception());
            }
            continue;
        }
        // The controls are off while the cancel and the return to the old record move the query,
        // so the steps between don't show.
        q->disableControls();
        try {
            q->cancel();
            if (recNo > 0)
                q->setRecNo(recNo);
        } catch (...) {
        }
        q->enableControls();
        done = true;
        try {
            if (AutoCommit() && w && w->isActive())
                w->rollback();
            // A node posted for the editor goes with the rollback.
            Refresh();
        } catch (...) {
            showError(QStringLiteral("cantinsertdata"), std::current_exception());
        }
    }
    // The editor made by the factory call belongs to this method from then on.
    delete editor;
    finish();
    // Has to follow finish, which attaches the selection again; before it treeOnChange would not
    // be called. This is the one notice for the moves made during the action.
    selectionChanged();
    if (treeOnActionExecute)
        treeOnActionExecute(this, action);
    return result;
}

} // namespace tarvik
