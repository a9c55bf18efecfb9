// The dump of what the windows show, one line a text: "kind<TAB>object name<TAB>text"
// (for a grid column the object name is the column's field name and where its titles are
// kept; for a drop-down list's item the list's name).
#include "tarvik/app/window_texts_dump.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/time_grid.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/form_components.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QStyle>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace tarvik {

namespace {

class WindowTextsDump : public QObject {
public:
    explicit WindowTextsDump(const QString& file) : QObject(qApp), m_file(file) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
                dumpSoon(w);
            else if (isDataButton(w))
                // The front's menu and plan are filled while their window stays: it is
                // written again once they are.
                dumpSoon(w->window());
        }
        // A choice in a drop-down list changes its window: the window is written again
        // once the list's popup closes.
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow())
                if (auto* list = qobject_cast<QComboBox*>(w->parentWidget()))
                    dumpSoon(list->window());
        }
        return false;
    }

private:
    // The front's buttons of cheques, goods, categories, tables and halls carry data.
    static bool isDataButton(const QObject* b)
    {
        if (b->property("carriesData").toBool())
            return true;
        for (const char* cls :
             {"tarvik::TChequeButton", "tarvik::TGoodsBtn", "tarvik::TCategBtn", "tarvik::TTableButton"})
            if (b->inherits(cls))
                return true;
        return false;
    }
    // The window a widget's texts are written in: its MDI window when it lies in one.
    static QWidget* ownWindow(QWidget* w)
    {
        for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<QMdiSubWindow*>(up))
                return up;
            // A dialog owned by an MDI window is a window of its own.
            if (up->isWindow())
                return up;
        }
        return w->window();
    }
    // Whether the button's caption is wider than the room the button gives it (a glyph
    // of one letter or a caption the button's style elides on purpose aside).
    static bool captionCut(const QAbstractButton* b)
    {
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        const QFontMetrics fm(b->font());
        int need = 0;
        for (QString line : lines) {
            line.remove(QLatin1Char('&'));
            need = std::max(need, fm.horizontalAdvance(line.trimmed()));
        }
        if (need == 0)
            return false;
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        int room = b->width() - 4;
        if (const auto* t = qobject_cast<const QToolButton*>(b)) {
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
                return false;
            if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                room -= icon;
        } else if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            room -= b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        } else {
            room -= icon;
        }
        return need > room;
    }

    // Written a second after it shows (once however many of its parts show meanwhile).
    void dumpSoon(QWidget* w)
    {
        if (m_pending.contains(w))
            return;
        m_pending.insert(w);
        QPointer<QWidget> shown(w);
        QTimer::singleShot(1000, this, [this, shown, w] {
            m_pending.remove(w);
            if (shown && shown->isVisible())
                dump(shown);
        });
    }

    void dump(QWidget* window)
    {
        QFile out(m_file);
        if (!out.open(QIODevice::Append | QIODevice::Text))
            return;
        auto line = [&out](const char* kind, const QString& name, const QString& text) {
            for (const QString& part : text.split(QLatin1Char('\n'))) {
                const QString t = part.trimmed();
                if (!t.isEmpty())
                    out.write(QStringLiteral("%1\t%2\t%3\n").arg(QLatin1String(kind), name, t).toUtf8());
            }
        };
        // An MDI window is named by the form it holds.
        const auto* sub = qobject_cast<QMdiSubWindow*>(window);
        const QString formName = sub && sub->widget() ? sub->widget()->objectName() : window->objectName();
        line("window", formName, window->windowTitle().isEmpty() ? QStringLiteral("-") : window->windowTitle());
        // Where an MDI window lies in the main window, for a walk that clicks its buttons.
        if (sub) {
            const QPoint at = sub->mapTo(sub->window(), QPoint(0, 0));
            line("origin", formName, QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
        }
        // A window of its own with its frame, and the room its screen gives it.
        if (!sub && window->screen()) {
            const QRect frame = window->frameGeometry(), room = window->screen()->availableGeometry();
            line("size", formName,
                 QStringLiteral("%1 %2 %3 %4").arg(frame.width()).arg(frame.height()).arg(room.width()).arg(room.height()));
        }
        // The status bar's panels show values (user, workstation, connection).
        auto shown = [window](QWidget* w) {
            for (QWidget* up = w; up && up != window; up = up->parentWidget())
                if (qobject_cast<QStatusBar*>(up))
                    return false;
            return w->isVisibleTo(window);
        };
        // A data button's own labels show its data.
        auto onDataButton = [window](QWidget* w) {
            for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
                if (isDataButton(up))
                    return true;
            return false;
        };
        for (QLabel* l : window->findChildren<QLabel*>())
            // A label that shows a record's value is no caption.
            if (shown(l) && l->pixmap().isNull() && !onDataButton(l) && !ShowsData(l))
                line("label", l->objectName(), l->text());
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!shown(b))
                continue;
            if (!isDataButton(b)) {
                line("button", b->objectName(), b->text());
                if (captionCut(b))
                    line("cut", b->objectName(), b->text().simplified());
            }
            // Where a button lies in its window (its centre first), for a walk that
            // clicks it; named by its class when it has no name.
            const QPoint at = b->mapTo(window, QPoint(0, 0));
            line("place",
                 b->objectName().isEmpty() ? QString::fromLatin1(b->metaObject()->className()) : b->objectName(),
                 QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(at.x() + b->width() / 2)
                     .arg(at.y() + b->height() / 2)
                     .arg(b->width())
                     .arg(b->height())
                     .arg(b->text().simplified()));
        }
        // Where a menu's items lie in it (their centre first), for a walk that picks one.
        if (auto* menu = qobject_cast<QMenu*>(window))
            for (QAction* a : menu->actions()) {
                const QRect r = menu->actionGeometry(a);
                if (!a->isVisible() || a->isSeparator() || a->objectName().isEmpty() || r.isEmpty())
                    continue;
                line("place", a->objectName(),
                     QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(r.center().x())
                         .arg(r.center().y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(a->text().simplified()));
            }
        // Where an edit lies in its window (its centre first), for a walk that types into it.
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (shown(e) && !e->objectName().isEmpty() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox*>(e->parentWidget())) {
                const QPoint at = e->mapTo(window, QPoint(0, 0));
                line("field", e->objectName(),
                     QStringLiteral("%1 %2 %3 %4")
                         .arg(at.x() + e->width() / 2)
                         .arg(at.y() + e->height() / 2)
                         .arg(e->width())
                         .arg(e->height()));
            }
        // Where a drop-down list lies in its window (its centre first), for a walk that
        // opens it and picks an item.
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (shown(c) && !c->objectName().isEmpty()) {
                const QPoint at = c->mapTo(window, QPoint(0, 0));
                line("combo", c->objectName(),
                     QStringLiteral("%1 %2 %3 %4")
                         .arg(at.x() + c->width() / 2)
                         .arg(at.y() + c->height() / 2)
                         .arg(c->width())
                         .arg(c->height()));
            }
        // Where the cells of a time grid lie in its window (their centre first), one a shown
        // row and column, named by the grid and the row's resource and told by the column's
        // start, for a walk that selects cells.
        for (TimeGrid* g : window->findChildren<TimeGrid*>()) {
            if (!shown(g))
                continue;
            // A grid filled again (another hall, another day) is written again.
            if (!m_grids.contains(g)) {
                m_grids.insert(g);
                // Written in its own MDI window when it lies in one.
                QPointer<QWidget> in(ownWindow(g));
                connect(g, &TimeGrid::layoutChanged, this, [this, in] {
                    if (in)
                        dumpSoon(in);
                });
                connect(g, &QObject::destroyed, this, [this, g] { m_grids.remove(g); });
            }
            const QVector<TimeGridResource>& rows = g->resources();
            const int last = std::min<int>(static_cast<int>(rows.size()), g->firstResourceIndex() + g->visibleResourceCount());
            for (int r = std::max(0, g->firstResourceIndex()); r < last; ++r) {
                QDateTime column = g->columnStart(QDateTime(g->firstVisibleDate(), QTime(0, 0)));
                for (int guard = 0; guard < 2000 && column.isValid(); ++guard) {
                    const QRect cell = g->cellRect(rows[r].id, column);
                    if (cell.isEmpty() || cell.left() >= g->width())
                        break;
                    const QPoint at = g->mapTo(window, cell.topLeft());
                    line("cell", g->objectName() + QLatin1Char('/') + QString::number(rows[r].id),
                         QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(at.x() + cell.width() / 2)
                             .arg(at.y() + cell.height() / 2)
                             .arg(cell.width())
                             .arg(cell.height())
                             .arg(column.toString(QStringLiteral("yyyy-MM-ddTHH:mm"))));
                    const QDateTime next = g->nextColumn(column);
                    if (!(next > column))
                        break;
                    column = next;
                }
            }
        }
        // Where a data frame lies in its window, for a walk that tells the frames' like-named
        // buttons apart.
        for (TfrData* f : window->findChildren<TfrData*>())
            if (shown(f) && !f->objectName().isEmpty()) {
                const QPoint at = f->mapTo(window, QPoint(0, 0));
                line("frame", f->objectName(),
                     QStringLiteral("%1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(f->width()).arg(f->height()));
            }
        for (QGroupBox* g : window->findChildren<QGroupBox*>())
            if (shown(g))
                line("group", g->objectName(), g->title());
        // Another page of a tab widget shows other buttons and edits: the window is written
        // again when one is chosen.
        for (QTabWidget* t : window->findChildren<QTabWidget*>())
            if (!m_tabs.contains(t)) {
                m_tabs.insert(t);
                QPointer<QWidget> in(ownWindow(t));
                connect(t, &QTabWidget::currentChanged, this, [this, in] {
                    if (in)
                        dumpSoon(in);
                });
                connect(t, &QObject::destroyed, this, [this, t] { m_tabs.remove(t); });
            }
        for (QTabBar* t : window->findChildren<QTabBar*>())
            if (shown(t)) {
                // A tab widget's tab is named by its page.
                const auto* pages = qobject_cast<QTabWidget*>(t->parentWidget());
                for (int i = 0; i < t->count(); ++i) {
                    line("tab", t->objectName(), t->tabText(i));
                    // Where a shown tab lies in its window (its centre first), for a walk
                    // that opens its page.
                    const QRect r = t->tabRect(i);
                    if (!t->isTabVisible(i) || r.isEmpty())
                        continue;
                    const QWidget* page = pages ? pages->widget(i) : nullptr;
                    const QPoint at = t->mapTo(window, r.topLeft());
                    line("tabplace",
                         page && !page->objectName().isEmpty() ? page->objectName()
                                                               : t->objectName() + QLatin1Char('/') + QString::number(i),
                         QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(at.x() + r.width() / 2)
                             .arg(at.y() + r.height() / 2)
                             .arg(r.width())
                             .arg(r.height())
                             .arg(t->tabText(i).simplified()));
                }
            }
        // The items of a drop-down list, also those not open; a list one types into, a
        // tree of records and the fonts hold values.
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (shown(c) && !c->isEditable() && !c->inherits("tarvik::TULookupTreeView") &&
                !c->inherits("QFontComboBox"))
                for (int i = 0; i < c->count(); ++i)
                    line("item", c->objectName(), c->itemText(i));
        for (TUDBGrid* g : window->findChildren<TUDBGrid*>()) {
            if (!shown(g))
                continue;
            // Where the titles are kept: the frame's form and name.
            QString place = g->objectName();
            for (QWidget* up = g->parentWidget(); up; up = up->parentWidget())
                if (auto* frame = qobject_cast<TfrData*>(up)) {
                    place = frame->storedFormName() + QLatin1Char('/') + frame->objectName();
                    break;
                }
            for (const GridColumn& c : g->columns())
                if (c.visible)
                    line("column", c.fieldName + QLatin1Char(' ') + place, c.title);
        }
        out.write("end\n");
    }
    QString m_file;
    QSet<QWidget*> m_pending;
    QSet<QObject*> m_grids;
    QSet<QObject*> m_tabs;
};

} // namespace

void InstallWindowTextsDump()
{
    const QString file = qEnvironmentVariable("TARVIK_WINDOW_TEXTS");
    if (file.isEmpty() || !qApp)
        return;
    qApp->installEventFilter(new WindowTextsDump(file));
}

} // namespace tarvik
