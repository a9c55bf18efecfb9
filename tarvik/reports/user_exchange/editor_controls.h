#pragma once
// The labels and data-aware controls the definition and parameter editors place by hand.
#include <QString>

class QLabel;
class QWidget;

namespace tarvik {
class TUDBComboBoxEx;
class TUDBEdit;
}  // namespace tarvik

namespace tarvik::reports {

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 180);
TUDBEdit* PlaceEdit(QWidget* parent, const char* name, const char* field, int x, int y, int w);
TUDBComboBoxEx* PlaceCombo(QWidget* parent, const char* name, const char* field, int x, int y, int w);

}  // namespace tarvik::reports
