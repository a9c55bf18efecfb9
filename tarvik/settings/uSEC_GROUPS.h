#pragma once
// The groups window ("fSEC_GROUPS"): the groups and every right a group carries: menu
// modes, data rights per table and data group, and the flag rights of the general,
// front, hotel and shop families. Every check is stored at once, in its own transaction.
#include "tarvik/forms/UfDicEx.h"

#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvik {

namespace uGeo {
class TUDBEdit;
}
class TUDBCheckBox;
class TUDBSpinEdit;

// The flag families and where each stores its rights.
enum class RightFamily { General, Front, Hotel, Shop };
// The right keys of a family, in display order.
const QStringList& RightKeys(RightFamily family);
// The tables a category of the data rights offers (0 all ... 6 service tasks); the
// contracts journal only with the switch "kelvo".
QStringList DataRightTables(int category, bool kelvo);

class TfSEC_GROUPS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfSEC_GROUPS(QWidget* owner = nullptr);

    QTabWidget* pcPrivileges = nullptr;
    QWidget* tsMenuModes = nullptr;
    QListWidget* clbMenuModes_NTR = nullptr;
    // The workstations the group's members may log in on.
    QWidget* tsWorkstations = nullptr;
    QListWidget* clbWorkstations = nullptr;
    QWidget* tsData = nullptr;
    QComboBox* cbGroup = nullptr;
    QComboBox* cbData = nullptr;
    QTreeWidget* treeData = nullptr;
    QWidget* pRights = nullptr;
    // S, I, U, D, UP, DOWN.
    std::array<QCheckBox*, 6> chbData{};
    QAction* acCopyToChild = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* tsFront = nullptr;
    QWidget* tsHotel = nullptr;
    QWidget* tsShop = nullptr;
    // The kelvo switch of the program (shows the service-only rights).
    bool Kelvo = false;

    void FormCreate() override;
    void FormShow() override;
    void frMasterAfterScroll(dataset::Query& q) override;
    // Loads the active tab for the current group.
    void pcPrivilegesChange();
    void cbGroupChange();
    void cbDataChange();
    void treeDataChange();
    // Stores the six boxes of the selected data group.
    void chbClick();
    void acCopyToChildExecute();
    // The flag box of a family: stores its state for the current group.
    void chbFlagClick(RightFamily family, QCheckBox* box);
    QCheckBox* flagBox(const QString& key) const;
    std::int64_t GroupID() const;

private:
    QWidget* flagTab(RightFamily family, const char* name, const QString& caption);
    void loadFlags(RightFamily family, QWidget* tab);
    void loadChildren(QTreeWidgetItem* node);
    QVariantList dataArgs() const;
    QList<QPair<RightFamily, QWidget*>> m_flagTabs;
    bool m_loading = false;
};

class TfSEC_GROUPS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSEC_GROUPS_EDITOR(QWidget* owner = nullptr);
    QLabel* lNAME = nullptr;
    uGeo::TUDBEdit* edNAME = nullptr;
    TUDBCheckBox* cbIS_USE_DOC_RESTRICT_UD = nullptr;
    QLabel* lRESTRICT_DAYS_CNT = nullptr;
    TUDBSpinEdit* edRESTRICT_DAYS_CNT = nullptr;
    void FormShow() override;
    // The day count only while the restriction is on; off sets it to 0.
    void cbIS_USE_DOC_RESTRICT_UDClick();
};

} // namespace tarvik
