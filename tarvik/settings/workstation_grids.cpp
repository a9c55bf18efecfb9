// The grid frames of the workstation options window. They read and write in the
// window's transaction, so their rows are kept only when the window is confirmed; each
// lists the rows of the edited workstation (query parameter ID, the self-service
// schedule's WS_ID).
#include "tarvik/settings/workstation_options.h"

#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/uSELF_SERVICE_EDITOR.h"
#include "tarvik/settings/uWORKSTATION_OPTIONS_EDITOR.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QStyleOptionViewItem>
#include <QTabWidget>

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

}  // namespace

uGeoGrid::TfrGrid* TfWORKSTATION_OPTIONS::addGrid(const char* page, const char* name, const char* generator,
                                                  std::function<QDialog*(QWidget*)> editor)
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
    f->setTr(m_tr.get());
    f->setTru(m_tr.get());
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
    m_grids.append(f);
    return f;
}

void TfWORKSTATION_OPTIONS::buildGrids()
{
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

void TfWORKSTATION_OPTIONS::openGrids()
{
    for (uGeoGrid::TfrGrid* f : m_grids)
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
}

}  // namespace tarvik
