// The catalogue's user menus, its splitter, the events of its grid and tree, and moving
// records and folders by dragging them onto a folder.
#include "tarvik/forms/UfDicEx.h"

#include "common/dataset/data_link.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/user_menus.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QSplitterHandle>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// A processed database error shows its own text; others the key's text with their detail.
QString errorDetail(std::exception_ptr e)
{
    // Rethrowing is how the held exception regains its type, so what() can be read for anything
    // derived from std::exception.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
    }
    // Reached by exceptions of any other type: the detail is empty and the message stands alone.
    return {};
}

// Marks a drag begun in the grid. Its payload is the pressed row's ID as text, though the drop
// handlers below go by the source widget and the Old* fields instead.
const char* const kRowsMime = "application/x-tarvik-grid-rows";

}  // namespace

// ---- user menus --------------------------------------------------------------------

QString TfDicEx::UserMenuKey(const QWidget* grid) const
{
    // The window's part comes first, then the grid's object name, so two grids of one window get
    // separate menus. A null grid gives the window's part alone.
    return CutNameIndex(objectName()) + (grid ? grid->objectName() : QString());
}

// Adds the three user submenus to a grid's popup menu. cufGrid has to be set before the fills at
// the end, because fillUserMenu takes the grid for these kinds from it.
void TfDicEx::CreateUserFunction(UfrGrid::TfrGrid* grid)
{
    if (!grid || !grid->pm)
        return;
    cufGrid = grid;
    QMenu* pm = grid->pm;
    QPointer<UfrGrid::TfrGrid> guard(grid);
    // Opening a grid's menu makes that grid the current one, so the chosen entry runs against it
    // and not against the grid set up last. The connection lives as long as the window, hence the
    // guarded pointer: a grid destroyed earlier is skipped.
    connect(pm, &QMenu::aboutToShow, this, [this, guard] {
        if (!guard)
            return;
        cufGrid = guard;
        guard->GridDB()->setFocus();
    });
    InsertSeparatorBeforeLastTwo(pm);
    grid->miUserExecutes = AddUserSubmenu(pm, FormMessage(QStringLiteral("acExecuteFunctions")), grid->ActionImageList(), 145);
    grid->miUserImports = AddUserSubmenu(pm, FormMessage(QStringLiteral("acExecuteImports")), grid->ActionImageList(), 147);
    grid->miUserExportsEx = AddUserSubmenu(pm, FormMessage(QStringLiteral("acExecuteExportEx")), grid->ActionImageList(), 146);
    FillUserFunctionMenu();
    FillUserImportMenu();
    FillUserExportMenu();
}

// Cubes belong to the master grid alone, so their submenu is kept in the window and not in the
// grid.
void TfDicEx::CreateFastCubeMenu()
{
    if (!frMaster->pm)
        return;
    InsertSeparatorBeforeLastTwo(frMaster->pm);
    miUserFastCube = AddUserSubmenu(frMaster->pm, FormMessage(QStringLiteral("acExecuteFastCube")),
                                    frMaster->ActionImageList(), 157);
    FillFastCubeMenu();
}

void TfDicEx::FillUserFunctionMenu()
{
    fillUserMenu(UserMenu::Functions);
}

void TfDicEx::FillUserImportMenu()
{
    fillUserMenu(UserMenu::Imports);
}

void TfDicEx::FillUserExportMenu()
{
    fillUserMenu(UserMenu::Exports);
}

void TfDicEx::FillFastCubeMenu()
{
    fillUserMenu(UserMenu::Cubes);
}

