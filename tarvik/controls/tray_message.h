#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace tarvik {

// A notification at the bottom right of the work area, stacked above the ones shown
// before; it closes itself after its display time or on a click. (The integrations'
// own notification window replaces this one once built; the arguments stay.)
class TfTrayMessage : public QWidget {
    Q_OBJECT
public:
    TfTrayMessage(QWidget* owner, const QString& caption, const QString& text, std::int64_t messageId, const QString& key,
                  int iconIndex, int displayMs);
    ~TfTrayMessage() override;

    QString key() const { return m_key; }
    std::int64_t messageId() const { return m_messageId; }
    int iconIndex() const { return m_iconIndex; }
    QString caption() const;
    QString text() const;
    // The notifications open now, oldest first.
    static QList<TfTrayMessage*> Shown();
    // Lays the open notifications out upwards from the bottom right corner.
    static void Restack();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QLabel* m_caption;
    QLabel* m_text;
    QString m_key;
    std::int64_t m_messageId;
    int m_iconIndex;
};

// Shows a notification; one with the same key closes the previous one first.
void ShowTrayMessage(QWidget* owner, const QString& caption, const QString& text, std::int64_t messageId,
                     const QString& key, int iconIndex, int displayMs);

}  // namespace tarvik
