// The main window's menu: the form registry's dispatch, the menu modes, the dynamic
// report and export items, and the toolbar.
#include "tarvik/app/uMain.h"
#include "tarvik/warehouse/bill_in_journal.h"
#include "tarvik/warehouse/goods_out_forms.h"
#include "tarvik/warehouse/processing.h"
#include "tarvik/warehouse/production.h"
#include "tarvik/crm/call_centre_journal.h"
#include "tarvik/crm/contact_chronicle.h"
#include "tarvik/crm/crm_journals.h"
#include "tarvik/crm/job_scheduler.h"
#include "tarvik/crm/office_journals.h"
#include "tarvik/crm/service_requests.h"
#include "tarvik/crm/sla_journal.h"
#include "tarvik/crm/compl_cert_journal.h"
#include "tarvik/warehouse/supplier_request_journal.h"
#include "tarvik/warehouse/inventory_acts.h"
#include "tarvik/warehouse/cost_cards.h"
#include "tarvik/warehouse/exchange_1c.h"
#include "tarvik/warehouse/invoices_contracts.h"
#include "tarvik/catalogues/device_editors/uFiscalDevice.h"
#include "tarvik/catalogues/device_editors/mitec_device_editor.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/main_menu_tree.h"
#include "tarvik/app/main_window_shared.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/fitness/halls_catalogue.h"
#include "tarvik/fitness/ts_scheduler.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/tariff_plans.h"
#include "tarvik/hotel/cleaning_journal.h"
#include "tarvik/hotel/cleaning_kinds.h"
#include "tarvik/hotel/chessboard_form.h"
#include "tarvik/hotel/hotel_cheques_journal.h"
#include "tarvik/fitness/pack_catalogue.h"
#include "tarvik/fitness/fitness_journals.h"
#include "tarvik/fitness/training_schedule.h"
#include "tarvik/catalogues/scales/scales_editor.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uDicEditor.h"
#include "tarvik/forms/uLookupEdit.h"
#include "common/dataset/query.h"
#include "tarvik/front/uDIC_TABLES.h"
#include "tarvik/reports/uREP_REPORTS.h"
#include "tarvik/tax_ppd/uJOR_TAX_SERVICE.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QProgressBar>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace tarvik {

using namespace main_window;

namespace {

// Window → Cascade: the open windows one over the other, each a title bar lower and to
// the right, each keeping its size as far as the area allows (Qt's own cascade sizes
// them by their hints, which shrinks forms without a layout to their title bars).
void CascadeKeepingSizes(QMdiArea* mdi)
{
    const QSize area = mdi->viewport()->size();
    // The step is the style's title bar height plus 4 pixels, but at least 16: a 24-pixel bar
    // gives 28, while an 8-pixel bar gives 16, not 12.
    const int step = std::max(16, mdi->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mdi) + 4);
    QPoint at(0, 0);
    // Creation order fixes the stacking too: each window is raised as it is placed, so the
    // youngest ends on top at the far end of the cascade.
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden and minimized windows are passed over before the step is added, so they leave no
        // gap in the cascade.
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        // A maximized window is restored before its size is read; otherwise the size kept would be
        // that of the maximized window.
        if (sub->isMaximized())
            sub->showNormal();
        // The minimum is applied after the area's bound and so wins over it: a window whose
        // minimum exceeds the area keeps that minimum and sticks out.
        QSize size = sub->size().boundedTo(area).expandedTo(sub->minimumSize());
        // A window that would cross the right or lower edge starts again at the corner. In a 1000
        // by 700 area with a step of 28, windows of 800 by 600 stand at 0, 28, 56 and 84; the
        // fifth would need 112 + 600 = 712 pixels of height and goes back to 0.
        if (at.x() + size.width() > area.width() || at.y() + size.height() > area.height())
            at = QPoint(0, 0);
        sub->setGeometry(QRect(at, size));
        sub->raise();
        at += QPoint(step, step);
    }
}

