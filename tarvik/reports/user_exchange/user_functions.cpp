/*
 * Opens the editable lists of stored functions and imports for a form key, and runs one stored
 * function on request. Both lists are the same master-detail window; the shape filled in here,
 * with its frames, generators, link field and editor factories, makes the difference. A run reads
 * the statement and its parameter definitions, asks for the values in a dialog, then executes and
 * commits in a write transaction of its own.
 */
#include "tarvik/reports/user_exchange/user_functions.h"

#include "common/fbsql/transaction.h"
#include "common/fbsql/sql_params.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/reports/user_exchange/definition_editors.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/user_exchange/param_editors.h"

namespace tarvik::reports {

TfASK_USER_PARAMETERS::TfASK_USER_PARAMETERS(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fASK_USER_PARAMETERS"));
    resize(400, 30);
    ensureCreated();
    CreateDlgPanel();
    // pDlg is used after CreateDlgPanel, so the final height can be set no earlier; the 30 above
    // is provisional.
    resize(400, pDlg->height());
}

static DefinitionListShape functionListShape()
{
    DefinitionListShape shape;
    shape.formName = QStringLiteral("fUSER_FUNCTIONS_EXECUTE");
    shape.caption = QStringLiteral("User functions");
    shape.masterFrame = QStringLiteral("frUSER_FUNCTIONS");
    shape.masterGenerator = QStringLiteral("GEN_USER_FUNCTIONS_ID");
    shape.detailFrame = QStringLiteral("frUSER_FUNCTIONS_PARAMETERS");
    shape.detailGenerator = QStringLiteral("GEN_USER_FUNCTIONS_PARAMS_ID");
    shape.detailLink = QStringLiteral("FUNC_ID");
    shape.masterEditor = [](QWidget* o) -> QDialog* { return new TfUSER_FUNCTIONS_EXECUTE_EDITOR(o); };
    shape.detailEditor = [](QWidget* o) -> QDialog* { return new TfUSER_FUNCTIONS_EXECUTE_DT_EDITOR(o); };
    shape.detailDefaults = {{QStringLiteral("ORDER_IDX"), 1}, {QStringLiteral("IS_ASK_USER"), 0},
                            {QStringLiteral("PARAM_TYPE_ID"), 0}};
    return shape;
}

TfUSER_FUNCTIONS_EXECUTE::TfUSER_FUNCTIONS_EXECUTE(const QString& formKey, QWidget* owner) : TfUserDefinitionList(functionListShape(), formKey, owner) {}

bool OpenUserFunctionList(QWidget* gridFrame)
{
    TfUSER_FUNCTIONS_EXECUTE list(UserExchangeFormKey(gridFrame), gridFrame);
    return list.Run();
}

static DefinitionListShape importListShape()
{
    DefinitionListShape shape;
    shape.formName = QStringLiteral("fUSER_IMPORT");
    shape.caption = QStringLiteral("User imports");
    shape.masterFrame = QStringLiteral("frUSER_IMPORT");
    shape.masterGenerator = QStringLiteral("GEN_USER_IMPORT_ID");
    shape.detailFrame = QStringLiteral("frUSER_IMPORT_PARAMS");
    shape.detailGenerator = QStringLiteral("GEN_USER_IMPORT_PARAMS_ID");
    shape.detailLink = QStringLiteral("IMPORT_ID");
    shape.masterEditor = [](QWidget* o) -> QDialog* { return new TfUSER_IMPORT_EDITOR(o); };
    shape.detailEditor = [](QWidget* o) -> QDialog* { return new TfUSER_IMPORT_PARAMS_EDITOR(o); };
    // IMPORT_TYPE 1 is the value that ExecuteUserImport sends to the CSV import.
    shape.masterDefaults = {{QStringLiteral("IMPORT_TYPE"), 1}, {QStringLiteral("CODE_PAGE_ID"), 1}};
    return shape;
}

TfUSER_IMPORT::TfUSER_IMPORT(const QString& formKey, QWidget* owner) : TfUserDefinitionList(importListShape(), formKey, owner) {}

bool OpenUserImportList(QWidget* gridFrame)
{
    TfUSER_IMPORT list(UserExchangeFormKey(gridFrame), gridFrame);
    return list.Run();
}

// The definition is read and the dialog answered before the transaction starts, so this write
// transaction is not open while the operator types. An unknown id and a cancelled dialog both
// return false with nothing executed.
bool ExecuteUserFunction(QWidget* gridFrame, std::int64_t id)
{
    // The cast gives null when gridFrame is another kind of widget; the dialog still takes
    // gridFrame itself as its owner.
    auto* grid = qobject_cast<UfrGrid::TfrGrid*>(gridFrame);
    fbsql::Connection* db = mainConnection();
    if (!db)
        return false;
    fbsql::Transaction tr(*db, fbsql::TransactionSet::Write);
    TParams row;
    if (SqlSelectRow(QStringLiteral("select SQL, NAME from USER_FUNCTIONS where ID = :ID"),
                     {QVariant::fromValue<qlonglong>(id)}, row) == 0)
        return false;
    const QString sql = row.value(0).toString();
    const std::vector<UserParameterDefinition> defs =
        ReadParameterDefinitions(QStringLiteral("USER_FUNCTIONS_PARAMETERS"), QStringLiteral("FUNC_ID"), id);

    TfASK_USER_PARAMETERS dlg(gridFrame);
    dlg.setWindowTitle(row.value(1).toString());
    const QStringList names = fbsql::parameterNames(sql);
    QHash<QString, QVariant> values;
    dlg.Panels.CreatePanels(&dlg, names, defs, grid, values);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dlg.Panels.ReadParameters(values);
    TParams params;
    // Values are passed by position, so the list follows the order of names taken from the
    // statement. They are looked up under upper-case keys; a name without an entry adds an invalid
    // QVariant, which keeps the later positions in step.
    for (const QString& n : names)
        params << values.value(n.toUpper());
    tr.start();
    SqlExecValue(sql, params, &tr);
    // The commit is skipped when the transaction is no longer active after the statement.
    if (tr.isActive())
        tr.commit();
    return true;
}

}  // namespace tarvik::reports
