#pragma once
#include <QString>

// Qt's own texts (standard buttons, the file and colour dialogs) and the formats of dates
// and numbers follow the user's language, given by its code ("uk", "en"). The translator
// of the language before is removed; false when Qt has no texts for the language (its
// formats are taken all the same).
bool InstallQtLanguage(const QString& code);
