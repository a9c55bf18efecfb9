#pragma once
// How the kitchen screen's steps end on a database or device error: written to the event
// viewer under the step's name and shown, the screen going on.
#include "common/logging/event_viewer.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QString>

#include <exception>

namespace tarvik {

template <class F> void guardedCookStep(const char* name, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        SendToEventViewer(QString::fromLatin1(name) + QStringLiteral(" exception:\r\n") + text);
        if (TUDBDialogs* d = MainDialogs())
            d->Error(text);
    }
}

} // namespace tarvik
