/*
 * Shows one level of the address tree at a time in the inherited master grid. The level is held in
 * m_level: entering a row or going up changes it and refreshes the grid, and the before-open
 * handler hands it to the query as ID. New rows take the same value as their group. SelectAddress
 * runs the form as a modal picker, and the registration function plugs that picker into the
 * address memos and lookups.
 */
#include "tarvik/catalogues/address_dictionary.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>

namespace tarvik {

TfDIC_ADDRESS::TfDIC_ADDRESS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_ADDRESS"));
    setWindowTitle(QStringLiteral("Addresses"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 440);
    ensureCreated();
}

void TfDIC_ADDRESS::FormCreate()
{
    TfDicEx::FormCreate();
    // One level at a time: no master link, no folder tree.
    frMaster->setMasterSource(nullptr);
    frMaster->MasterFieldName.clear();
    frMaster->DetailFieldName.clear();
    frMaster->setGenerator(QStringLiteral("GEN_DIC_ADDRESS_GRP_ID"));
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfBASE_EDITOR(o); };
    frTree->setVisible(false);
    frTree->setEnabled(false);
    // The walk starts at the top, where the level is 0.
    m_level = 0;

    acSubEnter = addFormAction(QStringLiteral("acSubEnter"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    acSubEnter->setText(QStringLiteral("Enter"));
    connect(acSubEnter, &QAction::triggered, this, &TfDIC_ADDRESS::acSubEnterExecute);
    acClose->setText(QStringLiteral("Up"));
    // Drops every connection from this signal to the form, so that the inherited handler does not
    // run beside the step up.
    disconnect(acClose, &QAction::triggered, this, nullptr);
    connect(acClose, &QAction::triggered, this, &TfDIC_ADDRESS::acCloseExecute);
    // The two buttons go in before the last three: with 10 buttons they land at 7 and 8, with 2
    // buttons at 0 and 1.
    const int at = std::max(0, frMaster->BtnCount() - 3);
    frMaster->AddToolButton(QStringLiteral("tbSubEnter"), at, acSubEnter);
    frMaster->AddToolButton(QStringLiteral("tbClose"), at + 1, acClose);
    // Made after the form's texts were read: their own are read now.
    uGeoGrid::LocalizeComponentForUser(acSubEnter, this);
    uGeoGrid::LocalizeComponentForUser(acClose, this);
    // The translated captions get their room.
    frMaster->SortToolButton();
    if (QMenu* pm = frMaster->pm) {
        const QList<QAction*> items = pm->actions();
        QAction* last = items.isEmpty() ? nullptr : items.last();
        // The menu items are actions of their own that trigger the originals. Their captions are
        // copied once, so this has to come after the translation above.
        auto* miSubEnter = new QAction(acSubEnter->text(), pm);
        miSubEnter->setObjectName(QStringLiteral("miSubEnter"));
        connect(miSubEnter, &QAction::triggered, acSubEnter, &QAction::trigger);
        auto* miClose = new QAction(acClose->text(), pm);
        miClose->setObjectName(QStringLiteral("miClose"));
        connect(miClose, &QAction::triggered, acClose, &QAction::trigger);
        // Both go in before the last item, Enter first. With an empty menu the null anchor makes
        // Qt append them.
        pm->insertAction(last, miSubEnter);
        pm->insertAction(last, miClose);
    }
    // A new element belongs to the level shown.
    const TDataSetNotify inherited = frMaster->AfterInsert;
    // The inherited handler runs first, so the group set here is the one that stays. The level is
    // read at each insert, not when the handler is installed.
    frMaster->AfterInsert = [this, inherited](dataset::Query& q) {
        if (inherited)
            inherited(q);
        q.setValue(QStringLiteral("GRP_ID"), QVariant::fromValue<qlonglong>(m_level));
    };
}

void TfDIC_ADDRESS::frMasterqrBeforeOpen(dataset::Query& q)
{
    TfDicEx::frMasterqrBeforeOpen(q);
    // Set after the inherited handler, so that the level shown replaces an ID it may have given.
    q.setParam(QStringLiteral("ID"), QVariant::fromValue<qlonglong>(m_level));
    q.setParam(QStringLiteral("FILTER_"), QString());
}

// Asks for the insert right with group 0, whatever the level. Any answer but 1, null included,
// switches inserting off; without a connection the grid keeps its current setting.
void TfDIC_ADDRESS::applyInsertRight()
{
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return;
    const QVariant r =
        DBExecValue(*db, QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
                    {FormNameToDic(), 0, QStringLiteral("I")});
    frMaster->setCanInsert(isSet(r) && r.toInt() == 1);
}

void TfDIC_ADDRESS::ApplyTreeRights()
{
    TfDicEx::ApplyTreeRights();
    applyInsertRight();
}

// The right is read again after each scroll, at the cost of one query, so that the inherited
// handling does not have the last word.
void TfDIC_ADDRESS::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    applyInsertRight();
}

void TfDIC_ADDRESS::acSubEnterExecute()
{
    if (!frMaster->hasRows())
        return;
    const QVariant id = frMaster->qr()->value(QStringLiteral("ID"));
    if (!isSet(id))
        return;
    m_level = id.toLongLong();
    frMaster->Refresh();
}

// At the top this rejects the dialog, which in the picker means the start value is kept. Below it,
// the parent comes from the database: from level 12 with PARENT_ID 5 it goes to 5, and a null
// parent or a vanished row leads to 0.
void TfDIC_ADDRESS::acCloseExecute()
{
    if (m_level == 0) {
        reject();
        return;
    }
    const QVariant parent =
        DBExecValue(*frMaster->DataBase(), QStringLiteral("select PARENT_ID from DIC_ADDRESS_GRP where ID = :PID"),
                    {QVariant::fromValue<qlonglong>(m_level)});
    m_level = isSet(parent) ? parent.toLongLong() : 0;
    frMaster->Refresh();
}

QVariant SelectAddress(const QVariant& startValue, QWidget* owner)
{
    TfDIC_ADDRESS form(owner);
    // The form lives on the stack, so the delete-on-close set by its constructor must be off
    // before exec.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.ModalMode = true;
    form.RestoreLastNode = false;
    form.CreateDlgPanel();
    form.OpenData();
    if (form.exec() != QDialog::Accepted)
        return startValue;
    dataset::Query* q = form.frMaster->qr();
    const QVariant id = q && q->isActive() && q->rowCount() > 0 ? q->value(QStringLiteral("ID")) : QVariant();
    // An empty level 12 gives 12, and an empty top level gives 0 rather than null.
    return isSet(id) ? id : QVariant::fromValue<qlonglong>(form.CurrentLevel());
}

void RegisterAddressDictionary()
{
    RegisterTableForm(QStringLiteral("DIC_ADDRESS"), [](QWidget* o) { return new TfDIC_ADDRESS(o); });
    TUAddressMemo::SelectAddressHook = [](const QVariant& start, QWidget* owner) {
        return SelectAddress(start, owner);
    };
    uLookup::SelectAddress = [](const QVariant& start, QWidget* edit) { return SelectAddress(start, edit); };
}

} // namespace tarvik
