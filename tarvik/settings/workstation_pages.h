#pragma once
// The pages of the workstation options window and the options each edits: one control
// per option, named with "WOP_" and the option's name, so the binding fills and reads
// them all.
#include <QString>

#include <vector>

class QFormLayout;
class QTabWidget;
class QWidget;

namespace tarvik {

enum class OptionKind {
    Check,       // 1 or 0
    Edit,        // the typed text, Null when empty
    Spin,        // a whole number within min..max
    Number,      // a decimal number
    Picker,      // a record id of a catalogue
    Codes,       // a value combo: the code after "->" of the chosen item
    Index,       // a plain combo: the index of the chosen line
    Radio,       // a radio group: the index of the chosen item
    Color,       // a colour number
    Time,        // a time of day
    Memo,        // text
    Masked,      // text shown with "*" (access codes)
};

struct OptionEntry {
    const char* option;
    OptionKind kind;
    const char* caption;
    // Codes/Index/Radio: the items separated by "|" ("caption->code" for Codes).
    // Picker: the catalogue table. Spin: unused.
    const char* items = "";
    int min = 0;
    int max = 0;
    // Spin edits whose typed value above the maximum is replaced by it at once.
    bool clamp = false;
};

struct PageSpec {
    const char* name;
    const char* caption;
    std::vector<OptionEntry> options;
};

const std::vector<PageSpec>& WorkstationPages();

// The object name of an option's control ("chWOP_FRONT_ASK_CARD_CODE").
QString OptionControlName(const OptionEntry& entry);

// The control of one option, named by OptionControlName.
QWidget* MakeOptionControl(const OptionEntry& entry, QWidget* parent);
// Adds the option's control (under another name when one is given) with its label
// ("l" and the control's name) as a row of the page.
QWidget* AddOptionRow(QFormLayout* form, const OptionEntry& entry, const QString& objectName = {});

// Builds every page into the tabs; the controls are children of the form (through
// the tab pages) so the binding reaches them.
void BuildWorkstationPages(QTabWidget* tabs);

}  // namespace tarvik
