#pragma once
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/tax_ppd/uPPDExchange_writer.h"

#include <QList>

class QListWidget;
class QTableWidget;
class QPushButton;

namespace tarvik {
class TfProgress;
}

namespace tarvik::ppd {

// The registers of an exchange to check or uncheck.
class TfPPD_EVENTS : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfPPD_EVENTS(QWidget* owner = nullptr);
    void FormCreate() override;

    // Fills the list and the devices from CFG_PPD_DEVICES (only those on the green list
    // when asked), in the order the database gives them.
    void LoadDevices(bool greenListOnly);
    void SelectAllDevices();
    // The devices whose items are checked.
    QList<TDevice> CheckedDevices() const;
    int ShowSelf();

    QListWidget* clbKasses = nullptr;
    QPushButton* btSelectAll = nullptr;
    bool TreadStoped = false;
    std::int32_t ErrorCode = 0;
    std::int32_t ResultCode = 0;
    QList<TDevice> Devices;
};

// "NAME  (SHOW_SERIAL)".
QString PPDDeviceCaption(const QString& name, const QString& showSerial);

// The progress window of an action, centred on the main window, captioned with the
// message's text, shown without blocking; the exchange updates it until it is freed.
TfProgress* ShowPPDProgress(const QString& messageKey, QWidget* owner);

void PPDGetChecks(QWidget* owner);
void PPDGetGreenList(QWidget* owner);
void PPDSendGoods(QWidget* owner);
void PPDSendGreenList(QWidget* owner);

// The journal of imported date ranges, read-only.
class TfPPD_LOG_DATES : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfPPD_LOG_DATES(QWidget* owner = nullptr);
    void FormCreate() override;
    static void ShowPPDLogDates(QWidget* owner);
    QTableWidget* frPPD_LOG_DATES = nullptr;
};

// Registers the five menu actions with the main window.
void InstallPPDActions();

} // namespace tarvik::ppd
