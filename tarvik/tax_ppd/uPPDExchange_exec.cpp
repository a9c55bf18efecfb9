// Running the import script in the script library, and the database error its text means.
#include "common/fbsql/error.h"
#include "tarvik/tax_ppd/script_library/ppd_script_library.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include <QCoreApplication>
#include <QDir>

#include <dlfcn.h>

namespace tarvik::ppd {

namespace {

QString g_libraryFolder;

int StoreError(std::intptr_t, std::intptr_t text)
{
    PPDScriptError() = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
    return 0;
}

int Ignore(std::intptr_t, std::intptr_t)
{
    return 0;
}

// The library closes when the call ends, whatever happens in it.
struct Library {
    void* handle = nullptr;
    ~Library()
    {
        if (handle)
            ::dlclose(handle);
    }
};

} // namespace

void setPPDScriptLibraryFolder(const QString& folder)
{
    g_libraryFolder = folder;
}

QString PPDScriptLibraryFolder()
{
    if (!g_libraryFolder.isEmpty())
        return g_libraryFolder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

bool XML_Reader::ExecScripts()
{
    const QStringList script = Scripts;
    Scripts.clear();
    PPDScriptError().clear();
    // Only the library beside the program runs: a name searched for on the library path
    // could load code from anywhere.
    Library lib;
    lib.handle = ::dlopen(QDir(PPDScriptLibraryFolder()).filePath(QStringLiteral("sql.dll")).toLocal8Bit().constData(),
                          RTLD_NOW | RTLD_LOCAL);
    if (!lib.handle) {
        LogPPDError(PPDMessage(QStringLiteral("ppdnodllibescript")));
        return false;
    }
    const auto run = reinterpret_cast<PPDExecScriptTextFn>(::dlsym(lib.handle, "ExecScriptText"));
    if (!run) {
        LogPPDError(PPDMessage(QStringLiteral("ppdnoentryscript")));
        return false;
    }
    if (script.isEmpty())
        return false;
    const QByteArray text = (script.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    run(text.constData(), &StoreError, &Ignore, &Ignore);
    if (!PPDScriptError().isEmpty())
        RaiseScriptError(PPDScriptError());
    return true;
}

void RaiseScriptError(const QString& text)
{
    // The text from the phrase on, without the text's last character.
    const auto from = [&](const QString& phrase) {
        const qsizetype at = text.indexOf(phrase);
        return text.mid(at, std::max<qsizetype>(0, text.size() - at - 1));
    };
    QString message;
    int sqlCode = 0;
    unsigned engine = 0;
    if (text.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY constraint"))) {
        message = from(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"));
        sqlCode = -803;
        engine = 335544665;
    } else if (text.contains(QLatin1String("violation of FOREIGN KEY constraint"))) {
        message = from(QStringLiteral("violation of FOREIGN KEY constraint"));
        sqlCode = -530;
        engine = 335544466;
    } else if (text.contains(QLatin1String("Operation violates CHECK constraint"))) {
        message = from(QStringLiteral("Operation violates CHECK constraint"));
        sqlCode = -297;
    } else if (text.contains(QLatin1String("value \"*** null ***\""))) {
        message = from(QStringLiteral("validation error for column"));
        sqlCode = -625;
        engine = 335544347;
    } else if (text.contains(QLatin1String("RAISE$ERROR"))) {
        message = from(QStringLiteral("exception 1")).remove(QLatin1Char('.'));
        sqlCode = -836;
    } else if (text.contains(QLatin1String("Dynamic SQL Error"))) {
        message = from(QStringLiteral("Dynamic SQL Error"));
        if (text.contains(QLatin1String("Input parameter mismatch"))) {
            sqlCode = -902;
            engine = 335544569;
        } else if (text.contains(QLatin1String("Column unknown"))) {
            sqlCode = -206;
        } else if (text.contains(QLatin1String("Token unknown"))) {
            sqlCode = -104;
        } else if (text.contains(QLatin1String("Table unknown"))) {
            sqlCode = -204;
        }
    } else if (text.contains(QLatin1String("no permission for"))) {
        message = from(QStringLiteral("no permission for"));
        sqlCode = -551;
    } else if (text.contains(QLatin1String("I/O error for file"))) {
        message = from(QStringLiteral("I/O error for file"));
        sqlCode = -902;
        if (text.contains(QLatin1String("access denied by server administrator")))
            engine = 335544831;
        else if (text.contains(QLatin1String("not found DB")))
            engine = 335544344;
    }
    std::vector<std::intptr_t> status;
    if (engine != 0)
        status = {1, static_cast<std::intptr_t>(engine), 0};
    fbsql::raise(fbsql::Error(fbsql::Error::Kind::Server, sqlCode, std::move(status), message));
}

} // namespace tarvik::ppd
