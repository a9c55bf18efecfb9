// Design mode and the translation editor of the extended base form: administrators mark
// controls hidden or visible for the layout owner, move and size them, and register and
// clean up the form's interface texts.
#include "tarvik/forms/UfTemplateEx.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QSet>

namespace tarvik {

namespace {

// Design mode and the translation editor work on the same connection as the grid frames. It may be
// null, so callers test it before running SQL.
fbsql::Connection* db()
{
    return MainGridFrameSources().DB;
}

// The tab widget and index of a tab sheet; no widget for anything else.
std::pair<QTabWidget*, int> tabOf(QWidget* w)
{
    // QTabWidget keeps its pages in an internal QStackedWidget, so a page is recognised by its
    // grandparent. The index is checked as well: a widget that indexOf does not know gives -1, and
    // the returned tab widget is then null. Callers test the pointer, not the index.
    auto* stack = w ? qobject_cast<QStackedWidget*>(w->parentWidget()) : nullptr;
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    const int i = tabs ? tabs->indexOf(w) : -1;
    return {i >= 0 ? tabs : nullptr, i};
}

// A data frame's tool panel: the panel "tb" of a frame.
TfrData* frameOfToolPanel(const QWidget* w)
{
    // The name alone is not enough, since another widget may also be called "tb". The parent must
    // be a data frame whose own tb member points to this widget.
    if (!w || w->objectName() != QLatin1String("tb"))
        return nullptr;
    auto* fr = qobject_cast<TfrData*>(w->parentWidget());
    return fr && fr->tb == w ? fr : nullptr;
}

// A control the user placed: not a part that a composite control makes for itself (the
// scroll buttons of a tab bar, the edit of a spin box or combo box).
bool designable(QObject* c)
{
    // Windows are refused because design mode works only on what lies inside the form.
    auto* w = qobject_cast<QWidget*>(c);
    if (!w || w->isWindow())
        return false;
    // The walk starts at the parent, so a spin box or combo box itself is accepted while the line
    // edit inside it is refused. It stops at the window and leaves the window itself untested.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p))
            return false;
    return true;
}

// The list is built afresh on each call, so controls created or deleted since the last call are
// taken into account. The static_cast relies on designable() having already checked that the
// object is a widget.
QList<QWidget*> designControls(QWidget* form)
{
    QList<QWidget*> out;
    for (QObject* c : OwnedComponents(form))
        if (designable(c))
            out << static_cast<QWidget*>(c);
    return out;
}

} // namespace

// What design mode draws over the form: a green frame around every control that stays
// visible, a red one around those marked hidden. With a control chosen for editing, it
// moves the control by dragging and sizes it by its lower right corner.
class TDesignOverlay : public QWidget {
public:
    explicit TDesignOverlay(TfTemplateEx* form) : QWidget(form), m_form(form)
    {
        // The _NTR in the name makes GetTranslationOwner return -1 for this widget, which keeps it
        // out of the interface texts.
        setObjectName(QStringLiteral("DesignSurface_NTR"));
        // Until a control is chosen for editing, mouse events pass through to the controls
        // beneath, so that a right click reaches them and TDesignHook can tell which one was
        // meant.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        follow();
    }
    // Fits the surface to the form again, puts it above its siblings and repaints the marks. It
    // has to be called after changes of size, tag or stacking, because the surface does not watch
    // the form itself.
    void follow()
    {
        setGeometry(m_form->rect());
        raise();
        update();
    }
    // The control being moved and sized; none switches the surface off.
    void edit(QWidget* w)
    {
        m_edited = w;
        // Editing and transparency go together: with a control chosen the surface takes the mouse
        // for itself, and with null it lets the mouse through again.
        setAttribute(Qt::WA_TransparentForMouseEvents, w == nullptr);
        update();
    }
    bool editing() const { return m_edited != nullptr; }
    QWidget* edited() const { return m_edited; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setBrush(Qt::NoBrush);
        auto frame = [&](QWidget* w, const QRect& r) {
            // During design mode the tag holds the mark: 1 is drawn green and any other value red.
            // The tag's former value waits in CtrlOptions.
            p.setPen(QPen(TagOf(w) == 1 ? QColor(Qt::green) : QColor(Qt::red), 2));
            p.drawRect(r);
        };
        for (QWidget* w : designControls(m_form)) {
            // isVisibleTo asks whether the control would show if the form did, so controls on a
            // tab page that is not in front get no frame.
            if (w == this || !w->isVisibleTo(m_form))
                continue;
            // Control frames lie 2 pixels outside the control: one at (10, 10) sized 100 x 20 gets
            // a rectangle at (8, 8) sized 104 x 24. Tool button frames are drawn 1 pixel inside
            // instead, so that neighbouring buttons do not share a line.
            frame(w, QRect(w->mapTo(m_form, QPoint(0, 0)), w->size()).adjusted(-2, -2, 2, 2));
            if (auto* fr = qobject_cast<TfrData*>(w))
                for (TUSpeedButton* b : fr->toolButtons())
                    if (!b->isDivider() && b->isVisibleTo(m_form))
                        frame(b, QRect(b->mapTo(m_form, QPoint(0, 0)), b->size()).adjusted(1, 1, -1, -1));
        }
        if (m_edited) {
            p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
            p.drawRect(QRect(m_edited->mapTo(m_form, QPoint(0, 0)), m_edited->size()));
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!m_edited)
            return;
        // A right click ends editing. The surface becomes transparent again, and the next right
        // click can open the pop-up for another control.
        if (e->button() == Qt::RightButton) {
            edit(nullptr);
            return;
        }
        const QRect r(m_edited->mapTo(m_form, QPoint(0, 0)), m_edited->size());
        // The sizing grip is a 10 x 10 square around the lower right corner. For a control at
        // (100, 50) sized 80 x 20, bottomRight is (179, 69) and the grip covers 171 to 180 by 61
        // to 70. It reaches one pixel past the control, which is why m_sizing also sets m_dragging
        // by itself.
        m_sizing = QRect(r.bottomRight() - QPoint(8, 8), QSize(10, 10)).contains(e->position().toPoint());
        m_dragging = m_sizing || r.contains(e->position().toPoint());
        m_last = e->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!m_edited || !m_dragging)
            return;
        // Each move applies only the distance since the previous event. Such a difference is the
        // same in form and parent coordinates, so it can be added to pos(), which is relative to
        // the control's parent.
        const QPoint d = e->position().toPoint() - m_last;
        m_last = e->position().toPoint();
        // Width and height stop at 8 pixels, so a control cannot be shrunk to nothing and stays
        // large enough to be grabbed again.
        if (m_sizing)
            m_edited->resize(std::max(8, m_edited->width() + d.x()), std::max(8, m_edited->height() + d.y()));
        else
            m_edited->move(m_edited->pos() + d);
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_dragging = m_sizing = false; }

private:
    TfTemplateEx* m_form;
    QPointer<QWidget> m_edited;
    bool m_dragging = false;
    bool m_sizing = false;
    QPoint m_last;
};

