#include "tarvik/forms/ufrList.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

namespace tarvik {

TfrList::TfrList(QWidget* owner, const QString& name) : TfrTemplate(owner, name)
{
    acAdd = addAction(QStringLiteral("acAdd"), QStringLiteral("Add"), 35);
    acDel = addAction(QStringLiteral("acDel"), QStringLiteral("Del"), 44);
    acRefresh = addAction(QStringLiteral("acRefresh"), QStringLiteral("Refresh"), 39);
    connect(acDel, &QAction::triggered, this, &TfrList::acDelExecute);
    connect(acRefresh, &QAction::triggered, this, &TfrList::Refresh);
    pm = new QMenu(this);
    pm->setObjectName(QStringLiteral("pm"));
    for (QAction* a : {acAdd, acDel, acRefresh})
        pm->addAction(a);
    pm->addSeparator();
    pm->addAction(acColumnPref);
    dbg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm->popup(dbg->viewport()->mapToGlobal(at)); });
    if (fbsql::Connection* db = MainGridFrameSources().DB) {
        m_ownTransaction = CreateDefaultTransaction(*db);
        m_qr = std::make_unique<dataset::Query>(*db);
        setTransaction(m_ownTransaction.get());
        m_qr->events.afterOpen = [this](dataset::Query&) {
            // The front layout is read at the first open only.
            if (!qrFirstOpen)
                return;
            qrFirstOpen = false;
            uGeoGrid::LoadFrontGridLayout(dbg);
        };
        dbg->setDataSet(m_qr.get());
    }
    dbg->installEventFilter(this);
}

TfrList::~TfrList()
{
    dbg->setDataSet(nullptr);
}

void TfrList::setTransaction(fbsql::Transaction* tr)
{
    FTransaction = tr;
    if (m_qr)
        m_qr->setTransaction(tr);
}

void TfrList::Open()
{
    if (m_qr)
        m_qr->open();
}

void TfrList::Refresh()
{
    if (!m_qr)
        return;
    m_qr->close();
    m_qr->open();
}

void TfrList::acDelExecute()
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    if (!dlg || !dlg->Confirm(dlg->GetMessage(QStringLiteral("delconfirm"))))
        return;
    if (m_qr && m_qr->isActive() && m_qr->updateObject() && !m_qr->updateObject()->deleteSql().isEmpty())
        m_qr->deleteRecord();
}

void TfrList::dbgEnter()
{
    acAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    acRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    acDel->setShortcut(QKeySequence(Qt::Key_Delete));
}

void TfrList::dbgExit()
{
    // The keys serve the rest of the window again.
    for (QAction* a : {acAdd, acRefresh, acDel})
        a->setShortcut(QKeySequence());
}

bool TfrList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbg) {
        if (event->type() == QEvent::FocusIn)
            dbgEnter();
        else if (event->type() == QEvent::FocusOut)
            dbgExit();
    }
    return TfrTemplate::eventFilter(watched, event);
}

} // namespace tarvik
