#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

namespace tarvik {

// What the forms treat as a form's components: every named object below it, depth
// first in creation order, without the insides of its frames (a frame owns those) and
// without other windows. The form itself is not in the list.
QList<QObject*> OwnedComponents(QObject* owner);

// Whether a component has a place on its form's surface that the form stores and gives
// back (bounds, visibility): pop-up menus and other windows of a form have none.
bool IsStoredControl(const QWidget* w);

// The form or frame a component belongs to: its nearest frame or window above it.
QObject* ComponentOwner(const QObject* component);
// The window a component stands on (frames included).
QWidget* ComponentForm(const QObject* component);

// A control that shows data (a value label, a list filled from the data): its text is
// the data of the moment, never a caption, so the interface texts neither store it nor
// put a stored text over it. A form marks such a control with MarkShowsData; labels
// named lDB<Field>, l<Name>Val or l<Name>Value (also ending in "_NTR") are such labels
// by name.
inline constexpr const char* kShowsDataProperty = "tarvikShowsData";
void MarkShowsData(QObject* o);
bool ShowsData(const QObject* o);

// The texts a translation reads and writes, for the kinds of controls the forms use:
// caption (button, label, group box, action, menu, panel, window title), hint (tool tip)
// and items (the lines of a combo box or list). A control that shows data has neither a
// caption nor items.
bool HasCaption(const QObject* o);
QString CaptionOf(const QObject* o);
void SetCaptionOf(QObject* o, const QString& text);
bool HasHint(const QObject* o);
QString HintOf(const QObject* o);
void SetHintOf(QObject* o, const QString& text);
bool HasItems(const QObject* o);
QString ItemsOf(const QObject* o);
void SetItemsOf(QObject* o, const QString& text);
// Applies the stored texts that are not Null to the properties the component has.
void ApplyStoredTexts(QObject* o, const QVariant& caption, const QVariant& hint, const QVariant& items);
// The control takes its texts from an action assigned to it.
bool HasAction(const QObject* o);

// A component's tag (an integer it carries for the form's own use).
qint64 TagOf(const QObject* o);
void SetTagOf(QObject* o, qint64 tag);

} // namespace tarvik

namespace tarvik {

// The border of a form: only a sizeable one keeps a stored placement.
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
bool IsSizeable(TFormBorderStyle style);
// Gives the window the frame buttons its border style has.
void ApplyBorderStyle(QWidget* form, TFormBorderStyle style);

// The help page of a form: the folder's "HELP/<form>.html", else its "HELP/error.html";
// empty when neither exists.
QString HelpPage(const QString& workFolder, const QString& formName);

} // namespace tarvik
