#pragma once
#include <QString>
#include <QVariant>

#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace report {

class Report;

// A control of a dialog page. Positions are pixels inside the page.
enum class ControlKind { Label, Edit, Date, DateTime, Time, CheckBox, Button, RadioButton, HelpButton, Lookup, LookupTree };

struct DialogControl {
    ControlKind kind = ControlKind::Label;
    QString name;
    int x = 0, y = 0, width = 186, height = 21;
    // Label, check box and button: the key of its report text (empty: the name); a
    // caption of its own is shown when the language has no such text.
    QString textKey;
    QString caption;
    // Edits and check boxes: the report variable that gets the value, the one that gets
    // the shown text as a quoted string, and the key under which the user's last value is
    // remembered (empty: not remembered).
    QString variable;
    QString textVariable;
    QString paramName;
    QString value;       // the value shown first: a text, a date (yyyy-MM-dd), a time, 0/1
    int modalResult = 0; // button: 1 ends the page with OK, 2 with Cancel
    // Lookups: the table, its shown field and key, the catalogue whose form picks a row
    // (a table name of the form registry), the kind of pick (0 rows, 1 groups, 2 an
    // address, 3 an additional feature) and whether several rows may be chosen.
    QString lookupTable;
    QString lookupField;
    QString lookupKeyField;
    QString dicCode;
    int lookupKind = 0;
    bool multiple = false;
};

// A page of controls shown before the report is prepared, to ask its parameters.
struct DialogPage {
    QString name;
    QString caption;
    int width = 320, height = 180;
    std::vector<DialogControl> controls;
};

// The <dialog> element of a body; the reader stands on its start element. Raises
// BodyError for what is not a dialog page.
DialogPage readDialogPage(QXmlStreamReader& xml);
void writeDialogPage(QXmlStreamWriter& w, const DialogPage& page);

// The variables of one control after the user has chosen: the variable gets the value,
// the text variable the text quoted for the report's expressions.
void setControlVariables(Report& rep, const DialogControl& c, const QVariant& value, const QString& text);

// Shows a dialog page and sets the variables of its controls; false when the user
// cancelled, and then nothing is prepared.
using DialogHook = bool (*)(Report& rep, const DialogPage& page);

} // namespace report
