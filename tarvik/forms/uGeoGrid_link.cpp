/*
 * Adds and deletes the rows of a link table in answer to the grid's edit actions. An add asks the
 * pickRecords form service for catalogue keys and inserts one pair of key and master value for
 * each; a delete removes the marked rows or, without marks, the current one. Both take their SQL
 * from upd(), run it in the transaction given by tru() and then refresh the grid.
 * GridOnBeforAction may cancel an action beforehand, and GridOnAction hears of it afterwards.
 */
#include "tarvik/forms/uGeoGrid_link.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/form_components.h"

namespace tarvik::uGeoGrid {

TLinkDBGrid::TLinkDBGrid(QWidget* owner) : UfrLinkGrid::TLinkDBGrid(owner)
{
    setGenerator(QString());
    RemSelByField = LinkListField();
}

// A delete returns true even when the grid is empty or the user declines. An add returns false
// when nothing is picked or a hook refuses, and those early returns skip GridOnAction.
bool TLinkDBGrid::ExecuteGridAction(TEditAction action)
{
    bool result = false;
    bool allow = true;
    if (GridOnBeforAction)
        GridOnBeforAction(this, action, allow);
    if (!allow)
        return false;
    dataset::Query* q = qr();
    // Taken from the current row, so it is empty in an empty grid; an add replaces it with the
    // master's value when there is a ParentQuery.
    QVariant dataId = q && hasRows() ? q->value(LinkDataField) : QVariant();

    if (action == eacAdd) {
        const auto& pick = formServices().pickRecords;
        // A list table whose name ends in _GRP, in either case, makes the picker choose a group
        // instead of records.
        const QVariantList keys =
            pick ? pick(this, fDIC, ListTable.endsWith(QLatin1String("_GRP"), Qt::CaseInsensitive), true)
                 : QVariantList();
        if (keys.isEmpty())
            return false;
        if (OnAfterShowEditor) {
            QVariant chosen = keys.first();
            OnAfterShowEditor(action, chosen, allow);
            if (!allow)
                return false;
        }
        // A link list on an editor of a frame's row belongs to that row.
        const QObject* form = ComponentOwner(this);
        if (auto* master = qobject_cast<TfrData*>(form ? form->parent() : nullptr); master && master->qr())
            ParentQuery = master->qr();
        if (ParentQuery) {
            if (ParentQuery->state() == dataset::State::Edit || ParentQuery->state() == dataset::State::Insert) {
                // The master row must exist before it is linked.
                ParentQuery->post();
                // Editing resumes at once, so the open editor can go on, and DataField is read
                // after the post, when the row is stored.
                ParentQuery->edit();
            }
            dataId = ParentQuery->value(DataField);
        }
        for (const QVariant& key : keys)
            if (key.isValid() && !key.isNull())
                DBExecValue(*DataBase(), upd().insertSql(), {key, dataId}, tru());
        result = true;
        Refresh();
    } else if (action == eacDel) {
        result = true;
        if (hasRows()) {
            const QString del = upd().deleteSql();
            if (SelectedMarkCount() > 0) {
                const QString text = Dialog ? Dialog->GetMessage(QStringLiteral("confirmdelseldata")) : QString();
                // The message may mark the count as %d or in Qt's own way: with 3 marks "Delete %d
                // rows?" becomes "Delete 3 rows?". Without a Dialog the rows go unasked.
                if (!Dialog || Dialog->Confirm(text.contains(QLatin1String("%d"))
                                                   ? QString(text).replace(QLatin1String("%d"),
                                                                           QString::number(SelectedMarkCount()))
                                                   : text.arg(SelectedMarkCount()))) {
                    const TArVar marked = *SelectedValueMem();
                    for (const QVariant& key : marked)
                        DBExecValue(*DataBase(), del, {key, dataId}, tru());
                    CancelSelect(false);
                    Refresh();
                }
            } else if (!Dialog || Dialog->Confirm(Dialog->GetMessage(QStringLiteral("delconfirm")))) {
                DBExecValue(*DataBase(), del, {q->value(LinkListField()), dataId}, tru());
                Refresh();
            }
        }
    }
    if (GridOnAction)
        GridOnAction(this, action);
    return result;
}

} // namespace tarvik::uGeoGrid
