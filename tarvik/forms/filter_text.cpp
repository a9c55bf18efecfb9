#include "tarvik/forms/filter_text.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tarvik {

QString SqlLiteral(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+([.][0-9]+)?$"));
    const QString t = value.trimmed();
    if (number.match(t).hasMatch())
        return t;
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString SqlLiteralList(const QString& value)
{
    QStringList out;
    for (const QString& element : value.split(QLatin1Char(',')))
        out << SqlLiteral(element.trimmed());
    return out.join(QLatin1Char(','));
}

bool IsPlainColumnName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return plain.match(name).hasMatch();
}

QString FilterDateText(const QVariant& value, int addDays)
{
    QDateTime d;
    if (value.metaType().id() == QMetaType::QDateTime)
        d = value.toDateTime();
    else if (value.metaType().id() == QMetaType::QDate)
        d = QDateTime(value.toDate(), QTime(0, 0));
    else {
        const QString t = value.toString().trimmed();
        // The server writes four decimals of a second; the date and time before them do.
        const QString whole = t.contains(QLatin1Char('-')) ? t.section(QLatin1Char('.'), 0, 0) : t;
        for (const QString& f : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                 QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy HH:mm:ss"),
                                 QStringLiteral("dd.MM.yyyy")}) {
            d = QDateTime::fromString(whole, f);
            if (d.isValid())
                break;
        }
        if (!d.isValid())
            return t;
    }
    return d.addDays(addDays).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString TrimTrailingJoin(const QString& filter)
{
    if (filter.isEmpty())
        return filter;
    const QString tail = filter.right(5).toUpper();
    if (tail.contains(QLatin1String("AND")))
        return filter.left(filter.size() - 5);
    if (tail.contains(QLatin1String("OR")))
        return filter.left(filter.size() - 4);
    return filter;
}

QString ControlFieldName(const QString& componentName)
{
    for (qsizetype i = 0; i < componentName.size(); ++i) {
        const QChar c = componentName.at(i);
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            return componentName.mid(i);
    }
    return componentName;
}

QString FormatMessageArgs(const QString& text, const QStringList& args)
{
    QString out = text;
    for (const QString& a : args) {
        const qsizetype p = out.indexOf(QLatin1String("%s"));
        if (p < 0)
            break;
        out.replace(p, 2, a);
    }
    return out;
}

}  // namespace tarvik
