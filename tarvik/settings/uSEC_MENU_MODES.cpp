#include "tarvik/settings/uSEC_MENU_MODES.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/uSEC_MENU_MODES_EDITOR.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// A node still to be filled when it is expanded.
bool isPlaceholder(const QTreeWidgetItem* i)
{
    return i && i->data(0, Qt::UserRole).toString().isEmpty();
}

QString withoutFirstAmpersand(QString caption)
{
    const int at = caption.indexOf(QLatin1Char('&'));
    if (at >= 0)
        caption.remove(at, 1);
    return caption;
}

} // namespace

TfSEC_MENU_MODES::TfSEC_MENU_MODES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fSEC_MENU_MODES"));
    setWindowTitle(QStringLiteral("Menu modes"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 520);
    tsMenu = new QWidget(this);
    tsMenu->setObjectName(QStringLiteral("tsMenu"));
    auto* lay = new QVBoxLayout(tsMenu);
    chbVisible = new QCheckBox(QStringLiteral("&Visible"), tsMenu);
    chbVisible->setObjectName(QStringLiteral("chbVisible"));
    chbVisible->setEnabled(false);
    treeMenu = new QTreeWidget(tsMenu);
    treeMenu->setObjectName(QStringLiteral("treeMenu"));
    treeMenu->setHeaderHidden(true);
    lay->addWidget(chbVisible);
    lay->addWidget(treeMenu, 1);
    connect(treeMenu, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (node->childCount() > 0 && isPlaceholder(node->child(0))) {
            qDeleteAll(node->takeChildren());
            ExpandLevel(node);
        }
    });
    connect(treeMenu, &QTreeWidget::currentItemChanged, this, [this] { treeMenuChange(); });
    connect(chbVisible, &QCheckBox::clicked, this, [this] { chbVisibleClick(); });
    ensureCreated();
}

void TfSEC_MENU_MODES::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfSEC_MENU_MODES_EDITOR(owner); };
    frTree->hide();
    Splitter->addWidget(tsMenu);
    const TDataSetNotify opened = frMaster->AfterOpen;
    frMaster->AfterOpen = [this, opened](dataset::Query& q) {
        if (opened)
            opened(q);
        treeMenu->setEnabled(frMaster->hasRows());
        chbVisible->setEnabled(treeMenu->isEnabled() && treeMenu->currentItem());
        if (treeMenu->topLevelItemCount() == 0)
            ExpandLevel(nullptr);
    };
}

QMenuBar* TfSEC_MENU_MODES::mainMenu() const
{
    if (MainMenu)
        return MainMenu;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->menuBar()->objectName() == QLatin1String("mm"))
            return m->menuBar();
    return nullptr;
}

QList<QAction*> TfSEC_MENU_MODES::childrenOf(QTreeWidgetItem* node) const
{
    if (!node) {
        QMenuBar* bar = mainMenu();
        return bar ? bar->actions() : QList<QAction*>{};
    }
    auto* a = node->data(0, Qt::UserRole + 1).value<QAction*>();
    return a && a->menu() ? a->menu()->actions() : QList<QAction*>{};
}

void TfSEC_MENU_MODES::ExpandLevel(QTreeWidgetItem* node)
{
    for (QAction* a : childrenOf(node)) {
        const QString name = a->objectName();
        if (a->isSeparator() || name.isEmpty() || name.contains(QLatin1String("urpmi")) ||
            name.contains(QLatin1String("urexp")))
            continue;
        auto* item = node ? new QTreeWidgetItem(node) : new QTreeWidgetItem(treeMenu);
        item->setText(0, withoutFirstAmpersand(a->text()));
        item->setData(0, Qt::UserRole, name);
        item->setData(0, Qt::UserRole + 1, QVariant::fromValue(a));
        if (a->menu() && !a->menu()->actions().isEmpty())
            new QTreeWidgetItem(item); // a placeholder: the level is built when expanded
    }
    treeMenu->sortItems(0, Qt::AscendingOrder);
}

void TfSEC_MENU_MODES::treeMenuChange()
{
    QTreeWidgetItem* node = treeMenu->currentItem();
    if (!frMaster->hasRows() || !node || isPlaceholder(node))
        return;
    chbVisible->setEnabled(true);
    try {
        const QVariant v = SqlExecValue(QStringLiteral(" select * from Z$SEC_MENU_PRIVILEGES_S(:MM_ID, :ACTION_NAME)"),
                                        {QVariant::fromValue<qlonglong>(frMaster->ID()), node->data(0, Qt::UserRole)});
        chbVisible->setChecked(v.toInt() != 0);
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
    }
}

void TfSEC_MENU_MODES::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    if (frMaster->hasRows() && q.state() != dataset::State::Insert)
        treeMenuChange();
}

void TfSEC_MENU_MODES::chbVisibleClick()
{
    QTreeWidgetItem* node = treeMenu->currentItem();
    if (frMaster->ID() == 0 || !node || isPlaceholder(node))
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure Z$SEC_MENU_PRIVILEGES_U(:MM_ID, :ACTION_NAME, :IS_VISIBLE, 1)"),
                     {QVariant::fromValue<qlonglong>(frMaster->ID()), node->data(0, Qt::UserRole),
                      chbVisible->isChecked() ? 1 : 0});
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
    }
    treeMenu->setFocus();
}

} // namespace tarvik
