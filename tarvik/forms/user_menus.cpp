/*
 * Places actions in pop-up menus whose last two items have to stay at the bottom, and rebuilds
 * menus made from user rows. The separator and submenu helpers both go through
 * InsertBeforeLastTwo, so the position rule stands in one place.
 */
#include "tarvik/forms/user_menus.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace tarvik {

void InsertBeforeLastTwo(QMenu* menu, QAction* action)
{
    const QList<QAction*> items = menu->actions();
    // With items A, B, C, D the action lands before C; with fewer than two items the null makes
    // insertAction append it.
    menu->insertAction(items.size() >= 2 ? items[items.size() - 2] : nullptr, action);
}

void InsertSeparatorBeforeLastTwo(QMenu* menu)
{
    auto* sep = new QAction(menu);
    sep->setSeparator(true);
    InsertBeforeLastTwo(menu, sep);
}

QMenu* AddUserSubmenu(QMenu* menu, const QString& caption, const QList<QIcon>* images, int image)
{
    auto* m = new QMenu(caption, menu);
    if (images && image >= 0 && image < images->size())
        m->menuAction()->setIcon(images->at(image));
    InsertBeforeLastTwo(menu, m->menuAction());
    return m;
}

void FillUserEntryMenu(QMenu* menu, QAction* options, const QString& optionsCaption, const QList<TUserEntry>& rows,
                       const std::function<void(std::int64_t id)>& run)
{
    // Clearing deletes the row items (the menu's own); the options action is the form's.
    menu->clear();
    // The menu is built from the bottom up, since each insert goes above what is already there.
    auto insertTop = [menu](QAction* a) {
        const QList<QAction*> items = menu->actions();
        menu->insertAction(items.isEmpty() ? nullptr : items.first(), a);
    };
    if (options) {
        options->setText(optionsCaption);
        insertTop(options);
    }
    if (rows.isEmpty())
        return;
    auto* sep = new QAction(menu);
    sep->setSeparator(true);
    insertTop(sep);
    for (const TUserEntry& e : rows) {
        auto* item = new QAction(e.Name, menu);
        item->setProperty("Tag", QVariant::fromValue<qlonglong>(e.ID));
        // The handler runs long after the loop, so it captures copies of the id and the callback.
        const std::int64_t id = e.ID;
        QObject::connect(item, &QAction::triggered, menu, [run, id] {
            if (run)
                run(id);
        });
        insertTop(item);
    }
}

}  // namespace tarvik
