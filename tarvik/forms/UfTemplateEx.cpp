/*
 * Gives forms their common life cycle: standard actions, translated texts, fonts, touch mode, and
 * a layout and visibility of controls kept in the base. FormCreate picks the language and whether
 * settings belong to the user or the workstation; the later loading and saving rely on that
 * choice, so it has to run before FormShow. The first show translates late additions and restores
 * the stored layout, and visibility is applied on each show. Closing goes through FormCloseQuery,
 * which writes the layout back if the form was edited. Without a connection the stored layout,
 * fonts and visibility are skipped.
 */
#include "tarvik/forms/UfTemplateEx.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace tarvik {

namespace {

// The fitness client card and visit desk windows, of a layer above this one and so named by
// class: forms of these classes (or derived from them) are translated under their fixed names.
const char* const kFitnessCardClass = "tarvik::TfFT_CLIENT_CARD_EDITOR";
const char* const kFitnessVisitClass = "tarvik::TfFT_VISIT";

fbsql::Connection* db()
{
    return MainGridFrameSources().DB;
}

void applyEntry(QObject* c, const TDataComponent& e)
{
    ApplyStoredTexts(c, e.Caption, e.Hint, e.Items);
}

// Returns true when the font was read from the field. Callers use the font on true alone, so a
// failed read changes nothing on the form.
bool loadFontField(QFont& font, const QVariant& field)
{
    if (!isSet(field))
        return false;
    try {
        LoadFontFromBlob(font, field.toByteArray());
        return true;
    } catch (...) {
        // A font that cannot be read leaves the designed one.
        return false;
    }
}

} // namespace

TfTemplateEx::TfTemplateEx(QWidget* owner) : TBaseForm(owner)
{
    init();
}

TfTemplateEx::TfTemplateEx(QWidget* owner, fbsql::Transaction* tr, dataset::Query* qr) : TBaseForm(owner)
{
    init();
    setWorkQuery(qr);
    setWorkTransaction(tr);
}

TfTemplateEx::TfTemplateEx(QWidget* owner, const QString& name) : TBaseForm(owner)
{
    init();
    // Has to follow init(), which sets the default name fTemplateEx.
    setObjectName(name);
}

TfTemplateEx::~TfTemplateEx() = default;

