#pragma once
// The base of every restaurant-front window: borderless, its controls' layout per
// workstation, texts in the front language, grids in the front look with their layouts
// per workstation, keyboard shortcuts kept in "fhk.ini", a design mode, the translator for
// administrators, the idle auto-close, the call type and the lock of the current cheque.
#include "tarvik/forms/base_form.h"
#include "tarvik/front/front_check.h"

#include <QPointer>
#include <QSize>
#include <QStringList>

#include <cstdint>

class QAction;
class QTimer;

namespace tarvik {

class TUDBGrid;

class TfFRONT_TEMPLATE : public TBaseForm {
    Q_OBJECT
    Q_PROPERTY(bool CheckBusy READ CheckBusy)
public:
    explicit TfFRONT_TEMPLATE(QWidget* owner = nullptr);
    ~TfFRONT_TEMPLATE() override;

    // The layout was edited in design mode: it is stored at the next close.
    bool FormEdited = false;
    QStringList BookmarksList;
    TCallType CallType = TCallType::ctFront;
    std::int64_t FrontLngID = 0;

    // True when another live workstation holds the current cheque; asks the database.
    bool CheckBusy() const;
    // True takes the current cheque for this workstation and answers false when another
    // one holds it (the caller then shows "checkiswsbusy"); false frees it, whoever held it.
    bool setCheckBusy(bool busy);

    void FormCreate() override;
    void FormShow() override;
    // Stores the control layout in debug runs or after design changes.
    virtual void FormClose();

    virtual void LoadGrids();
    virtual void LoadColumns(TUDBGrid* grid);
    virtual void SaveColumns(TUDBGrid* grid);
    void LoadGrid(TUDBGrid* grid);
    void SaveGrid(TUDBGrid* grid);
    // Default widths of a grid frame's columns as fractions of the frame's width, while the
    // user has no stored layout of that grid here and the run is not a debug run.
    void SetGridDefColumnWidth(QWidget* frame, TUDBGrid* grid, const QList<double>& widths);
    // The front grid fonts and row height on a grid.
    void LoadFonts(TUDBGrid* grid);
    void LoadFrontFonts(TUDBGrid* grid) { LoadFonts(grid); }

    void SaveControls(QWidget* container);
    void SaveControlInterface(QWidget* control);

    // The idle timer: IDLE_TIMEOUT seconds from now (0 or missing: never).
    void RestartAutoClose();
    void StopAutoClose();
    // Enabled from a restart until it is stopped or has fired, also with a zero interval
    // (which never fires): a caller of a modal front window learns from this whether the
    // window closed itself by idleness.
    bool AutoCloseEnabled() const { return m_autoCloseEnabled; }
    QTimer* autoCloseTimer() const { return tAutoClose; }

    bool designMode() const { return m_design; }

    QAction* acDesign = nullptr;
    QAction* acTranslate = nullptr;
    QAction* acClose = nullptr;

    // The form name that keys what is stored about the window.
    QString frontFormName() const { return storedName(); }

protected:
    void acCloseExecute();
    void acDesignExecute();
    void acTranslateExecute();
    void tAutoCloseTimer();
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer* tAutoClose = nullptr;
    bool m_design = false;
    QPoint m_dragStart;
    QRect m_dragGeometry;
    bool m_autoCloseEnabled = false;
};

// The screen size taken at each front window's creation (the pad and shop screen use it).
QSize FrontScreenSize();

// Front windows that the idle timeout of any front window closes as well; the order
// screen and the administrator panel set themselves here when they are created.
struct FrontIdleTargets {
    QPointer<QWidget> orderScreen;
    QPointer<QWidget> adminPanel;
};
FrontIdleTargets& FrontIdleCloseTargets();

// The front look of a grid: no editing, no indicator, Tahoma 16 px, flat, row height 30
// or FRONT_GRID_ROW_HEIGHT, multi-line titles, fonts from FRONT_GRID_FONT_NAME/SIZE/STYLE
// (never struck out); its popup menu only for administrators or in debug runs.
void SetFrontGridStyle(TUDBGrid* grid);

}  // namespace tarvik
