#pragma once
#include "tarvik/core/fire_data.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;

namespace tarvik {

// The user menus of a grid frame's pop-up (functions, imports, exports, cubes), as the
// editors and the catalogues build them.

// Puts the action before the menu's last two items (the frames keep theirs last).
void InsertBeforeLastTwo(QMenu* menu, QAction* action);
// A separator before the menu's last two items.
void InsertSeparatorBeforeLastTwo(QMenu* menu);
// A submenu with the caption and the image of the list, before the menu's last two items.
QMenu* AddUserSubmenu(QMenu* menu, const QString& caption, const QList<QIcon>* images, int image);
// Fills a user menu afresh: the rows, each put at the top (so they read in reverse order),
// a separator below them, and last the options action when one is given (administrators
// only), captioned optionsCaption. A row's item carries its id in the property "Tag".
void FillUserEntryMenu(QMenu* menu, QAction* options, const QString& optionsCaption, const QList<TUserEntry>& rows,
                       const std::function<void(std::int64_t id)>& run);

}  // namespace tarvik
