#pragma once
#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;

namespace tarvik {

// The start-up window: the program's picture, its version and the step being loaded.
class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

    // Shows the text and repaints at once, so it is seen during long steps.
    void SetStatus(const QString& text);

    QLabel* lVer;
    QLabel* lStatus;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::unique_ptr<QImage> m_picture;
};

}  // namespace tarvik