// The application-wide hook while a form is in design mode: a right click on one of the
// form's controls opens the design pop-up for it, and the marks follow every change.
class TDesignHook : public QObject {
public:
    // The filter sits on the application because events go straight to the child controls, and a
    // filter on the form would see only the form's own. The destructor takes it off again, so the
    // hook's lifetime is the time during which right clicks are intercepted.
    explicit TDesignHook(TfTemplateEx* form) : QObject(form), m_form(form) { qApp->installEventFilter(this); }
    ~TDesignHook() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        // isAncestorOf stops at window borders, so dialogs and menus opened from the form are left
        // alone even when the form is their parent.
        if (!w || (w != m_form && !m_form->isAncestorOf(w)))
            return false;
        switch (event->type()) {
        case QEvent::ContextMenu: {
            // While a control is being moved or sized, the right button belongs to the surface,
            // where it ends editing.
            if (m_form->m_overlay && m_form->m_overlay->editing())
                return false;
            QWidget* target = designTarget(w);
            if (!target)
                return false;
            auto* cm = static_cast<QContextMenuEvent*>(event);
            // The target, point and Ctrl state must be stored before popup(), because aboutToShow
            // runs pmDesignFormPopup, which reads m_popupComponent, and the menu's actions use
            // these values later.
            m_form->m_popupComponent = target;
            m_form->m_popupPos = cm->globalPos();
            m_form->m_popupCtrl = cm->modifiers() & Qt::ControlModifier;
            m_form->pmDesignForm->popup(cm->globalPos());
            // The event is consumed, so the control's own context menu does not open as well.
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Resize:
            // The surface is a child of the form too, so its own resize also arrives here.
            // follow() then sets an unchanged geometry, which raises no further resize, and the
            // recursion ends.
            if (m_form->m_overlay)
                m_form->m_overlay->follow();
            return false;
        default:
            return false;
        }
    }

private:
    // The form's own component at a widget: the nearest owned control or frame tool panel.
    QWidget* designTarget(QWidget* w) const
    {
        // Climbs from the clicked widget towards the form, so a click on an inner part counts for
        // the control that holds it. A frame's tool panel is returned as it is, because
        // ToggleDesignVisibility looks for the button under the point. The form itself is never a
        // target.
        const QList<QWidget*> owned = designControls(m_form);
        for (QWidget* c = w; c && c != m_form; c = c->parentWidget()) {
            if (frameOfToolPanel(c) || owned.contains(c))
                return c;
        }
        return nullptr;
    }
    TfTemplateEx* m_form;
};

