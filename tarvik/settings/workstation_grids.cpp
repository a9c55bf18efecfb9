// The grid frames of the workstation options window. They read and write in the
// window's transaction, so their rows are kept only when the window is confirmed; each
// lists the rows of the edited workstation (query parameter ID, the self-service
// schedule's WS_ID). The fiscal devices' grid alone keeps its own transactions. Editors
// of other subsystems (fiscal devices, merchants, scales) are taken by their names.
#include "tarvik/settings/workstation_options.h"

#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/core/session.h"
#include "common/fbexception/fbexception.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "tarvik/settings/uCFG_BILLARD_EDITORS.h"
#include "tarvik/settings/uSCANNING_HARDWARE.h"
#include "tarvik/settings/uSELF_SERVICE_EDITOR.h"
#include "tarvik/settings/uWORKSTATION_OPTIONS_EDITOR.h"
#include "tarvik/settings/uWS_CUSTOM_REP_EDITOR.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyleOptionViewItem>
#include <QTabWidget>

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Columns the list does not show: codes that another column shows as text.
void hideColumns(uGeoGrid::TfrGrid* grid, std::initializer_list<const char*> fields)
{
    TUDBGrid* g = grid->GridDB();
    for (const char* f : fields)
        g->fieldDisplay(QString::fromLatin1(f)).visible = false;
    g->applyColumns();
}

// The editor registered under the form name by the subsystem that owns it.
std::function<QDialog*(QWidget*)> byName(const char* form)
{
    const QString name = QString::fromLatin1(form);
    return [name](QWidget* owner) { return NewRecordEditor(name, owner); };
}

}  // namespace

uGeoGrid::TfrGrid* TfWORKSTATION_OPTIONS::addGrid(const char* page, const char* name, const char* generator,
                                                  std::function<QDialog*(QWidget*)> editor, bool ownTransactions)
{
    auto* scroll = m_tabs->findChild<QScrollArea*>(QString::fromLatin1(page));
    auto* form = scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
    if (!form)
        return nullptr;
    auto* f = new uGeoGrid::TfrGrid(form->parentWidget());
    f->setObjectName(QString::fromLatin1(name));
    f->setMinimumHeight(240);
    form->addRow(f);
    // The stored statements are found by the window's and the frame's names.
    f->setNewName(f->objectName());
    f->setDataBase(&m_db);
    if (!ownTransactions) {
        f->setTr(m_tr.get());
        f->setTru(m_tr.get());
        m_grids.append(f);
    }
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
    f->setCanInsert(true);
    f->setCanUpdate(true);
    f->setCanDelete(true);
    f->setGenerator(QString::fromLatin1(generator));
    f->Editor = std::move(editor);
    f->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), id(m_wsId));
    };
    return f;
}

void TfWORKSTATION_OPTIONS::buildGrids()
{
    frCustomRep = addGrid("tsGeneral", "frCustomRep", "GEN_REP_CUSTOM_REPORTS_ID",
                          [](QWidget* o) -> QDialog* { return new TfWS_CUSTOM_REP_EDITOR(o); });
    if (frCustomRep) {
        frCustomRep->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("WS_ID"), id(m_wsId));
            q.setValue(QStringLiteral("REP_TYPE_ID"), 0);
        };
        frCustomRep->acCopy->setVisible(false);
        frCustomRep->acCopy->setEnabled(false);
        frCustomRep->tbCopy->hide();
    }
    frPrintSetting = addGrid("tsPrint", "frPrintSetting", "GEN_CFG_PRINT_SETTINGS_ID",
                             [](QWidget* o) -> QDialog* { return new TfWORKSTATION_OPTIONS_EDITOR(o); });
    if (frPrintSetting)
        frPrintSetting->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("WS_ID"), id(m_wsId));
            q.setValue(QStringLiteral("MTR_SCALE_X"), 1);
            q.setValue(QStringLiteral("MTR_SCALE_Y"), 1);
            q.setValue(QStringLiteral("IS_MATRIX"), 0);
            q.setValue(QStringLiteral("SETTINGS_TYPE_ID"), 0);
            q.setValue(QStringLiteral("IS_USE_DEF_PRINTER"), 0);
        };
    frPOSDeparts = addGrid("tsMPOS", "frPOSDeparts", "GEN_MPOS_DEPARTMENTS_ID",
                           [](QWidget* o) -> QDialog* { return new TfWS_MPOS_DEP_EDITOR(o); });
    if (frPOSDeparts)
        frPOSDeparts->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("WS_ID"), id(m_wsId)); };
    frSelfService = addGrid("tsSelfService", "frSelfService", "GEN_CFG_SELF_SERVICE_ID",
                            [](QWidget* o) -> QDialog* { return new TfSELF_SERVICE_EDITOR(o); });
    if (frSelfService) {
        frSelfService->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("WS_ID"), id(m_wsId)); };
        frSelfService->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("WS_ID"), id(m_wsId));
            q.setValue(QStringLiteral("DAY_OF_WEEK"), 127);
            q.setValue(QStringLiteral("DAY_OF_MONTH"), 0);
        };
        // The mask shows as day names, Monday (bit 0) first as the editor checks them.
        DayNames names;
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            names = SplitWeekdayNames(dlg->GetMessage(QStringLiteral("daysofweek")));
        frSelfService->GridOnDrawColumnCell = [this, names](QStyleOptionViewItem& option, const QModelIndex& index) {
            dataset::Query* q = frSelfService->qr();
            if (!q || !q->isActive() || !index.isValid())
                return;
            const int field = q->fieldIndex(QStringLiteral("DAY_OF_WEEK"));
            if (field < 0 || frSelfService->GridDB()->fieldNameOfColumn(index.column()) != QLatin1String("DAY_OF_WEEK"))
                return;
            option.text = DaysMaskToText(q->cellValue(index.row(), field).toInt(), names, false);
        };
    }
}