// The table windows of every subsystem, registered before the menu is built; each
// subsystem's own registration routine is called from here.
void registerBuiltForms()
{
    // The demo windows.
    RegisterTableForm(QStringLiteral("DIC_DEMO"), [](QWidget* owner) { return new TfDIC_DEMO(UserLngID, owner); });
    // The factory reads UserLngID when it runs, so a window gets the language in force at its
    // opening, not the one at registration.
    RegisterTableForm(QStringLiteral("JOR_DEMO"), [](QWidget* owner) { return new TfJOR_DEMO(UserLngID, owner); });
    // The scales of the workstation.
    RegisterTableForm(QStringLiteral("DIC_SCALES"), [](QWidget* owner) { return new devices::scales::TfDIC_SCALES(owner); });
    // Its editor for the workstation options window's scales page.
    RegisterRecordEditor(QStringLiteral("fSCALES_EDITOR"),
                         [](QWidget* owner) -> QDialog* { return new devices::scales::TfSCALES_EDITOR(owner); });
    // The fiscal devices and their editor.
    fiscal::RegisterFiscalDeviceForms();
    // The access-control service's controller editor.
    devices::readers::RegisterMitecDeviceEditor();
    // The halls and tables of the restaurant.
    RegisterTableForm(QStringLiteral("DIC_TABLES"), [](QWidget* owner) { return new TfDIC_TABLES(owner); });
    // Goods, price lists, units and price types.
    RegisterCatalogueForms();
    // The hotel's room fund and reference catalogues.
    RegisterHotelForms();
    // The reception's room chessboard.
    RegisterChessboardForms();
    // The halls and places where time is sold.
    RegisterHallForms();
    // The time-slot planner of the halls' places.
    RegisterTimeSlotForms();
    // A stay on the board opens in the reservation line editor.
    RegisterChessboardStayEditor();
    // The fitness club's packs.
    RegisterFitnessPackForms();
    // The schedule of group trainings.
    RegisterTrainingSchedule();
    // The fitness cheques and trainings journals.
    RegisterFitnessJournals();
    // The warehouse's goods documents.
    RegisterWarehouseForms();
    RegisterGoodsOutForms();
    RegisterProductionForms();
    RegisterProcessingForms();
    // The call centre's telephone orders.
    RegisterCallCentreForms();
    // The jobs on their chart and the contacts with organisations.
    RegisterJobSchedulerForms();
    RegisterContactChronicleForms();
    // The hotel cheques journal and the completion certificates.
    RegisterHotelChequeForms();
    RegisterComplCertForms();
    // The jobs and contacts journals.
    RegisterCrmJournals();
    RegisterSupplierRequestForms();
    // The hotel's tariff plans.
    RegisterTariffPlanForms();
    // The hotel's cleaning journal and the office journals.
    RegisterCleaningJournal();
    RegisterOfficeJournals();
    RegisterServiceRequests();
    RegisterSlaJournal();
    // The kinds of the rooms' cleaning.
    RegisterCleaningKinds();
    // The exchange files of the accounting program.
    RegisterExchange1C();
    // The cost cards of the kitchen.
    RegisterCostCardForms();
    // Invoices and contracts.
    RegisterInvoiceForms();
    // The inventory acts and their counting window.
    RegisterInventoryForms();
    // The tax service's day-result journal and its units.
    tax::RegisterTaxServiceForms();
    // The catalogue of reports and the report selection of the print dialogs.
    RegisterReportCatalogue();
    // Users and groups.
    RegisterSecurityForms();
}

// Actions of the menu-mode popup that the main window builds itself.
const char* const kPopupActions[] = {"acLogout", "acGoToRest", "acGoToFitness", "acGoToShop", "acExit"};

}  // namespace


// An unknown name gives null. The report and export items that SetMenuMode builds are not entered
// in m_actions, so deleting them leaves no stale pointer here.
QAction* TfMain::action(const QString& name) const { return m_actions.value(name); }
QMenu* TfMain::menuGroup(const QString& name) const { return m_groups.value(name); }

