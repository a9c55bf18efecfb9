#pragma once
#include <QString>

class QWidget;

namespace tarvik {

// A text of the report windows from the language store (the key when it has none).
QString ReportWindowText(const char* key);

// Centres a report window on the main window: an MDI child inside the main window's
// area, a window of its own over the main window (or the screen when there is none).
void PlaceOnMainWindow(QWidget* window);

} // namespace tarvik
