/*
 * Shows prepared report pages one below another on a single canvas inside a scroll area, with
 * optional page lists beside it. The scale comes from dotsPerMm and the page positions from
 * pageTop; painting, layout and scrolling share both, so they agree on where a page lies. After a
 * change of pages, zoom or size, relayout must run to resize the canvas. The page number moves in
 * two directions, from setPageNo to the scroll bar and from the scroll bar back, and m_settingPage
 * keeps one from triggering the other.
 */
#include "tarvik/reports/report_preview_control.h"

#include "common/report/page_output.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {
constexpr int Gap = 10;            // pixels between pages and around them
constexpr double ScreenDpi = 96.0; // the zoom's 1: the page's size at the screen's nominal resolution
} // namespace

// Holds no pages or scale of its own: each paint reads them from the owner, so an update is enough
// to show new ones.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(TReportPreview* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(128, 128, 128));
        const double k = m_owner->dotsPerMm();
        for (int i = 0; i < m_owner->pageCount(); ++i) {
            const report::PreparedPage& page = m_owner->m_pages[static_cast<std::size_t>(i)];
            const QRect r(static_cast<int>((width() - page.width * k) / 2), m_owner->pageTop(i),
                          static_cast<int>(std::ceil(page.width * k)), static_cast<int>(std::ceil(page.height * k)));
            // Pages outside the exposed area are skipped, so scrolling a long report renders just
            // what comes into view.
            if (!r.intersects(e->rect()))
                continue;
            p.fillRect(r.translated(3, 3), QColor(80, 80, 80));
            p.fillRect(r, Qt::white);
            p.save();
            p.translate(r.topLeft());
            // Set after the translation, since the clip is in the page's own coordinates; it keeps
            // objects from drawing beyond the paper. The restore below returns to canvas
            // coordinates for the next page.
            p.setClipRect(QRect(QPoint(0, 0), r.size()));
            report::renderPage(p, page, k);
            p.restore();
        }
    }

private:
    TReportPreview* m_owner;
};

TReportPreview::TReportPreview(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_outline = new QListWidget(this);
    m_outline->setObjectName(QStringLiteral("Outline"));
    m_outline->setFixedWidth(120);
    m_outline->hide();
    m_thumbnails = new QListWidget(this);
    m_thumbnails->setObjectName(QStringLiteral("Thumbnails"));
    m_thumbnails->setViewMode(QListView::IconMode);
    m_thumbnails->setIconSize(QSize(90, 120));
    m_thumbnails->setFixedWidth(130);
    m_thumbnails->setFlow(QListView::TopToBottom);
    m_thumbnails->hide();
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_canvas = new PreviewCanvas(this);
    m_scroll->setWidget(m_canvas);
    // The canvas size is set by relayout alone; a resizable widget would be fitted to the view
    // instead.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(m_outline);
    layout->addWidget(m_thumbnails);
    layout->addWidget(m_scroll, 1);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updatePageFromScroll(); });
    for (QListWidget* list : {m_outline, m_thumbnails})
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            // Clearing a list can report row -1, and setPageNo moves the rows itself; neither may
            // start another page change.
            if (row >= 0 && !m_settingPage)
                setPageNo(row + 1);
        });
}

void TReportPreview::setPages(std::vector<report::PreparedPage> pages)
{
    m_pages = std::move(pages);
    m_outline->clear();
    m_thumbnails->clear();
    for (int i = 0; i < pageCount(); ++i) {
        const QString caption = tr("Page %1").arg(i + 1);
        m_outline->addItem(caption);
        const report::PreparedPage& page = m_pages[static_cast<std::size_t>(i)];
        // Scales the page to 120 pixels of height: 297 mm by 210 mm gives a factor of about 0.404
        // and a width of 84. The lower bound of 1 avoids dividing by zero.
        const double k = 120.0 / std::max(page.height, 1.0);
        QPixmap thumb(std::max(1, static_cast<int>(page.width * k)), 120);
        thumb.fill(Qt::white);
        {
            // The inner block ends the painter before the pixmap is turned into an icon.
            QPainter p(&thumb);
            report::renderPage(p, page, k);
        }
        m_thumbnails->addItem(new QListWidgetItem(QIcon(thumb), caption));
    }
    // Set before relayout, because dotsPerMm uses it as an index: an old page 10 with three new
    // pages would read past the end. Zero stands for no pages.
    m_pageNo = pageCount() > 0 ? 1 : 0;
    relayout();
    m_scroll->verticalScrollBar()->setValue(0);
    emit pageChanged(m_pageNo);
}

// The fitting modes measure the current page, and the result applies to all pages. A view of 650
// by 614 pixels and a page of 210 by 297 mm give 630 / 210 = 3 for the width and 594 / 297 = 2 for
// the height, so the whole page uses 2. Without pages the stored zoom counts in each mode.
double TReportPreview::dotsPerMm() const
{
    if (m_pages.empty())
        return m_zoom * ScreenDpi / 25.4;
    const report::PreparedPage& page = m_pages[static_cast<std::size_t>(std::max(m_pageNo, 1) - 1)];
    const QSize view = m_scroll->viewport()->size();
    switch (m_mode) {
    case ZoomMode::PageWidth:
        return std::max(1.0, view.width() - 2.0 * Gap) / std::max(page.width, 1.0);
    case ZoomMode::WholePage:
        return std::min(std::max(1.0, view.width() - 2.0 * Gap) / std::max(page.width, 1.0),
                        std::max(1.0, view.height() - 2.0 * Gap) / std::max(page.height, 1.0));
    case ZoomMode::Zoom:
        break;
    }
    return m_zoom * ScreenDpi / 25.4;
}

