#pragma once
#include <QString>
#include <QStringList>

namespace tarvik {

// The program's arguments, the program itself first, as the program block received
// them (the application's own arguments until set).
void setProgramArguments(const QStringList& args);
QStringList programArguments();

// The value of "-name=value" after the program name: the rest of the last matching
// argument, empty when none matches. Names compare without case. Switches are tested
// with CmdLineSwitchPresent.
QString GetParameter(const QString& name, const QStringList& args = programArguments());

}  // namespace tarvik
