#pragma once
#include <QDateTime>
#include <QString>

namespace brastel {

// The program's folder: its settings and its two logs live there.
QString ProgramFolder();
void setProgramFolder(const QString& folder);

// "2024_01_31__17_05_09".
QString FormatLogStamp(const QDateTime& dt);
// Whether bit n of the value is 1.
bool IsBitSet(int value, int n);

// "log.txt": one line of text (the errors of the run); StampedLog puts the time first.
void LogLine(const QString& text);
void StampedLog(const QString& text);
// "fiscal.log": one line with the local date and time first; BrastelLogAppend writes two
// tabs and the text without a line end, so it begins the next line written.
void BrastelLogToFile(const QString& text);
void BrastelLogAppend(const QString& text);

} // namespace brastel
