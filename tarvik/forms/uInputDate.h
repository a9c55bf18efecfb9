#pragma once
#include "tarvik/forms/UfEditor.h"

#include <QDateTime>

class QLabel;

namespace tarvik {

class TUDateTimeEditor;

// Asks one date, or a date and time.
class TfInputDateTime : public TfEditor {
    Q_OBJECT
public:
    explicit TfInputDateTime(QWidget* owner = nullptr);
    // True for OK; dt then holds the entered value (without a time unless showTime).
    static bool InputDateTime(const QString& labelText, QDateTime& dt, bool showTime);

    QLabel* lLabel = nullptr;
    TUDateTimeEditor* edDateTime = nullptr;
};

} // namespace tarvik
