#include "tarvik/forms/uTemplFrontEx.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/UEdit.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHideEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>

namespace tarvik {

namespace {

QPoint& recordedPos()
{
    static QPoint pos;
    return pos;
}

void recordPointer()
{
    recordedPos() = QCursor::pos();
}

QPointer<TfTemplFrontEx>& hookWindow()
{
    static QPointer<TfTemplFrontEx> w;
    return w;
}

// The application-wide message hook: it sees what the application dispatches to any of
// its objects and hands it to the front window shown last.
class TActivityHook : public QObject {
public:
    static void ensureInstalled()
    {
        static TActivityHook* hook = nullptr;
        if (!hook && qApp) {
            hook = new TActivityHook(qApp);
            qApp->installEventFilter(hook);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (TfTemplFrontEx* w = hookWindow().data())
            w->AppMessage(event);
        return false;
    }

private:
    explicit TActivityHook(QObject* parent) : QObject(parent) {}
};

void applyFieldFont(QObject* component, const QVariant& field)
{
    if (!isSet(field) || component->metaObject()->indexOfProperty("font") < 0)
        return;
    QFont f = component->property("font").value<QFont>();
    try {
        LoadFontFromBlob(f, field.toByteArray());
    } catch (...) {
        // A stored font that does not read back leaves the designed one.
        return;
    }
    component->setProperty("font", f);
}

} // namespace

TfTemplFrontEx* ActivityHookWindow()
{
    return hookWindow().data();
}

void SetActivityHookWindow(TfTemplFrontEx* window)
{
    if (window)
        TActivityHook::ensureInstalled();
    hookWindow() = window;
}

QPoint TfTemplFrontEx::RecordedPointerPos()
{
    return recordedPos();
}

TfTemplFrontEx::TfTemplFrontEx(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fTemplFrontEx"));
    setBorderStyle(TFormBorderStyle::bsNone);
    acDesign = addFormAction(QStringLiteral("acDesign"), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Backspace));
    acDesign->setProperty("Category", QStringLiteral("FrontGroup"));
    acClose = addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape));
    acClose->setProperty("Category", QStringLiteral("FrontGroup"));
    connect(acDesign, &QAction::triggered, this, [this] { acDesignExecute(); });
    connect(acClose, &QAction::triggered, this, [this] { acCloseExecute(); });
    tAutoClose = new QTimer(this);
    tAutoClose->setObjectName(QStringLiteral("tAutoClose"));
    // Never early: the close must not come before two thirds of the idle time.
    tAutoClose->setTimerType(Qt::PreciseTimer);
    tAutoClose->setInterval(10000);
    connect(tAutoClose, &QTimer::timeout, this, [this] { tAutoCloseTimer(); });
}

TfTemplFrontEx::~TfTemplFrontEx()
{
    if (hookWindow() == this)
        hookWindow() = nullptr;
}

void TfTemplFrontEx::FormCreate()
{
    setIsFrontWnd(true);
    TfTemplateEx::FormCreate();
    IdleFlag = 0;
    IdleClose = WsOptionInt(QStringLiteral("IDLE_TIMEOUT")) * 1000;
    tAutoClose->setInterval(IdleClose / 3);
    // A zero interval is a timer that never fires: such a window never closes by itself.
    if (tAutoClose->interval() > 0)
        tAutoClose->start();
    else
        tAutoClose->stop();
}

void TfTemplFrontEx::FormShow()
{
    TfTemplateEx::FormShow();
    recordPointer();
    SetActivityHookWindow(this);
    LoadFormComponents();
    LoadFonts();
}

void TfTemplFrontEx::FormHide()
{
    SetActivityHookWindow(nullptr);
}

void TfTemplFrontEx::FormClose()
{
    SaveFormComponents();
}

void TfTemplFrontEx::hideEvent(QHideEvent* e)
{
    TfTemplateEx::hideEvent(e);
    if (!e->spontaneous())
        FormHide();
}

void TfTemplFrontEx::done(int r)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose)
        return;
    FormClose();
    finish(r);
}

void TfTemplFrontEx::TemplateExLoadFonts()
{
    // Front windows take no back-office fonts; LoadFonts gives them theirs at each show.
}

void TfTemplFrontEx::ApplyScreenType()
{
    FormCreator = uCreatorShop;
    TfTemplateEx::ApplyScreenType();
}

void TfTemplFrontEx::LoadFonts()
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return;
    TParams row;
    DBSelectRow(*db,
                QStringLiteral("select WS.FONT_SH_FRONT_GRID, WS.FONT_SH_FRONT_BARCODE, WS.FONT_SH_FRONT_INTERFACE "
                               "from SEC_WS_FONTS WS where WS.WS_ID = :ID"),
                {QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, row);
    const QVariant grid = row.value(0), barcode = row.value(1), iface = row.value(2);
    for (QObject* c : OwnedComponents(this)) {
        InitDataFrame(c);
        const QVariant& field = qobject_cast<TUEdit*>(c)                        ? barcode
                                : qobject_cast<UfrGrid::TfrGrid*>(c) != nullptr ? grid
                                                                                : iface;
        applyFieldFont(c, field);
    }
}

void TfTemplFrontEx::acCloseExecute()
{
    close();
}

void TfTemplFrontEx::acDesignExecute()
{
    acDesignFormExecute();
}

void TfTemplFrontEx::AppMessage(QEvent* event)
{
    bool activity = false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint r = recordedPos();
        activity = std::abs(p.x() - r.x()) > 5 || std::abs(p.y() - r.y()) > 5;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: {
        const Qt::MouseButton b = static_cast<QMouseEvent*>(event)->button();
        activity = b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton;
        break;
    }
    case QEvent::WindowActivate:
    case QEvent::ApplicationActivate:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        activity = true;
        break;
    default:
        break;
    }
    if (activity)
        IdleFlag = 0;
}

void TfTemplFrontEx::tAutoCloseTimer()
{
    recordPointer();
    if (IdleFlag == 2)
        CloseAllForms();
    if (IdleFlag == 1)
        IdleFlag = 2;
    else if (IdleFlag == 0)
        IdleFlag = 1;
}

void TfTemplFrontEx::CloseAllForms()
{
    QPointer<TfTemplFrontEx> self(this);
    const QList<QWidget*> owned = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : owned) {
        QPointer<QWidget> form(w);
        if (form && form->isWindow() && form->isVisible())
            form->close();
        if (!self)
            return;
    }
    close();
}

} // namespace tarvik
