// The user options window's page of the default tree nodes: where each catalogue of the
// user opens. A node can only be forgotten; the deletion runs in the window's transaction
// and is kept only when the window is confirmed.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QShowEvent>
#include <QTabWidget>

namespace tarvik {

void TfUSER_OPTIONS::buildDefaultNodesPage()
{
    frDefNodes = addGridPage("tsDefNodes", "frDefNodes", QStringLiteral("Default Nodes"));
    uGeoGrid::TfrGrid* f = frDefNodes;
    f->setCanInsert(false);
    f->setCanUpdate(false);
    f->setCanDelete(true);
    for (QAction* a : {f->acAdd, f->acCopy, f->acEdit})
        if (a) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    f->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("USER_ID"), QVariant::fromValue<qlonglong>(m_userId));
    };
}

void TfUSER_OPTIONS::showEvent(QShowEvent* e)
{
    TRowOptionsForm::showEvent(e);
    if (frDefNodes) {
        frDefNodes->Close();
        frDefNodes->Open();
    }
}

void TfUSER_OPTIONS::closeFrames()
{
    // A frame commits its read transaction when it is freed: the window's transaction is
    // taken from it first, so only OK commits.
    if (!frDefNodes)
        return;
    frDefNodes->Close();
    frDefNodes->setTr(nullptr);
    frDefNodes->setTru(nullptr);
}

} // namespace tarvik
