// The PPD page of the global options window: the address of the PPD server, the
// registers it serves and the register departments of the subdivisions. Both grids
// write in the window's transaction, so their rows are kept only when the window is
// confirmed. Their editors belong to the PPD exchange, which registers them by name.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

uGeoGrid::TfrGrid* ppdGrid(QWidget* page, const char* name, const char* caption)
{
    auto* title = new QLabel(QString::fromUtf8(caption), page);
    title->setObjectName(QLatin1String(name) + QStringLiteral("Caption"));
    page->layout()->addWidget(title);
    auto* f = new uGeoGrid::TfrGrid(page);
    f->setObjectName(QLatin1String(name));
    page->layout()->addWidget(f);
    return f;
}

} // namespace

QString TfGLOBAL_OPTIONS::DefaultPPDServerUrl()
{
    return QStringLiteral("https://localhost:12750/soft");
}

void TfGLOBAL_OPTIONS::buildPPDPage()
{
    auto* page = new QWidget(pages());
    page->setObjectName(QStringLiteral("tsPPD"));
    auto* v = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    edURL_SERVER_PPD = new QLineEdit(page);
    edURL_SERVER_PPD->setObjectName(QStringLiteral("edURL_SERVER_PPD"));
    edURL_SERVER_PPD->setMaxLength(255);
    auto* label = new QLabel(QStringLiteral("PPD server address"), page);
    label->setObjectName(QStringLiteral("ledURL_SERVER_PPD"));
    label->setBuddy(edURL_SERVER_PPD);
    form->addRow(label, edURL_SERVER_PPD);
    v->addLayout(form);
    frPPD = ppdGrid(page, "frPPD", "Cash registers");
    frSubdivPed = ppdGrid(page, "frSubdivPed", "Departments of the subdivisions");
    pages()->addTab(page, QStringLiteral("PPD"));

    for (uGeoGrid::TfrGrid* f : {frPPD, frSubdivPed}) {
        bindGrid(f);
        f->setCanInsert(true);
        f->setCanUpdate(true);
        f->setCanDelete(true);
    }
    frPPD->setGenerator(QStringLiteral("GEN_CFG_PPD_DEVICES_ID"));
    frPPD->Editor = [](QWidget* owner) { return NewRecordEditor(QStringLiteral("fPPD_DEVICES_EDITOR"), owner); };
    frPPD->UseRoundCnt = false;
    frPPD->AfterInsert = [](dataset::Query& q) {
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        q.setValue(QStringLiteral("CONDITION"), QStringLiteral("FIELD"));
    };
    frPPD->GridOnBeforAction = [this](QObject*, TEditAction, bool&) { PPDWasPosted = false; };
    frPPD->GridOnBeforShowAction = [this](QObject*, TEditAction a) {
        m_addedPPD = (a == eacAdd || a == eacCopy) ? frPPD->qr()->value(QStringLiteral("ID")) : QVariant();
    };
    frPPD->GridOnAction = [this](QObject*, TEditAction a) { frPPDGridOnAction(a); };
    frSubdivPed->setGenerator(QStringLiteral("GEN_PPD_DEP_SUBDIV_ID"));
    frSubdivPed->Editor = [](QWidget* owner) {
        return NewRecordEditor(QStringLiteral("fPPD_SUBDIV_DEP_EDITOR"), owner);
    };
    // Without their editors (the PPD exchange is not part of this program) the grids
    // only list.
    if (!RecordEditorRegistered(QStringLiteral("fPPD_DEVICES_EDITOR")))
        frPPD->Editor = nullptr;
    if (!RecordEditorRegistered(QStringLiteral("fPPD_SUBDIV_DEP_EDITOR")))
        frSubdivPed->Editor = nullptr;
    frPPD->Open();
    frSubdivPed->Open();

    edURL_SERVER_PPD->setText(
        DBExecValue(m_db, QStringLiteral("select URL_SERVER_PPD from CFG_GLOBAL_OPTIONS where ID = 1"), {}, &work())
            .toString());
}

void TfGLOBAL_OPTIONS::frPPDGridOnAction(int action)
{
    if ((action != eacAdd && action != eacCopy) || !PPDWasPosted || m_addedPPD.isNull() || !m_addedPPD.isValid())
        return;
    // The editor stored the new register for its payment codes; unless it was confirmed
    // the row left the list only, so it is deleted here.
    dataset::Query* q = frPPD->qr();
    if (q->locate(QStringLiteral("ID"), {m_addedPPD}))
        return;
    DBExecValue(m_db, QStringLiteral("delete from CFG_PPD_DEVICES where ID = :ID"), {m_addedPPD}, &work());
    PPDWasPosted = false;
    frPPD->Refresh();
}

void TfGLOBAL_OPTIONS::showEvent(QShowEvent* e)
{
    TRowOptionsForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    applyBonusRules();
    readOnlineOrderLog();
    if (edURL_SERVER_PPD->text().trimmed().isEmpty())
        edURL_SERVER_PPD->setText(DefaultPPDServerUrl());
}

void TfGLOBAL_OPTIONS::storeMore()
{
    DBExecValue(
        m_db, QStringLiteral("execute procedure GLOBAL_PPD_URL_SET(:URL)"),
        {edURL_SERVER_PPD->text().trimmed().isEmpty() ? QVariant() : QVariant(edURL_SERVER_PPD->text().trimmed())},
        &work());
    DBExecValue(m_db, QStringLiteral("execute procedure GLOBAL_CURRENCY_RATE_SET(:USE)"),
                {chUSE_CURRENCY_RATE && chUSE_CURRENCY_RATE->isChecked() ? 1 : 0}, &work());
    storeBonuses();
    storeGeneral();
    storePages();
    storeConnection();
}

void TfGLOBAL_OPTIONS::closeFrames()
{
    // A frame commits its read transaction when it is freed: the window's transaction is
    // taken from it first, so only OK commits.
    for (uGeoGrid::TfrGrid* f : {frPPD, frSubdivPed, frSubDivMinusAllow, frAutonumerators})
        if (f) {
            f->Close();
            f->setTr(nullptr);
            f->setTru(nullptr);
        }
}

TfGLOBAL_OPTIONS::~TfGLOBAL_OPTIONS()
{
    closeFrames();
    commitFiscals();
}

} // namespace tarvik
