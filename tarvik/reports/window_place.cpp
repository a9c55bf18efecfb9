#include "tarvik/reports/window_place.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tarvik {

QString ReportWindowText(const char* key)
{
    TUDBDialogs* dlg = MainDialogs();
    const QString k = QString::fromLatin1(key);
    return dlg ? dlg->GetMessage(k) : k;
}

namespace {

QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fMain") && w->isVisible())
            return w;
    return nullptr;
}

// The top left corner that centres size inside area, kept inside it where it fits.
QPoint centred(const QRect& area, const QSize& size)
{
    const int x = area.left() + std::max(0, (area.width() - size.width()) / 2);
    const int y = area.top() + std::max(0, (area.height() - size.height()) / 2);
    return {x, y};
}

} // namespace

void PlaceOnMainWindow(QWidget* window)
{
    if (!window)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        if (QMdiArea* area = sub->mdiArea())
            sub->move(centred(area->viewport()->rect(), sub->size()));
        return;
    }
    QRect area;
    if (QWidget* main = mainWindow(); main && main != window)
        area = main->frameGeometry();
    else if (QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window->move(centred(area, window->frameGeometry().size()));
}

} // namespace tarvik
