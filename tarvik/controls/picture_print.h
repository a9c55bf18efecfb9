#pragma once
#include <QByteArray>
#include <optional>

class QPrinter;

namespace tarvik {

// Prints the picture of a blob field after the printer dialog, fitted to the page and
// scaled by percent. A Null field prints nothing and shows nothing.
void PrintImageField(const std::optional<QByteArray>& blob, int percent);

// The print job itself on a chosen printer; false when there is no picture to print.
bool PrintPicture(QPrinter& printer, const QByteArray& blob, int percent);

} // namespace tarvik
