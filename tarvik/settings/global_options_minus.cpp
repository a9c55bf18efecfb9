// The global options window's page of the subdivisions allowed negative stock. Adding
// picks a subdivision and runs the procedure in the window's transaction, so the row is
// kept only when the window is confirmed.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QTabWidget>

namespace tarvik {

void TfGLOBAL_OPTIONS::buildMinusAllowPage()
{
    frSubDivMinusAllow = addGridPage("tsSubDivMinusAllow", "frSubDivMinusAllow", QStringLiteral("Subdivisions minus allow"));
    uGeoGrid::TfrGrid* f = frSubDivMinusAllow;
    f->setCanInsert(true);
    f->setCanDelete(true);
    f->setToolBarVisible(false);
    if (f->acEdit)
        f->acEdit->setVisible(false);
    if (f->acCopy)
        f->acCopy->setVisible(false);
    // "Add" is a pick of a subdivision, not an editor.
    f->GridOnBeforAction = [this](QObject*, TEditAction action, bool& allow) {
        if (action != eacAdd)
            return;
        allow = false;
        frSubDivMinusAllowAdd();
    };
    f->Open();
}

void TfGLOBAL_OPTIONS::frSubDivMinusAllowAdd()
{
    const auto& pick = formServices().pickRecords;
    if (!pick)
        return;
    const QVariantList chosen = pick(this, QStringLiteral("fDIC_SUBDIVISION"), false, false);
    if (chosen.isEmpty() || chosen.first().isNull())
        return;
    DBExecValue(m_db, QStringLiteral("execute procedure SUBDIV_MINUS_ALLOW_SET(:ID)"), {chosen.first()}, &work());
    frSubDivMinusAllow->Refresh();
}

}  // namespace tarvik
