#pragma once
#include <QString>

// The window class name of the outside event viewer; its socket carries this name.
inline constexpr char kEventViewerClass[] = "TfKelvoEventsShower";

// Where the event viewer listens: a local socket named after its window class, in a
// folder only this user can open ($XDG_RUNTIME_DIR, else /tmp/tarvik-<uid> with mode 0700).
// Empty when no such folder can be had.
QString eventViewerSocketPath();

// Hands the text to the event viewer when one runs: the text as UTF-16 followed by one
// zero unit, (n + 1) * 2 bytes, on one connection; waits until the viewer has read it and
// closed its side (bounded). Returns at once when no viewer listens; never raises.
void SendToEventViewer(const QString& text);
