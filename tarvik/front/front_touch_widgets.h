#pragma once
// Pieces the touch windows of the front build alike: big buttons that never take the focus
// (the scanner keeps typing into the code field), the code field itself, and a list of whole
// rows stepped by page buttons.
#include <QHash>
#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dataset {
class Query;
}

namespace tarvik {

class TUDBGrid;

// A finger-sized button (18 px text) that neither takes the focus nor answers Enter.
QPushButton* touchButton(QWidget* parent, const char* name, const QString& text, int minHeight = 56);

// The code field lBarcode/edBarcode with its caption, both in the 22 px scanning font.
void makeScanCodeField(QWidget* parent, const QString& caption, QLabel*& label, QLineEdit*& edit);

// A grid of whole rows, one at a time selected, that leaves the focus to the code field.
TUDBGrid* makeRowListGrid(QWidget* parent, const char* name);
// Gives a grid made elsewhere the same touch list behaviour.
void setupRowListGrid(TUDBGrid* grid, const char* name);

// The OK and Cancel buttons (btOk, btCancel) of a touch dialog, at the right of a row.
QHBoxLayout* touchOkCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel);

// Puts a touch dialog in the middle of the screen.
void CentreOnScreen(QWidget* w);

// A field a list shows: the title and width (in characters) it takes where its stored
// display gives none.
struct TShownField {
    const char* field;
    const char* title;
    int width;
};
// The column titles the texts keep for grid in the front's language, by upper field name:
// under the form of the grid's window and the name of its frame (or its own name).
QHash<QString, QString> StoredColumnTitles(const TUDBGrid* grid);
// Of the fields of the open query, only those listed are visible in grid, titled as the
// texts keep them.
void showOnlyFields(TUDBGrid* grid, const dataset::Query& query, std::initializer_list<TShownField> shown);

// Moves the selected row of grid by delta, held within the rows of its query.
void stepGridRow(TUDBGrid* grid, const dataset::Query* query, int delta);

}  // namespace tarvik
