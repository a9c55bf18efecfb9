/*
 * Finds the folder in stages and returns at the first one that gives an answer: the remembered
 * row, then the result of GET_DEFAULT_NODE, then the modal picker. The upper-cased catalogue name
 * serves both as the DIC_ID key and as the stem of the group table's name.
 */
#include "tarvik/catalogues/default_node.h"

#include "common/fbexception/fbexception.h"
#include "common/types/variant_values.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/picker_dialogs.h"

#include <QCheckBox>
#include <QRegularExpression>

#include <memory>

namespace tarvik {

void GetDefaultNode(const QString& catalogueName, bool showRemember, QVariant& node)
{
    // Upper case comes first because the pattern accepts capitals only, and so that one catalogue
    // has one DIC_ID key however the caller spells it.
    const QString name = catalogueName.toUpper();
    // The name becomes part of a table name: program constants only.
    static const QRegularExpression ident(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (!ident.match(name).hasMatch())
        RaiseFBError(QString(), QStringLiteral("wrongcatalogue"), catalogueName);
    const QVariant user = QVariant::fromValue<qlonglong>(CurrentSession().UserID());
    node = SqlExecValue(QStringLiteral("select NODE_ID from CFG_DEFAULT_NODES where :USER_ID = USER_ID and :DIC_ID = DIC_ID"),
                        {user, name});
    // A remembered folder that has since got sub-folders must be chosen again.
    if (isSet(node) &&
        SqlExecValue(QStringLiteral("select first 1 1 from ") + name + QStringLiteral("_GRP where PARENT_ID = :PARAM"), {node})
                .toInt() == 1)
        node = QVariant();
    if (isSet(node))
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from GET_DEFAULT_NODE(:DIC_ID)"), {name}, rows);
    if (rows.isEmpty()) {
        node = QVariant();
        return;
    }
    // One row is taken without asking; with two or more the user has to choose.
    if (rows.size() == 1) {
        node = rows.first().value(0);
        return;
    }
    auto picker = std::make_unique<TfGET_NODE>();
    picker->global_dic_id = name;
    picker->ensureCreated();
    picker->checkbox->setVisible(showRemember);
    picker->OpenTree();
    // Set before the dialog runs, so Cancel leaves the caller with Null.
    node = QVariant();
    if (picker->exec() != QDialog::Accepted)
        return;
    node = picker->SelectedID();
    // Matching on user and catalogue keeps one remembered folder for the pair: a later choice
    // replaces the earlier one.
    if (showRemember && picker->checkbox->isChecked() && isSet(node))
        SqlExecValue(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (:USER_ID, "
                                    ":DIC_ID, :NODE_ID) matching (USER_ID, DIC_ID)"),
                     {user, name, node});
}

} // namespace tarvik