// Searches in toolbar order and returns null when nothing matches. Dividers can be found too,
// under their numbered names such as ToolButton1.
QToolButton* TfMain::toolButton(const QString& name) const
{
    for (QToolButton* b : m_toolButtons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

// Has to run before buildToolbar and bindActions, which look up by name the actions and groups
// entered here. acLogout must already exist, since it is only put into the map, and the mm24x24
// pictures must be loaded for the icons to be set.
void TfMain::buildMainMenu()
{
    registerBuiltForms();
    menuBar()->setObjectName(QStringLiteral("mm"));
    // Held in a std::function because the lambda calls itself for nested groups; a lambda declared
    // with auto could not name itself in its own body.
    const std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill = [&](QMenu* menu, const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& e : entries) {
            if (e.name == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            if (e.group) {
                QMenu* sub = menu->addMenu(e.caption);
                sub->setObjectName(e.name);
                // The name goes on the menu's own action as well, because the walks over the menu
                // bar meet a group as a QAction and SetMenuMode compares that action's name with
                // the mode's entries.
                sub->menuAction()->setObjectName(e.name);
                m_groups.insert(e.name, sub);
                fill(sub, e.children);
                continue;
            }
            auto* a = new QAction(e.caption, this);
            a->setObjectName(e.name);
            // The picture number is kept even when no picture exists for it; ArrangeToolButtons
            // reads it again and makes its own range check.
            a->setProperty("ImageIndex", e.image);
            if (e.image >= 0 && e.image < mm24x24.size())
                a->setIcon(mm24x24[e.image]);
            // Hidden until a menu mode shows it.
            a->setVisible(false);
            m_actions.insert(e.name, a);
            menu->addAction(a);
        }
    };
    for (const MenuEntry& g : MainMenuTree()) {
        QMenu* m = menuBar()->addMenu(g.caption);
        m->setObjectName(g.name);
        m->menuAction()->setObjectName(g.name);
        m_groups.insert(g.name, m);
        fill(m, g.children);
    }
    // The window list of the MDI area follows its commands.
    connect(menuGroup(QStringLiteral("mgWindow")), &QMenu::aboutToShow, this, [this] {
        QMenu* w = menuGroup(QStringLiteral("mgWindow"));
        // The entries of the last opening are deleted and rebuilt each time the menu is about to
        // show. actions() returns a copy of the list, so a deletion, which also takes the action
        // off the menu, does not disturb the loop.
        for (QAction* a : w->actions())
            if (a->property("mdiWindow").isValid())
                delete a;
        bool first = true;
        for (QMdiSubWindow* sub : mdi->subWindowList()) {
            // The separator comes with the first window only, so an empty area shows none. It
            // carries the same mdiWindow mark as the window entries, or it would pile up with each
            // opening.
            if (first)
                w->addSeparator()->setProperty("mdiWindow", true);
            first = false;
            QAction* a = w->addAction(sub->windowTitle());
            a->setProperty("mdiWindow", true);
            connect(a, &QAction::triggered, this, [this, sub] { mdi->setActiveSubWindow(sub); });
        }
    });

    // The menu-mode popup and its own actions.
    pmMenuModes = new QMenu(this);
    pmMenuModes->setObjectName(QStringLiteral("pmMenuModes"));
    // Entered by name so that CreateMenuModesMenu can fetch it like the other popup actions.
    m_actions.insert(QStringLiteral("acLogout"), acLogout);
    const std::pair<const char*, const char*> popup[] = {{"acGoToRest", "Restaurant"}, {"acGoToFitness", "Fitness"},
                                                         {"acGoToShop", "Shop"}, {"acExit", "Exit"},
                                                         {"acMenuModes", "MenuModes"}};
    for (auto [name, caption] : popup) {
        auto* a = new QAction(QString::fromLatin1(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        addAction(a);
        m_actions.insert(a->objectName(), a);
    }
    // F11 chooses the menu mode. The action stands on no menu or toolbar (the window
    // holds it only for its key); an invisible action's key would not fire.
    action(QStringLiteral("acMenuModes"))->setShortcut(Qt::Key_F11);
    action(QStringLiteral("acMenuModes"))->setShortcutContext(Qt::WindowShortcut);
    // With this policy Qt emits customContextMenuRequested and does not show the main window's
    // built-in menu of toolbars and docks.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { pmMenuModes->popup(mapToGlobal(p)); });
}

void TfMain::buildToolbar()
{
    // The buttons lie on a plain widget inside a scroll area, which in turn sits in a real
    // QToolBar. There is no layout: ArrangeToolButtons places the buttons by hand and
    // MakeToolBarCool sets the widget's width, hence the widget is not resizable by the area.
    psMain = new QScrollArea(this);
    psMain->setObjectName(QStringLiteral("psMain"));
    psMain->setFrameShape(QFrame::NoFrame);
    psMain->setWidgetResizable(false);
    psMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    psMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ToolBar = new QWidget;
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    int divider = 0;
    for (const QString& name : MainToolbarButtons()) {
        auto* b = new QToolButton(ToolBar);
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        if (name == QLatin1String("-")) {
            // Dividers are disabled tool buttons, so they go through the same placing loop as the
            // real ones; the divider property tells them apart.
            b->setObjectName(QStringLiteral("ToolButton%1").arg(++divider));
            b->setProperty("divider", true);
            b->setEnabled(false);
            b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-left: 1px solid palette(mid); margin: 4px 3px; }"));
        } else {
            b->setObjectName(name);
            // A button takes its text, enabled state and click from the menu action. One whose
            // action is not found stays without a default action, and ArrangeToolButtons then
            // keeps it hidden.
            if (QAction* a = action(ToolButtonAction(name)))
                b->setDefaultAction(a);
        }
        // The order of this list is the order on the screen, and the rule for showing dividers
        // depends on it.
        m_toolButtons.push_back(b);
    }
    // The scroll area takes ownership of ToolBar, which was created without a parent.
    psMain->setWidget(ToolBar);
    psMain->horizontalScrollBar()->setSingleStep(std::max(1, psMain->width() - 100));
    // Whether the buttons fit is known once the window has its size, after it shows.
    connect(psMain->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitToolBarHeight(); });
    // The toolbar stands under the main menu, above the MDI area.
    auto* area = new QToolBar(this);
    area->setObjectName(QStringLiteral("tbMain"));
    area->setMovable(false);
    area->setFloatable(false);
    // The toggle action is hidden so that the toolbar cannot be switched off through a menu that
    // lists it.
    area->toggleViewAction()->setVisible(false);
    area->setContextMenuPolicy(Qt::PreventContextMenu);
    area->addWidget(psMain);
    // The height is fixed because fitToolBarHeight sets it; only the width follows the window.
    psMain->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addToolBar(Qt::TopToolBarArea, area);
}

// Connects each action once, so it is meant for a single call after buildMainMenu: a second call
// would make every command run twice. Availability is worked out last, when the administrator's
// actions are bound too.
void TfMain::bindActions()
{
    // The action name is the table name with ac in front, so DIC_SCALES is opened by acDIC_SCALES.
    // A table without such an action is passed over.
    for (const QString& table : MainMenuTables() + QStringList{QStringLiteral("DIC_DEMO"), QStringLiteral("JOR_DEMO"), QStringLiteral("DIC_SCALES"), QStringLiteral("CFG_FISCALS")}) {
        if (table == QLatin1String("DIC_TALBES") || table == QLatin1String("JOR_TAX_SERVICE"))
            continue;
        if (QAction* a = action(QStringLiteral("ac") + table))
            connect(a, &QAction::triggered, this, [this, a] { acDICExecute(a); });
    }
    // This journal's action does not follow the ac-plus-table pattern, so it is connected by hand,
    // and updateActionAvailability has to translate the name in the same way.
    connect(action(QStringLiteral("acExportTaxServiceResultOfDay")), &QAction::triggered, this,
            [this] { OpenTableForm(QStringLiteral("JOR_TAX_SERVICE"), -1); });
    // The key press brings no mouse position, so the popup opens at the top left corner of the
    // screen.
    connect(action(QStringLiteral("acMenuModes")), &QAction::triggered, this, [this] { pmMenuModes->popup(QPoint(0, 0)); });
    connect(action(QStringLiteral("acExit")), &QAction::triggered, this, [this] { close(); });
    for (const char* n : {"acGoToRest", "acGoToRestTB"})
        connect(action(QString::fromLatin1(n)), &QAction::triggered, this, &TfMain::acGoToRestExecute);
    for (const char* n : {"acGoToShop", "acGoToShopTB"})
        connect(action(QString::fromLatin1(n)), &QAction::triggered, this, &TfMain::acGoToShopExecute);
    for (const char* n : {"acGoToFitness", "acGoToFitnessTB"})
        connect(action(QString::fromLatin1(n)), &QAction::triggered, this, &TfMain::acGoToFitnessExecute);
    // The MDI window commands.
    connect(action(QStringLiteral("acCascade")), &QAction::triggered, this, [this] { CascadeKeepingSizes(mdi); });
    // The name is looked up exactly as spelled here and has to agree with the menu tree's entry.
    connect(action(QStringLiteral("acTileHirizontally")), &QAction::triggered, this, [this] {
        // One window a row, each as wide as the area.
        const QList<QMdiSubWindow*> subs = mdi->subWindowList();
        // Without windows the height below would be divided by zero.
        if (subs.isEmpty())
            return;
        // Whole-number division: three windows in 700 pixels get 233 each, and the one pixel left
        // over stays free at the bottom.
        const int h = mdi->viewport()->height() / static_cast<int>(subs.size());
        for (int i = 0; i < subs.size(); ++i) {
            // A maximized or minimized window is brought back to its normal state first, so that
            // the geometry set next is the one it shows with.
            subs[i]->showNormal();
            subs[i]->setGeometry(0, i * h, mdi->viewport()->width(), h);
        }
    });
    connect(action(QStringLiteral("acTileVertically")), &QAction::triggered, mdi, &QMdiArea::tileSubWindows);
    connect(action(QStringLiteral("acArrangeAll")), &QAction::triggered, this, [this] { CascadeKeepingSizes(mdi); });
    connect(action(QStringLiteral("acMinimizeAll")), &QAction::triggered, this, [this] {
        for (QMdiSubWindow* sub : mdi->subWindowList())
            sub->showMinimized();
    });
    connect(action(QStringLiteral("acCloseAll")), &QAction::triggered, this, &TfMain::CloseAllWindows);
    bindAdminActions();
    updateActionAvailability();
}

// Sets whether an action is enabled, which is separate from whether it is visible: enabled means
// that its form or screen exists, visible means that the menu mode offers it. SetMenuMode calls
// this again, so forms and screens registered later are picked up at the next change of mode.
void TfMain::updateActionAvailability()
{
    for (const QString& table : MainMenuTables() + QStringList{QStringLiteral("DIC_DEMO"), QStringLiteral("JOR_DEMO"), QStringLiteral("DIC_SCALES"), QStringLiteral("CFG_FISCALS")})
        if (QAction* a = action(QStringLiteral("ac") + (table == QLatin1String("JOR_TAX_SERVICE")
                                                            ? QStringLiteral("ExportTaxServiceResultOfDay")
                                                            : table)))
            a->setEnabled(TableFormRegistered(table));
    // Each screen is reached by two actions and both must exist, because the pointers are used
    // below without a test.
    const std::pair<const char*, TScreen> screens[] = {
        {"acGoToRest", TScreen::Front}, {"acGoToRestTB", TScreen::Front}, {"acGoToShop", TScreen::Shop},
        {"acGoToShopTB", TScreen::Shop}, {"acGoToFitness", TScreen::Fitness}, {"acGoToFitnessTB", TScreen::Fitness}};
    for (auto [name, screen] : screens) {
        // The restaurant's action is enabled when either the front or the front administrator's
        // window is there; the other screens depend on one window each.
        const bool built = screen == TScreen::Front ? screenWindow(TScreen::Front) || screenWindow(TScreen::FrontAdmin)
                                                    : bool(screenWindow(screen));
        action(QString::fromLatin1(name))->setEnabled(built);
    }
    updateAdminAvailability();
}

// Walks the menu bar depth first, a group before its entries; the second argument is the menu
// holding the entry, null for the top level. The callback must not delete the action it gets,
// since the walk asks that action for its submenu right after the call.
void TfMain::forEachMenuEntry(const std::function<void(QAction*, QMenu*)>& fn) const
{
    const std::function<void(QMenu*)> walk = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            fn(a, m);
            if (a->menu())
                walk(a->menu());
        }
    };
    for (QAction* a : menuBar()->actions()) {
        fn(a, nullptr);
        if (a->menu())
            walk(a->menu());
    }
}