// Shared by the four Fill methods and by openUserList. It returns quietly when the grid or its
// submenu does not exist, so a fill may be called before the menus are created.
void TfDicEx::fillUserMenu(UserMenu kind)
{
    UfrGrid::TfrGrid* grid = kind == UserMenu::Cubes ? frMaster : cufGrid.data();
    if (!grid)
        return;
    QMenu* menu = kind == UserMenu::Functions ? grid->miUserExecutes.data()
                  : kind == UserMenu::Imports ? grid->miUserImports.data()
                  : kind == UserMenu::Exports ? grid->miUserExportsEx.data()
                                              : miUserFastCube.data();
    if (!menu)
        return;
    // Stays null for users who are not administrators; only an administrator's menu is given the
    // action that opens the settings.
    QAction* options = nullptr;
    if (CurrentSession().IsAdmin())
        options = kind == UserMenu::Functions ? acInfluence
                  : kind == UserMenu::Imports ? acImportOptions
                  : kind == UserMenu::Exports ? acExportExOptions
                                              : acFastCubeOptions;
    // Each query has exactly one parameter, so the same key is passed to all four, whatever the
    // placeholder is called.
    const QString sql = kind == UserMenu::Functions ? QStringLiteral("select ID, NAME from Z$USER_FUNCTIONS_S(:FORM_NAME)")
                        : kind == UserMenu::Imports ? QStringLiteral("select ID, NAME from Z$USER_IMPORT_S(:FORM_NAME)")
                        : kind == UserMenu::Exports
                            ? QStringLiteral("select ID, NAME from Z$USER_EXPORT_EX_S(:FORM_NAME_ID)")
                            : QStringLiteral("select ID, NAME from FAST_CUBE where FORM_NAME_ID = :FORM_NAME_ID");
    QList<TUserEntry> rows;
    // Without a connection the list stays empty and the menu is still built, with no user entries.
    if (fbsql::Connection* db = grid->DataBase()) {
        TResults found;
        DBSelectRows(*db, sql, {UserMenuKey(grid)}, found);
        for (const QVariantList& r : found)
            rows.append(TUserEntry{r.value(0).toLongLong(), r.value(1).toString()});
    }
    // The callback keeps the kind, because IDs come from a different source for each kind and do
    // not tell which service should run them.
    FillUserEntryMenu(menu, options, FormMessage(QStringLiteral("config")), rows,
                      [this, kind](std::int64_t id) { runUserEntry(kind, id); });
}

// Each service is a function that may be unset, in which case the choice does nothing but return
// the focus. A function or an import that reports true has the tree and grid reloaded; exports and
// cubes cause no reload.
void TfDicEx::runUserEntry(UserMenu kind, std::int64_t id)
{
    const FormServices& s = formServices();
    switch (kind) {
    case UserMenu::Functions:
    case UserMenu::Imports: {
        const auto& run = kind == UserMenu::Functions ? s.executeUserFunction : s.executeUserImport;
        if (run && run(cufGrid, id))
            RefreshTreeAndMaster();
        break;
    }
    case UserMenu::Exports:
        if (s.executeUserExport)
            s.executeUserExport(cufGrid, id);
        break;
    case UserMenu::Cubes:
        if (s.executeFastCube)
            s.executeFastCube(frMaster, id);
        break;
    }
    RefocusGrid();
}

// The submenu is refilled only when the list window reports true, and only the submenu of that
// kind.
void TfDicEx::openUserList(UserMenu kind)
{
    const FormServices& s = formServices();
    const auto& open = kind == UserMenu::Functions ? s.openUserFunctionList
                       : kind == UserMenu::Imports ? s.openUserImportList
                       : kind == UserMenu::Exports ? s.openUserExportList
                                                   : s.openFastCubeList;
    QWidget* grid = kind == UserMenu::Cubes ? static_cast<QWidget*>(frMaster) : cufGrid.data();
    if (open && open(grid))
        fillUserMenu(kind);
    RefocusGrid();
}

// The order matters: the tree takes the focus first and has its node made current again, then the
// grid takes the focus over. With no current grid the focus stays in the tree.
void TfDicEx::RefocusGrid()
{
    frTree->Tree()->setFocus();
    if (QTreeWidgetItem* node = frTree->Selected())
        frTree->Tree()->setCurrentItem(node);
    if (cufGrid)
        cufGrid->GridDB()->setFocus();
}

