// The grid frames of the workstation options window. They read and write in the
// window's transaction, so their rows are kept only when the window is confirmed; each
// lists the rows of the edited workstation (query parameter ID).
#include "tarvik/settings/workstation_options.h"

#include "common/fbsql/transaction.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/uWORKSTATION_OPTIONS_EDITOR.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace tarvik {

void TfWORKSTATION_OPTIONS::buildGrids()
{
    auto* scroll = m_tabs->findChild<QScrollArea*>(QStringLiteral("tsPrint"));
    auto* form = scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
    if (!form)
        return;
    frPrintSetting = new uGeoGrid::TfrGrid(form->parentWidget());
    frPrintSetting->setObjectName(QStringLiteral("frPrintSetting"));
    frPrintSetting->setMinimumHeight(240);
    form->addRow(frPrintSetting);
    // The stored statements are found by the window's and the frame's names.
    frPrintSetting->setNewName(frPrintSetting->objectName());
    frPrintSetting->setDataBase(&m_db);
    frPrintSetting->setTr(m_tr.get());
    frPrintSetting->setTru(m_tr.get());
    frPrintSetting->setAutoCommit(false);
    frPrintSetting->setCaptionVisible(false);
    frPrintSetting->setCanInsert(true);
    frPrintSetting->setCanUpdate(true);
    frPrintSetting->setCanDelete(true);
    frPrintSetting->setGenerator(QStringLiteral("GEN_CFG_PRINT_SETTINGS_ID"));
    frPrintSetting->Editor = [](QWidget* owner) -> QDialog* { return new TfWORKSTATION_OPTIONS_EDITOR(owner); };
    frPrintSetting->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), QVariant::fromValue<qlonglong>(m_wsId));
    };
    frPrintSetting->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("WS_ID"), QVariant::fromValue<qlonglong>(m_wsId));
        q.setValue(QStringLiteral("MTR_SCALE_X"), 1);
        q.setValue(QStringLiteral("MTR_SCALE_Y"), 1);
        q.setValue(QStringLiteral("IS_MATRIX"), 0);
        q.setValue(QStringLiteral("SETTINGS_TYPE_ID"), 0);
        q.setValue(QStringLiteral("IS_USE_DEF_PRINTER"), 0);
    };
}

void TfWORKSTATION_OPTIONS::openGrids()
{
    if (frPrintSetting)
        frPrintSetting->Open();
}

void TfWORKSTATION_OPTIONS::closeGrids()
{
    // A frame commits its read transaction when it is freed: the window's transaction is
    // taken from it first, so only OK commits.
    if (!frPrintSetting)
        return;
    frPrintSetting->Close();
    frPrintSetting->setTr(nullptr);
    frPrintSetting->setTru(nullptr);
}

}  // namespace tarvik
