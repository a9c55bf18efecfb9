#pragma once
// The base of the touch windows that are not restaurant-front windows (the shop windows,
// the kitchen screen, the fitness front): front language, touch mode by SHOP_SCREEN_TYPE,
// control layout and fonts per workstation, and the idle close after IDLE_TIMEOUT.
#include "tarvik/forms/UfTemplateEx.h"

#include <QPoint>
#include <QPointer>

#include <cstdint>

class QAction;
class QTimer;

namespace tarvik {

class TfTemplFrontEx : public TfTemplateEx {
    Q_OBJECT
    Q_PROPERTY(QObject* DataSource READ DataSource WRITE setDataSource)
public:
    explicit TfTemplFrontEx(QWidget* owner = nullptr);
    ~TfTemplFrontEx() override;

    // A data source the descendants keep; cleared when that object is destroyed.
    QObject* DataSource() const { return FDataSource.data(); }
    void setDataSource(QObject* source) { FDataSource = source; }

    // IDLE_TIMEOUT in milliseconds, for the descendants.
    int IdleClose = 0;
    // 0: activity seen since the last tick; 1: one quiet tick; 2: two quiet ticks.
    std::uint8_t IdleFlag = 0;

    QAction* acDesign = nullptr;
    QAction* acClose = nullptr;
    QTimer* tAutoClose = nullptr;

    void FormCreate() override;
    void FormShow() override;
    virtual void FormHide();
    // Stores the control layout.
    virtual void FormClose();

    void TemplateExLoadFonts() override;
    void ApplyScreenType() override;
    // The workstation's shop front fonts: the barcode font on the barcode edits, the grid
    // font on grid frames, the interface font on everything else with a font.
    virtual void LoadFonts();

    virtual void acCloseExecute();
    void acDesignExecute();
    // One idle tick: the window and every form it owns close on the third quiet tick.
    void tAutoCloseTimer();
    // Closes every form the window owns, then the window (a modal one ends cancelled).
    void CloseAllForms();

    // Activity seen by the application-wide hook; never consumes the event.
    void AppMessage(QEvent* event);

    // The pointer position every front window compares moves with (screen coordinates),
    // recorded at each show and tick.
    static QPoint RecordedPointerPos();

protected:
    void done(int r) override;
    void hideEvent(QHideEvent* e) override;

private:
    QPointer<QObject> FDataSource;
};

// The front window that receives the application's activity now (the last one shown), or
// none. One hook serves the whole application.
TfTemplFrontEx* ActivityHookWindow();
void SetActivityHookWindow(TfTemplFrontEx* window);

} // namespace tarvik
