#pragma once
#include <QString>

#include <vector>

namespace tarvik {

// One entry of the main menu as designed: an action, a separator ("-") or a submenu
// with its own entries. `image` is the picture index of mm24x24, -1 for none.
struct MenuEntry {
    QString name;
    QString caption;  // design caption; the interface texts replace it at run time
    int image = -1;
    std::vector<MenuEntry> children;  // a submenu when not empty or when `group`
    bool group = false;
};

// The main menu `mm`: its groups in order with their entries.
const std::vector<MenuEntry>& MainMenuTree();

// The toolbar buttons in order: "tb..." names, "-" for a divider; each is bound to the
// action of ToolButtonAction.
const std::vector<QString>& MainToolbarButtons();
QString ToolButtonAction(const QString& button);

}  // namespace tarvik
