/*
 * Edits one record: the form binds its data controls to a query that the opener hands over through
 * a shared slot, and it can let the user rearrange the controls while it runs. The opener puts the
 * query into EditDataSource before the form is created; FormCreate takes it, binds the controls
 * and empties the slot. The design action lays a surface over the panel p that catches the mouse
 * in place of the controls, and a second call removes it.
 */
#include "tarvik/forms/uDicEditor.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/form_components.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace tarvik {

// Returned by reference so that the opener can fill the slot and FormCreate can empty it. It
// starts as null, and a form created while it is null keeps ds and EditTransaction null and binds
// nothing.
dataset::Query*& EditDataSource()
{
    static dataset::Query* source = nullptr;
    return source;
}

namespace {

// Tries the listed types from left to right and binds through the first one the object casts to.
// The fold still visits the remaining types; the bound flag stops a second binding when one listed
// type derives from another and both casts succeed. Returns false when no type fits.
template <class... Controls>
bool bindOne(QObject* c, dataset::Query* ds)
{
    bool bound = false;
    auto tryBind = [&](auto* typed) {
        if (!bound && typed) {
            typed->SetDataSource(ds);
            bound = true;
        }
    };
    (tryBind(qobject_cast<Controls*>(c)), ...);
    return bound;
}

// Gives the record's data source to a data-aware control of any kind the library has.
void bindControl(QObject* c, dataset::Query* ds)
{
    // The lookup edit and the address memo spell their setter setDataSource, so they cannot go
    // through bindOne, which calls SetDataSource.
    if (auto* lookup = qobject_cast<TUDBButtonEdit*>(c)) {
        lookup->setDataSource(ds);
        return;
    }
    if (auto* address = qobject_cast<TUDBAddressMemo*>(c)) {
        address->setDataSource(ds);
        return;
    }
    // The result is not needed: an object of none of these types is simply left as it is.
    bindOne<TUDBChecklistBox, TUDBEdit, TUDBLookupCombo, TUDBImage, TUDBCheckBox, TUDBComboBox, TUDBColorBox,
            TUDBDateTimePicker, TUDBRadioGroup, TUDBComboBoxEx, TUDBDateTimeEditor, TUDBCalcEdit, TUDBSpinEdit,
            TUDBTimeEditor, TDBMemo, TUDBMemo>(c, ds);
}

// Moves a control of the panel by dragging and sizes it by its lower right corner.
class TDicDesignSurface : public QWidget {
public:
    // The surface is a child of the container and is raised above its siblings, so mouse presses
    // reach it and not the controls below.
    explicit TDicDesignSurface(QWidget* container) : QWidget(container), m_container(container)
    {
        setObjectName(QStringLiteral("DesignSurface_NTR"));
        setGeometry(container->rect());
        setAttribute(Qt::WA_NoSystemBackground);
        raise();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_target = nullptr;
        // The surface starts at the container's origin, so its mouse positions can be compared
        // directly with the geometry of its siblings.
        const QPoint at = e->position().toPoint();
        // There is no break on purpose of the stacking order: later children lie above earlier
        // ones, so the last match is the topmost control under the pointer. The surface has to
        // skip itself because it covers them all. Children of a child are not looked at; they move
        // with their parent.
        for (QObject* c : m_container->children()) {
            auto* w = qobject_cast<QWidget*>(c);
            if (w && w != this && w->isVisible() && w->geometry().contains(at))
                m_target = w;
        }
        if (!m_target)
            return;
        // The grip begins 8 pixels left of and above the lower right corner. For a control at
        // (100, 50) sized 80 by 20 that corner is (179, 69), so a press from (171, 61) onwards
        // sizes it and a press elsewhere moves it.
        m_sizing = QRect(m_target->geometry().bottomRight() - QPoint(8, 8), QSize(10, 10)).contains(at);
        m_last = at;
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!m_target)
            return;
        const QPoint d = e->position().toPoint() - m_last;
        m_last = e->position().toPoint();
        // The floor of 8 pixels keeps a control from shrinking to nothing: a width of 10 dragged 5
        // to the left becomes 8, not 5.
        if (m_sizing)
            m_target->resize(std::max(8, m_target->width() + d.x()), std::max(8, m_target->height() + d.y()));
        else
            m_target->move(m_target->pos() + d);
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_target = nullptr; }

private:
    QWidget* m_container;
    // Turns null by itself if the control is destroyed during a drag, which mouseMoveEvent tests
    // for.
    QPointer<QWidget> m_target;
    bool m_sizing = false;
    QPoint m_last;
};

} // namespace

TfDicEditor::TfDicEditor(QWidget* owner) : TfTemplate(owner)
{
    setObjectName(QStringLiteral("fDicEditor"));
    setWindowTitle(QStringLiteral("fDicEditor"));
    setBorderStyle(TFormBorderStyle::bsDialog);
    resize(407, 216);
    pDlg = new TUPanel(this);
    pDlg->setObjectName(QStringLiteral("pDlg"));
    pDlg->resize(407, 33);
    SetAlign(pDlg, TAlign::alBottom);
    btOk = new QPushButton(QStringLiteral("&OK"), pDlg);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setGeometry(237, 3, 75, 25);
    btOk->setDefault(true);
    SetAnchors(btOk, akRight | akBottom);
    btCancel = new QPushButton(QStringLiteral("Cancel"), pDlg);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setGeometry(320, 3, 75, 25);
    SetAnchors(btCancel, akTop | akRight);
    InstallAligner(pDlg);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    p = new TUPanel(this);
    p->setObjectName(QStringLiteral("p"));
    SetAlign(p, TAlign::alClient);
    bev = new QFrame(p);
    bev->setObjectName(QStringLiteral("bev"));
    bev->setFrameShape(QFrame::Box);
    bev->setFrameShadow(QFrame::Sunken);
    SetAlign(bev, TAlign::alClient);
    InstallAligner(p);
    bev->setContentsMargins(8, 8, 8, 8);
    acDesign = addFormAction(QStringLiteral("acDesign"), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Backspace));
    connect(acDesign, &QAction::triggered, this, &TfDicEditor::acDesignExecute);
}

void TfDicEditor::FormCreate()
{
    TfTemplate::FormCreate();
    ds = EditDataSource();
    if (ds) {
        EditTransaction = ds->transaction();
        for (QObject* c : OwnedComponents(this))
            bindControl(c, ds);
    }
    // Emptied so that the next editor, if opened without a source, does not bind to this record's
    // query.
    EditDataSource() = nullptr;
}

void TfDicEditor::FormShow()
{
    TfTemplate::FormShow();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect g = s->geometry();
    move(g.width() / 2 - width() / 2, g.height() / 2 - height() / 2);
}

void TfDicEditor::acDesignExecute()
{
    // Deleting the surface also clears the QPointer, so designing() turns false and the next call
    // makes a new surface. The controls keep their changed geometry until the form goes.
    if (m_surface) {
        delete m_surface.data();
        return;
    }
    m_surface = new TDicDesignSurface(p);
    // A child added to a panel that is already visible stays hidden until it is shown explicitly.
    m_surface->show();
}

} // namespace tarvik
