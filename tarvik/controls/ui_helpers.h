#pragma once
#include "common/util/text.h"
#include "tarvik/core/scanners.h"

#include <QString>
#include <functional>

namespace dataset {
class Query;
}

class QAction;
class QListWidget;
class QMenu;
class QObject;
class QWidget;

namespace tarvik {

// The weekday names of the user's language (message "daysofweek").
DayNames LoadWeekdayNames();
// The seven weekdays, Monday first and named as LoadWeekdayNames gives them (a day without a
// name by its number), each item with a check and none selectable.
void FillWeekdayChecks(QListWidget* list);
// A weekday mask (bit i for the list's item i) shown as the checks of the list, and back.
void ShowWeekdayMask(QListWidget* list, int mask);
int WeekdayMaskOf(const QListWidget* list);
// PluralMessage with the message texts of the main dialogs.
void PluralMessage(std::int64_t number, const QString& key1, const QString& key234, QString& text,
                   const QString& keyRest);

// Opens the scanners; each port that fails shows "wrongscaninghardware" as an error.
void OpenScanners(TScannerList& list);

// Deletes the folder with everything in it; a failure is shown in a plain message box.
bool DeleteDirectory(const QString& folder);

// Nothing for a missing control; otherwise stops or resumes its painting (resuming
// repaints it with all its children).
void SetControlRedraw(QWidget* control, bool suspend);
// A new item just before the last one of a frame's popup menu: bound to the action, or
// with the component name (its caption comes from the interface texts) and click handler.
void AddGridMenuAction(QMenu* popup, QAction* action);
QAction* AddGridMenuItem(QMenu* popup, const QString& componentName, const std::function<void()>& onClick);

class TUDBGrid;

// Clears the grid's sort markers and opens the query afresh on its own select text.
void ReopenGridQuery(TUDBGrid* grid, dataset::Query* query);

// The scanners of the session's workstation (see CreateScanners in the core).
TScannerList CreateScanners(const QVariant& scanTypeId, bool all,
                            const std::function<void(TBComPort&, const QByteArray&)>& onRxChar);

} // namespace tarvik
