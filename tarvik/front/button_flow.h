#pragma once
// A row of touch buttons that goes on in a new row below when the window is narrower than
// the buttons: the order screen's commands fit a 1280 or a 1024 pixel wide screen alike,
// each button keeping the width its caption needs. The rows share the width: every button
// of a row grows by the same part of what is left over.
#include <QLayout>
#include <QList>

namespace tarvik {

class TButtonFlow : public QLayout {
public:
    explicit TButtonFlow(QWidget* parent = nullptr, int spacing = 6);
    ~TButtonFlow() override;

    void addItem(QLayoutItem* item) override;
    // The widget goes at that place among the items (the end when index is out of range).
    void insertWidget(int index, QWidget* w);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the visible items out in rows inside rect; with apply off only measures. Returns
    // the height taken.
    int flow(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> m_items;
};

} // namespace tarvik
