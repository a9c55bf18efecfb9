/*
 * Moves the whole process into a temporary folder while the object lives, so relative paths,
 * tarvik.ini among them, resolve there.
 */
#pragma once
// A working folder of the test's own whose tarvik.ini maps COMn to emulated devices.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tarvik::test {

class PortMap {
public:
    PortMap() : m_old(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    // Leaves the folder before m_dir, destroyed after this body, removes it.
    ~PortMap() { QDir::setCurrent(m_old); }
    PortMap(const PortMap&) = delete;
    PortMap& operator=(const PortMap&) = delete;
    void map(int port, const std::string& device)
    {
        // Earlier mappings stay in m_lines, because each call rewrites the whole file.
        m_lines += QStringLiteral("COM%1=%2\n").arg(port).arg(QString::fromStdString(device));
        QFile f(m_dir.filePath(QStringLiteral("tarvik.ini")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(("[ComPorts]\n" + m_lines).toUtf8());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_old;
    QString m_lines;
};

} // namespace tarvik::test
