/*
 * Switches the default locale and Qt's own texts to one language, holding the single active
 * translator here.
 */
#include "tarvik/core/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
std::unique_ptr<QTranslator> g_translator;
}  // namespace

bool InstallQtLanguage(const QString& code)
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator.get());
        g_translator.reset();
    }
    const QLocale locale(code);
    QLocale::setDefault(locale);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // installTranslator() does not take ownership, so the object must outlive this call for the
    // texts to stay translated.
    g_translator = std::move(translator);
    return true;
}
