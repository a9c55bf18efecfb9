#include "tarvik/front/pre_login_texts.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/forms/form_components.h"

#include <QComboBox>
#include <QList>
#include <QMenu>
#include <QWidget>

#include <utility>
#include <vector>

namespace tarvik {

namespace {

constexpr qlonglong kNoUser = -1;

// Texts of controls that had none before login: the login account may not store them,
// the working account registers them once someone has logged in (StorePreLoginTexts).
struct PendingText {
    QString form, control, caption, hint, items;
};

std::vector<PendingText>& pendingTexts()
{
    static std::vector<PendingText> texts;
    return texts;
}

bool treated(const QObject* c)
{
    const QString name = c->objectName();
    return !name.isEmpty() && name != QLatin1String("mm") && !name.startsWith(QLatin1String("pm")) &&
           !name.contains(QLatin1String("ree")) && !ShowsData(c) && (HasCaption(c) || HasHint(c) || HasItems(c));
}

bool hasItemLines(const QObject* c)
{
    if (ShowsData(c))
        return false;
    const QString cls = QString::fromLatin1(c->metaObject()->className());
    return qobject_cast<const QComboBox*>(c) || cls.contains(QLatin1String("RadioGroup")) ||
           cls.contains(QLatin1String("ComboBox"));
}

// Menu items and controls driven by an action take their texts elsewhere.
bool ownsItsTexts(const QObject* c)
{
    return !qobject_cast<const QMenu*>(c) && !c->inherits("QAction") && !HasAction(c);
}

void translate(QObject* c, const QString& formName)
{
    if (!treated(c))
        return;
    const QString control = c->objectName();
    {
        const auto tr = CreateMainWriteTransaction();
        TParams row;
        const int n = SqlSelectRow(
            QStringLiteral("select CAPTION, HINT, ITEMS from CONTROL_LOCALIZE_GET(:IN_USER_ID, :IN_FORM_NAME, "
                           ":IN_CONTROL_NAME)"),
            {kNoUser, formName, control}, row, tr.get());
        if (n > 0) {
            if (hasItemLines(c))
                SetItemsOf(c, row.value(2).toString());
            if (ownsItsTexts(c)) {
                if (!row.value(0).toString().isEmpty() && HasCaption(c))
                    SetCaptionOf(c, row.value(0).toString());
                if (!row.value(1).toString().isEmpty() && HasHint(c))
                    SetHintOf(c, row.value(1).toString());
            }
            tr->commit();
            return;
        }
        tr->commit();
    }
    QString items, caption, hint;
    if (hasItemLines(c))
        items = ItemsOf(c);
    if (ownsItsTexts(c)) {
        caption = HasCaption(c) ? CaptionOf(c) : QString();
        hint = HasHint(c) ? HintOf(c) : QString();
    }
    auto& pending = pendingTexts();
    for (const PendingText& p : pending)
        if (p.form == formName && p.control == control)
            return;
    pending.push_back({formName, control, caption, hint, items});
}

}  // namespace

void TranslateBeforeLogin(QWidget* form)
{
    if (!form || !mainConnection())
        return;
    const QString formName = CutNameIndex(form->objectName());
    QList<QObject*> all{form};
    const QList<QObject*> owned = OwnedComponents(form);
    for (auto it = owned.crbegin(); it != owned.crend(); ++it)
        all.append(*it);
    for (QObject* c : all) {
        try {
            translate(c, formName);
        } catch (...) {
            // A text that cannot be read or stored leaves the designed one.
        }
    }
}

void StorePreLoginTexts()
{
    auto& pending = pendingTexts();
    if (pending.empty() || !mainConnection())
        return;
    const std::vector<PendingText> texts = std::exchange(pending, {});
    try {
        const auto tr = CreateMainWriteTransaction();
        for (const PendingText& p : texts)
            SqlExecValue(QStringLiteral("execute procedure CONTROL_LOCALIZE_SET(:USER_ID, :FORM_NAME, :CONTROL_NAME, "
                                        ":CAPTION, :HINT, :ITEMS, :LNG_ID)"),
                         {kNoUser, p.form, p.control, p.caption, p.hint, p.items, QVariant()}, tr.get());
        tr->commit();
    } catch (...) {
        // Registered the next time the windows open before a login.
    }
}

}  // namespace tarvik
