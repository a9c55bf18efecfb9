// The rows of the global options window's pages.
#include "tarvik/settings/global_options_rows.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/core/form_services.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

namespace tarvik::global_rows {

QCheckBox* checkRow(QWidget* page, const char* field, const char* caption)
{
    auto* c = new QCheckBox(QString::fromUtf8(caption), page);
    c->setObjectName(QString::fromLatin1(field));
    formOf(page)->addRow(c);
    return c;
}

// A picker of a catalogue's record or, with groups, of one of its groups.
TUButtonEdit* pickerRow(QWidget* page, fbsql::Connection& db, const char* field, const char* caption, const char* table,
                        const char* lookupField, const char* form, bool groups)
{
    auto* p = fieldRow<TUButtonEdit>(page, field, caption);
    p->db = &db;
    p->setLookupTable(QString::fromLatin1(table));
    p->setLookupField(QString::fromLatin1(lookupField));
    p->LookupKeyField = QStringLiteral("ID");
    p->CanMultiSelect = false;
    const QString formName = QString::fromLatin1(form);
    p->OnGetValue = [p, formName, groups](QObject*) -> QVariant {
        const auto& pick = formServices().pickRecords;
        if (!pick)
            return p->Value();
        const QVariantList keys = pick(p->window(), formName, groups, false);
        return keys.isEmpty() ? p->Value() : keys.first();
    };
    return p;
}

QDoubleSpinBox* numberRow(QWidget* page, const char* field, const char* caption, double max, const char* suffix)
{
    auto* e = fieldRow<QDoubleSpinBox>(page, field, caption);
    e->setRange(0, max);
    e->setDecimals(2);
    e->setSuffix(QString::fromUtf8(suffix));
    return e;
}

QTimeEdit* timeRow(QWidget* page, const char* field, const char* caption)
{
    auto* t = fieldRow<QTimeEdit>(page, field, caption);
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    // The blank text stands for no time set; 00:00 is that.
    t->setMinimumTime(QTime(0, 0));
    t->setSpecialValueText(QStringLiteral(" "));
    return t;
}

QWidget* formPage(QTabWidget* tabs, const char* name, const char* caption)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    new QFormLayout(page);
    tabs->addTab(page, QString::fromUtf8(caption));
    return page;
}

} // namespace tarvik::global_rows