void TfWORKSTATION_OPTIONS::buildDeviceGrids()
{
    buildRepFront();
    frScanHard = addGrid("tsScan", "frScanHard", "GEN_CFG_HARDWARE_ID",
                         [](QWidget* o) -> QDialog* { return new TfSCANNING_HARDWARE(o); });
    if (frScanHard)
        frScanHard->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("WS_ID"), id(m_wsId));
            q.setValue(QStringLiteral("SCAN_TYPE_ID"), 0);
            q.setValue(QStringLiteral("INTERFACE"), 0);
            q.setValue(QStringLiteral("HARDWARE_TYPE_ID"), 0);
        };
    if (frScanHard)
        frScanHard->AfterOpen = [this](dataset::Query&) { hideColumns(frScanHard, {"INTERFACE"}); };
    buildBillardGrids();
    frScales = addGrid("tsScales", "frScales", "GEN_DIC_SCALES_ID", byName("fSCALES_EDITOR"));
    buildFrontScales();
    if (frScales) {
        frScales->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("WS_ID"), id(m_wsId));
            q.setValue(QStringLiteral("IS_SEND_DAY_MAX"), 0);
            q.setValue(QStringLiteral("LINE_LENGTH"), 27);
        };
        // The list shows the scale's name, model and address; the connection password and
        // the model's own settings only in the editor (the password masked).
        // The front's scale is chosen among this workstation's: the list follows the grid.
        frScales->AfterPost = [this](dataset::Query&) { FillFrontScales(); };
        frScales->AfterDelete = [this](dataset::Query&) { FillFrontScales(); };
        frScales->AfterOpen = [this](dataset::Query&) {
            hideColumns(frScales, {"CONNECT_PASSWORD", "MODEL", "IS_CLEAR_GOODS_BEFORE", "IS_SEND_DAY_MAX", "LINE_LENGTH"});
        };
    }
    frCenterRespMerchant =
        addGrid("tsRespCenters", "frCenterRespMerchant", "GEN_CFG_WS_CR_RESP_MERCH", byName("fCenterRespMerchantEditor"));
    if (frCenterRespMerchant)
        frCenterRespMerchant->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("WS_ID"), id(m_wsId));
            q.setValue(QStringLiteral("MERCHANT"), -1);
            q.setValue(QStringLiteral("IS_USE_BANK_TERMINAL"), 0);
            q.setValue(QStringLiteral("IS_ACCOMMODATION"), 0);
            q.setValue(QStringLiteral("IS_FP_HARD_AUTOSHIFT"), 0);
        };
    // The fiscal devices keep the frame's own transactions: cancelling the window does not
    // undo them; they are committed when the window goes.
    frFiscals = addGrid("tsFiscal", "frFiscals", "GEN_CFG_FISCALS_WORKSTATIONS_ID", byName("fFiscalDeviceWS"), true);
    if (frFiscals) {
        frFiscals->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("WS_ID"), id(m_wsId)); };
    }
}