// Rounds heights up as the painting does, so pages cannot overlap. At scale 2 with pages 297 mm
// high, the first starts at 10 and the second at 10 + 594 + 10 = 614. An index equal to the page
// count gives the full height with the last gap.
int TReportPreview::pageTop(int index) const
{
    const double k = dotsPerMm();
    int y = Gap;
    for (int i = 0; i < index && i < pageCount(); ++i)
        y += static_cast<int>(std::ceil(m_pages[static_cast<std::size_t>(i)].height * k)) + Gap;
    return y;
}

void TReportPreview::relayout()
{
    const double k = dotsPerMm();
    double widest = 0;
    for (const report::PreparedPage& p : m_pages)
        widest = std::max(widest, p.width);
    const int h = pageTop(pageCount());
    // The room the view leaves beside its vertical scroll bar when the pages need one.
    int room = m_scroll->width() - 2 * m_scroll->frameWidth();
    // The bar's size hint is used because the bar may not be showing yet when the layout is worked
    // out.
    if (h > m_scroll->height())
        room -= m_scroll->verticalScrollBar()->sizeHint().width();
    // At least as wide as the room, so narrow pages are centred and the grey ground fills the
    // view; wider pages keep a gap on both sides.
    const int w = std::max(room, static_cast<int>(std::ceil(widest * k)) + 2 * Gap);
    m_canvas->resize(w, std::max(h, m_scroll->viewport()->height()));
    m_canvas->update();
}

void TReportPreview::setPageNo(int page)
{
    if (m_pages.empty())
        return;
    page = std::clamp(page, 1, pageCount());
    // Scrolling and selecting rows both send signals that lead back here. Near the end the bar
    // stops short of the page's top, and without the flag the number would be recalculated to an
    // earlier page.
    m_settingPage = true;
    m_scroll->verticalScrollBar()->setValue(pageTop(page - 1) - Gap);
    m_pageNo = page;
    m_outline->setCurrentRow(page - 1);
    m_thumbnails->setCurrentRow(page - 1);
    m_settingPage = false;
    emit pageChanged(m_pageNo);
}

void TReportPreview::updatePageFromScroll()
{
    if (m_settingPage || m_pages.empty())
        return;
    // The reverse of the scroll position in setPageNo. With page tops at 10, 614 and 1218, a
    // scroll value of 604 gives 614 and so page 2, while 603 still gives page 1.
    const int top = m_scroll->verticalScrollBar()->value() + Gap;
    int page = 1;
    while (page < pageCount() && pageTop(page) <= top)
        ++page;
    if (page != m_pageNo) {
        m_pageNo = page;
        emit pageChanged(m_pageNo);
    }
}

void TReportPreview::setZoom(double zoom)
{
    m_mode = ZoomMode::Zoom;
    m_zoom = std::clamp(zoom, 0.05, 20.0);
    // Kept beforehand, because resizing the canvas can move the scroll bar and so change the
    // current page; setPageNo then returns to it.
    const int page = m_pageNo;
    relayout();
    setPageNo(page);
    emit zoomChanged(m_zoom);
}

void TReportPreview::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    // Stores the fitted scale as a zoom, so a later switch to plain zoom starts at the same size:
    // 3 pixels per mm become 3 * 25.4 / 96, about 0.79.
    if (mode != ZoomMode::Zoom)
        m_zoom = dotsPerMm() * 25.4 / ScreenDpi;
    const int page = m_pageNo;
    relayout();
    setPageNo(page);
    emit zoomChanged(m_zoom);
}

void TReportPreview::scrollBy(int pixels)
{
    QScrollBar* bar = m_scroll->verticalScrollBar();
    bar->setValue(bar->value() + pixels);
}

bool TReportPreview::outlineVisible() const
{
    // Asks for the list's own hidden state; isVisible would also be false while the window around
    // it is not shown.
    return !m_outline->isHidden();
}

void TReportPreview::setOutlineVisible(bool v)
{
    m_outline->setVisible(v);
}

bool TReportPreview::thumbnailsVisible() const
{
    return !m_thumbnails->isHidden();
}

void TReportPreview::setThumbnailsVisible(bool v)
{
    m_thumbnails->setVisible(v);
}

bool TReportPreview::find(const QString& text)
{
    if (text.isEmpty())
        return false;
    // Begins with the current page itself and does not wrap to the start. A match must lie within
    // one line of an object; without one the page stays.
    for (int i = std::max(m_pageNo, 1) - 1; i < pageCount(); ++i)
        for (const report::PreparedObject& o : m_pages[static_cast<std::size_t>(i)].objects)
            for (const QString& line : o.lines)
                if (line.contains(text, Qt::CaseInsensitive)) {
                    setPageNo(i + 1);
                    return true;
                }
    return false;
}

void TReportPreview::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A fitted scale follows the new size, so the stored zoom is refreshed with it; zoomChanged is
    // not sent from here.
    if (m_mode != ZoomMode::Zoom)
        m_zoom = dotsPerMm() * 25.4 / ScreenDpi;
    relayout();
}

void TReportPreview::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    emit clicked();
    QWidget::mousePressEvent(e);
}

} // namespace tarvik