// Builds what the constructors share. The actions and menu items get object names because
// LoadTranslateEX finds their texts by name.
void TfTemplateEx::init()
{
    setObjectName(QStringLiteral("fTemplateEx"));
    setWindowTitle(QStringLiteral("fTemplateEx"));
    resize(339, 213);
    auto action = [this](const QString& name, const QKeySequence& key) {
        QAction* a = addFormAction(name, key);
        a->setProperty("Category", QStringLiteral("Common"));
        return a;
    };
    acTranslate = action(QStringLiteral("acTranslate"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    acHelp = action(QStringLiteral("acHelp"), QKeySequence(Qt::Key_F1));
    acDesignForm = action(QStringLiteral("acDesignForm"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7));
    connect(acHelp, &QAction::triggered, this, &TfTemplateEx::acHelpExecute);
    pmDesignForm = new QMenu(this);
    pmDesignForm->setObjectName(QStringLiteral("pmDesignForm"));
    DesignComponent1 = pmDesignForm->addAction(QStringLiteral("DesignComponent1"));
    DesignComponent1->setObjectName(QStringLiteral("DesignComponent1"));
    EditComponent = pmDesignForm->addAction(QStringLiteral("EditComponent"));
    EditComponent->setObjectName(QStringLiteral("EditComponent"));
    connectDesignActions();
}

bool TfTemplateEx::event(QEvent* e)
{
    // Design mode ends as soon as the window loses activation, before the base class handles the
    // event.
    if (e->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return TBaseForm::event(e);
}

// QDialog's accept() and reject() both end here, so OK and Cancel alike pass through
// FormCloseQuery. An override that clears the flag keeps the dialog open, since finish() is then
// not called.
void TfTemplateEx::done(int r)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        finish(r);
}

// The order matters: the language is set before LoadTranslateEX reads it, and FormCreator before
// ApplyScreenType tests it. A descendant calls this before its own steps if they use the language,
// the fonts or SaveType.
void TfTemplateEx::FormCreate()
{
    FormCreator = uCreatorBack;
    FormEdited = false;
    FLoadFormComponentTag = true;
    FCurrLng = InterfaceLanguage();
    // A front window takes the language set for the workstation when that is above zero, otherwise
    // it keeps the interface language.
    if (FIsFrontWnd) {
        const std::int64_t front = WsOption(QStringLiteral("FRONT_LNG_ID")).toLongLong();
        if (front > 0)
            FCurrLng = front;
    }
    FirstShow = true;
    LoadTranslateEX();
    for (QObject* c : OwnedComponents(this))
        InitDataFrame(c);
    // Settings belong to the workstation unless the option reads 0; a missing connection or an
    // unset option therefore also means the workstation.
    int hideInWs = 1;
    if (db()) {
        const QVariant v = DBExecValue(*db(), QStringLiteral("select HIDE_IN_WS from CFG_GLOBAL_OPTIONS"));
        if (isSet(v))
            hideInWs = v.toInt();
    }
    if (hideInWs == 0) {
        SaveType = QStringLiteral("USER_ID");
        SaveID = CurrentSession().UserID();
        // Exactly one of SaveID_User and SaveID_WS is set and the other is Null.
        // SaveFormComponents writes both columns, so the Null marks which kind of owner the row
        // has.
        SaveID_User = QVariant::fromValue<qlonglong>(SaveID);
        SaveID_WS = QVariant();
    } else {
        SaveType = QStringLiteral("WS_ID");
        SaveID = CurrentSession().WSID();
        SaveID_WS = QVariant::fromValue<qlonglong>(SaveID);
        SaveID_User = QVariant();
    }
    isDesignForm = false;
    DesignComponent1->setText(FormMessage(QStringLiteral("hidecontrol")));
    EditComponent->setText(FormMessage(QStringLiteral("editcontrol")));
    TemplateExLoadFonts();
    ApplyScreenType();
    // The list starts empty here, so calls of AddIngoreComponentSettings must come after this
    // method and before the first FormShow, which loads the layout.
    FIgnoreComponentsSettings.clear();
}

void TfTemplateEx::FormCreated()
{
    // What the descendants' creation added after this base's (their actions, menus and
    // pages) takes its texts too.
    LoadTranslateEX(true);
}

// The full pass translates the form and its components; with onlyNew it handles just the
// components not looked up before, leaving texts changed in the meantime alone. A language of 0 or
// less keeps the designed texts.
void TfTemplateEx::LoadTranslateEX(bool onlyNew)
{
    if (FCurrLng <= 0)
        return;
    QString key;
    const TDataComponent* own = nullptr;
    if (inherits(kFitnessCardClass) || inherits(kFitnessVisitClass)) {
        key = QString::fromLatin1(inherits(kFitnessCardClass) ? "fFT_CLIENT_CARD_EDITOR" : "fFT_VISIT");
        own = FireData().GetDataComponent(FCurrLng, key, key);
    } else {
        key = storedName();
        own = FireData().GetDataComponent(FCurrLng, key, objectName());
        // A form whose name has "_1" added falls back to the entry without it: fSample_1 is looked
        // up as fSample.
        if (!own)
            own = FireData().GetDataComponent(FCurrLng, key, QString(objectName()).remove(QStringLiteral("_1")));
    }
    // Without the form's own entry nothing on it is translated.
    if (!own)
        return;
    // The full pass forgets earlier lookups, so that the loop below handles every component again.
    if (!onlyNew) {
        applyEntry(this, *own);
        m_textsLookedUp.clear();
    }
    for (QObject* c : OwnedComponents(this)) {
        if (onlyNew && m_textsLookedUp.contains(c))
            continue;
        // Recorded before the lookup, so a component without an entry is not searched for again in
        // later onlyNew passes.
        m_textsLookedUp.insert(c);
        const TDataComponent* e = FireData().GetDataComponent(FCurrLng, key, c->objectName());
        // Texts missing under this form's own key are taken from the entries of fDicEx.
        if (!e)
            e = FireData().GetDataComponent(FCurrLng, QStringLiteral("fDicEx"), c->objectName());
        // A component tied to an action keeps the text it has from there.
        if (e && !HasAction(c))
            applyEntry(c, *e);
    }
}

void TfTemplateEx::InitDataFrame(QObject* component)
{
    if (auto* fr = qobject_cast<TfrData*>(component))
        fr->setNewName(fr->objectName());
}

// Applies the three fonts stored for the workstation: one for grids, one for trees and one for the
// other widgets. Without a row the fields are empty and the designed fonts stay.
void TfTemplateEx::TemplateExLoadFonts()
{
    if (!db() || CurrentSession().WSID() <= 0)
        return;
    TParams row;
    DBSelectRow(
        *db(),
        QStringLiteral("select WS.FONT_BACK_GRID, WS.FONT_BACK_INTERFACE, WS.FONT_BACK_TREE from SEC_WS_FONTS WS "
                       "where WS.WS_ID = :ID"),
        {QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, row);
    const QVariant grid = row.value(0), iface = row.value(1), tree = row.value(2);
    QFont f = font();
    // Kept for CreateDlgPanel, which gives it to the buttons it makes. A panel created before this
    // point finds no stored font there.
    if (loadFontField(f, iface))
        m_fint = std::make_unique<QFont>(f);
    for (QObject* c : OwnedComponents(this)) {
        InitDataFrame(c);
        auto* w = qobject_cast<QWidget*>(c);
        if (!w)
            continue;
        const QVariant& field = w->inherits("tarvik::TfrTree")                  ? tree
                                : qobject_cast<UfrGrid::TfrGrid*>(w) != nullptr ? grid
                                                                                : iface;
        // Starts from the widget's own font and sets it only after a successful read.
        QFont wf = w->font();
        if (loadFontField(wf, field))
            w->setFont(wf);
    }
}

// Touch grids lose multiple selection and get columns that cannot be resized by hand. During
// FormCreate the creator is uCreatorBack, so the shop's option counts only in a later call, after
// FormCreator has changed. A later call without touch resets the two flags but leaves the header
// mode as it is.
void TfTemplateEx::ApplyScreenType()
{
    const bool touch = (FormCreator == uCreatorBack && WsOptionInt(QStringLiteral("SCREEN_TYPE")) == 1) ||
                       (FormCreator == uCreatorShop && WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1);
    for (QObject* c : OwnedComponents(this)) {
        auto* fr = qobject_cast<UfrGrid::TfrGrid*>(c);
        if (!fr)
            continue;
        fr->IsTachScreen = touch;
        fr->CanMultiSelect = !touch;
        if (touch)
            fr->GridDB()->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
}

void TfTemplateEx::FormShow()
{
    if (FirstShow) {
        // A form created inside its base's constructor gets its descendants' actions after.
        LoadTranslateEX(true);
        LoadFormComponents();
    }
    // Runs after the layout is loaded and while FirstShow is still set, because it treats controls
    // hidden in code differently on the first show.
    HideUnvisibleComponent();
    QWidget* active = m_activeControl ? m_activeControl.data() : focusWidget();
    if (active && FirstShow) {
        if (!active->isHidden())
            active->setFocus();
        // The flag is cleared only when there is a widget to focus; until then the next show
        // repeats the first-show steps.
        FirstShow = false;
    }
}

// Never refuses to close; that is left to overrides, which should call this base so that an edited
// layout is saved.
void TfTemplateEx::FormCloseQuery(bool&)
{
    if (isDesignForm)
        leaveDesignMode();
    if (FormEdited)
        SaveFormComponents();
}

void TfTemplateEx::FormDeactivate()
{
    if (isDesignForm)
        leaveDesignMode();
}

void TfTemplateEx::AddIngoreComponentSettings(QObject* comp)
{
    FIgnoreComponentsSettings.append(comp);
}

// Restores positions, sizes, tags and the window state saved by SaveFormComponents. It needs a
// logged-in user, a workstation and a connection, otherwise the designed layout stays.
void TfTemplateEx::LoadFormComponents()
{
    if (CurrentSession().UserID() <= 0 || CurrentSession().WSID() <= 0 || !db())
        return;
    const QString fname = storedName();
    TResults rows;
    if (FIsFrontWnd)
        DBSelectRows(*db(),
                     QStringLiteral("select CONTROL_NAME, TOP, \"LEFT\", HEIGHT, WIDTH, TAG from INT_FRONT_CONTROLS "
                                    "where WS_ID = :WID and FORM_NAME = :FNAME"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().WSID()), fname}, rows);
    else
        // SaveType is one of two column names of ours, never outside text.
        DBSelectRows(*db(),
                     QStringLiteral("select CONTROL_NAME, TOP, \"LEFT\", HEIGHT, WIDTH, TAG from INT_CONTROLS where ") +
                         SaveType + QStringLiteral(" = :UID and ((FORM_NAME = :FNAME) or (FORM_NAME = 'fTemplateEx'))"),
                     {QVariant::fromValue<qlonglong>(SaveID), fname}, rows);
    // When components share a name, the first one takes the stored row.
    QHash<QString, QObject*> byName;
    for (QObject* c : OwnedComponents(this))
        if (!byName.contains(c->objectName()))
            byName.insert(c->objectName(), c);
    for (const QVariantList& r : rows) {
        const QString name = r.value(0).toString();
        QWidget* target = nullptr;
        // The row whose control name equals the form name describes the form itself.
        if (name == fname)
            target = this;
        else
            target = qobject_cast<QWidget*>(byName.value(name));
        if (!target || FIgnoreComponentsSettings.contains(target) || (target != this && !IsStoredControl(target)))
            continue;
        const int top = r.value(1).toInt(), left = r.value(2).toInt(), height = r.value(3).toInt(),
                  width = r.value(4).toInt();
        if (target == this) {
            // In the form's own row TAG holds the window state: 2 maximized, 1 minimized, 0
            // normal.
            const qint64 state = r.value(5).toLongLong();
            if (!isWindow()) {
                // Inside a sub-window of the main window the frame holds the form: it takes
                // the size, and the place stays the one the main window gave it.
                const int panel = pDlg && !pDlg->isHidden() ? pDlg->height() : 0;
                // The frame grows by the difference between the stored and the present form size,
                // which keeps its borders. With a frame of 820x630, a form of 800x600, a stored
                // 700x500 and a 30 high panel it becomes 720x560.
                if (QWidget* frame = parentWidget(); frame && state != 2)
                    frame->resize(frame->size() + QSize(width, height + panel) - size());
                continue;
            }
            setWindowState(state == 2 ? Qt::WindowMaximized : state == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
            if (state != 2) {
                // The position is the window's outer one, as x() and y() give it.
                move(left, top);
                resize(width, height);
            }
            continue;
        }
        // A form that uses tags for itself can clear the flag after FormCreate, which sets it, to
        // keep the stored tags out.
        if (FLoadFormComponentTag)
            SetTagOf(target, r.value(5).toLongLong());
        // Only what the alignment leaves free is restored: a control aligned to the top takes its
        // height, one aligned to the left its width, and one filling the client area neither.
        const TAlign al = Align(target);
        QRect g = target->geometry();
        if (al == TAlign::alNone || al == TAlign::alCustom) {
            g.moveTop(top);
            // The dialog buttons are stored by their distance from the panel's right edge, so they
            // fit forms of different widths. OK at x 242 in a 400 wide panel is stored as 158 and
            // goes to 342 when the panel is 500 wide.
            const bool dlgButton = pDlg && (target == btOk || target == btCancel);
            g.moveLeft(dlgButton ? pDlg->width() - left : left);
        }
        if (al != TAlign::alLeft && al != TAlign::alRight && al != TAlign::alClient)
            g.setHeight(height);
        if (al != TAlign::alTop && al != TAlign::alBottom && al != TAlign::alClient)
            g.setWidth(width);
        target->setGeometry(g);
        // Neighbours aligned in the same parent have to make room for the new size before the next
        // row is applied.
        if (QWidget* p = target->parentWidget())
            AlignControls(p);
    }
    // The stored form height leaves the panel out.
    if (pDlg && !pDlg->isHidden() && !(windowState() & Qt::WindowMaximized) && isWindow())
        resize(width(), height() + pDlg->height());
}

// Writes the form's own row first and then one for each stored control. Front windows are kept per
// workstation in their own table, other forms under the owner chosen in FormCreate.
void TfTemplateEx::SaveFormComponents()
{
    if (CurrentSession().UserID() <= 0 || CurrentSession().WSID() <= 0 || !db())
        return;
    QString table, ownerCols, ownerParams;
    TParams owner;
    if (FIsFrontWnd) {
        table = QStringLiteral("INT_FRONT_CONTROLS");
        ownerCols = QStringLiteral("WS_ID");
        ownerParams = QStringLiteral(":PID");
        owner = {QVariant::fromValue<qlonglong>(CurrentSession().WSID())};
    } else {
        table = QStringLiteral("INT_CONTROLS");
        ownerCols = QStringLiteral("USER_ID, WS_ID");
        ownerParams = QStringLiteral(":UID, :WID");
        owner = {SaveID_User, SaveID_WS};
    }
    // The placeholders are filled by position: the owner values first, then the list given to
    // run(), so a new column needs its place in both.
    const QString full = QStringLiteral("update or insert into ") + table + QStringLiteral(" (") + ownerCols +
                         QStringLiteral(", FORM_NAME, CONTROL_NAME, TOP, \"LEFT\", HEIGHT, WIDTH, TAG) values (") +
                         ownerParams +
                         QStringLiteral(", :FORM_NAME, :CONTROL_NAME, :TOP, :LEFT, :HEIGHT, :WIDTH, :TAG) matching (") +
                         ownerCols + QStringLiteral(", FORM_NAME, CONTROL_NAME)");
    // Leaves the four geometry columns out, so a maximized form does not overwrite the normal size
    // stored earlier.
    const QString shortSql = QStringLiteral("update or insert into ") + table + QStringLiteral(" (") + ownerCols +
                             QStringLiteral(", FORM_NAME, CONTROL_NAME, TAG) values (") + ownerParams +
                             QStringLiteral(", :FORM_NAME, :CONTROL_NAME, :TAG) matching (") + ownerCols +
                             QStringLiteral(", FORM_NAME, CONTROL_NAME)");
    auto tr = CreateWriteTransaction(*db());
    // Each row is committed by itself; when one fails, the rows before it stay saved.
    auto run = [&](const QString& sql, const TParams& values) {
        tr->start();
        DBExecValue(*db(), sql, owner + values, tr.get());
        tr->commit();
    };
    const QString fname = storedName();
    const Qt::WindowStates st = windowState();
    const qlonglong state = st & Qt::WindowMaximized ? 2 : st & Qt::WindowMinimized ? 1 : 0;
    if (state == 2) {
        run(shortSql, {fname, fname, state});
    } else {
        const int panel = pDlg && !pDlg->isHidden() ? pDlg->height() : 0;
        // A form in a sub-window keeps the place it has on the screen, for the time it
        // opens as a window of its own (a picker).
        const QPoint at = isWindow() ? pos() : mapToGlobal(QPoint(0, 0));
        // The height goes without the visible button panel, which LoadFormComponents adds again: a
        // 630 high form with a 30 high panel is stored as 600.
        run(full, {fname, fname, at.y(), at.x(), height() - panel, width(), state});
    }
    for (QObject* c : OwnedComponents(this)) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || !IsStoredControl(w))
            continue;
        QString form = fname;
        int left = w->x();
        // The panel and its buttons go under the shared name fTemplateEx, so moving them on one
        // form moves them on the others of this owner. The buttons' left is their distance from
        // the right edge, as the loading expects.
        if (pDlg && (w == pDlg || w == btOk || w == btCancel)) {
            form = QStringLiteral("fTemplateEx");
            if (w != pDlg)
                left = pDlg->width() - w->x();
        }
        run(full, {form, w->objectName(), w->y(), left, w->height(), w->width(), TagOf(w)});
    }
}

// Applies the stored visibility to the controls and to the tool buttons of data frames. Components
// without a row keep their state, and without any rows nothing is touched.
void TfTemplateEx::HideUnvisibleComponent()
{
    if (!db())
        return;
    TResults rows;
    if (FIsFrontWnd)
        DBSelectRows(*db(),
                     QStringLiteral("select CONTROL_NAME, VISIBLE from INT_FRONT_CONTROLS where WS_ID = :WS_ID and "
                                    "FORM_NAME = :FORM_NAME"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().WSID()), storedName()}, rows);
    else
        DBSelectRows(*db(),
                     QStringLiteral("select CONTROL_NAME, VISIBLE from INT_CONTROLS where ") + SaveType +
                         QStringLiteral(" = :PID and FORM_NAME = :FORM_NAME"),
                     {QVariant::fromValue<qlonglong>(SaveID), storedName()}, rows);
    if (rows.isEmpty())
        return;
    QHash<QString, bool> visible;
    // Names are compared in upper case. A value other than 1, Null included, hides the control.
    for (const QVariantList& r : rows)
        visible.insert(r.value(0).toString().toUpper(), r.value(1).toInt() == 1);
    auto apply = [](QWidget* w, bool on) {
        // A tab sheet shows or hides its tab.
        if (auto* tabs = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr) {
            // Qt puts a page into an inner stack of the tab widget, hence the look at the parent's
            // parent. The index tells a real page from another widget at that depth.
            const int i = tabs->indexOf(w);
            if (i >= 0) {
                tabs->setTabVisible(i, on);
                return;
            }
        }
        w->setVisible(on);
    };
    for (QObject* c : OwnedComponents(this)) {
        auto* w = qobject_cast<QWidget*>(c);
        // A page that is not the current one is hidden by its tab widget, not by its designer.
        const bool tabSheet = w && w->parentWidget() && qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
        // On the first show a control already hidden in code stays hidden whatever its row says;
        // on later shows the row decides.
        if (!w || !IsStoredControl(w) || (FirstShow && w->isHidden() && !tabSheet))
            continue;
        const auto it = visible.constFind(w->objectName().toUpper());
        if (it != visible.constEnd())
            apply(w, *it);
        if (auto* fr = qobject_cast<TfrData*>(w)) {
            for (TUSpeedButton* b : fr->toolButtons()) {
                // A tool button's row is named after its frame and itself, parted by a bar,
                // because button names can repeat between frames.
                const auto bt = visible.constFind((fr->objectName() + QLatin1Char('|') + b->objectName()).toUpper());
                if (bt != visible.constEnd())
                    b->setVisible(*bt);
            }
            fr->SortToolButton();
        }
    }
}

// Adds the bottom panel with OK and Cancel. It uses the language and the interface font as they
// are at the time of the call, so it belongs after FormCreate has set them.
void TfTemplateEx::CreateDlgPanel()
{
    pDlg = new TUPanel(this);
    pDlg->setObjectName(QStringLiteral("pDlg"));
    pDlg->resize(width(), 30);
    SetAlign(pDlg, TAlign::alBottom);
    InstallAligner(pDlg);

    btCancel = new QPushButton(pDlg);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    SetAnchors(btCancel, akTop | akRight);
    // In a 400 wide panel Cancel stands at x 321 and OK at 242, each 75 wide with gaps of 4. The
    // right anchors keep these distances when the form is resized.
    btCancel->setGeometry(pDlg->width() - 75 - 4, (30 - 24) / 2, 75, 24);
    if (m_fint)
        btCancel->setFont(*m_fint);
    // The caption comes from the entry of fEditor whatever the form's own name is; without one the
    // text is Cancel.
    const TDataComponent* cancel =
        FireData().GetDataComponent(FCurrLng, QStringLiteral("fEditor"), QStringLiteral("btCancel"));
    btCancel->setText(cancel && isSet(cancel->Caption) ? cancel->Caption.toString() : QStringLiteral("Cancel"));
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    btOk = new QPushButton(pDlg);
    btOk->setObjectName(QStringLiteral("btOk"));
    SetAnchors(btOk, akTop | akRight);
    btOk->setGeometry(btCancel->x() - 75 - 4, (30 - 24) / 2, 75, 24);
    btOk->setText(QStringLiteral("&OK"));
    if (m_fint)
        btOk->setFont(*m_fint);
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel is created first because OK is placed from its position, so the tab order has to be
    // set to reach OK before it.
    setTabOrder(btOk, btCancel);
    AlignControls(this);
}

void TfTemplateEx::acHelpExecute()
{
    // The page is looked up by the form's object name. Without a page, or without a showHelp
    // service, the key does nothing.
    const QString page = HelpPage(MainGridFrameSources().workFolder, objectName());
    if (!page.isEmpty() && formServices().showHelp)
        formServices().showHelp(page);
}

} // namespace tarvik
