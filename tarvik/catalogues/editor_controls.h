#pragma once
// The small builders of the catalogues' record editors: a label, a data-aware control bound
// to a field, and a lookup of an id field picked in its catalogue.
#include "common/dataset/query.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QLabel>
#include <QRect>
#include <QString>
#include <QVariant>

namespace tarvik::catalogue_controls {

inline QLabel* label(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 200)
{
    QLabel* l = label(parent, text, x, y, w);
    l->setObjectName(QLatin1String(name));
    return l;
}

template <class C> C* control(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(bounds);
    return c;
}

// A filter's lookup of one id (not bound to a field), picked in its catalogue.
inline uLookup::TUButtonEdit* lookupFilter(QWidget* parent, const char* name, const QString& table,
                                           const QString& shown, TDicClass picker, const QRect& bounds)
{
    auto* e = new uLookup::TUButtonEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setLookupTable(table);
    e->setLookupField(shown);
    e->LookupKeyField = QStringLiteral("ID");
    e->CanMultiSelect = false;
    e->setfDIC(std::move(picker));
    e->setGeometry(bounds);
    return e;
}

// A lookup of an id field shown by a column of its table, picked in its catalogue.
inline TUDBLookupCombo* lookup(QWidget* parent, const char* name, const char* field, const QString& table,
                               const QString& shown, TDicClass picker, const QRect& bounds)
{
    auto* e = control<TUDBLookupCombo>(parent, name, field, bounds);
    e->LookupTable = table;
    e->LookupResultField = shown;
    const QString f = QLatin1String(field);
    e->OnBtnClick = [e, f, picker](QObject*) {
        dataset::Query* q = e->DataSource();
        if (!q)
            return;
        const QVariant current = q->value(f);
        const QVariant picked = GetRecordEx(current, picker, nullptr, QString(), false, nullptr, e, false);
        if (!picked.isValid() || picked.isNull() || picked == current)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(f, picked);
    };
    return e;
}

}  // namespace tarvik::catalogue_controls