// ---- the splitter ------------------------------------------------------------------

bool TfDicEx::eventFilter(QObject* watched, QEvent* event)
{
    // Handle 1 is the bar between the first two panes; Qt keeps handle 0 hidden. Returning true
    // stops the splitter from seeing the double click as well.
    if (event->type() == QEvent::MouseButtonDblClick && Splitter && watched == Splitter->handle(1)) {
        SplitterCanResize();
        return true;
    }
    return TfTemplateEx::eventFilter(watched, event);
}

// Folds the tree pane away or brings it back. With sizes 250 and 750 the first call remembers 250
// and sets 0 and 1000; the next finds 0, below 10, with 250 remembered, and sets 250 and 750
// again.
void TfDicEx::SplitterCanResize()
{
    const QList<int> sizes = Splitter->sizes();
    const int tree = sizes.value(0);
    const int total = tree + sizes.value(1);
    if (tree < 10 && m_treeWidthBeforeFold > 10) {
        Splitter->setSizes({m_treeWidthBeforeFold, total - m_treeWidthBeforeFold});
    } else {
        m_treeWidthBeforeFold = tree;
        Splitter->setSizes({0, total});
    }
    // The sizes are read again because the splitter may adjust what it was asked for. The focus
    // then goes to a pane the user can see.
    if (Splitter->sizes().value(0) > 10)
        frTree->Tree()->setFocus();
    else if (frMaster->isVisible())
        frMaster->GridDB()->setFocus();
}

// A move counts as a delete from the old group and an insert into the new one. The results of both
// calls are dropped, so a refusal reaches the caller only as an exception, and the caller must run
// this before its first update.
void TfDicEx::CheckMoveRights(const QVariant& oldGroup, const QVariant& newGroup, const QString& tableName)
{
    if (!isSet(oldGroup) || !isSet(newGroup) || tableName.isEmpty())
        return;
    const QVariant user = id64(CurrentSession().UserID());
    DBExecValue(*frMaster->DataBase(), QStringLiteral("execute procedure CAN_DELETE(:USER_ID, :TABLE_NAME, :GRP_ID)"),
                {user, tableName, oldGroup});
    DBExecValue(*frMaster->DataBase(), QStringLiteral("execute procedure CAN_INSERT(:USER_ID, :TABLE_NAME, :GRP_ID)"),
                {user, tableName, newGroup});
}

// ---- grid events -------------------------------------------------------------------

void TfDicEx::frMasterAfterScroll(dataset::Query&)
{
    // Rights depend on the GRP_ID of the current row, so another row may mean other rights.
    UpdateMasterRights(frMaster);
}

void TfDicEx::frMasterAfterRefresh(dataset::Query&)
{
    // The tree's rights depend on whether the folder holds records or subfolders, so a refresh
    // derives them anew along with the grid's.
    ApplyTreeRights();
}

// While rows remain, nothing is re-derived here. Once the last one is gone, the tree's rights are
// read again for the current folder, and its insert actions follow them.
void TfDicEx::frMasterAfterDelete(dataset::Query&)
{
    if (frMaster->hasRows())
        return;
    GetPrivilege(frTree);
    if (frTree->Selected())
        frTree->SetActiveInsert(frTree->CanInsert(), frTree->CanInsert());
}

void TfDicEx::frMasterGridOnBeforAction(QObject*, TEditAction, bool&) {}

void TfDicEx::frTreetreeChange(QObject*, QTreeWidgetItem*)
{
    // The grid follows the node; the rights follow both.
    if (m_gridShown)
        openGridForNode();
}

// ---- drag and drop -----------------------------------------------------------------

