#pragma once
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QPropertyAnimation;
class QTimer;

namespace tarvik {

// A notice at the bottom right of the work area: it slides up, stacks above the notices
// shown before, closes itself after its display time and, when clicked, opens what it is
// about (OpenMessage) and closes.
class TfTrayMessage : public QWidget {
    Q_OBJECT
public:
    TfTrayMessage(QWidget* owner, std::int64_t messageId);
    ~TfTrayMessage() override;

    QString key() const { return mName; }
    std::int64_t messageId() const { return MessageID; }
    int iconIndex() const { return IconType; }
    QString caption() const { return windowTitle(); }
    QString text() const;
    // Where the notice stands once it has slid in.
    int targetTop() const { return m_top; }
    // The notices open now, oldest first.
    static QList<TfTrayMessage*> Shown();
    // Lays the open notices out upwards from the bottom of the work area, edge to edge.
    static void Restack();
    // Lays the open notices out upwards from the bottom of the work area, each whole window
    // (its frame included) above the one below it with its own gap.
    static void Settle();
    // The click action by the notice's key; the notice then closes.
    void OpenMessage();

    // How high the notices below it stood when it was shown.
    int prHeight = 0;
    int IconType = 0;
    QString mName;
    std::int64_t MessageID = -1;
    QLabel* sMessage;
    QTimer* AnimateInterval;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend void ShowTrayMessage(QWidget*, const QString&, const QString&, std::int64_t, const QString&, int, int);
    int m_top = 0;
    // The space between the notice's frame and the one below it.
    int m_gap = 0;
    bool m_closing = false;
    QPointer<QPropertyAnimation> m_slide;
};

// Shows a notice; a key given closes the first open notice with the same key first.
void ShowTrayMessage(QWidget* owner, const QString& caption, const QString& text, std::int64_t messageId,
                     const QString& key, int iconIndex, int displayMs);

// What a click opens that lies beyond this layer, registered by the subsystems that own
// it: the clients or organisations catalogue filtered by today's birthdays ("DIC_CLIENT",
// "DIC_ORG"), and a workstation option (the reports of the hotel notices). Unset: the
// click only closes the notice.
struct TrayMessageActions {
    std::function<void(const QString& table, const QString& filter)> openCatalogue;
    std::function<QVariant(const QString& option)> option;
};
TrayMessageActions& trayMessageActions();

}  // namespace tarvik
