/*
 * Runs the two-grid window in which the definitions of one form key and their parameters are
 * edited. The shape passed in supplies names, generators, editors and default values, so the same
 * class serves different kinds of definition. FormCreate ties both frames to one write transaction
 * and hangs the handlers on them, FormShow opens the master before the detail, and Run ends the
 * transaction according to how the window was closed.
 */
#include "tarvik/reports/user_exchange/definition_list.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QSplitter>
#include <QVBoxLayout>

namespace tarvik::reports {

// The key is what definitions are stored and looked up under, so renaming a form or a grid frame
// cuts it off from the definitions saved before. A frame without an owner form gives just the
// frame's own name.
QString UserExchangeFormKey(const QWidget* gridFrame)
{
    if (!gridFrame)
        return QStringLiteral("fMain");
    const auto* frame = qobject_cast<const TfrData*>(gridFrame);
    const QWidget* form = frame ? frame->OwnerForm() : gridFrame->window();
    return CutNameIndex(form ? form->objectName() : QString()) + gridFrame->objectName();
}

// The shape is moved into m_shape, so the body must read the member and not the parameter.
TfUserDefinitionList::TfUserDefinitionList(DefinitionListShape shape, const QString& formKey, QWidget* owner)
    : TfTemplateEx(owner), m_shape(std::move(shape)), m_formKey(formKey)
{
    setObjectName(m_shape.formName);
    setWindowTitle(m_shape.caption);
    resize(720, 520);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("spl"));
    // Both frames are children of the splitter, which lets the destructor remove them with a
    // single delete.
    frMaster = new uGeoGrid::TfrGrid(m_splitter);
    frMaster->setObjectName(m_shape.masterFrame);
    frMaster->setNewName(m_shape.masterFrame);
    frDetail = new uGeoGrid::TfrGrid(m_splitter);
    frDetail->setObjectName(m_shape.detailFrame);
    frDetail->setNewName(m_shape.detailFrame);
    m_splitter->addWidget(frMaster);
    m_splitter->addWidget(frDetail);
    m_splitter->setSizes({300, 180});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 30);
    layout->addWidget(m_splitter);
    ensureCreated();
}

TfUserDefinitionList::~TfUserDefinitionList()
{
    // The frames' queries go before the transaction they read in.
    delete m_splitter;
    // The pointers are public and also tested by updateDetailAdd, so they must not keep the
    // addresses of deleted frames.
    frMaster = nullptr;
    frDetail = nullptr;
}

void TfUserDefinitionList::FormCreate()
{
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
    // Without a connection m_tr stays null, the frames get no transaction from here, and Run
    // merely reports how the window was closed.
    if (fbsql::Connection* db = mainConnection())
        m_tr = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
    for (uGeoGrid::TfrGrid* f : {frMaster, frDetail}) {
        if (m_tr) {
            f->setTr(m_tr.get());
            f->setTru(m_tr.get());
        }
        // A frame that committed by itself would put its changes beyond the reach of the rollback
        // in Run.
        f->setAutoCommit(false);
        f->setCanInsert(true);
        f->setCanUpdate(true);
        f->setCanDelete(true);
    }
    frMaster->setGenerator(m_shape.masterGenerator);
    frMaster->Editor = m_shape.masterEditor;
    frMaster->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("FORM_NAME_ID"), m_formKey); };
    frMaster->GridOnBeforAction = [this](QObject*, TEditAction a, bool&) {
        if (a != eacAdd)
            return;
        // The list is opened for this key alone, so a new definition must carry it or it would be
        // missing at the next opening.
        frMaster->AddPreValue(QStringLiteral("FORM_NAME_ID"), m_formKey);
        for (const auto& [name, value] : m_shape.masterDefaults)
            frMaster->AddPreValue(name, value);
    };
    // Each of these events can make the master list empty or fill it, and with that change whether
    // a parameter may be added.
    auto refreshAdd = [this](dataset::Query&) { updateDetailAdd(); };
    frMaster->AfterOpen = refreshAdd;
    frMaster->AfterScroll = refreshAdd;
    frMaster->AfterRefresh = refreshAdd;
    frMaster->AfterPost = refreshAdd;
    frMaster->AfterDelete = refreshAdd;

    frDetail->setGenerator(m_shape.detailGenerator);
    frDetail->Editor = m_shape.detailEditor;
    frDetail->MasterFieldName = QStringLiteral("ID");
    frDetail->DetailFieldName = m_shape.detailLink;
    frDetail->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (a != eacAdd)
            return;
        // Parameters belong to a definition: none can be added while the list is empty.
        if (!frMaster->hasRows()) {
            allow = false;
            return;
        }
        for (const auto& [name, value] : m_shape.detailDefaults)
            frDetail->AddPreValue(name, value);
    };
}

void TfUserDefinitionList::FormShow()
{
    TfTemplateEx::FormShow();
    // A second showing finds the query active and keeps the open data.
    if (!frMaster->qr() || frMaster->qr()->isActive())
        return;
    frMaster->Open();
    if (frDetail->qr() && frMaster->qr()) {
        // The master is set before the detail opens, so that its first read already follows the
        // current definition.
        frDetail->setMasterSource(frMaster->qr());
        frDetail->Open();
    }
    updateDetailAdd();
}

void TfUserDefinitionList::updateDetailAdd()
{
    if (frDetail && frMaster)
        frDetail->setCanInsert(frMaster->hasRows());
}

bool TfUserDefinitionList::Run()
{
    const bool ok = exec() == QDialog::Accepted;
    // With no transaction left to end, only the dialog result counts.
    if (!m_tr || !m_tr->isActive())
        return ok;
    if (ok) {
        m_tr->commit();
        return true;
    }
    m_tr->rollback();
    return false;
}

}  // namespace tarvik::reports
