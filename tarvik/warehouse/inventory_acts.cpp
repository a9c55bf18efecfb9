#include "tarvik/warehouse/inventory_acts.h"
#include "tarvik/warehouse/inventory_parts.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/reports/user_exchange/user_imports.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;
using namespace inventory;

namespace {

void inform(const char* key)
{
    if (TUDBDialogs* d = dialogs())
        d->Information(message(QLatin1String(key)));
}

void insertBeforeLastTwo(QMenu* menu, const QList<QAction*>& items)
{
    const QList<QAction*> existing = menu->actions();
    QAction* before = existing.value(qMax(0, existing.size() - 2));
    for (QAction* a : items) {
        if (a)
            menu->insertAction(before, a);
        else
            menu->insertSeparator(before);
    }
}

} // namespace

// ---- the journal -------------------------------------------------------------------

TfJOR_INVENTORY_ACT::TfJOR_INVENTORY_ACT(QWidget* owner) : TfJorDSEx(owner)
{
    setObjectName(QStringLiteral("fJOR_INVENTORY_ACT"));
    setWindowTitle(QStringLiteral("Inventory acts"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 600);
    numerator = QStringLiteral("JOR_INVENTORY_ACT");
    setTblAlias(QStringLiteral("J."));
    const struct {
        QAction** action;
        const char* name;
        const char* text;
        void (TfJOR_INVENTORY_ACT::*handler)();
    } actions[] = {{&acInventory, "acInventory", "Count", &TfJOR_INVENTORY_ACT::acInventoryExecute},
                   {&acFillAct, "acFillAct", "Fill the act", &TfJOR_INVENTORY_ACT::acFillActExecute},
                   {&acRefillAct, "acRefillAct", "Fill the act again", &TfJOR_INVENTORY_ACT::acRefillActExecute},
                   {&acZeroFact, "acZeroFact", "Counted quantities to zero", &TfJOR_INVENTORY_ACT::acZeroFactExecute},
                   {&acImportFactCntByBarcode, "acImportFactCntByBarcode", "Import counted quantities",
                    &TfJOR_INVENTORY_ACT::acImportFactCntByBarcodeExecute}};
    for (const auto& a : actions) {
        *a.action = addFormAction(QLatin1String(a.name));
        (*a.action)->setText(QLatin1String(a.text));
        connect(*a.action, &QAction::triggered, this, a.handler);
    }
    acInventory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    ensureCreated();
}

void TfJOR_INVENTORY_ACT::FormCreate()
{
    TfJorDSEx::FormCreate();
    frTree->Editor = [](QWidget* o) -> QDialog* { return new TfBASE_GRP_EDITOR(o); };
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_INVENTORY_ACT_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_INVERTORY_ACT_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_INVERTORY_ACT_FILTER_EDITOR(o); };
    // A stored stock of a filter folder is the journal's own condition.
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        if (q.value(QStringLiteral("PARAM_NAME")).toString().trimmed() != QLatin1String("SUBDIVISION_ID"))
            return;
        allowOwn = false;
        const QVariant v = q.value(QStringLiteral("PARAM_VALUE"));
        bool numeric = false;
        const qlonglong stock = v.toString().trimmed().toLongLong(&numeric);
        if (numeric)
            result = QStringLiteral("J.SUBDIVISION_ID = ") + QString::number(stock) + QStringLiteral(" and ") + result;
    };
    insertBeforeLastTwo(frMaster->pm, {nullptr, acInventory, acFillAct, acRefillAct, acZeroFact, nullptr,
                                       acImportFactCntByBarcode});
    UpdateStateActions();
}

void TfJOR_INVENTORY_ACT::UpdateStateActions()
{
    TfJorDSEx::UpdateStateActions();
    if (!acFillAct)
        return;
    const bool open = frMaster && frMaster->hasRows() && frMaster->qr()->value(DocStateField).toInt() == 0;
    for (QAction* a : {acFillAct, acRefillAct, acZeroFact})
        a->setEnabled(open);
}

