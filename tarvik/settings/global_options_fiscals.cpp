// The global options window's page of the fiscal devices. Unlike the window's other
// grids, this one keeps its own transactions: its rows are committed when the window is
// freed, so cancelling the window does not undo them. The device editor belongs to the
// fiscal subsystem; while it registers none, a stand-in edits the name only.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Not yet built: the fiscal device editor of the fiscal subsystem. This stand-in edits
// the device's name and says so.
class TfFiscalDeviceStandIn : public TfEditor {
public:
    explicit TfFiscalDeviceStandIn(QWidget* owner) : TfEditor(owner)
    {
        setObjectName(QStringLiteral("fFiscalDevice"));
        setWindowTitle(QStringLiteral("Fiscal device"));
        resize(360, 140);
        auto* note = new QLabel(QStringLiteral("The fiscal device editor is not yet built: only the name is edited."), this);
        note->setObjectName(QStringLiteral("lNotBuilt"));
        note->setWordWrap(true);
        note->setGeometry(8, 8, 344, 34);
        auto* lName = new QLabel(QStringLiteral("Name"), this);
        lName->setObjectName(QStringLiteral("lNAME"));
        lName->setGeometry(8, 46, 344, 16);
        auto* edName = new uGeo::TUDBEdit(this);
        edName->setObjectName(QStringLiteral("edNAME"));
        edName->SetDataField(QStringLiteral("NAME"));
        edName->setGeometry(8, 64, 344, 24);
        ensureCreated();
    }
};

}  // namespace

void TfGLOBAL_OPTIONS::buildFiscalsPage()
{
    auto* page = new QWidget(pages());
    page->setObjectName(QStringLiteral("tsFiscals"));
    auto* v = new QVBoxLayout(page);
    frFiscals = new uGeoGrid::TfrGrid(page);
    frFiscals->setObjectName(QStringLiteral("frFiscals"));
    v->addWidget(frFiscals);
    pages()->addTab(page, QStringLiteral("Fiscal devices"));
    uGeoGrid::TfrGrid* f = frFiscals;
    f->setNewName(f->objectName());
    f->setDataBase(&m_db);
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
    f->setCanInsert(true);
    f->setCanUpdate(true);
    f->setCanDelete(true);
    f->setGenerator(QStringLiteral("GEN_CFG_FISCALS_ID"));
    f->Editor = [](QWidget* owner) -> QDialog* {
        if (QDialog* d = NewRecordEditor(QStringLiteral("fFiscalDevice"), owner))
            return d;
        return new TfFiscalDeviceStandIn(owner);
    };
    f->AfterInsert = [](dataset::Query& q) {
        const std::pair<const char*, QVariant> defaults[] = {
            {"FISCAL_TYPE_ID", 9}, {"CALC_REST", 0},          {"USE_TCP", 0},   {"COM_NUM", 1},
            {"INDICATOR", QString()}, {"TIME_RANGE", 1},     {"HEADER", QString()}, {"FOOTER", QString()},
            {"BR_ID", 1},          {"IP", QString()},         {"PORT", 0},      {"UNIVERSAL_FISCAL_TYPE_ID", 0},
            {"LOGIN", QString()},  {"PASS", QString()},       {"KFP_BANK_PAY_ID", 7},
        };
        for (const auto& [field, value] : defaults)
            q.setValue(QLatin1String(field), value);
    };
    f->Open();
}

void TfGLOBAL_OPTIONS::commitFiscals()
{
    if (!frFiscals)
        return;
    fbsql::Transaction* w = frFiscals->tru();
    frFiscals->Close();
    try {
        if (w && w->isActive())
            w->commit();
    } catch (...) {
        // Called from the destructor: what could not be committed rolls back.
    }
    frFiscals = nullptr;
}

}  // namespace tarvik
