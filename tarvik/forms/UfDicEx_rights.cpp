// The catalogue's rights: what the tree and the grid may do at the chosen folder, and the
// store that asks each right once per pass.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfDicEx_rights.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"

#include <QHash>
#include <QSet>
#include <QTimer>

namespace tarvik {

namespace {

// The actions a refresh of a grid asked of each table's group so far: the next refresh
// asks them together.
QHash<QString, QStringList>& passActions()
{
    // Keyed by table and group, each part followed by a separator. It holds action names, never
    // answers, so it can outlive a pass and serve all windows without keeping a stale right.
    static QHash<QString, QStringList> actions;
    return actions;
}

// The windows whose grid is being refreshed, with the pass of rights that refresh began.
QSet<const TfDicEx*>& refreshPasses()
{
    // Membership separates a pass begun by a refresh from one begun by PrivilegePass; privilege
    // asks actions together only for the former.
    static QSet<const TfDicEx*> forms;
    return forms;
}

} // namespace

namespace dic_rights {

// An entry, even an empty one, means that a pass is open for the window; no entry means that
// answers are not stored.
QHash<const TfDicEx*, QHash<QString, QVariant>>& privilegePasses()
{
    static QHash<const TfDicEx*, QHash<QString, QVariant>> passes;
    return passes;
}

// Does nothing if a pass is already open, since whoever opened it will also close it. The window
// and its empty store are entered together, and endRefreshRights removes both. The timer has the
// window as its context, so it does not fire once the window is destroyed.
void beginRefreshRights(TfDicEx* form)
{
    if (refreshPasses().contains(form) || privilegePasses().contains(form))
        return;
    privilegePasses().insert(form, {});
    refreshPasses().insert(form);
    // A refresh that failed before its end gives its answers up when the events run again.
    QTimer::singleShot(0, form, [form] { endRefreshRights(form); });
}

// May be called twice. After a normal end the timer's call finds the window gone from the set and
// returns, so it cannot drop a store that a PrivilegePass has opened meanwhile.
void endRefreshRights(const TfDicEx* form)
{
    if (!refreshPasses().remove(form))
        return;
    privilegePasses().remove(form);
}

} // namespace dic_rights

using namespace dic_rights;

void TfDicEx::GetTreeTableName(QString& tableName)
{
    tableName = frTree->DataTableName();
}

// Answers from the open pass if it can. Otherwise it asks for one action, or, during a refresh,
// for all actions known for the group. Without a connection the result is unset, which gpExact and
// gpAbove0 both read as a refusal.
QVariant TfDicEx::privilege(const QVariant& group, const QString& act)
{
    QString table;
    GetTreeTableName(table);
    fbsql::Connection* db = frTree->DataBase();
    if (!db)
        return {};
    // Table, group and action are parted by a control character so that they cannot run together;
    // an unset group is written as a dash. groupKey below must build the same beginning, or stored
    // answers would not be found.
    const QString key = table + QLatin1Char('\x1f') + (isSet(group) ? group.toString() : QStringLiteral("-")) +
                        QLatin1Char('\x1f') + act;
    // This iterator is used again after the queries, so nothing in between may open or close a
    // pass: changing the outer hash could invalidate it.
    const auto pass = privilegePasses().find(this);
    if (pass != privilegePasses().end())
        if (const auto it = pass->constFind(key); it != pass->constEnd())
            return it.value();
    // Asked in the grid's read transaction (read committed: a right changed meanwhile is
    // seen), not in one of its own.
    fbsql::Transaction* tr = frMaster->DataBase() == db ? frMaster->TfrData::tr() : nullptr;
    // Outside a refresh a single right is asked, and stored only if a pass is open.
    if (pass == privilegePasses().end() || !refreshPasses().contains(this)) {
        const QVariant r = DBExecValue(
            *db, QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
            {table, group, act}, tr);
        if (pass != privilegePasses().end())
            pass->insert(key, r);
        return r;
    }
    // A refresh asks again what the refresh before it asked of the same group: the actions
    // asked of this group in earlier refreshes are asked with this one, in one statement.
    const QString groupKey = table + QLatin1Char('\x1f') + (isSet(group) ? group.toString() : QStringLiteral("-")) +
                             QLatin1Char('\x1f');
    QStringList& known = passActions()[groupKey];
    if (!known.contains(act))
        known.append(act);
    QStringList acts;
    for (const QString& a : std::as_const(known))
        if (a == act || !pass->contains(groupKey + a))
            acts.append(a);
    // Builds one subselect per action, with placeholders numbered T0, G0, A0, then T1, G1, A1, and
    // values appended in that same order. RDB$DATABASE holds a single row, so the statement yields
    // one row with a column per action.
    QString sql = QStringLiteral("select ");
    TParams params;
    for (int i = 0; i < acts.size(); ++i) {
        const QString n = QString::number(i);
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += QStringLiteral("(select RESULT from GET_PRIVILEGE_FOR_USER(:T%1, :G%1, :A%1))").arg(n);
        params << table << group << acts[i];
    }
    sql += QStringLiteral(" from RDB$DATABASE");
    TParams row;
    DBSelectRow(*db, sql, params, row, tr);
    QVariant r;
    // Column i belongs to action i. The loop runs on after finding the requested action, because
    // the other answers have to be stored too.
    for (int i = 0; i < acts.size(); ++i) {
        const QVariant v = row.value(i);
        pass->insert(groupKey + acts[i], v);
        if (acts[i] == act)
            r = v;
    }
    return r;
}

// Lets a caller hold a pass without knowing its type. The pass ends when the last copy of the
// pointer goes.
std::shared_ptr<void> TfDicEx::RightsPass()
{
    return std::make_shared<PrivilegePass>(this);
}

// Stricter than gpAbove0: a result of 2 passes there but not here. An unset result is refused by
// both.
bool TfDicEx::gpExact(const QVariant& group, const QString& act)
{
    const QVariant r = privilege(group, act);
    return isSet(r) && r.toInt() == 1;
}

bool TfDicEx::gpAbove0(const QVariant& group, const QString& act)
{
    const QVariant r = privilege(group, act);
    return isSet(r) && r.toInt() > 0;
}

// Stops at the first child found, so a large group costs no count. Groups live in the table named
// after the dictionary with _GRP added.
bool TfDicEx::NodeHasSubNodes()
{
    const QVariant v = DBExecValue(*frTree->DataBase(),
                                   QStringLiteral("select first 1 1 from ") + frTree->DicName() +
                                       QStringLiteral("_GRP where PARENT_ID = :ID"),
                                   {treeCurrentId()});
    return isSet(v) && v.toInt() == 1;
}

bool TfDicEx::NodeHasRecords()
{
    const QVariant v = DBExecValue(*frTree->DataBase(),
                                   QStringLiteral("select first 1 1 from ") + frTree->DicName() +
                                       QStringLiteral(" where GRP_ID = :ID"),
                                   {treeCurrentId()});
    return isSet(v) && v.toInt() == 1;
}

// Tree and grid are both judged by the folder selected in the tree, not by the current row; any
// other sender is left unchanged.
void TfDicEx::GetPrivilege(TfrData* sender)
{
    QVariant group;
    if (sender == frTree || sender == frMaster)
        group = treeCurrentId();
    else
        return;
    sender->setCanInsert(gpAbove0(group, QStringLiteral("I")));
    sender->setCanUpdate(gpAbove0(group, QStringLiteral("U")));
    sender->setCanDelete(gpAbove0(group, QStringLiteral("D")));
}

void TfDicEx::UpdateMasterRights(QObject*)
{
    if (m_isDataLoaded)
        ApplyMasterRights();
}

// ApplyTreeRights installs this handler for folders that hold records and for empty ones, so
// OnSetActionsEnable changes no rights there.
void TfDicEx::UpdateActions(QObject*)
{
}

// Judges the current row by its own GRP_ID. Without rows the rights set for the folder stay as
// they are.
void TfDicEx::ApplyMasterRights()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || !frMaster->hasRows())
        return;
    const QVariant g = q->hasField(QStringLiteral("GRP_ID")) ? q->value(QStringLiteral("GRP_ID")) : QVariant();
    // Insert can only be narrowed here: once false it stays false, and no query is made. Update
    // and delete are set afresh. The folder's insert right must therefore be set before this runs.
    frMaster->setCanInsert(frMaster->CanInsert() && gpAbove0(g, QStringLiteral("I")));
    frMaster->setCanUpdate(gpAbove0(g, QStringLiteral("U")));
    frMaster->setCanDelete(gpAbove0(g, QStringLiteral("D")));
}

