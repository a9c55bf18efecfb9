#pragma once
#include "common/report/prepared.h"

#include <QScrollArea>
#include <QWidget>

#include <vector>

class QListWidget;

namespace tarvik {

// The page view of a prepared report: its pages one below the other on a grey desk, at
// a zoom, with the page-width and whole-page modes, an outline and thumbnails beside it.
class TReportPreview : public QWidget {
    Q_OBJECT
public:
    enum class ZoomMode { Zoom, PageWidth, WholePage };

    explicit TReportPreview(QWidget* parent = nullptr);

    void setPages(std::vector<report::PreparedPage> pages);
    const std::vector<report::PreparedPage>& pages() const { return m_pages; }
    void clear() { setPages({}); }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The page at the top of the view, from 1 (0 without pages).
    int pageNo() const { return m_pageNo; }
    // Goes to the page (kept inside 1 .. page count).
    void setPageNo(int page);
    void first() { setPageNo(1); }
    void prior() { setPageNo(m_pageNo - 1); }
    void next() { setPageNo(m_pageNo + 1); }
    void last() { setPageNo(pageCount()); }

    // The zoom factor, 1 = the page's true size on the screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    ZoomMode zoomMode() const { return m_mode; }
    void setZoomMode(ZoomMode mode);
    // Scrolls the view by that many pixels (positive: towards the end).
    void scrollBy(int pixels);

    bool outlineVisible() const;
    void setOutlineVisible(bool v);
    bool thumbnailsVisible() const;
    void setThumbnailsVisible(bool v);

    // Goes to the next page, from the current one on, holding the text; false when none
    // does.
    bool find(const QString& text);

signals:
    void pageChanged(int page);
    void zoomChanged(double zoom);
    void clicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    friend class PreviewCanvas;
    double dotsPerMm() const;
    void relayout();
    void updatePageFromScroll();
    int pageTop(int index) const;

    std::vector<report::PreparedPage> m_pages;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_canvas = nullptr;
    QListWidget* m_outline = nullptr;
    QListWidget* m_thumbnails = nullptr;
    double m_zoom = 1;
    ZoomMode m_mode = ZoomMode::Zoom;
    int m_pageNo = 0;
    bool m_settingPage = false;
};

} // namespace tarvik
