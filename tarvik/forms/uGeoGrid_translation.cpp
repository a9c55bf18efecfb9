// Translation of forms, frames and single components from the interface texts.
#include "tarvik/forms/uGeoGrid.h"

#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/form_components.h"

#include <QHash>
#include <QWidget>

namespace tarvik {

namespace {

// Every stored text of a form in one language, by upper control name.
struct StoredTexts {
    // Held as variants just as they were read, so a null column is still null when it reaches
    // ApplyStoredTexts.
    QVariant caption, hint, items;
};
// Reads the whole form in one query, so looking up a control costs no further one. Keys are upper
// case, and callers must raise the name they look for in the same way. If two rows differ only in
// case, the one read later wins.
QHash<QString, StoredTexts> formTexts(std::int64_t lng, const QString& formName)
{
    QHash<QString, StoredTexts> texts;
    TResults rows;
    DBSelectRows(*MainGridFrameSources().DB,
                 QStringLiteral("select CONTROL_NAME, CAPTION, HINT, ITEMS from LNG_INTERFACE where LNG_ID = :ID and "
                                "FORM_NAME = :FORM_NAME"),
                 {QVariant::fromValue<qlonglong>(lng), formName}, rows);
    for (const auto& r : rows)
        texts.insert(r.value(0).toString().toUpper(), {r.value(1), r.value(2), r.value(3)});
    return texts;
}

void applyTexts(QObject* c, const StoredTexts& t)
{
    ApplyStoredTexts(c, t.caption, t.hint, t.items);
}

// The key of a component in the text tables: a form goes by its stored name.
QString componentKey(const QObject* c)
{
    const auto* w = qobject_cast<const QWidget*>(c);
    return w && w->isWindow() ? CutNameIndex(c->objectName()) : c->objectName();
}

// Guards the functions that work for a user and need both a user id above zero and a database. The
// front functions below do not use it, so LocalizeFrontForm also works with no user logged in.
bool loggedIn()
{
    return CurrentSession().UserID() > 0 && MainGridFrameSources().DB;
}

} // namespace

// An invalid variant stands for both a missing option manager and an unknown option; callers test
// it with isValid or isSet.
QVariant WsOption(const QString& name)
{
    TOptionManager* o = MainGridFrameSources().wsOptions;
    TopValue* v = o ? o->GetOption(name) : nullptr;
    return v ? v->Value() : QVariant();
}

// Zero stands for a missing option, a null one and a text that is no number. Callers therefore
// read 0 as not set and cannot tell it from a stored 0.
int WsOptionInt(const QString& name)
{
    TOptionManager* o = MainGridFrameSources().wsOptions;
    TopValue* v = o ? o->GetOption(name) : nullptr;
    if (!v || v->IsNull())
        return 0;
    try {
        return v->AsInteger();
    } catch (const EConvertError&) {
        return 0;
    }
}

// Applies the toolbar options to the data frames among the form's components and passes over the
// rest. The font is read once for all frames; without a row for this WSID the value is invalid and
// the toolbars keep their fonts.
void ApplyWsToolbarSettings(QObject* form)
{
    if (!MainGridFrameSources().wsOptions || !MainGridFrameSources().DB)
        return;
    TParams row;
    DBSelectRow(*MainGridFrameSources().DB,
                QStringLiteral("select WS.FONT_BACK_TOOLBAR from SEC_WS_FONTS WS where WS.WS_ID = :ID"),
                {QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, row);
    const QVariant toolbarFont = row.value(0);
    const int height = WsOptionInt(QStringLiteral("TOOLBUTTON_HEGHT"));
    for (QObject* c : OwnedComponents(form)) {
        auto* fr = qobject_cast<TfrData*>(c);
        if (!fr)
            continue;
        // Captions depend on the button height alone: 60 shows them, 59 does not, and neither does
        // a missing option, which reads as 0.
        fr->setBtnShowCaption(height >= 60);
        fr->setBtnHeight(height);
        fr->setBtnWidth(WsOptionInt(QStringLiteral("TOOLBUTTON_WIDTH")));
        fr->setBtnShowIcon(WsOptionInt(QStringLiteral("SHOW_TB_ICON")) == 1);
        if (toolbarFont.isValid() && !toolbarFont.isNull()) {
            // Loading works on a copy of the toolbar's font, and setFont comes only after it has
            // succeeded, so a half-read font does not reach the toolbar.
            QFont f = fr->tb->font();
            try {
                LoadFontFromBlob(f, toolbarFont.toByteArray());
                fr->tb->setFont(f);
            } catch (...) {
                // The designed font stays when the stored one cannot be read.
            }
        }
    }
}

// Without a dialog object the key itself is returned, so the caller still has a text to show.
QString FormMessage(const QString& key)
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    return dlg ? dlg->GetMessage(key) : key;
}

// The first source with a value wins: the user's LNG_ID, then the global REP_LNG_ID, then
// UserLngID. The two option sources are callbacks that may be absent, and userOptions may also
// return null, so each is tested before it is read.
std::int64_t InterfaceLanguage()
{
    const GridFrameSources& src = MainGridFrameSources();
    if (src.userOptions)
        if (const auto u = src.userOptions(); u && isSet(u->value(QStringLiteral("LNG_ID"))))
            return u->value(QStringLiteral("LNG_ID")).toLongLong();
    if (src.globalOptions) {
        const QVariant g = src.globalOptions().value(QStringLiteral("REP_LNG_ID"));
        if (isSet(g))
            return g.toLongLong();
    }
    return src.UserLngID;
}

std::int64_t FrontLanguage()
{
    const QVariant f = WsOption(QStringLiteral("FRONT_LNG_ID"));
    // An empty text counts as not set here; otherwise it would convert to language 0.
    if (isSet(f) && !f.toString().isEmpty())
        return f.toLongLong();
    const GridFrameSources& src = MainGridFrameSources();
    // Once global options exist their answer is final: a missing REP_LANGUAGE converts to 0, and
    // FrontLngID is used only when there is no such source.
    if (src.globalOptions)
        return src.globalOptions().value(QStringLiteral("REP_LANGUAGE")).toLongLong();
    return src.FrontLngID;
}

namespace uGeoGrid {

// Lists a component before the frames it owns, depth first: a form F with frame A, which itself
// holds frame B, gives F, A, B. The owner test leaves a nested frame to the call for its own
// parent, so it is not listed twice.
void CollectFrameNames(QObject* component, QStringList& list)
{
    list.append(component->objectName());
    for (QObject* c : OwnedComponents(component))
        if (qobject_cast<TfrData*>(c) && ComponentOwner(c) == component)
            CollectFrameNames(c, list);
}

// Translates a window and its components in the interface language and registers those that have
// no stored text yet. The first opening of a form thus fills the table with the designed texts.
void LocalizeForm(QWidget* control)
{
    if (!loggedIn() || !control || control->objectName().isEmpty())
        return;
    const QHash<QString, StoredTexts> texts = formTexts(InterfaceLanguage(), CutNameIndex(control->objectName()));
    // The window goes into the list itself, so its title takes the same path as the controls;
    // componentKey cuts its name just as it was cut for the query.
    QList<QObject*> all{control};
    all += OwnedComponents(control);
    for (QObject* c : all) {
        const QString name = c->objectName();
        // Names ending in _NTR opt a component out of translation, and out of registration as
        // well.
        if (name.isEmpty() || name.endsWith(QLatin1String("_NTR")) || name == QLatin1String("fMain") || HasAction(c))
            continue;
        const auto it = texts.constFind(componentKey(c).toUpper());
        if (it != texts.constEnd())
            applyTexts(c, *it);
        else
            RegisterControlTexts(c, control);
    }
}

// Stores the present texts of one component as the starting point for translation. Components that
// have an action, show data or have no text of any kind are left out. Without a given owner the
// component's own one supplies the form name.
void RegisterControlTexts(QObject* component, QObject* owner)
{
    if (!loggedIn() || !component)
        return;
    if (!owner)
        owner = ComponentOwner(component);
    // The owner's name as it stands: a second window registers under its own name.
    const QString formName = owner ? owner->objectName() : QString();
    const QString compName = componentKey(component);
    if (formName.isEmpty() || compName.isEmpty() || HasAction(component) || ShowsData(component))
        return;
    const bool caption = HasCaption(component), hint = HasHint(component), items = HasItems(component);
    if (!caption && !hint && !items)
        return;
    // A property the component lacks goes as an invalid variant, while an empty caption goes as an
    // empty string, so the procedure can tell the two apart.
    DBExecProcedure(*MainGridFrameSources().DB, QStringLiteral("CONTROL_LOCALIZE_SET"),
                    {QVariant::fromValue<qlonglong>(CurrentSession().UserID()), formName, compName,
                     caption ? QVariant(CaptionOf(component)) : QVariant(),
                     hint ? QVariant(HintOf(component)) : QVariant(),
                     items ? QVariant(ItemsOf(component)) : QVariant()});
}

// The single-component counterpart of LocalizeForm, for something created after its form was
// translated. It asks the database for each component by user id instead of by language, so for a
// whole window LocalizeForm needs far fewer queries.
void LocalizeComponentForUser(QObject* component, QObject* owner)
{
    if (!loggedIn() || !component)
        return;
    if (!owner)
        owner = ComponentOwner(component);
    const QString name = component->objectName();
    const QString formName = owner ? CutNameIndex(owner->objectName()) : QString();
    if (name.endsWith(QLatin1String("_NTR")) || formName.isEmpty() || name.isEmpty() ||
        name == QLatin1String("fMain") || HasAction(component))
        return;
    TParams row;
    const int n = DBSelectRow(
        *MainGridFrameSources().DB,
        QStringLiteral("select * from CONTROL_LOCALIZE_GET(:IN_USER_ID, :IN_FORM_NAME, "
                       ":IN_CONTROL_NAME)"),
        {QVariant::fromValue<qlonglong>(CurrentSession().UserID()), formName, componentKey(component)}, row);
    // No row means the component is unknown: it is registered with the texts it has and keeps
    // showing them.
    if (n == 0) {
        RegisterControlTexts(component, owner);
        return;
    }
    // The query selects all columns, so this relies on the procedure returning caption, hint and
    // items first and in that order.
    applyTexts(component, {row.value(0), row.value(1), row.value(2)});
}

// Works in the front language and needs only a database. The controls come first and the window's
// title last; a title without a stored text stays as designed and is not registered here.
void LocalizeFrontForm(QWidget* form)
{
    const QString key = form ? CutNameIndex(form->objectName()) : QString();
    if (key.isEmpty() || !MainGridFrameSources().DB)
        return;
    const std::int64_t lng = FrontLanguage();
    const QHash<QString, StoredTexts> texts = formTexts(lng, key);
    const QList<QObject*> all = OwnedComponents(form);
    // The controls without a stored text are registered in one transaction (a window's
    // first opening registers nearly all of them); it starts only when one is needed.
    fbsql::Transaction tr(*MainGridFrameSources().DB, fbsql::TransactionSet::Write);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QObject* c = *it;
        if (HasAction(c) || c->objectName().isEmpty() || ShowsData(c))
            continue;
        const auto found = texts.constFind(c->objectName().toUpper());
        if (found != texts.constEnd()) {
            applyTexts(c, *found);
            continue;
        }
        // In place of a user id this call passes null and names the language outright, so the new
        // texts land in the language just read. Absent properties go as empty strings.
        DBExecValue(*MainGridFrameSources().DB,
                    QStringLiteral("execute procedure CONTROL_LOCALIZE_SET(null, :FORM_NAME, :CONTROL_NAME, :CAPTION, "
                                   ":HINT, :ITEMS, :LNG_ID)"),
                    {key, c->objectName(), HasCaption(c) ? CaptionOf(c) : QString(), HasHint(c) ? HintOf(c) : QString(),
                     HasItems(c) ? ItemsOf(c) : QString(), QVariant::fromValue<qlonglong>(lng)},
                    &tr);
    }
    // If each control had its text, the transaction was never started and there is nothing to
    // commit.
    if (tr.isActive())
        tr.commit();
    // The window's own title, stored under the form's name like its controls.
    if (const auto own = texts.constFind(key.toUpper()); own != texts.constEnd())
        applyTexts(form, *own);
}

// Restores the stored places of a window's controls for the current WSID and records the present
// place of those not stored yet. A second opening then finds what the first one recorded.
void LoadFrontControlsLayout(QWidget* form)
{
    const std::int64_t ws = CurrentSession().WSID();
    if (ws <= 0 || !form || !MainGridFrameSources().DB)
        return;
    const QString key = CutNameIndex(form->objectName());
    TResults rows;
    DBSelectRows(*MainGridFrameSources().DB,
                 QStringLiteral("select CONTROL_NAME, VISIBLE, ENABLED, TOP, \"LEFT\", HEIGHT, WIDTH, TAB_ORDER, TAG "
                                "from INT_FRONT_CONTROLS where WS_ID = :WS_ID and FORM_NAME = :FORM_NAME"),
                 {QVariant::fromValue<qlonglong>(ws), key}, rows);
    QHash<QString, QVariantList> byName;
    for (const auto& r : rows)
        byName.insert(r.value(0).toString().toUpper(), r);
    // Controls without a stored place are recorded in one transaction, started on need.
    fbsql::Transaction tr(*MainGridFrameSources().DB, fbsql::TransactionSet::Write);
    // Walks the direct children only, so controls inside a panel or frame are neither moved nor
    // recorded on their own.
    for (QObject* o : form->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->objectName().isEmpty() || w->objectName() == key)
            continue;
        // Only controls anchored to the left side take part, and tool buttons and images stay
        // where the design puts them.
        if (w->inherits("QToolButton") || w->inherits("tarvik::TUImage") || !(Anchors(w) & akLeft))
            continue;
        const auto it = byName.constFind(w->objectName().toUpper());
        if (it != byName.constEnd()) {
            const QVariantList& r = *it;
            // The query returns TOP, LEFT, HEIGHT, WIDTH, while setGeometry wants x, y, width,
            // height, hence the crossed indexes. A row with 10, 20, 30, 200 becomes
            // setGeometry(20, 10, 200, 30).
            w->setGeometry(r.value(4).toInt(), r.value(3).toInt(), r.value(6).toInt(), r.value(5).toInt());
            SetTagOf(w, r.value(8).toLongLong());
        } else {
            // The place goes out as y, x, height, width, matching the column order of the query
            // above.
            DBExecProcedure(*MainGridFrameSources().DB, QStringLiteral("FRONT_INTERFACE_SET"),
                            {QVariant::fromValue<qlonglong>(ws), key, w->objectName(), 1, 1, w->y(), w->x(),
                             w->height(), w->width(), 1, 1},
                            &tr);
        }
    }
    if (tr.isActive())
        tr.commit();
}

} // namespace uGeoGrid
} // namespace tarvik
