#include "tarvik/core/command_line.h"

#include <QCoreApplication>

#include <optional>

namespace tarvik {

namespace {
std::optional<QStringList>& storedArguments()
{
    static std::optional<QStringList> args;
    return args;
}
}  // namespace

void setProgramArguments(const QStringList& args) { storedArguments() = args; }

QStringList programArguments() { return storedArguments().value_or(QCoreApplication::arguments()); }

QString GetParameter(const QString& name, const QStringList& args)
{
    const QString prefix = QLatin1Char('-') + name + QLatin1Char('=');
    QString value;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args.at(i).startsWith(prefix, Qt::CaseInsensitive))
            value = args.at(i).mid(prefix.size());
    }
    return value;
}

}  // namespace tarvik