// Picks one of five cases, tested in order: no node or zero, dynamic folder, folder with
// subfolders, folder with records, empty folder. A new sibling needs the insert right on the
// parent, a new child that on the node itself.
void TfDicEx::ApplyTreeRights()
{
    if (!m_isDataLoaded)
        return;
    // Joins the refresh's pass if one is open. It must stay a named object, so that the answers
    // last to the end of the method.
    const PrivilegePass pass(this);
    frMaster->setCanFilter(true);
    const QVariant nodeId = treeCurrentId();
    const qint64 node = isSet(nodeId) ? nodeId.toLongLong() : 0;
    const QVariant parent = id64(frTree->ParentID());
    const QVariant nodeV = id64(node);
    auto masterRightsOnScroll = [this] {
        frMaster->OnSetActionsEnable = [this](QObject* s) { UpdateMasterRights(s); };
    };
    auto actionsOnScroll = [this] { frMaster->OnSetActionsEnable = [this](QObject* s) { UpdateActions(s); }; };

    // At the top level only child folders can be added; there is no folder here to change or
    // delete.
    if (node == 0) {
        frTree->setCanInsert(false);
        frTree->setCanInsertDyn(false);
        const bool sub = gpExact(nodeV, QStringLiteral("I"));
        frTree->setCanInsertSub(sub);
        frTree->setCanInsertDynSub(sub);
        frTree->setCanUpdate(false);
        frTree->setCanDelete(false);
        masterRightsOnScroll();
        frMaster->setCanInsert(false);
        UpdateMasterRights(frMaster);
    } else if (frTree->CurrNodeIsDynamic()) {
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        frTree->setCanInsertSub(false);
        frTree->setCanInsertDynSub(false);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(gpExact(nodeV, QStringLiteral("D")));
        masterRightsOnScroll();
        UpdateMasterRights(frMaster);
        // Set after UpdateMasterRights, so these two refusals are final for a dynamic folder.
        frMaster->setCanFilter(false);
        frMaster->setCanInsert(false);
    } else if (NodeHasSubNodes()) {
        // A folder with subfolders takes more of them but no records, and cannot be deleted while
        // it has children.
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        const bool sub = gpExact(nodeV, QStringLiteral("I"));
        frTree->setCanInsertSub(sub);
        frTree->setCanInsertDynSub(sub);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(false);
        masterRightsOnScroll();
        frMaster->setCanInsert(false);
        UpdateMasterRights(frMaster);
    } else if (NodeHasRecords()) {
        // A folder with records takes no subfolders. GetPrivilege first sets the folder's rights
        // on the grid, then UpdateMasterRights narrows insert and replaces update and delete by
        // those of the current row.
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        frTree->setCanInsertSub(false);
        frTree->setCanInsertDynSub(false);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(false);
        actionsOnScroll();
        GetPrivilege(frMaster);
        UpdateMasterRights(frMaster);
    } else {
        // An empty folder may still receive either subfolders or records, so both inserts are
        // offered if the right allows. With no rows in the grid there is nothing to update or
        // delete there.
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        const bool sub = gpExact(nodeV, QStringLiteral("I"));
        frTree->setCanInsertSub(sub);
        frTree->setCanInsertDynSub(sub);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(gpExact(parent, QStringLiteral("D")));
        actionsOnScroll();
        frMaster->setCanInsert(gpExact(nodeV, QStringLiteral("I")));
        frMaster->setCanUpdate(false);
        frMaster->setCanDelete(false);
    }
}

} // namespace tarvik