void TfWORKSTATION_OPTIONS::buildBillardGrids()
{
    frCFG_BILLARD_DEVICES = addGrid("tsBillard", "frCFG_BILLARD_DEVICES", "GEN_CFG_BILLARD_DEVICES_ID",
                                    [](QWidget* o) -> QDialog* { return new TfCFG_BILLARD_DEVICES_EDITOR(o); });
    frCFG_BILLARD_ASSIGN = addGrid("tsBillard", "frCFG_BILLARD_ASSIGN", "GEN_CFG_BILLARD_ASSIGN_ID",
                                   [](QWidget* o) -> QDialog* { return new TfCFG_BILLARD_ASSIGN_EDITOR(o); });
    if (!frCFG_BILLARD_DEVICES || !frCFG_BILLARD_ASSIGN)
        return;
    frCFG_BILLARD_DEVICES->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("WS_ID"), id(m_wsId)); };
    // The tables of the board the devices' grid stands on.
    auto device = [this]() -> QVariant {
        return frCFG_BILLARD_DEVICES->hasRows() ? frCFG_BILLARD_DEVICES->qr()->value(QStringLiteral("ID")) : QVariant();
    };
    auto reopen = [this](dataset::Query&) {
        if (!frCFG_BILLARD_ASSIGN->qr())
            return;
        frCFG_BILLARD_ASSIGN->Close();
        frCFG_BILLARD_ASSIGN->Open();
    };
    frCFG_BILLARD_DEVICES->AfterOpen = [this, reopen](dataset::Query& q) {
        hideColumns(frCFG_BILLARD_DEVICES, {"DEVICE_TYPE"});
        reopen(q);
    };
    frCFG_BILLARD_DEVICES->AfterScroll = reopen;
    frCFG_BILLARD_DEVICES->AfterPost = reopen;
    frCFG_BILLARD_DEVICES->AfterDelete = reopen;
    frCFG_BILLARD_ASSIGN->BeforeOpen = [device](dataset::Query& q) {
        const QVariant d = device();
        q.setParam(QStringLiteral("DEVICE_ID"), d.isNull() ? QVariant::fromValue<qlonglong>(-1) : d);
    };
    frCFG_BILLARD_ASSIGN->AfterInsert = [device](dataset::Query& q) { q.setValue(QStringLiteral("DEVICE_ID"), device()); };
    // A table is assigned to a board: none without one.
    frCFG_BILLARD_ASSIGN->GridOnBeforAction = [device](QObject*, TEditAction action, bool& allow) {
        if (action == eacAdd && device().isNull())
            allow = false;
    };
}

void TfWORKSTATION_OPTIONS::buildRepFront()
{
    auto* scroll = m_tabs->findChild<QScrollArea*>(QStringLiteral("tsFront"));
    auto* form = scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
    if (!form)
        return;
    // The reports are linked to the workstation's row, read in the window's transaction.
    m_wsQuery = std::make_unique<dataset::Query>(m_db);
    m_wsQuery->setTransaction(m_tr.get());
    m_wsQuery->setSql(QStringLiteral("select ID from SEC_WORKSTATIONS_LIST where ID = :ID"));
    auto* f = new uGeoGrid::TLinkDBGrid(form->parentWidget());
    f->setObjectName(QStringLiteral("frRepFront"));
    f->setMinimumHeight(200);
    form->addRow(f);
    f->LinkTable = QStringLiteral("REP_FRONT");
    f->setLinkListField(QStringLiteral("REP_ID"));
    f->LinkDataField = QStringLiteral("WS_ID");
    f->ListTable = QStringLiteral("REP_REPORTS");
    f->ListKeyField = QStringLiteral("ID");
    f->ListDataField = QStringLiteral("NAME");
    f->DataField = QStringLiteral("ID");
    f->DataTable = QStringLiteral("SEC_WORKSTATIONS");
    f->fDIC = QStringLiteral("fREP_REPORTS");
    f->ParentQuery = m_wsQuery.get();
    f->setDataBase(&m_db);
    // Its statements are built from the three tables once it has its connection.
    f->setNewName(f->objectName());
    f->setTr(m_tr.get());
    f->setTru(m_tr.get());
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
    f->setCanInsert(true);
    f->setCanDelete(true);
    f->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id(m_wsId)); };
    m_grids.append(f);
    frRepFront = f;
}

