// The script library "sql.dll": runs the PPD import script on a connection of its own.
#include "tarvik/tax_ppd/script_library/ppd_script_library.h"
#include "tarvik/tax_ppd/script_library/ppd_script_runner.h"

#include <QByteArray>
#include <QString>

extern "C" __attribute__((visibility("default"))) void ExecScriptText(const char* script, PPDScriptCallback onError,
                                                                      PPDScriptCallback onProgress, PPDScriptCallback)
{
    QString error;
    try {
        tarvik::ppd::PPDScript s(QString::fromUtf8(script ? script : ""));
        error = s.run([&](int done, int total) {
            if (onProgress)
                onProgress(done, total);
        });
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("The script library failed");
    }
    if (!error.isEmpty() && onError) {
        // The message ends with a line break, as the caller expects of the library.
        const QByteArray text = (error + QLatin1Char('\n')).toUtf8();
        onError(0, reinterpret_cast<std::intptr_t>(text.constData()));
    }
}