void TfDicEx::frMasterdbgMouseDown(QObject*, QMouseEvent* e)
{
    // A press only records what a later drag will need: the row's ID and group, the selected
    // folder and the starting point. The drag itself begins in frMasterdbgMouseMove.
    if (e->button() != Qt::LeftButton)
        return;
    TUDBGrid* grid = frMaster->GridDB();
    const QModelIndex index = grid->indexAt(e->position().toPoint());
    // Presses outside the rows (the title row lies above them) start no drag.
    GridDragBlocked = !index.isValid();
    dataset::Query* q = frMaster->qr();
    if (index.isValid() && q && q->isActive()) {
        const int idField = q->fieldIndex(QStringLiteral("ID"));
        const int grpField = q->fieldIndex(QStringLiteral("GRP_ID"));
        // Read by the pressed row's index, so the values do not depend on which record is current.
        // A query without the column leaves an unset value.
        OldCurId = idField >= 0 ? q->cellValue(index.row(), idField) : QVariant();
        OldGrpID = grpField >= 0 ? q->cellValue(index.row(), grpField) : QVariant();
    }
    // The folder selected at the press is where the record comes from: its name appears in the
    // confirmation, and its index lets a refused drop select it again.
    if (QTreeWidgetItem* node = frTree->Selected()) {
        OldNodeName = node->text(0);
        OldNodeId = frTree->Tree()->absoluteIndex(node);
    }
    setProperty("dragStart", e->position().toPoint());
}

void TfDicEx::frMasterdbgMouseMove(QObject*, QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || GridDragBlocked)
        return;
    const QPoint start = property("dragStart").toPoint();
    // Keeps a slightly shaky click from becoming a drag. With a distance of 10, a move of 4 across
    // and 5 down adds up to 9 and still waits.
    if ((e->position().toPoint() - start).manhattanLength() < QApplication::startDragDistance())
        return;
    // Set before exec, which runs its own event loop: further mouse moves must not start a second
    // drag. The next press on a row clears it.
    GridDragBlocked = true;
    auto* drag = new QDrag(frMaster->GridDB());
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kRowsMime), OldCurId.toString().toUtf8());
    // The drag takes ownership of the data object here, so it is not deleted separately.
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

// Fills the same two fields as a press in the grid, this time from the node under the pointer;
// whichever press came last decides them.
void TfDicEx::frTreetreeMouseDown(QObject*, QMouseEvent* e)
{
    if (QTreeWidgetItem* node = frTree->Tree()->itemAt(e->pos())) {
        OldNodeName = node->text(0);
        OldNodeId = frTree->Tree()->absoluteIndex(node);
    }
}

void TfDicEx::frTreetreeDragOver(QObject* source, const QPoint& pos, bool& accept)
{
    QTreeWidgetItem* node = frTree->Tree()->itemAt(pos);
    if (!node) {
        accept = false;
        return;
    }
    // Held left of a group's text, the drag opens the group one level.
    if (node->childCount() > 0 && !node->isExpanded()) {
        TTreeView* tree = frTree->Tree();
        const QRect r = tree->visualItemRect(node);
        // With the text starting at 40 and an indentation of 20, any position below 60 opens the
        // group, while 60 itself does not.
        if (pos.x() < r.left() + tree->indentation())
            node->setExpanded(true);
    }
    // Accepting here does not settle the drop. A grid drag is also accepted over a group with
    // children, which confirmedDropFolder turns down later.
    const bool fromGrid = source == frMaster->GridDB() && frMaster->objectName() == QLatin1String("frMaster");
    if (fromGrid && frMaster->hasRows())
        accept = true;
    else
        accept = node->childCount() > 0 || frTree->NodeIsEmpty(frTree->Tree()->idOf(node));
    // Comes last so that it overrides both branches above: a dynamic node takes no drop.
    if (frTree->NodeIsDynamic(node))
        accept = false;
}

