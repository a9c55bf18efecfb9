#include "tarvik/forms/fast_find_window.h"

#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/fast_find_target.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

namespace {

// A list frame seen as a search target; a child of the frame, so it goes with it.
class GridTarget : public QObject, public TFastFindTarget {
public:
    explicit GridTarget(UfrGrid::TfrGrid* grid) : QObject(grid), m_grid(grid) { setObjectName(kTargetName); }
    static constexpr const char* kTargetName = "FastFindTarget_NTR";
    int FastFindType() const override { return m_grid ? m_grid->FastFindType : 0; }
    void ExecFastFilter(const QString& text, bool fromBegin) override
    {
        if (m_grid)
            m_grid->ExecFastFilter(text, fromBegin);
    }
    void RefreshList() override
    {
        if (m_grid)
            m_grid->Refresh();
    }

private:
    QPointer<UfrGrid::TfrGrid> m_grid;
};

constexpr int kMaxText = 255;

} // namespace

TFastFindTarget* GridFastFindTarget(UfrGrid::TfrGrid* grid)
{
    if (!grid)
        return nullptr;
    if (auto* t = dynamic_cast<GridTarget*>(
            grid->findChild<QObject*>(QLatin1String(GridTarget::kTargetName), Qt::FindDirectChildrenOnly)))
        return t;
    return new GridTarget(grid);
}

TfFastFindWindow::TfFastFindWindow(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fFastFindWindow"));
    resize(340, 37);
    lCaption = new QLabel(QStringLiteral("Find:"), this);
    lCaption->setObjectName(QStringLiteral("lCaption"));
    lCaption->setGeometry(8, 11, 24, 13);
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    edText->setGeometry(104, 8, 201, 21);
    btClear = new QPushButton(QStringLiteral("x"), this);
    btClear->setObjectName(QStringLiteral("btClear"));
    btClear->setGeometry(311, 8, 21, 21);
    setTabOrder(edText, btClear);
    edText->installEventFilter(this);
    connect(edText, &QLineEdit::textChanged, this, [this](const QString& t) { edTextChange(t); });
    connect(btClear, &QPushButton::clicked, this, [this] { btClearClick(); });
}

TfFastFindWindow* TfFastFindWindow::ExecFastFind(const QString& caption, QChar key, UfrGrid::TfrGrid* grid)
{
    if (!grid)
        return nullptr;
    TfFastFindWindow* w = open(caption, key, grid, grid->GridDB(), GridFastFindTarget(grid), 0);
    w->FGrid = grid;
    return w;
}

TfFastFindWindow* TfFastFindWindow::ExecFastFindGrid(const QString& caption, QChar key, QWidget* form,
                                                     QWidget* grid, TFastFindTarget* target)
{
    return open(caption, key, form, grid, target, 1);
}

TfFastFindWindow* TfFastFindWindow::open(const QString& caption, QChar key, QWidget* owner, QWidget* grid,
                                         TFastFindTarget* target, quint8 type)
{
    // Closing only hides a box; the one before this call has served and goes.
    for (TfFastFindWindow* old : owner->findChildren<TfFastFindWindow*>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    auto* w = new TfFastFindWindow(owner);
    w->FType = type;
    w->m_target = target;
    w->m_targetGuard = dynamic_cast<QObject*>(target);
    w->lCaption->setText(caption);
    w->lCaption->adjustSize();
    w->lCaption->resize(w->lCaption->fontMetrics().horizontalAdvance(caption), w->lCaption->height());
    {
        const QSignalBlocker block(w->edText);
        w->edText->setText(QString(key));
    }
    w->edText->move(w->lCaption->geometry().right() + 1 + 5, w->edText->y());
    w->btClear->move(w->edText->geometry().right() + 1 + 5, w->btClear->y());
    w->resize(w->btClear->geometry().right() + 1 + 8, w->height());
    // The lower left corner of the grid.
    const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
    const int gridLeft = type == 0 ? 0 : (grid ? grid->mapTo(owner, QPoint(0, 0)).x() : 0);
    const int gridHeight = grid ? grid->height() : owner->height();
    w->move(origin.x() + gridLeft + 11, origin.y() + gridHeight - w->height() - 20);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void TfFastFindWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    edText->setFocus();
    edText->deselect();
    edText->setCursorPosition(1);
}

void TfFastFindWindow::fitWidth()
{
    const int need = edText->fontMetrics().horizontalAdvance(edText->text()) + 25;
    if (edText->width() >= need)
        return;
    edText->resize(need, edText->height());
    btClear->move(edText->geometry().right() + 1 + 5, btClear->y());
    resize(btClear->geometry().right() + 1 + 8, height());
}

void TfFastFindWindow::edTextChange(const QString& text)
{
    if (m_target && (!m_targetGuard.isNull() || !dynamic_cast<QObject*>(m_target)) &&
        m_target->FastFindType() == 1 && text.size() > 2)
        m_target->ExecFastFilter(text, true);
    fitWidth();
}

void TfFastFindWindow::edTextKeyPress(QKeyEvent*)
{
    if (edText->text().size() > kMaxText) {
        edText->setText(edText->text().left(kMaxText));
        edText->setCursorPosition(kMaxText);
    }
}

void TfFastFindWindow::edTextKeyUp(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && edText->text().size() > 2 && m_target)
        m_target->ExecFastFilter(edText->text(), false);
}

void TfFastFindWindow::btClearClick()
{
    edText->clear();
    if (m_target)
        m_target->RefreshList();
}

bool TfFastFindWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::event(e);
}

bool TfFastFindWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edText) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            // A text that a paste made too long is cut back before the key acts.
            if (edText->text().size() >= kMaxText + 1)
                edTextKeyPress(k);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape)
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            edTextKeyUp(static_cast<QKeyEvent*>(event));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterFastFindWindow()
{
    UfrGrid::TfrGrid::FastFindWindow = [](const QString& caption, const QString& typed, UfrGrid::TfrGrid* frame) {
        if (!typed.isEmpty())
            TfFastFindWindow::ExecFastFind(caption, typed.at(0), frame);
    };
}

} // namespace tarvik
