// The global options window's pages of the fiscal devices and of the bank terminals.
// Unlike the window's other grids, these keep their own transactions: their rows are
// committed when the window is freed, so cancelling the window does not undo them. The
// device editor is the catalogue's, registered by name at start.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

void TfGLOBAL_OPTIONS::buildFiscalsPage()
{
    auto* page = new QWidget(pages());
    page->setObjectName(QStringLiteral("tsFiscals"));
    auto* v = new QVBoxLayout(page);
    frFiscals = new uGeoGrid::TfrGrid(page);
    frFiscals->setObjectName(QStringLiteral("frFiscals"));
    v->addWidget(frFiscals);
    // Named like its field: the row shows in it; stored with the row's other pages.
    chUSE_CURRENCY_RATE = new QCheckBox(QStringLiteral("Prices at the currency's rate"), page);
    chUSE_CURRENCY_RATE->setObjectName(QStringLiteral("USE_CURRENCY_RATE"));
    v->addWidget(chUSE_CURRENCY_RATE);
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
        return NewRecordEditor(QStringLiteral("fFiscalDevice"), owner);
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

// The bank terminals: a list without an editor, on a page that is never shown.
void TfGLOBAL_OPTIONS::buildPayTerminalsPage()
{
    auto* page = new QWidget(pages());
    page->setObjectName(QStringLiteral("tsPayTerminals"));
    auto* v = new QVBoxLayout(page);
    frPayTerminals = new uGeoGrid::TfrGrid(page);
    frPayTerminals->setObjectName(QStringLiteral("frPayTerminals"));
    v->addWidget(frPayTerminals);
    const int index = pages()->addTab(page, QStringLiteral("Bank terminals"));
    pages()->setTabVisible(index, false);
    uGeoGrid::TfrGrid* f = frPayTerminals;
    f->setNewName(f->objectName());
    f->setDataBase(&m_db);
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
    f->setCanInsert(true);
    f->setCanUpdate(true);
    f->setCanDelete(true);
    f->setGenerator(QStringLiteral("GEN_CFG_PAY_TERMINALS_ID"));
    f->Open();
}

void TfGLOBAL_OPTIONS::commitFiscals()
{
    for (uGeoGrid::TfrGrid** grid : {&frFiscals, &frPayTerminals}) {
        if (!*grid)
            continue;
        fbsql::Transaction* w = (*grid)->tru();
        (*grid)->Close();
        try {
            if (w && w->isActive())
                w->commit();
        } catch (...) {
            // Called from the destructor: what could not be committed rolls back.
        }
        *grid = nullptr;
    }
}

}  // namespace tarvik
