// The global options window's page of the document autonumerators. Counters come into
// being with a journal's first number: here they are only edited, in the window's
// transaction, so a change is kept only when the window is confirmed.
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/uAUTONUMERATOR_EDITOR.h"

#include <QAction>
#include <QTabWidget>

namespace tarvik {

void TfGLOBAL_OPTIONS::buildAutonumeratorsPage()
{
    frAutonumerators = addGridPage("tsAutonumerators", "frAutonumerators", QStringLiteral("Autonumerators"));
    uGeoGrid::TfrGrid* f = frAutonumerators;
    f->setToolBarVisible(false);
    f->setCanInsert(false);
    f->setCanDelete(false);
    f->setCanUpdate(true);
    for (QAction* a : {f->acAdd, f->acCopy, f->acDel})
        if (a) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    f->Editor = [](QWidget* o) -> QDialog* { return new TfAUTONUMERATOR_EDITOR(o); };
    f->BeforeOpen = [](dataset::Query& q) {
        q.setParam(QStringLiteral("USER_ID"), QVariant::fromValue<qlonglong>(CurrentSession().UserID()));
    };
    // The journal shows under its caption.
    f->AfterOpen = [f](dataset::Query&) {
        f->GridDB()->fieldDisplay(QStringLiteral("JOURNAL_NAME")).visible = false;
        f->GridDB()->applyColumns();
    };
    f->Open();
}

} // namespace tarvik
