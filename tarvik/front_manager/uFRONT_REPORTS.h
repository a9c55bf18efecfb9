#pragma once
// The front manager's reports: one large touch button per report the database allows for
// the user and the workstation; a button shows its report in a full-screen preview.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QList>
#include <QPointer>
#include <QPushButton>

#include <cstdint>

namespace tarvik {

class TfPREVIEW_REPORT;

// A report's button: its Tag is the report's id.
class TUsBitBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t Tag = 0;
};

class TfFRONT_REPORTS : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_REPORTS(QWidget* owner = nullptr);
    ~TfFRONT_REPORTS() override;

    void FormShow() override;
    // Frees the report buttons and makes one per report of FRONT_REP_SELECT.
    void RebuildButtons();
    void ReportButtonClick(TUsBitBtn* button);
    QList<TUsBitBtn*> reportButtons() const;
    // The preview the last button opened (null when it was closed).
    TfPREVIEW_REPORT* lastPreview() const;

    QPushButton* btExit = nullptr;

    // Where button n of a window whose screen is screenHeight high goes, for buttons of
    // the size given; counted as the buttons are placed.
    static QList<QPoint> ButtonPlaces(int count, const QSize& button, int screenHeight);
    static QSize ButtonSize();

private:
    QPointer<TfPREVIEW_REPORT> m_preview;
};

} // namespace tarvik