QString TfJOR_INVENTORY_ACT::GetJorDate()
{
    QString result;
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return result;
    TResults rows;
    DBSelectRows(*db, QStringLiteral("select PARAM_NAME, PARAM_VALUE from Z$INT_FILTER_S(:USER_ID, :GRP_ID, :DIC)"),
                 {id64(CurrentSession().UserID()), -1, objectName().mid(1)}, rows);
    const QSignalBlocker blockFrom(dtFROM_DATE_TIME);
    const QSignalBlocker blockTo(dtTO_DATE_TIME);
    for (const auto& r : rows) {
        const QString name = r.value(0).toString().trimmed();
        const QDate d = isSet(r.value(1)) ? r.value(1).toDateTime().date() : QDate::currentDate();
        if (name.contains(QLatin1String("FROM_"))) {
            result += QStringLiteral(" (J.DT_STOP >= '") + d.toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral("') and ");
            dtFROM_DATE_TIME->setDate(d);
        } else if (name.contains(QLatin1String("TO_"))) {
            dtTO_DATE_TIME->setDate(d);
            result += QStringLiteral(" (J.DT_STOP < '") + d.addDays(1).toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral("') and ");
        }
    }
    if (result.endsWith(QLatin1String(" and ")))
        result.chop(5);
    return result;
}

bool TfJOR_INVENTORY_ACT::actOpenWithRows() const
{
    return frMaster->hasRows() && frMaster->qr()->value(DocStateField).toInt() <= 0;
}

void TfJOR_INVENTORY_ACT::acInventoryExecute()
{
    if (!frMaster->hasRows())
        return;
    auto counting = std::make_unique<TfINVENTORY_EDITOR>(this);
    counting->exec();
    counting.reset();
    frMaster->RefreshRecord(false);
}

void TfJOR_INVENTORY_ACT::fill(const char* procedure, const char* question)
{
    if (!actOpenWithRows() || !confirm(question))
        return;
    try {
        SqlExecProcedure(QLatin1String(procedure), {id64(frMaster->ID())});
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
        return;
    }
    if (QWidget* w = window())
        w->activateWindow();
    frMaster->RefreshRecord(false);
    inform("fillsuccess");
}

void TfJOR_INVENTORY_ACT::acFillActExecute()
{
    fill("FILL_INVENTORY_ACT", "fillactconfirm");
}

void TfJOR_INVENTORY_ACT::acRefillActExecute()
{
    fill("INVENTORY_REFILL", "refillactconfirm");
}

void TfJOR_INVENTORY_ACT::acZeroFactExecute()
{
    if (!actOpenWithRows() || !confirm("zeroconfirm"))
        return;
    QVariant group = 0;
    if (confirm("selectgoodgrpforzero"))
        GetDefaultNode(QStringLiteral("DIC_GOODS"), false, group);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    try {
        SqlExecProcedure(QStringLiteral("INVENTORY_SET_0"), {id64(frMaster->ID()), group});
    } catch (...) {
        QApplication::restoreOverrideCursor();
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
        return;
    }
    QApplication::restoreOverrideCursor();
    frMaster->RefreshRecord(false);
    inform("zerosuccess");
}

void TfJOR_INVENTORY_ACT::acImportFactCntByBarcodeExecute()
{
    if (!frMaster->hasRows() || frMaster->ID() == 0)
        return;
    fbsql::Connection* db = mainConnection();
    if (!db)
        return;
    reports::TfASK_USER_IMPORT_PARAMETERS dlg(frMaster);
    dlg.temp_tr = CreateMainWriteTransaction();
    dlg.temp_tr->start();
    const QString statement = QStringLiteral("execute procedure USR$IMPORT_INC_FACT_CNT(:ID, :BARCODE, :CNT)");
    try {
        dlg.qrExec = std::make_unique<dataset::Query>(*db);
        dlg.qrExec->setOwnedTransaction(CreateMainWriteTransaction());
        dlg.qrExec->setSql(statement);
        dlg.qrSQL = SqlOpenQuery(QStringLiteral("select first 1 '") + statement +
                                 QStringLiteral("' as SQL, 0 as CODE_PAGE from RDB$DATABASE"));
        dlg.qrParam = SqlOpenQuery(
            QStringLiteral("select trim('BARCODE') as NAME, 'BARCODE' as DISPLAY_NAME, 1 as COLUMN_NUM, '' as "
                           "DEFAULT_SOURCE from RDB$DATABASE union select trim('CNT') as NAME, 'CNT' as DISPLAY_NAME, 2 "
                           "as COLUMN_NUM, '' as DEFAULT_SOURCE from RDB$DATABASE"));
        dlg.SetCaption(message(QStringLiteral("importfactcnt")));
        dlg.edSEPARATOR->setText(QStringLiteral(";"));
        dlg.edSTART_ROW->setValue(1);
        dlg.edFINISH_ROW->setValue(2100000000);
        dlg.ImportFromCSV(frMaster);
    } catch (...) {
        if (dlg.temp_tr->isActive())
            dlg.temp_tr->rollback();
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
        return;
    }
    if (dlg.temp_tr->isActive()) {
        dlg.temp_tr->rollback();
    } else if (dlg.result() == QDialog::Accepted) {
        inform("importfinished");
    }
    frMaster->RefreshRecord(false);
}

