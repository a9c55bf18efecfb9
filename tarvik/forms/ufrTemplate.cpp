/*
 * Sets up a frame that its grid fills completely, with one action that opens the grid's column
 * settings. The constructor names the frame and its children first and translates last, so the
 * translation runs on a finished frame; SetName repeats it under the new name.
 */
#include "tarvik/forms/ufrTemplate.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QPalette>

namespace tarvik {

TfrTemplate::TfrTemplate(QWidget* owner, const QString& name) : QWidget(owner)
{
    setObjectName(name);
    resize(200, 108);
    setAutoFillBackground(true);
    dbg = new TUDBGrid(this);
    dbg->setObjectName(QStringLiteral("dbg"));
    dbg->setLocateble(true);
    SetAlign(dbg, TAlign::alClient);
    InstallAligner(this);
    acColumnPref = addAction(QStringLiteral("acColumnPref"), QStringLiteral("Column preferences"), 46);
    connect(acColumnPref, &QAction::triggered, this, &TfrTemplate::acColumnPrefExecute);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    uGeoGrid::LocalizeForm(this);
}

QAction* TfrTemplate::addAction(const QString& name, const QString& caption, int imageIndex)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setToolTip(caption);
    const TImageList* images = MainGridFrameSources().mm24x24;
    // The icon is optional: without an image list, or with an index outside it such as -1, the
    // action shows its caption alone.
    if (images && imageIndex >= 0 && imageIndex < images->size())
        a->setIcon(images->at(imageIndex));
    QWidget::addAction(a);
    return a;
}

void TfrTemplate::SetName(const QString& name)
{
    setObjectName(name);
    // A user id of 0 or below counts as nobody logged in, and then the frame takes just the name.
    if (CurrentSession().UserID() > 0)
        uGeoGrid::LocalizeForm(this);
}

void TfrTemplate::acColumnPrefExecute()
{
    if (!dbg->ColumnSett())
        return;
    uGeoGrid::RegisterGridColumnTitles(dbg);
    uGeoGrid::SaveFrontGridLayout(dbg, false);
}

} // namespace tarvik