// The actions and the pop-up menu must exist before this is called, since their pointers are the
// senders.
void TfTemplateEx::connectDesignActions()
{
    connect(acDesignForm, &QAction::triggered, this, [this] { acDesignFormExecute(); });
    connect(acTranslate, &QAction::triggered, this, [this] { acTranslateExecute(); });
    connect(DesignComponent1, &QAction::triggered, this, [this] { DesignComponent1Click(); });
    connect(EditComponent, &QAction::triggered, this, [this] { EditComponentClick(); });
    connect(pmDesignForm, &QMenu::aboutToShow, this, [this] { pmDesignFormPopup(); });
}

void TfTemplateEx::acDesignFormExecute()
{
    // Administrator rights are needed only to enter design mode; leaving it is possible in either
    // case.
    if (!isDesignForm && !CurrentSession().IsAdmin())
        return;
    FormEdited = true;
    if (!isDesignForm)
        enterDesignMode();
    else
        leaveDesignMode();
}

// Saves each control's tag and enabled state, then reuses the tag as the visibility mark and shows
// what was hidden so that it can be clicked. leaveDesignMode depends on the saved list, so a state
// has to be recorded before it is changed.
void TfTemplateEx::enterDesignMode()
{
    isDesignForm = true;
    // The call-centre order editor keeps its border; every other form can be sized.
    m_keepBorder = inherits("tarvik::TfJOR_CALL_CENTER_EDITOR_EX");
    // The old size limits are saved only when they are lifted, and leaveDesignMode tests the same
    // flag before putting them back.
    if (!m_keepBorder) {
        m_oldMinimum = minimumSize();
        m_oldMaximum = maximumSize();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    FOldCaption = windowTitle();
    setWindowTitle(QStringLiteral("*") + FOldCaption);
    CtrlOptions.clear();
    for (QWidget* w : designControls(this)) {
        CtrlOptions.append(TSaveCtrlOption{w, TagOf(w), w->isEnabled(), nullptr});
        if (const auto [tabs, i] = tabOf(w); tabs) {
            // The page's visibility must be read before setTabVisible below. Hidden pages are
            // shown with brackets, for example "[Prices]", and from here on a page has brackets
            // exactly when its mark is 0.
            const bool shown = tabs->isTabVisible(i);
            SetTagOf(w, shown ? 1 : 0);
            if (!shown)
                tabs->setTabText(i, QLatin1Char('[') + tabs->tabText(i) + QLatin1Char(']'));
            tabs->setTabVisible(i, true);
        } else {
            // isHidden is used rather than isVisible: a control on a page that is not in front is
            // invisible but not hidden itself, and must be marked 1.
            SetTagOf(w, w->isHidden() ? 0 : 1);
            w->setVisible(true);
            w->setEnabled(true);
        }
        if (auto* fr = qobject_cast<TfrData*>(w)) {
            for (TUSpeedButton* b : fr->toolButtons()) {
                CtrlOptions.append(TSaveCtrlOption{b, TagOf(b), b->isEnabled(), nullptr});
                SetTagOf(b, b->isHidden() ? 0 : 1);
                b->setVisible(true);
                // Tool buttons are disabled for the duration, so a click on one does not start its
                // action. The saved state is put back on leaving.
                b->setEnabled(false);
            }
            fr->SortToolButton();
        }
    }
    // The surface is created after the loop, so it is not among the controls saved there, and
    // before the hook, which calls it.
    m_overlay = new TDesignOverlay(this);
    m_overlay->show();
    m_designHook = new TDesignHook(this);
}

// Order matters here: marks are read from the tags and written to the database first, then the
// saved tags replace them, and only then is stored visibility applied to the form.
void TfTemplateEx::leaveDesignMode()
{
    isDesignForm = false;
    if (!m_keepBorder) {
        setMinimumSize(m_oldMinimum);
        setMaximumSize(m_oldMaximum);
    }
    if (m_overlay)
        m_overlay->edit(nullptr);
    // Collects the names that already have a row for this layout owner. In the back-office query
    // the owner column comes from SaveType and is joined into the text, because a column name
    // cannot be a parameter. SaveType must therefore hold a column name of INT_CONTROLS.
    QSet<QString> stored;
    if (db()) {
        TParams names;
        if (FIsFrontWnd)
            DBSelectColumn(*db(),
                           QStringLiteral("select CONTROL_NAME from INT_FRONT_CONTROLS where FORM_NAME = :FORM_NAME and "
                                          "WS_ID = :WS_ID"),
                           {storedName(), QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, names);
        else
            DBSelectColumn(*db(),
                           QStringLiteral("select CONTROL_NAME from INT_CONTROLS where FORM_NAME = :FORM_NAME and ") +
                               SaveType + QStringLiteral(" = :PID"),
                           {storedName(), QVariant::fromValue<qlonglong>(SaveID)}, names);
        // Names are compared in upper case, so a row whose name differs only in case still counts
        // as present.
        for (const QVariant& n : names)
            stored.insert(n.toString().toUpper());
        // Marks of controls without a row of their own are written now.
        for (QWidget* w : designControls(this)) {
            // Toggling writes its row at once, so what is left are controls marked 0 without a
            // row. One that was hidden on entry and never toggled gets a row with VISIBLE 0 here;
            // one marked 1 gets none.
            if (!stored.contains(w->objectName().toUpper()) && TagOf(w) == 0)
                storeVisibility(w->objectName(), 0);
            if (auto* fr = qobject_cast<TfrData*>(w))
                for (TUSpeedButton* b : fr->toolButtons()) {
                    // A tool button is keyed as frame name, bar, button name, because the same
                    // button name can occur in several frames. ToggleDesignVisibility must build
                    // the key in the same way.
                    const QString key = fr->objectName() + QLatin1Char('|') + b->objectName();
                    if (!stored.contains(key.toUpper()) && TagOf(b) == 0)
                        storeVisibility(key, 0);
                }
        }
    }
    for (const TSaveCtrlOption& o : std::as_const(CtrlOptions)) {
        // The saved pointer is a QPointer and turns null if the control was destroyed during
        // design mode.
        if (!o.Ctrl)
            continue;
        // A page marked hidden loses its brackets too: its tab is about to go.
        const bool markedHidden = TagOf(o.Ctrl) == 0;
        // The mark is lost at this point, so it had to be read into markedHidden first.
        SetTagOf(o.Ctrl, o.Tag);
        if (const auto [tabs, i] = tabOf(o.Ctrl); tabs) {
            if (!tabs->isTabVisible(i) || markedHidden) {
                QString text = tabs->tabText(i);
                text.remove(text.indexOf(QLatin1Char('[')), 1);
                text.remove(text.indexOf(QLatin1Char(']')), 1);
                tabs->setTabText(i, text);
            }
        } else {
            o.Ctrl->setEnabled(o.Enabled);
        }
    }
    CtrlOptions.clear();
    // The hook goes before the surface, so no event can reach the surface through it while the
    // surface is being destroyed.
    delete m_designHook;
    m_designHook = nullptr;
    delete m_overlay;
    m_overlay = nullptr;
    setWindowTitle(FOldCaption);
    // The loop above restores tags, enabled states and tab texts but not visibility; controls
    // shown for designing are still shown until this call. The marks must be in the database by
    // then.
    HideUnvisibleComponent();
    update();
}

// Writes one mark, replacing the row if there is one, so repeated toggling leaves a single row per
// control. Front windows store by workstation, others by the pair of user and workstation. One of
// that pair is Null, which Firebird's matching clause treats as equal to Null, so the row is found
// again. Without a connection nothing is stored.
void TfTemplateEx::storeVisibility(const QString& key, int visible)
{
    if (!db())
        return;
    if (FIsFrontWnd)
        DBExecValue(*db(),
                    QStringLiteral("update or insert into INT_FRONT_CONTROLS (WS_ID, FORM_NAME, CONTROL_NAME, VISIBLE) "
                                   "values (:PID, :FORM_NAME, :CONTROL_NAME, :VISIBLE) matching (WS_ID, FORM_NAME, "
                                   "CONTROL_NAME)"),
                    {QVariant::fromValue<qlonglong>(CurrentSession().WSID()), storedName(), key, visible});
    else
        DBExecValue(*db(),
                    QStringLiteral("update or insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, "
                                   "VISIBLE) values (:UID, :PID, :FORM_NAME, :CONTROL_NAME, :VISIBLE) matching "
                                   "(USER_ID, WS_ID, FORM_NAME, CONTROL_NAME)"),
                    {SaveID_User, SaveID_WS, storedName(), key, visible});
}

void TfTemplateEx::pmDesignFormPopup()
{
    // Tool bars can be marked hidden or visible but not moved or sized here.
    EditComponent->setVisible(!qobject_cast<QToolBar*>(m_popupComponent.data()));
}

void TfTemplateEx::DesignComponent1Click()
{
    try {
        ToggleDesignVisibility(m_popupComponent, m_popupPos, m_popupCtrl);
        if (m_overlay)
            m_overlay->follow();
    } catch (...) {
        // The marks go; the form is drawn again as it stands.
        delete m_designHook;
        m_designHook = nullptr;
        update();
    }
}

// Works out what the click really meant, flips its mark, stores it and updates the tab text. The
// target may change on the way from tab widget to page, or from tool panel to button or frame, and
// the key must change with it.
void TfTemplateEx::ToggleDesignVisibility(QWidget* target, const QPoint& globalPos, bool ctrl)
{
    if (!target)
        return;
    QString key = target->objectName();
    if (auto* tabs = qobject_cast<QTabWidget*>(target); tabs && !ctrl) {
        const QPoint at = tabs->tabBar()->mapFromGlobal(globalPos);
        // Tab rectangles are narrowed by a pixel on each side, so a click on the border between
        // two tabs picks neither. If no tab is hit, the tab widget itself is toggled, as it is
        // with Ctrl held.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabBar()->tabRect(i).adjusted(1, 1, -1, -1).contains(at)) {
                target = tabs->widget(i);
                key = target->objectName();
                break;
            }
    }
    if (TfrData* fr = frameOfToolPanel(target)) {
        QWidget* hit = nullptr;
        for (QObject* c : target->children()) {
            auto* w = qobject_cast<QWidget*>(c);
            // The loop does not stop at the first match, so where children overlap the later one
            // wins.
            if (w && w->isVisible() &&
                w->geometry().adjusted(1, 1, -1, -1).contains(target->mapFromGlobal(globalPos)))
                hit = w;
        }
        auto* b = qobject_cast<TUSpeedButton*>(hit);
        if (b && !b->isDivider()) {
            target = b;
            key = fr->objectName() + QLatin1Char('|') + b->objectName();
        } else {
            // Empty space or a divider on the tool panel stands for the whole frame, since the
            // panel has no mark of its own.
            target = fr;
            key = fr->objectName();
        }
    }
    // A tag of 1 becomes 0, and anything else becomes 1.
    const int tag = TagOf(target) == 1 ? 0 : 1;
    SetTagOf(target, tag);
    storeVisibility(key, tag);
    if (const auto [tabs, i] = tabOf(target); tabs) {
        const QString text = tabs->tabText(i);
        // Showing a page again cuts the first and last character: "[Prices]" has 8, and mid(1, 6)
        // gives "Prices". This relies on the brackets having been added when the mark became 0,
        // here or in enterDesignMode.
        tabs->setTabText(i, tag == 0 ? QLatin1Char('[') + text + QLatin1Char(']') : text.mid(1, text.size() - 2));
    }
}

void TfTemplateEx::EditComponentClick()
{
    if (!m_overlay || !m_popupComponent)
        return;
    // From here the surface takes the mouse until a right click on it or the end of design mode.
    // m_popupComponent is the control itself, without the search for a page or button that
    // toggling does.
    m_overlay->edit(m_popupComponent);
    m_overlay->follow();
}

// ---- translation editor ---------------------------------------------------------------------

int TfTemplateEx::GetTranslationOwner(const QObject* component)
{
    // These names must match in full and be in upper case, because the component's name is
    // upper-cased before the comparison. The _NTR marker may stand anywhere in a name:
    // "lbTotal_ntr" also gives -1.
    static const QStringList excluded{
        QStringLiteral("ACTRANSLATE"), QStringLiteral("ACHELP"),        QStringLiteral("ACHELPSHOW"),
        QStringLiteral("SPLITTER"),    QStringLiteral("FRTREE"),        QStringLiteral("ACMOVERIGTH"),
        QStringLiteral("ACMOVELEFT"),  QStringLiteral("FTRANSLATOR"),   QStringLiteral("FTRANSLATOREX"),
        QStringLiteral("CBDATA"),      QStringLiteral("TREEDATA"),      QStringLiteral("TREEMENU"),
        QStringLiteral("SCHEDULER"),   QStringLiteral("FBFILTER")};
    const QString name = component->objectName().toUpper();
    if (excluded.contains(name) || name.contains(QLatin1String("_NTR")) ||
        component->inherits("tarvik::TUDBUnitComboBox") || component->inherits("tarvik::TPlanner"))
        return -1;
    // The print action's text is shared, so EditTranslation files it under "fDicEx" instead of the
    // form's own name.
    if (name == QLatin1String("ACPRINT"))
        return 1;
    return 0;
}

// Searches depth first, so what lies inside an earlier component is found before a later sibling.
// The root is matched with exact case, the components below it without regard to case.
QObject* TfTemplateEx::FindComponentDeep(QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QObject*> owned = OwnedComponents(root);
    if (owned.isEmpty() || name.isEmpty())
        return nullptr;
    for (QObject* c : owned) {
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
        if (QObject* deep = FindComponentDeep(c, name))
            return deep;
    }
    return nullptr;
}

void TfTemplateEx::acTranslateExecute()
{
    // In design mode the window title carries a star and hidden pages carry brackets, and these
    // must not be registered as interface texts.
    if (isDesignForm)
        return;
    try {
        EditTranslation();
    } catch (...) {
        // The translation editor never disturbs the form.
    }
}

// Runs in a fixed order: register the present texts, delete entries without a control, let the
// user edit, then reload. Registering and deleting are done before the translator opens, so they
// stand even if the user cancels it.
void TfTemplateEx::EditTranslation()
{
    if (!CurrentSession().IsAdmin() || !db())
        return;
    QStringList formNames{storedName()};
    // Grid frames share the one name "frGrid", so only the first grid registers its actions. Each
    // tree registers its own, but "frTree" is listed once.
    bool firstGrid = true;
    for (QObject* c : OwnedComponents(this)) {
        if (auto* tree = qobject_cast<TfrTree*>(c)) {
            tree->SaveActionTranslate();
            if (!formNames.contains(QStringLiteral("frTree")))
                formNames << QStringLiteral("frTree");
        } else if (auto* grid = qobject_cast<UfrGrid::TfrGrid*>(c); grid && firstGrid) {
            firstGrid = false;
            grid->SaveActionTranslate();
            formNames << QStringLiteral("frGrid");
        }
    }
    // inherits compares the class name as text, namespace included, so renaming the class would
    // make this test false without a compile error.
    if (inherits("tarvik::TfDicEx"))
        formNames << QStringLiteral("fDicEx");

    // Without a current language no texts are registered, but the clean-up and the translator
    // below still run.
    if (FCurrLng > 0) {
        QList<QObject*> candidates = OwnedComponents(this);
        // The form is added to its own components so that its title is registered too.
        candidates << this;
        for (QObject* c : candidates) {
            // An unnamed component has nothing to serve as CONTROL_NAME, and two of them would
            // overwrite each other's row.
            if (c->objectName().isEmpty() || HasAction(c) || ShowsData(c))
                continue;
            const bool items = HasItems(c) && !qobject_cast<QAbstractItemView*>(c);
            if (!HasCaption(c) && !HasHint(c) && !items)
                continue;
            const int owner = GetTranslationOwner(c);
            if (owner < 0)
                continue;
            // The row for the current language takes the text the component has now. A component
            // without a caption or hint stores an empty string there, and one without items stores
            // Null.
            DBExecValue(*db(),
                        QStringLiteral("update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, "
                                       "HINT, ITEMS) values (:LNG_ID, :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, "
                                       ":ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME)"),
                        {QVariant::fromValue<qlonglong>(FCurrLng),
                         owner == 1 ? QStringLiteral("fDicEx") : storedName(), c->objectName(),
                         HasCaption(c) ? CaptionOf(c) : QString(), HasHint(c) ? HintOf(c) : QString(),
                         items ? QVariant(ItemsOf(c)) : QVariant()});
        }
    }
    // Entries of controls the form no longer has are removed.
    TParams names;
    // A control can have one row per language, hence the distinct. The delete below names no
    // language and so removes the entry in all of them. Rows under shared names such as "frGrid"
    // are not touched unless that is the form's own stored name.
    DBSelectColumn(*db(), QStringLiteral("select distinct CONTROL_NAME from LNG_INTERFACE where FORM_NAME = :FORM_NAME"),
                   {storedName()}, names);
    for (const QVariant& n : names) {
        const QString name = n.toString();
        // The form's own entry is kept for every copy of it (a copy's name has an index).
        if (name.compare(storedName(), Qt::CaseInsensitive) == 0 || FindComponentDeep(this, name))
            continue;
        DBExecValue(*db(), QStringLiteral("delete from LNG_INTERFACE where FORM_NAME = :FORM_NAME and CONTROL_NAME = :COMP"),
                    {storedName(), name});
    }
    // If no translator is installed, the test stops before the call and the result counts as not
    // confirmed.
    const bool confirmed = formServices().translateInterface &&
                           formServices().translateInterface(this, FCurrLng, storedName(), formNames);
    if (confirmed) {
        // The stored texts are refreshed before LoadTranslateEX, which would otherwise apply the
        // texts from before the edit.
        FireData().UpdateDataComponent(storedName());
        LoadTranslateEX();
        const QList<QObject*> owned = OwnedComponents(this);
        for (auto it = owned.crbegin(); it != owned.crend(); ++it)
            if (auto* fr = qobject_cast<TfrData*>(*it)) {
                // Frames load their action texts separately from the form, and trees are also
                // refreshed after that.
                fr->LoadActionTranslate();
                if (auto* tree = qobject_cast<TfrTree*>(fr))
                    tree->Refresh();
            }
    }
    // Called whether or not the translator was confirmed, so a handler must not take it as a sign
    // that texts have changed.
    if (OnAfterTranslate)
        OnAfterTranslate();
}

} // namespace tarvik
