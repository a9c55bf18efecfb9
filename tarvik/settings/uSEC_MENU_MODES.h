#pragma once
// The menu modes window ("fSEC_MENU_MODES"): the modes, and for the current mode which
// commands of the main window's menu it shows, stored at once per click.
#include "tarvik/forms/UfDicEx.h"

class QCheckBox;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvik {

class TfSEC_MENU_MODES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfSEC_MENU_MODES(QWidget* owner = nullptr);
    QWidget* tsMenu = nullptr;
    QTreeWidget* treeMenu = nullptr;
    QCheckBox* chbVisible = nullptr;
    // The main menu the tree is built from (none: the main window's "mm").
    QMenuBar* MainMenu = nullptr;

    void FormCreate() override;
    void frMasterAfterScroll(dataset::Query& q) override;
    // Builds one level under the node (none: the top level), sorted by text.
    void ExpandLevel(QTreeWidgetItem* node);
    void treeMenuChange();
    void chbVisibleClick();

private:
    QList<QAction*> childrenOf(QTreeWidgetItem* node) const;
    QMenuBar* mainMenu() const;
    bool m_loading = false;
};

} // namespace tarvik
