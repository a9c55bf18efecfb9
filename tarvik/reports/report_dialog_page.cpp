#include "tarvik/reports/report_dialog_page.h"

#include "common/fbsql/sql_time.h"
#include "common/report/report.h"
#include "tarvik/core/record_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <vector>

namespace tarvik {

namespace {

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
    QString text = GetReportMessage(key);
    if (text == key && !c.caption.isEmpty())
        return c.caption;
    return text.replace(QStringLiteral("''"), QStringLiteral("'"));
}

struct Bound {
    const report::DialogControl* control;
    QWidget* widget;
};

// The value a control starts with: the user's remembered one, else the body's.
QString firstValue(const report::DialogControl& c)
{
    if (!c.paramName.isEmpty()) {
        const QString remembered = GetRepParamHistory(c.paramName);
        if (!remembered.isEmpty())
            return remembered;
    }
    return c.value;
}

QWidget* makeControl(QDialog& dlg, const report::DialogControl& c)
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
        const QDate d = QDate::fromString(v.left(10), DateFormat);
        e->setDate(d.isValid() ? d : QDate::currentDate());
        w = e;
        break;
    }
    case K::DateTime: {
        auto* e = new QDateTimeEdit(&dlg);
        e->setCalendarPopup(true);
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
    case K::Button: {
        auto* b = new QPushButton(captionOf(c), &dlg);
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
    w->setObjectName(c.name);
    w->setGeometry(c.x, c.y, c.width, c.height);
    return w;
}

// The chosen value of an edit, its text, and what is remembered of it.
struct Choice {
    QVariant value;
    QString text;
    QString remembered;
};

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
    case K::CheckBox: {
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
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName(page.name.isEmpty() ? QStringLiteral("ReportDialog") : page.name);
    QString title = page.caption.isEmpty() ? rep.fileName() : GetReportMessage(page.caption);
    dlg.setWindowTitle(title.replace(QStringLiteral("''"), QStringLiteral("'")));
    dlg.setFixedSize(page.width, page.height);
    std::vector<Bound> bound;
    for (const report::DialogControl& c : page.controls)
        bound.push_back({&c, makeControl(dlg, c)});
    const bool ok = dlg.exec() == QDialog::Accepted;
    for (const Bound& b : bound) {
        const report::DialogControl& c = *b.control;
        if (c.kind == report::ControlKind::Label || c.kind == report::ControlKind::Button)
            continue;
        const Choice choice = choiceOf(c, b.widget);
        if (!c.paramName.isEmpty())
            SetRepParamHistory(c.paramName, choice.remembered);
        if (ok)
            report::setControlVariables(rep, c, choice.value, choice.text);
    }
    return ok;
}

} // namespace tarvik
