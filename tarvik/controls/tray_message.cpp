#include "tarvik/controls/tray_message.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {
QList<QPointer<TfTrayMessage>>& shown()
{
    static QList<QPointer<TfTrayMessage>> s;
    return s;
}
}  // namespace

TfTrayMessage::TfTrayMessage(QWidget* owner, const QString& caption, const QString& text, std::int64_t messageId,
                             const QString& key, int iconIndex, int displayMs)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_key(key),
      m_messageId(messageId),
      m_iconIndex(iconIndex)
{
    setObjectName(QStringLiteral("TrayMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("#TrayMessage { background: #fffbe6; border: 1px solid #b89b2c; }"));
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("lCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setWordWrap(true);
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("lText"));
    m_text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_text);
    setFixedWidth(320);
    adjustSize();
    if (displayMs > 0)
        QTimer::singleShot(displayMs, this, &QWidget::close);
    shown().append(this);
}

TfTrayMessage::~TfTrayMessage()
{
    shown().removeAll(this);
    shown().removeAll(nullptr);
    Restack();
}

QString TfTrayMessage::caption() const { return m_caption->text(); }
QString TfTrayMessage::text() const { return m_text->text(); }

QList<TfTrayMessage*> TfTrayMessage::Shown()
{
    QList<TfTrayMessage*> r;
    for (const auto& p : shown())
        if (p)
            r << p.data();
    return r;
}

void TfTrayMessage::mousePressEvent(QMouseEvent*) { close(); }

void TfTrayMessage::Restack()
{
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    int bottom = area.bottom();
    for (TfTrayMessage* m : Shown()) {
        m->move(area.right() - m->width() - 8, bottom - m->height() - 8);
        bottom -= m->height() + 8;
    }
}

void ShowTrayMessage(QWidget* owner, const QString& caption, const QString& text, std::int64_t messageId,
                     const QString& key, int iconIndex, int displayMs)
{
    for (TfTrayMessage* m : TfTrayMessage::Shown())
        if (m->key() == key) {
            shown().removeAll(m);
            m->close();
        }
    auto* m = new TfTrayMessage(owner, caption, text, messageId, key, iconIndex, displayMs);
    m->show();
    TfTrayMessage::Restack();
}

}  // namespace tarvik