// Tells which root an entry hangs from by returning that root's object name: pmMenuModes, mm, or
// an empty string for null or an action on neither. The popup is asked first, so it wins for an
// action that stands on both.
QString TfMain::GetMIMainParent(QAction* menuItem)
{
    if (!menuItem)
        return {};
    for (QAction* a : pmMenuModes->actions())
        if (a == menuItem)
            return pmMenuModes->objectName();
    QString top;
    forEachMenuEntry([&](QAction* a, QMenu*) {
        if (a == menuItem)
            top = menuBar()->objectName();
    });
    return top;
}

// Returns the name given when an entry of that name exists in the menu bar or the popup, otherwise
// an empty string. The comparison is case-sensitive.
QString TfMain::GetMainMenuAction(const QString& menuItemName)
{
    QString result;
    forEachMenuEntry([&](QAction* a, QMenu*) {
        if (!a->isSeparator() && a->objectName() == menuItemName)
            result = a->objectName();
    });
    for (QAction* a : pmMenuModes->actions())
        if (a->objectName() == menuItemName)
            result = a->objectName();
    return result;
}

// ---- menu modes

void TfMain::CreateMenuModesMenu()
{
    // Fills the popup by appending, so DestroyMenuModesMenu has to empty it before a second call,
    // or the modes would appear twice.
    const QVariantList modes = rows(DB, readTransaction(),
                                    QStringLiteral("select ID, NAME, ICON from SP_GET_AVAILABLE_MENU_MODES(:USER_ID)"),
                                    {static_cast<qlonglong>(CurrentUserID())}, 3);
    // A user with a single mode has nothing to choose, so it becomes the current one at once. Only
    // the number is set here; the menus change when SetMenuMode is called.
    if (modes.size() == 1)
        CurrentMenuMode = modes.first().toList().value(0).toLongLong();
    // The group is exclusive by default: checking one mode unchecks the one before.
    auto* group = new QActionGroup(pmMenuModes);
    for (const QVariant& v : modes) {
        const QVariantList row = v.toList();
        // Having the popup as parent marks the item as the popup's own; DestroyMenuModesMenu uses
        // that to decide what to delete.
        auto* a = new QAction(row.value(1).toString(), pmMenuModes);
        a->setObjectName(QStringLiteral("mmItem%1").arg(row.value(0).toLongLong()));
        a->setCheckable(true);
        a->setProperty("ID", row.value(0));
        group->addAction(a);
        const QByteArray icon = row.value(2).toByteArray();
        if (!icon.isEmpty()) {
            QImage img = QImage::fromData(icon);
            if (!img.isNull()) {
                // Magenta is the transparent colour of the stored pictures.
                QImage alpha = img.convertToFormat(QImage::Format_ARGB32);
                // The comparison masks out the alpha byte, so 0xffff00ff counts as magenta;
                // writing 0 makes the pixel fully transparent. This needs the ARGB32 copy, as the
                // stored format may have no alpha channel.
                for (int y = 0; y < alpha.height(); ++y)
                    for (int x = 0; x < alpha.width(); ++x)
                        if ((alpha.pixel(x, y) & 0xffffff) == 0xff00ff)
                            alpha.setPixel(x, y, 0);
                a->setIcon(QIcon(QPixmap::fromImage(alpha)));
            }
        }
        connect(a, &QAction::triggered, this, [this, a] { onMenuMode(a); });
        pmMenuModes->addAction(a);
    }
    pmMenuModes->addSeparator();
    // These actions belong to the window or existed before the popup was filled, and they are the
    // same objects at each refill.
    for (const char* name : kPopupActions)
        pmMenuModes->addAction(action(QString::fromLatin1(name)));
}

