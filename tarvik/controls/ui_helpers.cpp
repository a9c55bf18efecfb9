#include "tarvik/controls/ui_helpers.h"

#include "common/dataset/query.h"
#include "common/util/files.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/session.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace tarvik {

namespace {

QString messageText(const QString& key)
{
    const TUDBDialogs* dlg = MainDialogs();
    return dlg ? dlg->GetMessage(key) : key;
}

} // namespace

DayNames LoadWeekdayNames()
{
    return SplitWeekdayNames(messageText(QStringLiteral("daysofweek")));
}

void FillWeekdayChecks(QListWidget* list)
{
    list->setSelectionMode(QAbstractItemView::NoSelection);
    const DayNames names = LoadWeekdayNames();
    for (int i = 0; i < 7; ++i) {
        auto* item = new QListWidgetItem(names[i + 1].isEmpty() ? QString::number(i + 1) : names[i + 1], list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void ShowWeekdayMask(QListWidget* list, int mask)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState((mask >> i) & 1 ? Qt::Checked : Qt::Unchecked);
}

int WeekdayMaskOf(const QListWidget* list)
{
    int mask = 0;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            mask |= 1 << i;
    return mask;
}

void PluralMessage(std::int64_t number, const QString& key1, const QString& key234, QString& text,
                   const QString& keyRest)
{
    tarvik::PluralMessage(number, key1, key234, text, keyRest, messageText);
}

void OpenScanners(TScannerList& list)
{
    OpenScanners(list, [](TBComPort& port) { ShowErrorMessage(QStringLiteral("wrongscaninghardware"), port.Port); });
}

bool DeleteDirectory(const QString& folder)
{
    QString error;
    if (tarvik::DeleteDirectory(folder, &error))
        return true;
    if (!error.isEmpty())
        QMessageBox::warning(QApplication::activeWindow(), QString(), error);
    return false;
}

void SetControlRedraw(QWidget* control, bool suspend)
{
    if (!control)
        return;
    control->setUpdatesEnabled(!suspend);
    if (!suspend)
        control->repaint();
}

void AddGridMenuAction(QMenu* popup, QAction* action)
{
    const QList<QAction*> items = popup->actions();
    popup->insertAction(items.isEmpty() ? nullptr : items.last(), action);
}

QAction* AddGridMenuItem(QMenu* popup, const QString& componentName, const std::function<void()>& onClick)
{
    auto* item = new QAction(popup);
    item->setObjectName(componentName);
    QObject::connect(item, &QAction::triggered, popup, onClick);
    AddGridMenuAction(popup, item);
    return item;
}

void ReopenGridQuery(TUDBGrid* grid, dataset::Query* query)
{
    grid->clearSortMarkers();
    query->close();
    query->setSql(query->sql());
    query->open();
}

TScannerList CreateScanners(const QVariant& scanTypeId, bool all,
                            const std::function<void(TBComPort&, const QByteArray&)>& onRxChar)
{
    return CreateScanners(CurrentSession().WSID(), scanTypeId, all, onRxChar);
}

} // namespace tarvik
