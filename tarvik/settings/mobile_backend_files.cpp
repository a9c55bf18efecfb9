#include "tarvik/settings/mobile_backend_files.h"

#include "common/ini/ini_file.h"
#include "tarvik/settings/service_control.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

namespace tarvik {

namespace {

IniFile parseEightBit(const QByteArray& text)
{
    return IniFile::parse(FromEightBit(text).toUtf8());
}

bool load(QDomDocument& doc, const QByteArray& xml, QString& error)
{
    QString message;
    int line = 0, column = 0;
    if (doc.setContent(xml, &message, &line, &column))
        return true;
    error = QStringLiteral("%1 (%2:%3)").arg(message).arg(line).arg(column);
    return false;
}

// The element children of the element with this tag name, in document order.
QList<QDomElement> children(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        out << e;
    return out;
}

void setText(QDomElement e, const QString& text)
{
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(e.ownerDocument().createTextNode(text));
}

} // namespace

FirstBackendSettings ReadFirstBackendConfig(const QByteArray& text)
{
    const IniFile ini = parseEightBit(text);
    const QString s = QStringLiteral("settings");
    return {ini.value(s, QStringLiteral("db"), QStringLiteral("127.0.0.1/3050:C:\\DB.fdb")),
            ini.value(s, QStringLiteral("login"), QStringLiteral("SYSDBA")),
            ini.value(s, QStringLiteral("password"), EngineAdminPassword()),
            ini.value(s, QStringLiteral("charset"), QStringLiteral("UNICODE_FSS"))};
}

FirstBackendSettings ReadConnectionFile(const QByteArray& text)
{
    const IniFile ini = parseEightBit(text);
    const QString s = QStringLiteral("connection");
    return {ini.value(s, QStringLiteral("db")), ini.value(s, QStringLiteral("login")),
            ini.value(s, QStringLiteral("password")),
            ini.value(s, QStringLiteral("charset"), QStringLiteral("UNICODE_FSS"))};
}

QByteArray FirstBackendIni(const QString& section, const FirstBackendSettings& s)
{
    return EightBitText(QLatin1Char('[') + section + QStringLiteral("]\r\ndb=") + s.db + QStringLiteral("\r\nlogin=") +
                        s.login + QStringLiteral("\r\npassword=") + s.password + QStringLiteral("\r\ncharset=") +
                        s.charset + QStringLiteral("\r\n"));
}

QByteArray FirstBackendWebXml(const QByteArray& xml, const QString& backendDir, QString& error)
{
    QDomDocument doc;
    if (!load(doc, xml, error))
        return {};
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("web-app"))
        return doc.toByteArray(2);
    const QList<QDomElement> servlets = children(root, QStringLiteral("servlet"));
    if (servlets.size() < 2)
        return doc.toByteArray(2);
    const QString resources = QString(backendDir).replace(QLatin1Char('\\'), QLatin1Char('/')) +
                              QStringLiteral("/webapps/Android/WEB-INF/Resources/");
    const QDomElement param = servlets[1].firstChildElement(QStringLiteral("init-param"));
    const QDomElement value = param.firstChildElement(QStringLiteral("param-value"));
    if (!value.isNull())
        setText(value, resources);
    return doc.toByteArray(2);
}

QByteArray FirstBackendPersistenceXml(const QByteArray& xml, const FirstBackendSettings& s, QString& error)
{
    QDomDocument doc;
    if (!load(doc, xml, error))
        return {};
    const QString encoding = s.charset == QLatin1String("UNICODE_FSS") ? QStringLiteral("UTF-8")
                             : s.charset == QLatin1String("WIN1251")   ? QStringLiteral("Cp1251")
                                                                       : s.charset;
    const std::pair<const char*, QString> values[] = {
        {"hibernate.connection.url", QStringLiteral("jdbc:firebirdsql://") + JdbcAddress(s.db)},
        {"hibernate.connection.username", s.login},
        {"hibernate.connection.password", s.password},
        {"hibernate.connection.characterEncoding", encoding}};
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("persistence"))
        return doc.toByteArray(2);
    for (const QDomElement& unit : children(root, QStringLiteral("persistence-unit")))
        for (const QDomElement& props : children(unit, QStringLiteral("properties")))
            for (QDomElement p : children(props, QStringLiteral("property")))
                for (const auto& [name, value] : values)
                    if (p.attribute(QStringLiteral("name")) == QLatin1String(name))
                        p.setAttribute(QStringLiteral("value"), value);
    return doc.toByteArray(2);
}

} // namespace tarvik