void TfMain::DestroyMenuModesMenu()
{
    for (QAction* a : pmMenuModes->actions()) {
        pmMenuModes->removeAction(a);
        // The mode items and the separator are deleted, while the shared actions such as acExit
        // are only taken off the popup, because m_actions still points to them.
        if (a->parent() == pmMenuModes || a->isSeparator())
            delete a;
    }
    // The loop above does not reach the action group, since it is a child of the popup but not one
    // of its actions; left alone, one more would stay behind with each refill.
    for (QActionGroup* g : pmMenuModes->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        delete g;
    pmMenuModes->setDefaultAction(nullptr);
}

void TfMain::onMenuMode(QAction* item)
{
    SetMenuMode(item->property("ID").toLongLong());
    // Set here as well because SetMenuMode returns before marking the item on a computer without a
    // workstation.
    pmMenuModes->setDefaultAction(item);
}

// Rebuilds the menus for one mode: windows closed, entries hidden, the last mode's items deleted,
// the permitted entries shown, then reports and exports inserted. The toolbar comes last, as its
// buttons follow the visibility of the actions.
void TfMain::SetMenuMode(std::int64_t mmId)
{
    // Zero means that no mode is chosen; open windows and menus stay as they are.
    if (mmId == 0)
        return;
    ToolBar->setUpdatesEnabled(false);
    // Turns the toolbar's repainting on again however the function is left: at the end, by the
    // early return below or by an exception from a query.
    struct Resume {
        QWidget* w;
        ~Resume() { w->setUpdatesEnabled(true); }
    } resume{ToolBar};
    CloseAllWindows();
    updateActionAvailability();

    // Every entry hidden, the items of the last mode gone.
    std::vector<QAction*> built;
    forEachMenuEntry([&](QAction* a, QMenu*) {
        const QString n = a->objectName();
        // Items are recognised by their name prefix, which covers urpmiSEP and urexpSEP, so the
        // test stands before the separator check. They are only collected here because the walk
        // still needs each action after the callback.
        if (n.startsWith(QLatin1String("urpmi")) || n.startsWith(QLatin1String("urexp")))
            built.push_back(a);
        else if (!a->menu() && !a->isSeparator() && !n.isEmpty())
            a->setVisible(false);
    });
    // Deleting an action also removes it from the menu it stands on.
    for (QAction* a : built)
        delete a;

    if (CurrentWorkstationID() == -1) {
        // A computer without a workstation: the service and option menus only.
        for (const char* g : {"mgServise", "mgOptions"}) {
            // Both menus are first shown whole and the exceptions hidden afterwards, so the order
            // of the two loops matters.
            menuGroup(QString::fromLatin1(g))->menuAction()->setVisible(true);
            for (QAction* a : menuGroup(QString::fromLatin1(g))->actions())
                a->setVisible(true);
        }
        for (const char* n : {"acJOR_SERVICE_SCHEDULER", "acGoToShop", "acGoToShopTB", "acGoToRest", "acGoToRestTB",
                              "acGoToFitness", "acGoToFitnessTB", "acLNG_LANGUAGES", "acComputerOptions",
                              "acTourniquetService", "acSEC_MENU_MODES", "acBackUp"})
            if (QAction* a = action(QString::fromLatin1(n)))
                a->setVisible(false);
        MakeToolBarCool();
        // On this path no reports or exports are inserted and CurrentMenuMode keeps its earlier
        // value.
        return;
    }

    for (QAction* a : pmMenuModes->actions())
        if (a->property("ID").isValid() && a->property("ID").toLongLong() == mmId) {
            pmMenuModes->setDefaultAction(a);
            // setChecked does not emit triggered, so marking the item does not lead back into
            // onMenuMode.
            a->setChecked(true);
            QString caption = a->text();
            // Takes out the first accelerator mark: "&Shop" becomes "Shop". Without a mark the
            // length is 0 and nothing is removed.
            caption.remove(caption.indexOf(QLatin1Char('&')), caption.contains(QLatin1Char('&')) ? 1 : 0);
            setPanel(3, caption);
        }

    // What the mode shows, its reports and the user exports: one answer for all the
    // mode's entries.
    fbsql::Transaction& tr = readTransaction();
    {
        QSet<QString> shown;
        bool every = false;
        fbsql::Statement st(DB, tr, QStringLiteral("select ACTION_NAME from SP_GET_MENU_ITEMS(:USER_ID, :MM_ID)"));
        st.bindAll({static_cast<qlonglong>(CurrentUserID()), static_cast<qlonglong>(mmId)});
        st.execute();
        while (st.fetch()) {
            // A row with a null name stands for all entries, whatever other rows the answer holds.
            if (st.isNull(0))
                every = true;
            else
                shown.insert(st.value(0).toString());
        }
        forEachMenuEntry([&](QAction* a, QMenu*) {
            // Entries without a name keep their visibility. That is how the items
            // FillUserExchangeMenus adds, which get no object name, outlast a change of mode.
            if (a->isSeparator() || a->objectName().isEmpty())
                return;
            // Only the menu's side is put in upper case, so acCascade matches ACCASCADE and the
            // procedure has to return its names in capitals. Groups pass the same test through
            // their menu action and need a row of their own to show.
            const bool visible = every || shown.contains(a->objectName().toUpper());
            if (a->isVisible() != visible)
                a->setVisible(visible);
        });
    }

    // The mode's reports above the reports window, then its separator.
    QMenu* reports = menuGroup(QStringLiteral("mgReports"));
    const QVariantList reps = rows(DB, tr, QStringLiteral("select REP_ID, REP_NAME from MM_REP_SELECT_FOR_MENU(:USER_ID, :WS_ID, :MM_ID)"),
                                   {static_cast<qlonglong>(CurrentUserID()), static_cast<qlonglong>(CurrentWorkstationID()),
                                    static_cast<qlonglong>(mmId)},
                                   2);
    int i = 0;
    for (const QVariant& v : reps) {
        const QVariantList row = v.toList();
        auto* a = new QAction(row.value(1).toString(), this);
        // The prefix is what the next SetMenuMode finds the item by: report 17 becomes
        // urpmi17_NTR. A name without it would leave the item in the menu for good.
        a->setObjectName(QStringLiteral("urpmi%1_NTR").arg(row.value(0).toLongLong()));
        a->setProperty("ID", row.value(0));
        connect(a, &QAction::triggered, this, [this, a] {
            // The hook is looked up at the click, so it may be set after the menu is built; while
            // it is not set, the click does nothing.
            if (documentPrinting().previewReport)
                documentPrinting().previewReport(this, a->property("ID").toLongLong(), a->text());
        });
        // Inserts before the entry now at position i, which keeps the query's order above the
        // fixed entries. With X in the menu, the first report gives R1, X; the second goes before
        // position 1 and gives R1, R2, X. Past the end the value is null and the item is appended.
        reports->insertAction(reports->actions().value(i++), a);
    }
    auto* sep = new QAction(this);
    sep->setSeparator(true);
    // The separator is inserted even when the mode has no reports, and it needs the prefix to be
    // removed with them.
    sep->setObjectName(QStringLiteral("urpmiSEP"));
    reports->insertAction(reports->actions().value(i), sep);

    // These three stay on offer in the popup whatever the mode's answer was; their TB counterparts
    // keep what the answer gave them.
    for (const char* n : {"acGoToShop", "acGoToRest", "acGoToFitness"})
        action(QString::fromLatin1(n))->setVisible(true);

    QMenu* exports = menuGroup(QStringLiteral("mgExportData"));
    // Unlike the reports, the exports are not narrowed by user or mode: each row of USER_EXPORT
    // becomes an item.
    const QVariantList exps = rows(DB, tr, QStringLiteral("select ID, CAPTION from USER_EXPORT"), {}, 2);
    i = 0;
    for (const QVariant& v : exps) {
        const QVariantList row = v.toList();
        auto* a = new QAction(row.value(1).toString(), this);
        a->setObjectName(QStringLiteral("urexp%1").arg(row.value(0).toLongLong()));
        a->setProperty("ID", row.value(0));
        connect(a, &QAction::triggered, this, [a] {
            if (mainMenuWindows().userExportToDbf)
                mainMenuWindows().userExportToDbf(a->property("ID").toLongLong());
        });
        exports->insertAction(exports->actions().value(i++), a);
    }
    auto* esep = new QAction(this);
    esep->setSeparator(true);
    esep->setObjectName(QStringLiteral("urexpSEP"));
    exports->insertAction(exports->actions().value(i), esep);
    // Set after the queries, so an exception on the way leaves the earlier number in place.
    CurrentMenuMode = mmId;
    MakeToolBarCool();
}

// Refills the three user menus for -1, or one of them for 1 (exports), 2 (imports) or 3
// (functions). Only a call with -1 can use the start-up cache, and the first such call uses up the
// flag even if the cache turns out to come from another database.
void TfMain::FillUserExchangeMenus(int kind)
{
    const QString config = dlg->GetMessage(QStringLiteral("config"));
    // The first back office of the start takes the lists the start-up cache has just
    // read: the same rows of the same tables, by id, as the procedures give.
    const bool fromCache =
        kind == -1 && std::exchange(m_menusFromStart, false) && FireData().UserEntriesLoadedFrom(DB.params().database);
    // One menu to fill: its number, the group's name, the name of its options action and its
    // query. The query must keep the procedure as its fifth word, since the existence check below
    // cuts the name out of the text.
    struct Kind {
        int kind;
        const char* menu;
        const char* options;
        const char* sql;
    };
    const Kind kinds[] = {{1, "miUserExport", "acUserExportOptions", "select ID, NAME from Z$USER_EXPORT_EX_S(:FORM_NAME)"},
                          {2, "miUserImport", "acUserImportOptions", "select ID, NAME from Z$USER_IMPORT_S(:FORM_NAME)"},
                          {3, "miUserFunctions", "acUserFunctionsOptions", "select ID, NAME from Z$USER_FUNCTIONS_S(:FORM_NAME)"}};
    for (const Kind& k : kinds) {
        if (kind != -1 && kind != k.kind)
            continue;
        QMenu* menu = menuGroup(QString::fromLatin1(k.menu));
        for (QAction* a : menu->actions()) {
            menu->removeAction(a);
            // Items are children of the menu and are deleted; the options action belongs to the
            // window and is only removed. It has to outlive this, because its own handler calls
            // this function while it is still running.
            if (a->parent() == menu || a->isSeparator())
                delete a;
        }
        if (IsAdmin()) {
            QAction* options = action(QString::fromLatin1(k.options));
            // Created and connected once, then found in m_actions at later refills; a new one each
            // time would leave the old ones behind as children of the window.
            if (!options) {
                options = new QAction(this);
                options->setObjectName(QString::fromLatin1(k.options));
                m_actions.insert(options->objectName(), options);
                // Copied because the handler runs long after k and the local table are gone.
                const int which = k.kind;
                connect(options, &QAction::triggered, this, [this, which] {
                    auto& f = formServices();
                    const auto& open = which == 1 ? f.openUserExportList : which == 2 ? f.openUserImportList : f.openUserFunctionList;
                    // The menu is read again only when the list window returns true, and only the
                    // menu of that kind.
                    if (open && open(nullptr))
                        FillUserExchangeMenus(which);
                });
            }
            options->setText(config);
            const auto& f = formServices();
            // The entry stays visible but disabled while no window is registered for its list.
            options->setEnabled(bool(k.kind == 1 ? f.openUserExportList : k.kind == 2 ? f.openUserImportList : f.openUserFunctionList));
            menu->addAction(options);
        }
        QVariantList items;
        if (fromCache) {
            const QString form = QStringLiteral("fMain");
            QList<TUserEntry> entries = k.kind == 1   ? FireData().GetUserExports(form)
                                        : k.kind == 2 ? FireData().GetUserImports(form)
                                                      : FireData().GetUserFunctions(form);
            // Sorted by id to give the same order as the procedures, then put into the same
            // two-column rows, so the code below need not know the source.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const TUserEntry& a, const TUserEntry& b) { return a.ID < b.ID; });
            for (const TUserEntry& e : entries)
                items << QVariant(QVariantList{QVariant::fromValue<qlonglong>(e.ID), e.Name});
        } else {
            // The user exchange procedures come with the reports subsystem: none, no items.
            const QString procedure =
                QString::fromLatin1(k.sql).section(QLatin1Char(' '), 4, 4).section(QLatin1Char('('), 0, 0);
            // Split at spaces, the import query's fifth word is Z$USER_IMPORT_S(:FORM_NAME), cut
            // at the bracket to Z$USER_IMPORT_S. The system table is asked first because selecting
            // from a procedure that does not exist would fail.
            if (rows(DB, QStringLiteral("select 1 from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :N"), {procedure}, 1)
                    .isEmpty())
                continue;
            items = rows(DB, QString::fromLatin1(k.sql), {QStringLiteral("fMain")}, 2);
        }
        if (items.isEmpty())
            continue;
        // Goes in before the items, which are then inserted above it. For an administrator it
        // divides them from the options entry; for others the menu is empty at this point and the
        // separator is simply appended.
        menu->insertSeparator(menu->actions().value(0));
        for (const QVariant& v : items) {
            const QVariantList row = v.toList();
            auto* a = new QAction(row.value(1).toString(), menu);
            a->setProperty("ID", row.value(0));
            const int which = k.kind;
            connect(a, &QAction::triggered, this, [this, a, which] {
                auto& f = formServices();
                const auto& run = which == 1 ? f.executeUserExport : which == 2 ? f.executeUserImport : f.executeUserFunction;
                // A run that fails (a statement the database refuses, a file that cannot
                // be written) is shown in the error window; the menu stays usable.
                try {
                    if (run)
                        run(nullptr, a->property("ID").toLongLong());
                } catch (const std::exception& e) {
                    AppException(e);
                }
            });
            // Each item goes to the very top, so the menu shows them in reverse: ids 1, 2, 3
            // appear as 3, 2, 1.
            menu->insertAction(menu->actions().value(0), a);
        }
    }
}

void TfMain::MakeToolBarCool()
{
    // Without a toolbar there is nothing to arrange, so a call made before buildToolbar does
    // nothing.
    if (!ToolBar)
        return;
    psMain->horizontalScrollBar()->setValue(0);
    // The default stands in for three cases: no option manager, no such option, or an option
    // without a value.
    const auto option = [](const char* name, int def) {
        const TopValue* v = WsOptions ? WsOptions->GetOption(QString::fromLatin1(name)) : nullptr;
        return v && !v->IsNull() ? v->AsInteger() : def;
    };
    ArrangeToolButtons(option("TOOLBUTTON_WIDTH", 24), option("TOOLBUTTON_HEGHT", 24));
    int width = 0;
    // Asks isHidden and not isVisible, because a button counts as not visible as long as the
    // window around it has not been shown.
    for (QToolButton* b : m_toolButtons)
        if (!b->isHidden())
            width += b->width();
    // The widget is as wide as its buttons but at least fills the view. Ten buttons of 24 and two
    // dividers of 8 make 256: in a view of 200 it stays 256 and scrolls, in a view of 800 it
    // becomes 800.
    ToolBar->resize(std::max(width, psMain->viewport()->width()), ToolBar->height());
    // The toolbar font is a workstation setting, so it is read only with an open database and a
    // real workstation number; without a stored font the present one stays.
    if (DB.isOpen() && CurrentWorkstationID() > 0) {
        const QVariant font = wsFonts().toolbarFont;
        if (font.isValid() && !font.isNull()) {
            QFont f = ToolBar->font();
            LoadFontFromBlob(f, font.toByteArray());
            ToolBar->setFont(f);
        }
    }
}

void TfMain::fitToolBarHeight()
{
    const QScrollBar* bar = psMain->horizontalScrollBar();
    // Room for the scroll bar is added only when there is something to scroll: a 24-pixel toolbar
    // with a 16-pixel bar makes 40, otherwise 24. The range is asked, which is why a change of
    // range calls this again.
    psMain->setFixedHeight(ToolBar->height() + (bar->maximum() > bar->minimum() ? bar->sizeHint().height() : 0));
}

void TfMain::ArrangeToolButtons(int buttonWidth, int buttonHeight)
{
    // Pictures on the buttons unless the workstation says otherwise.
    const TopValue* icons = WsOptions ? WsOptions->GetOption(QStringLiteral("SHOW_TB_ICON")) : nullptr;
    // Pictures are off only when the option is present and holds 0.
    const bool showIcons = !icons || icons->IsNull() || icons->AsInteger() != 0;
    ToolBar->setFixedHeight(buttonHeight);
    // Comes after the new height is set, because it reads the toolbar's height.
    fitToolBarHeight();
    int x = 0;
    bool previousWasButton = false;
    for (QToolButton* b : m_toolButtons) {
        const bool divider = b->property("divider").toBool();
        bool visible;
        if (divider) {
            b->setFixedWidth(8);
            // A divider shows only after a visible button, so none leads the row and no two stand
            // together. For button, divider, hidden button, divider, button, the second divider is
            // dropped, because the hidden button leaves the flag unchanged.
            visible = previousWasButton;
        } else {
            b->setFixedWidth(buttonWidth);
            // A button follows its menu action, so what the menu mode hides is gone from the
            // toolbar too.
            visible = b->defaultAction() && b->defaultAction()->isVisible();
        }
        b->setVisible(visible);
        if (!visible)
            continue;
        b->setFixedHeight(buttonHeight);
        b->move(x, 0);
        // Only visible buttons get here and move x on, so hidden ones leave no gap.
        x += b->width();
        b->setToolButtonStyle(buttonHeight >= 60 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        if (!divider && b->defaultAction()) {
            const QAction* a = b->defaultAction();
            const int image = a->property("ImageIndex").toInt();
            // An empty icon is set when pictures are off or the number is out of range, which
            // clears the picture the button took from its action.
            b->setIcon(showIcons && image >= 0 && image < mm24x24.size() ? mm24x24[image] : QIcon());
        }
        // Width 8 stands for a divider here, so this number and the fixed width given to dividers
        // above must change together.
        previousWasButton = b->width() != 8;
    }
    // A divider after the last visible button leads into nothing.
    for (auto it = m_toolButtons.rbegin(); it != m_toolButtons.rend(); ++it) {
        if ((*it)->isHidden())
            continue;
        if ((*it)->property("divider").toBool())
            (*it)->hide();
        break;
    }
}

void TfMain::CloseAllWindows()
{
    // Works on a copy of the list, since closing a window can take it out of the MDI area during
    // the loop.
    const QList<QMdiSubWindow*> subs = mdi->subWindowList();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        (*it)->close();
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        QWidget* w = *it;
        // Of the top-level windows only visible ones owned directly by the main window are closed;
        // menus, tray messages and windows with another owner or none are left alone.
        if (w != this && w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w) && w->parentWidget() == this &&
            !w->inherits("tarvik::TfTrayMessage"))
            w->close();
    }
}

void TfMain::SetsbThteadCount(int delta)
{
    // The count is held at 0 from below: with 1 running, a delta of -2 gives 0 and not -1, so the
    // next +1 shows the progress bar again.
    m_threadCount = std::max(0, m_threadCount + delta);
    if (sbProgress)
        sbProgress->setVisible(m_threadCount > 0);
}

}  // namespace tarvik
