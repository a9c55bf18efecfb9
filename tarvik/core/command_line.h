#pragma once
#include <QString>
#include <QStringList>

namespace tarvik {

// The program's arguments without the program name. Set once by the program block;
// tests set their own.
void setProgramArguments(const QStringList& args);
const QStringList& programArguments();

// True when an argument is "-" followed by the word, compared without case
// ("-DEBUG" is the switch debug, "-debug=1" is not).
bool HasCommandLineSwitch(const QString& word, const QStringList& args = programArguments());

// The value of "-name=value": the rest of the last matching argument, empty when none
// matches. Names compare without case.
QString GetParameter(const QString& name, const QStringList& args = programArguments());

}  // namespace tarvik
