#pragma once
// The eight shortcuts of the fitness desk, kept in "fthk.ini" of the program folder
// (section FRONT). The front window loads them when it is made and saves them when it
// closes; the desk windows apply them to their own actions.
#include <QKeySequence>
#include <QString>

namespace tarvik {

struct TFitnessHotKeys {
    QKeySequence ClientCard;
    QKeySequence SalePack;
    QKeySequence Sheduler;
    QKeySequence GoVisit;
    QKeySequence GoSheduler;
    QKeySequence SetVisit;
    QKeySequence AutoPay;
    QKeySequence EnterExit;
};

// Program-wide; every shortcut is none until the file is read.
TFitnessHotKeys& FitnessHotKeys();

// The file the keys are kept in: the program folder + "/fthk.ini".
QString FitnessHotKeysFile();

// Reads the FRONT keys in their order; a missing key takes its default text, a non-empty
// text becomes the shortcut (one that is no shortcut text gives none), an empty one
// leaves the shortcut as it was. A missing or unreadable file reads as empty.
void LoadFitnessHotKeys(const QString& file = FitnessHotKeysFile());
// Writes the eight keys in their order as shortcut texts (an unset one as an empty
// value); the file's other sections stay.
void SaveFitnessHotKeys(const QString& file = FitnessHotKeysFile());

} // namespace tarvik
