/*
 * Builds the form in its constructor: four captioned edits and a check box at fixed positions,
 * each tied to a field by name. No value is read or written here; the bindings are all this code
 * sets up.
 */
#include "tarvik/settings/uAUTONUMERATOR_EDITOR.h"

#include "tarvik/controls/db_controls.h"

#include <QLabel>

namespace tarvik {

namespace {

// The caption is 16 high beside an edit of 24, so an offset of 4 centres it. Callers step y by 30,
// which leaves a gap of 6 between edits.
TUDBEdit* row(QWidget* parent, const char* name, const char* field, const char* caption, int y)
{
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setObjectName(QStringLiteral("l") + QString::fromLatin1(name));
    l->setGeometry(8, y + 4, 150, 16);
    auto* e = new TUDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataField(QString::fromLatin1(field));
    e->setGeometry(164, y, 220, 24);
    l->setBuddy(e);
    return e;
}

} // namespace

TfAUTONUMERATOR_EDITOR::TfAUTONUMERATOR_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fAUTONUMERATOR_EDITOR"));
    setWindowTitle(QStringLiteral("Autonumerator"));
    resize(400, 200);
    edCURR_VALUE = row(this, "edCURR_VALUE", "CURR_VALUE", "Last number", 8);
    edPREFIX = row(this, "edPREFIX", "PREFIX", "Prefix", 38);
    edFILL_CHAR = row(this, "edFILL_CHAR", "FILL_CHAR", "Fill character", 68);
    // The filler is a single character, so the edit accepts no more.
    edFILL_CHAR->setMaxLength(1);
    edFILL_COUNT = row(this, "edFILL_COUNT", "FILL_COUNT", "Number width", 98);
    chRESTART_DAILY = new TUDBCheckBox(this);
    chRESTART_DAILY->setObjectName(QStringLiteral("chRESTART_DAILY"));
    chRESTART_DAILY->setText(QStringLiteral("Start from 1 every day"));
    chRESTART_DAILY->SetDataField(QStringLiteral("RESTART_DAILY"));
    chRESTART_DAILY->setGeometry(164, 128, 220, 24);
}

} // namespace tarvik
