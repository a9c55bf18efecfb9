/*
 * Holds the desk's shortcuts in one program-wide object and moves them to and from an ini file.
 * One table ties each key name and default text to its member, and both directions loop over it.
 * Reading goes through QSettings, while saving rebuilds the file as text, copying the other
 * sections and putting FRONT last.
 */
#include "tarvik/fitness/fitness_hot_keys.h"

#include "tarvik/front/front_routines.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <array>

namespace tarvik {

namespace {

// The pointer to member lets one loop serve every shortcut; a new one needs a field, a row and a
// larger array size.
struct KeyRow {
    const char* name;
    const char* defaultText;
    QKeySequence TFitnessHotKeys::*member;
};

// The order of the file.
const std::array<KeyRow, 8> kKeys{{
    {"ClientCard", "F2", &TFitnessHotKeys::ClientCard},
    {"SalePack", "F4", &TFitnessHotKeys::SalePack},
    {"Sheduler", "F3", &TFitnessHotKeys::Sheduler},
    {"GoVisit", "F5", &TFitnessHotKeys::GoVisit},
    {"GoSheduler", "F7", &TFitnessHotKeys::GoSheduler},
    {"SetVisit", "F8", &TFitnessHotKeys::SetVisit},
    {"AutoPay", "F6", &TFitnessHotKeys::AutoPay},
    {"EnterExit", "F9", &TFitnessHotKeys::EnterExit},
}};

// A text such as "F2" or "Ctrl+Shift+F5"; anything else is no shortcut. One key only.
QKeySequence shortcutOf(const QString& text)
{
    const QKeySequence k = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    // The count is tested first because an empty sequence has no k[0]. "Ctrl+K, Ctrl+C" counts 2
    // and so gives no shortcut.
    if (k.count() != 1 || k[0].key() == Qt::Key_unknown)
        return {};
    return k;
}

} // namespace

TFitnessHotKeys& FitnessHotKeys()
{
    static TFitnessHotKeys keys;
    return keys;
}

QString FitnessHotKeysFile()
{
    QString folder = FrontProgramFolder();
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return QDir(folder).filePath(QStringLiteral("fthk.ini"));
}

void LoadFitnessHotKeys(const QString& file)
{
    QSettings ini(file, QSettings::IniFormat);
    TFitnessHotKeys& keys = FitnessHotKeys();
    for (const KeyRow& k : kKeys) {
        const QString text =
            ini.value(QStringLiteral("FRONT/") + QLatin1String(k.name), QString::fromLatin1(k.defaultText)).toString();
        // An unset shortcut is saved as "SalePack=". That reads back as an empty text, not as the
        // default F4, so it stays unset after a restart.
        if (!text.isEmpty())
            keys.*k.member = shortcutOf(text);
    }
}

void SaveFitnessHotKeys(const QString& file)
{
    // Written by hand: the keys keep their order, which a settings writer would sort.
    QStringList kept;
    {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            bool inFront = false;
            for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n')) {
                const QString t = line.trimmed();
                // The flag changes on the header line itself, so the old [FRONT] header is dropped
                // with its keys and the next section's header is kept.
                if (t.startsWith(u'[') && t.endsWith(u']'))
                    inFront = t.compare(QStringLiteral("[FRONT]"), Qt::CaseInsensitive) == 0;
                if (!inFront && !(kept.isEmpty() && t.isEmpty()))
                    kept << line;
            }
        }
    }
    // Without this trim each save would add one more blank line before [FRONT].
    while (!kept.isEmpty() && kept.last().trimmed().isEmpty())
        kept.removeLast();
    QString text = kept.isEmpty() ? QString() : kept.join(u'\n') + QStringLiteral("\n\n");
    text += QStringLiteral("[FRONT]\n");
    const TFitnessHotKeys& keys = FitnessHotKeys();
    for (const KeyRow& k : kKeys)
        text += QLatin1String(k.name) + u'=' + (keys.*k.member).toString(QKeySequence::PortableText) + u'\n';
    // QSaveFile replaces the old file only on commit, so a write that fails halfway leaves the
    // previous shortcuts in place.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        out.write(text.toUtf8());
        out.commit();
    }
}

} // namespace tarvik
