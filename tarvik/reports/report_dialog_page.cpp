/*
 * Builds a modal dialog from a report's dialog page, runs it, and passes the answers back to the
 * report. ShowReportDialogPage makes one widget per control with makeControl, in page order, and
 * after the dialog closes reads each input with choiceOf. Both functions switch on the control's
 * kind, and choiceOf casts without a check, so a kind must get the same widget class in both. The
 * user's parameter history links one run to the next: firstValue reads it before the dialog opens,
 * and the loop after it writes it.
 */
#include "tarvik/reports/report_dialog_page.h"

#include "common/fbsql/sql_time.h"
#include "common/report/report.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/reports/report_hosts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <vector>

namespace tarvik {

using report::Report;

namespace {

// These formats write the remembered texts in choiceOf and parse them again in makeControl. If the
// two sides differed, a remembered value would no longer parse and the edit would start at the
// current date or time.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString TimeFormat = QStringLiteral("HH:mm:ss");

// The report text of a control; its own caption, or else the key, when the language has
// none.
QString captionOf(const report::DialogControl& c)
{
    const QString key = c.textKey.isEmpty() ? c.name : c.textKey;
    if (key.isEmpty())
        return c.caption;
    // A text equal to its key is taken as a missing translation. The control's own caption then
    // wins, and with no caption the key itself is shown.
    QString text = GetReportMessage(key);
    if (text == key && !c.caption.isEmpty())
        return c.caption;
    // Report texts carry doubled apostrophes: "it''s" is shown as "it's". The control's own
    // caption is returned above without this step.
    return text.replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Pairs a control with its widget for reading after the dialog closes. The control pointer leads
// into the page's list, so that list must not change meanwhile; the dialog owns the widget.
struct Bound {
    const report::DialogControl* control;
    QWidget* widget;
};

// The value a control starts with: the user's remembered one, else the body's.
QString firstValue(const report::DialogControl& c)
{
    // Only a control with a parameter name has a history. An empty remembered text counts as none,
    // so the body's value is used.
    if (!c.paramName.isEmpty()) {
        const QString remembered = GetRepParamHistory(c.paramName);
        if (!remembered.isEmpty())
            return remembered;
    }
    return c.value;
}

// The keys of a remembered multiple choice ("4.17.23"); none for an empty text.
QVariantList keysOf(const QString& joined)
{
    QVariantList keys;
    // Empty pieces are dropped, so "4..17" gives the two keys 4 and 17. A piece that is no number
    // becomes 0.
    for (const QString& piece : joined.split(u'.', Qt::SkipEmptyParts))
        keys << QVariant::fromValue<qint64>(piece.toLongLong());
    return keys;
}

// The inverse of keysOf: the keys 4, 17 and 23 become "4.17.23".
QString joined(const QVariant& keys)
{
    QStringList parts;
    for (const QVariant& k : keys.toList())
        parts << QString::number(k.toLongLong());
    return parts.join(u'.');
}

// An empty list counts as no multiple choice, which sends choiceOf on to the single value.
bool hasKeys(const QVariant& v) { return v.metaType().id() == QMetaType::QVariantList && !v.toList().isEmpty(); }

// The lookup edit into a catalogue: its pick opens the form registered for dicCode.
QWidget* makeLookup(QDialog& dlg, const report::DialogControl& c)
{
    auto* e = new uLookup::TUButtonEdit(&dlg);
    e->db = mainConnection();
    e->setLookupTable(c.lookupTable);
    e->setLookupField(c.lookupField.isEmpty() ? QStringLiteral("NAME") : c.lookupField);
    e->LookupKeyField = c.lookupKeyField.isEmpty() ? QStringLiteral("ID") : c.lookupKeyField;
    e->LookupKind = static_cast<TLookupKind>(c.lookupKind);
    e->CanMultiSelect = c.multiple;
    // Without a registered form the edit gets no form maker. The table code is copied into the
    // lambda because the form is made later, when the edit asks for it.
    if (!c.dicCode.isEmpty() && TableFormRegistered(c.dicCode)) {
        const QString table = c.dicCode;
        e->setfDIC([table]() -> TfDicEx* {
            // The form must not delete itself on closing, because the pointer is handed to the
            // edit, which may still need it. A registered form of another class gives null here.
            auto* f = qobject_cast<TfDicEx*>(FindTableFormClass(table)(nullptr));
            if (f)
                f->setAttribute(Qt::WA_DeleteOnClose, false);
            return f;
        });
    }
    // The keys of a multiple choice are remembered apart from the single value that firstValue
    // returns, so both are fetched and either may be empty.
    const QString values = c.paramName.isEmpty() ? QString()
                                                  : GetRepParamHistoryValues(CurrentSession().UserID(), c.paramName);
    const QString value = firstValue(c);
    if (!values.isEmpty())
        e->setValues(keysOf(values));
    else if (c.multiple)
        e->setValues(QVariantList{}); // the picker's marks become the choice
    if (!value.isEmpty())
        e->setValue(QVariant::fromValue<qint64>(value.toLongLong()));
    return e;
}

// The tree reads through the report link's default transaction, the same one that the script
// functions StartTr, CommitTr and RollbackTr act on.
QWidget* makeLookupTree(QDialog& dlg, const report::DialogControl& c)
{
    auto* t = new TULookupTree(&dlg);
    t->SetDB(mainConnection());
    t->SetTransaction(&MainReportLink().defaultTransaction());
    t->SetTableName(c.lookupTable);
    const QString value = firstValue(c);
    if (!value.isEmpty())
        t->SetValue(QVariant::fromValue<qint64>(value.toLongLong()));
    return t;
}

// Creates the widget for one control as a child of the dialog, which deletes it. The switch has no
// default and w is used right after it, so a new kind needs its own case here.
QWidget* makeControl(QDialog& dlg, const report::DialogControl& c, const report::Report& rep)
{
    using K = report::ControlKind;
    const QString v = firstValue(c);
    QWidget* w = nullptr;
    switch (c.kind) {
    case K::Label:
        w = new QLabel(captionOf(c), &dlg);
        break;
    case K::Edit:
        w = new QLineEdit(v, &dlg);
        break;
    case K::Date: {
        auto* e = new QDateEdit(&dlg);
        e->setCalendarPopup(true);
        // Only the first ten characters count, so "2024-03-05 14:30:00" gives 2024-03-05. An empty
        // or unreadable value becomes today.
        const QDate d = QDate::fromString(v.left(10), DateFormat);
        e->setDate(d.isValid() ? d : QDate::currentDate());
        w = e;
        break;
    }
    case K::DateTime: {
        auto* e = new QDateTimeEdit(&dlg);
        e->setCalendarPopup(true);
        // The whole text must match the format: a bare "2024-03-05" is not valid here and the edit
        // starts at the current moment.
        const QDateTime d = QDateTime::fromString(v, DateTimeFormat);
        e->setDateTime(d.isValid() ? d : QDateTime::currentDateTime());
        w = e;
        break;
    }
    case K::Time: {
        auto* e = new QTimeEdit(&dlg);
        e->setDisplayFormat(TimeFormat);
        const QTime t = QTime::fromString(v, TimeFormat);
        e->setTime(t.isValid() ? t : QTime::currentTime());
        w = e;
        break;
    }
    case K::CheckBox: {
        auto* b = new QCheckBox(captionOf(c), &dlg);
        b->setChecked(v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        w = b;
        break;
    }
    case K::RadioButton: {
        auto* b = new QRadioButton(captionOf(c), &dlg);
        // Qt treats radio buttons with the same parent as one exclusive group. All those of a page
        // belong to dlg, so when several start with "1", the last one made stays checked.
        b->setChecked(v == QLatin1String("1"));
        w = b;
        break;
    }
    case K::HelpButton: {
        auto* b = new QPushButton(c.caption.isEmpty() ? QStringLiteral("?") : c.caption, &dlg);
        // Only the last suffix is dropped: "sales.v2.xml" gives "sales.v2". The lambda keeps its
        // own copy of the name.
        const QString file = QFileInfo(rep.fileName()).completeBaseName();
        QObject::connect(b, &QPushButton::clicked, &dlg, [file] { ShowReportHelp(file); });
        w = b;
        break;
    }
    case K::Lookup:
        w = makeLookup(dlg, c);
        break;
    case K::LookupTree:
        w = makeLookupTree(dlg, c);
        break;
    case K::Button: {
        auto* b = new QPushButton(captionOf(c), &dlg);
        // Result 1 accepts the page and 2 rejects it. A button with another result is shown but
        // does not close the dialog.
        if (c.modalResult == 1) {
            b->setDefault(true);
            QObject::connect(b, &QPushButton::clicked, &dlg, &QDialog::accept);
        } else if (c.modalResult == 2) {
            QObject::connect(b, &QPushButton::clicked, &dlg, &QDialog::reject);
        }
        w = b;
        break;
    }
    }
    // Controls are placed by the page's own coordinates, without a layout, which fits the fixed
    // size of the dialog.
    w->setObjectName(c.name);
    w->setGeometry(c.x, c.y, c.width, c.height);
    return w;
}

// The chosen value of an edit, its text, and what is remembered of it (the value, and
// the keys of a multiple choice).
struct Choice {
    QVariant value;
    QString text;
    // Stays null when a lookup has no choice, although value is then 0. For a multiple choice it
    // is null too, and rememberedKeys holds the keys instead.
    QVariant remembered;
    QVariant rememberedKeys{};
};

// Reads the widget that makeControl made for the same kind. The order of the braces follows the
// fields of Choice: value, text, remembered, keys.
Choice choiceOf(const report::DialogControl& c, QWidget* w)
{
    using K = report::ControlKind;
    switch (c.kind) {
    case K::Edit: {
        const QString t = static_cast<QLineEdit*>(w)->text();
        return {t, t, t};
    }
    case K::Date: {
        const QDate d = static_cast<QDateEdit*>(w)->date();
        // A date is its midnight, as report dates are.
        return {fbsql::wallClock(QDateTime(d, QTime(0, 0))), d.toString(DateFormat), d.toString(DateFormat)};
    }
    case K::DateTime: {
        const QDateTime d = static_cast<QDateTimeEdit*>(w)->dateTime();
        const QDateTime clock = fbsql::wallClock(d);
        return {clock, d.toString(DateTimeFormat), d.toString(DateTimeFormat)};
    }
    case K::Time: {
        const QTime t = static_cast<QTimeEdit*>(w)->time();
        return {QVariant::fromValue(t), t.toString(TimeFormat), t.toString(TimeFormat)};
    }
    case K::Lookup: {
        auto* e = static_cast<uLookup::TUButtonEdit*>(w);
        const QVariant keys = e->Values();
        // Marked keys win over the single value. Marks on 4 and 17 give the value "4.17",
        // remembered as keys only; a single pick of 17 gives the value 17, remembered as "17".
        if (hasKeys(keys)) {
            const QString j = joined(keys);
            return {j, e->Text(), QVariant(), j};
        }
        const QVariant v = e->Value();
        const bool set = v.isValid() && !v.isNull();
        // The report gets 0 for "nothing chosen", while the null remembered value keeps that 0 out
        // of the history.
        return {set ? v : QVariant::fromValue<qint64>(0), e->Text(), set ? QVariant(v.toString()) : QVariant()};
    }
    case K::LookupTree: {
        auto* t = static_cast<TULookupTree*>(w);
        const QVariant v = t->Value();
        const bool set = v.isValid() && !v.isNull();
        return {set ? v : QVariant::fromValue<qint64>(0), t->Text(), set ? QVariant(v.toString()) : QVariant()};
    }
    case K::RadioButton: {
        const bool on = static_cast<QRadioButton*>(w)->isChecked();
        return {QVariant::fromValue<qint64>(on ? 1 : 0), on ? QStringLiteral("1") : QStringLiteral("0"),
                on ? QStringLiteral("1") : QStringLiteral("0")};
    }
    case K::CheckBox: {
        // An unchecked box is remembered as "0", not as an empty text, so firstValue can prefer it
        // to a body value of "1".
        const bool on = static_cast<QCheckBox*>(w)->isChecked();
        return {QVariant::fromValue<qint64>(on ? 1 : 0), on ? QStringLiteral("1") : QStringLiteral("0"),
                on ? QStringLiteral("1") : QStringLiteral("0")};
    }
    default:
        return {};
    }
}

} // namespace

bool ShowReportDialogPage(report::Report& rep, const report::DialogPage& page)
{
    // The dialog lives on the stack and owns the widgets, so they can still be read after exec
    // returns and are gone when this function ends.
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName(page.name.isEmpty() ? QStringLiteral("ReportDialog") : page.name);
    // The page's caption is used as the key of a report text; a page without one is titled with
    // the report's file name.
    QString title = page.caption.isEmpty() ? rep.fileName() : GetReportMessage(page.caption);
    dlg.setWindowTitle(title.replace(QStringLiteral("''"), QStringLiteral("'")));
    dlg.setFixedSize(page.width, page.height);
    std::vector<Bound> bound;
    for (const report::DialogControl& c : page.controls)
        bound.push_back({&c, makeControl(dlg, c, rep)});
    const bool ok = dlg.exec() == QDialog::Accepted;
    // Runs after a cancel as well, but then only the history is written and the report's variables
    // keep their values. Labels and buttons hold no answer and are skipped.
    for (const Bound& b : bound) {
        const report::DialogControl& c = *b.control;
        if (c.kind == report::ControlKind::Label || c.kind == report::ControlKind::Button ||
            c.kind == report::ControlKind::HelpButton)
            continue;
        const Choice choice = choiceOf(c, b.widget);
        if (!c.paramName.isEmpty())
            SetRepParamHistory(CurrentSession().UserID(), c.paramName, choice.remembered, choice.rememberedKeys);
        if (ok)
            report::setControlVariables(rep, c, choice.value, choice.text);
    }
    return ok;
}

} // namespace tarvik