// Returns the folder to move into, or null when nothing should happen. Only a plain folder without
// children qualifies; otherwise the selection goes back to the remembered node.
QTreeWidgetItem* TfDicEx::confirmedDropFolder(QObject* source, const QPoint& pos)
{
    QTreeWidgetItem* target = frTree->Tree()->itemAt(pos);
    if (!target || target->childCount() > 0 || frTree->NodeIsDynamic(target)) {
        if (QTreeWidgetItem* back = frTree->Tree()->itemAtAbsoluteIndex(static_cast<int>(OldNodeId)))
            frTree->Tree()->setCurrentItem(back);
        return nullptr;
    }
    if (source != frMaster->GridDB())
        return nullptr;
    TUDBDialogs* dlg = frMaster->Dialog;
    if (dlg && !dlg->Confirm(FormatMessageArgs(dlg->GetMessage(QStringLiteral("confirmdatamove")),
                                               {OldNodeName, target->text(0)})))
        return nullptr;
    // After a confirmed drop the target becomes the remembered node, so a later refused drop
    // returns the selection there.
    OldNodeName = target->text(0);
    OldNodeId = frTree->Tree()->absoluteIndex(target);
    return target;
}

// Moves the marked rows or, without marks, the row pressed at the start of the drag. Each record
// has its own commit: if the third of five fails, the other four are moved and one message follows
// at the end.
void TfDicEx::frTreetreeDragDrop(QObject* source, const QPoint& pos)
{
    QTreeWidgetItem* target = confirmedDropFolder(source, pos);
    if (!target)
        return;
    const QVariant newGroup = id64(frTree->Tree()->idOf(target));
    QString table = frTree->DataTableName();
    if (table.isEmpty())
        table = FormNameToDic();

    bool failed = false;
    QString detail;
    try {
        // Stands before any transaction is started, so a refusal leaves nothing to roll back.
        CheckMoveRights(OldGrpID, newGroup, table);
        // A statement in GrpUpdateEx replaces the built one. It has to name its parameters P and
        // ID, since both are bound by name.
        const QString sql =
            !GrpUpdateEx.isEmpty() ? GrpUpdateEx
                                   : QStringLiteral("update ") + table + QStringLiteral(" set GRP_ID = :P where ID = :ID");
        fbsql::Connection& db = *frMaster->DataBase();
        auto tr = CreateWriteTransaction(db);
        // One start and one commit per record, on a transaction object that is reused. On failure
        // the exception leaves this function with the transaction possibly still open, so each
        // caller rolls back.
        auto runOne = [&](const QVariant& id) {
            tr->start();
            fbsql::Statement st(db, *tr, sql);
            st.bindByName(QStringLiteral("P"), newGroup);
            st.bindByName(QStringLiteral("ID"), id);
            st.execute();
            if (tr->isActive())
                tr->commit();
        };
        if (PArVar marks = frMaster->SelectedValueMem()) {
            // The loop walks its own copy of the marks, independent of the grid's list.
            const TArVar values = *marks;
            for (const QVariant& id : values) {
                // Caught inside the loop so that one failing record does not stop the rest. The
                // rollback frees the transaction for the next start.
                try {
                    runOne(id);
                } catch (...) {
                    failed = true;
                    if (tr->isActive())
                        tr->rollback();
                }
            }
            frMaster->CancelSelect(false);
        } else {
            try {
                runOne(OldCurId);
            } catch (...) {
                failed = true;
                // Only the single-record path keeps the error text; for marked rows the message
                // appears without detail.
                detail = errorDetail(std::current_exception());
                if (tr->isActive())
                    tr->rollback();
            }
        }
    } catch (...) {
        // A refusal of the move rights: nothing moved.
        const std::exception_ptr e = std::current_exception();
        frMaster->Refresh();
        frMaster->showError(QStringLiteral("cantinsertdata"), e);
        return;
    }
    // Refreshed before the message, so the grid has already been reloaded when the dialog opens.
    frMaster->Refresh();
    if (TUDBDialogs* dlg = frMaster->Dialog; failed && dlg)
        dlg->Error(dlg->GetMessage(QStringLiteral("cantdndnode")), detail);
}

}  // namespace tarvik
