/*
 * Creates the labels, edits and combos of the hand-placed editors, each with an object name and a
 * fixed position. The data-aware ones learn their field here but get no data source, so the editor
 * has to bind them before they show a record.
 */
#include "tarvik/reports/user_exchange/editor_controls.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"

#include <QLabel>

namespace tarvik::reports {

// The label height is fixed at 16 pixels; edits and combos are 24 high.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

TUDBEdit* PlaceEdit(QWidget* parent, const char* name, const char* field, int x, int y, int w)
{
    auto* e = new TUDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataField(QString::fromLatin1(field));
    e->setGeometry(x, y, w, 24);
    return e;
}

TUDBComboBoxEx* PlaceCombo(QWidget* parent, const char* name, const char* field, int x, int y, int w)
{
    auto* c = new TUDBComboBoxEx(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataField(QString::fromLatin1(field));
    c->setGeometry(x, y, w, 24);
    return c;
}

}  // namespace tarvik::reports
