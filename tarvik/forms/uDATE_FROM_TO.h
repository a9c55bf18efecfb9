#pragma once
#include "tarvik/forms/UfTemplateEx.h"

#include <QDateTime>

class QLabel;

namespace tarvik {

class TUDateTimeEditor;

// Asks a period, or with GetDate one date (today on the database server to start with).
class TfDATE_FROM_TO : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfDATE_FROM_TO(QWidget* owner = nullptr);
    static bool GetDate(QDateTime& dt, const QString& formCaption);

    QLabel* lDATETIME_FROM = nullptr;
    QLabel* lDATE_TIME_TO = nullptr;
    TUDateTimeEditor* edDATETIME_FROM = nullptr;
    TUDateTimeEditor* edDATETIME_TO = nullptr;

    void FormCreate() override;
};

} // namespace tarvik
