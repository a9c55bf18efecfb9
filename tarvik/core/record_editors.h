#pragma once
// Record editors by their form name, for the windows that host an editor of another
// subsystem: the subsystem that owns the editor registers it at start, the host asks for
// it by name and shows it as the editor of one of its grids.
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace tarvik {

using TRecordEditorClass = std::function<QDialog*(QWidget* owner)>;

// A second registration of a name replaces the first.
void RegisterRecordEditor(const QString& formName, TRecordEditorClass cls);
bool RecordEditorRegistered(const QString& formName);
// A new editor of that name owned by owner; nullptr while none is registered.
QDialog* NewRecordEditor(const QString& formName, QWidget* owner);

}  // namespace tarvik