void TfWORKSTATION_OPTIONS::buildFrontScales()
{
    auto* scroll = m_tabs->findChild<QScrollArea*>(QStringLiteral("tsScales"));
    auto* form = scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
    if (!form)
        return;
    cbFrontScales = new TUComboBoxEx(form->parentWidget());
    cbFrontScales->setObjectName(QStringLiteral("cbFrontScales"));
    // Before the grid, after the page's own options.
    auto* caption = new QLabel(tr_("Scale of the front"), form->parentWidget());
    caption->setObjectName(QStringLiteral("lcbFrontScales"));
    form->insertRow(form->rowCount() - 1, caption, cbFrontScales);
    cbFrontScales->OnChange = [this] {
        if (m_fillingScales)
            return;
        const QVariant chosen = cbFrontScales->Value();
        if (TopValue* v = m_options.GetOption(QStringLiteral("FRONT_SCALES_ID")))
            v->setValue(chosen);
        else
            m_options.AddOption(QStringLiteral("FRONT_SCALES_ID"), chosen);
    };
}

void TfWORKSTATION_OPTIONS::FillFrontScales()
{
    if (!cbFrontScales)
        return;
    m_fillingScales = true;
    cbFrontScales->Clear();
    // "No scales", in the user's language where the texts have it.
    cbFrontScales->AddValue(GetMessageTextOr(QStringLiteral("scalesnone"), tr_("None")), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_SCALES where WS_ID = :WS_ID order by NAME, ID"), {id(m_wsId)},
                  rows, m_tr.get());
    for (const TParams& r : rows)
        cbFrontScales->AddValue(r.value(1).toString(), id(r.value(0).toLongLong()));
    const TopValue* stored = m_options.GetOption(QStringLiteral("FRONT_SCALES_ID"));
    int at = 0;
    for (int i = 1; stored && !stored->IsNull() && i < cbFrontScales->count(); ++i)
        if (cbFrontScales->GetValueOfIndex(i).toLongLong() == stored->Value().toLongLong())
            at = i;
    cbFrontScales->setCurrentIndex(at);
    m_fillingScales = false;
    // A scale that is no longer the workstation's is not kept.
    if (at == 0 && stored && !stored->IsNull())
        m_options.GetOption(QStringLiteral("FRONT_SCALES_ID"))->setValue(QVariant());
}

void TfWORKSTATION_OPTIONS::commitFiscals()
{
    if (!frFiscals)
        return;
    fbsql::Transaction* w = frFiscals->tru();
    frFiscals->Close();
    try {
        if (w && w->isActive())
            w->commit();
    } catch (...) {
        // Called from the destructor too: what could not be committed rolls back.
    }
}

void TfWORKSTATION_OPTIONS::openGrids()
{

    if (m_wsQuery) {
        m_wsQuery->close();
        m_wsQuery->setParam(QStringLiteral("ID"), id(m_wsId));
        m_wsQuery->open();
    }
    if (frFiscals)
        frFiscals->Open();
    // The boards' grid opens the tables' grid itself.
    for (uGeoGrid::TfrGrid* f : m_grids)
        if (f != frCFG_BILLARD_ASSIGN)
            f->Open();
}

void TfWORKSTATION_OPTIONS::closeGrids()
{
    // A frame commits its read transaction when it is freed: the window's transaction is
    // taken from it first, so only OK commits.
    for (uGeoGrid::TfrGrid* f : m_grids) {
        f->Close();
        f->setTr(nullptr);
        f->setTru(nullptr);
    }
    if (m_wsQuery)
        m_wsQuery->close();
}

void TfWORKSTATION_OPTIONS::fillPrinters()
{
    auto* printers = findChild<TUComboBoxEx*>(QStringLiteral("cbWOP_USR_CHESS_PRINTER"));
    if (!printers)
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select NAME from HARDWARE_SNAPSHOT_GET(:WS_ID)"),
                  {QVariant::fromValue<qlonglong>(m_ownWs)}, rows, m_tr.get());
    for (const TParams& r : rows)
        printers->AddValue(r.value(0).toString(), r.value(0).toString());
}

}  // namespace tarvik