// ---- the act editor ----------------------------------------------------------------

TfJOR_INVENTORY_ACT_EDITOR::TfJOR_INVENTORY_ACT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_INVENTORY_ACT_EDITOR"));
    setWindowTitle(QStringLiteral("Inventory act"));
    resize(520, 290);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 160);
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 160, 24))->setEnabled(false);
    label(this, "lNUM_EX", QStringLiteral("External number"), 176, 8, 160);
    control<TUDBEdit>(this, "edNUM_EX", "NUM_EX", QRect(176, 26, 160, 24));
    label(this, "lSHIFTS_ID", QStringLiteral("Shift"), 8, 56, 504);
    edSHIFTS_ID = lookup(
        this, "edSHIFTS_ID", "SHIFTS_ID", QStringLiteral("JOR_SHIFTS"), QStringLiteral("NUM"),
        []() -> TfDicEx* { return new TfJOR_SHIFTS(); }, QRect(8, 74, 504, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 104, 504);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(8, 122, 504, 24));
    label(this, "lDescr", QStringLiteral("Description"), 8, 152, 504);
    control<TUDBMemo>(this, "edDescr", "DESCR", QRect(8, 170, 504, 80));
}

void TfJOR_INVENTORY_ACT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    m_shownShift = DataSource() ? DataSource()->value(QStringLiteral("SHIFTS_ID")) : QVariant();
}

void TfJOR_INVENTORY_ACT_EDITOR::done(int r)
{
    dataset::Query* q = DataSource();
    if (r == QDialog::Accepted && q && isSet(m_shownShift) &&
        q->value(QStringLiteral("SHIFTS_ID")) != m_shownShift &&
        isSet(SqlExecValue(QStringLiteral("select first 1 1 from JOR_INVENTORY_ACT_DT where HD_ID = :HD_ID"),
                           {q->value(QStringLiteral("ID"))})) &&
        !confirm("inventoryactwillbeclear"))
        return;
    TfEditor::done(r);
}

// ---- the filter --------------------------------------------------------------------

TfJOR_INVERTORY_ACT_FILTER_EDITOR::TfJOR_INVERTORY_ACT_FILTER_EDITOR(QWidget* owner)
    : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_INVERTORY_ACT_FILTER_EDITOR"));
    const struct {
        const char* name;
        const char* caption;
    } edits[] = {{"edNUM", "Number"}, {"edNUM_EX", "External number"}, {"edSUM_", "Sum"}, {"edDELTA", "Difference"}};
    int y = 124;
    for (const auto& e : edits) {
        label(this, (QByteArray("l") + e.name).constData(), QLatin1String(e.caption), 8, y + 4, 120);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(e.name));
        edit->setGeometry(130, y, 226, 24);
        y += 28;
    }
    label(this, "lSUBDIVISION_ID", QStringLiteral("Stock"), 8, y + 4, 120);
    lookupFilter(this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
                 [] { return NewDicSubdivision(); }, QRect(130, y, 226, 24));
    y += 28;
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, y + 4, 120);
    lookupFilter(this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
                 [] { return NewDicOrg(); }, QRect(130, y, 226, 24));
    resize(width(), qMax(height(), y + 70));
}

void TfJOR_INVERTORY_ACT_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    if (component && component->objectName() == QLatin1String("edSUBDIVISION_ID")) {
        if (auto* e = qobject_cast<uLookup::TUButtonEdit*>(component)) {
            bool numeric = false;
            const qlonglong stock = e->Value().toString().toLongLong(&numeric);
            if (numeric)
                resultString += QStringLiteral("(J.SUBDIVISION_ID = ") + QString::number(stock) + QStringLiteral(") and ");
        }
        return;
    }
    TfBASE_STATE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

} // namespace tarvik
