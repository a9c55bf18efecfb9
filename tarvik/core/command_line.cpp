#include "tarvik/core/command_line.h"

namespace tarvik {

namespace {
QStringList& storedArguments()
{
    static QStringList args;
    return args;
}
}  // namespace

void setProgramArguments(const QStringList& args) { storedArguments() = args; }

const QStringList& programArguments() { return storedArguments(); }

bool HasCommandLineSwitch(const QString& word, const QStringList& args)
{
    const QString wanted = QLatin1Char('-') + word;
    for (const QString& a : args) {
        if (a.compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString GetParameter(const QString& name, const QStringList& args)
{
    const QString prefix = QLatin1Char('-') + name + QLatin1Char('=');
    QString value;
    for (const QString& a : args) {
        if (a.startsWith(prefix, Qt::CaseInsensitive))
            value = a.mid(prefix.size());
    }
    return value;
}

}  // namespace tarvik
