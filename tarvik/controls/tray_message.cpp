/*
 * Runs a stack of notices that slide up at the bottom right of the primary screen's work area.
 * ShowTrayMessage sizes a notice, appends it to the shared list behind shown() and shows it;
 * showEvent starts its slide, and Settle corrects the places once the real window frames are
 * known. A click goes through OpenMessage, a timeout straight to close; closeEvent then slides the
 * notice out and defers its deletion. The destructor takes it off the list and closes the space it
 * left.
 */
#include "tarvik/controls/tray_message.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <iterator>

namespace tarvik {

namespace {

// Insertion order is stacking order, the oldest at the bottom. The guarded pointers turn null when
// a notice is destroyed; the list owns nothing.
QList<QPointer<TfTrayMessage>>& shown()
{
    static QList<QPointer<TfTrayMessage>> s;
    return s;
}

QRect workArea()
{
    const QScreen* screen = QApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The notice's place at the bottom right of the work area: its left edge and, for the frame
// to end above EDGE, its top (a window's position is that of its frame).
QPoint placeAbove(const QWidget* notice, int edge)
{
    const QRect frame = notice->frameGeometry();
    return {workArea().right() - frame.width() - 2, edge - frame.height()};
}

constexpr int kSlideMs = 400;
const QString kBirthdayFilter =
    QStringLiteral("extract(month from BIRTHDAY) = extract(month from current_date) and extract(day from BIRTHDAY) = "
                   "extract(day from current_date)");

// The notice icons by index (0 birthdays ... 5 the backup).
QIcon noticeIcon(int index)
{
    static const QStyle::StandardPixmap icons[] = {QStyle::SP_FileDialogInfoView, QStyle::SP_MessageBoxInformation,
                                                   QStyle::SP_DirHomeIcon,        QStyle::SP_DialogApplyButton,
                                                   QStyle::SP_MessageBoxCritical, QStyle::SP_DriveHDIcon};
    const int n = static_cast<int>(std::size(icons));
    return QApplication::style()->standardIcon(icons[index >= 0 && index < n ? index : 1]);
}

} // namespace

TrayMessageActions& trayMessageActions()
{
    static TrayMessageActions a;
    return a;
}

TfTrayMessage::TfTrayMessage(QWidget* owner, std::int64_t messageId)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      MessageID(messageId)
{
    setObjectName(QStringLiteral("fTrayMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(220.0 / 255.0);
    resize(144, 120);
    sMessage = new QLabel(this);
    sMessage->setObjectName(QStringLiteral("sMessage"));
    sMessage->move(8, 8);
    sMessage->installEventFilter(this);
    AnimateInterval = new QTimer(this);
    AnimateInterval->setObjectName(QStringLiteral("AnimateInterval"));
    AnimateInterval->setSingleShot(true);
    connect(AnimateInterval, &QTimer::timeout, this, &QWidget::close);
}

TfTrayMessage::~TfTrayMessage()
{
    // Off the list first, so that Restack lays out just the notices that remain.
    shown().removeAll(this);
    shown().removeAll(nullptr);
    Restack();
}

QString TfTrayMessage::text() const
{
    return sMessage->text();
}

QList<TfTrayMessage*> TfTrayMessage::Shown()
{
    QList<TfTrayMessage*> r;
    for (const auto& p : shown())
        if (p && !p->m_closing)
            r << p.data();
    return r;
}

void TfTrayMessage::Restack()
{
    for (TfTrayMessage* m : Shown())
        m->m_gap = 0;
    Settle();
}

void TfTrayMessage::Settle()
{
    // The lowest frame ends two rows above the work area's last one.
    int edge = workArea().bottom() - 2;
    // Each top becomes the edge for the next notice. With the edge at 1037, a frame 150 high gets
    // top 887; the next, just as high with a gap of 2, gets 887 - 2 - 150 = 735.
    for (TfTrayMessage* m : Shown()) {
        const QPoint at = placeAbove(m, edge - m->m_gap);
        m->m_top = at.y();
        // One still sliding in ends there.
        if (m->m_slide && m->m_slide->state() == QAbstractAnimation::Running)
            m->m_slide->setEndValue(at);
        else
            m->move(at);
        edge = m->m_top;
    }
}

void TfTrayMessage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    const QRect area = workArea();
    // The target is worked out here, so size, prHeight and m_gap must be set before the notice is
    // shown. In a work area ending at row 1039, 150 pixels taken and a gap of 2 put the edge at
    // 885.
    const QPoint at = placeAbove(this, area.bottom() - 2 - prHeight - m_gap);
    m_top = at.y();
    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(kSlideMs);
    m_slide->setStartValue(QPoint(at.x(), area.bottom()));
    m_slide->setEndValue(at);
    // A window manager frames the window once it is mapped, after this: the notices are laid
    // out again with the frames they have by the end of the slide.
    connect(m_slide, &QPropertyAnimation::finished, this, [] { Settle(); });
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
    sMessage->repaint();
}

void TfTrayMessage::closeEvent(QCloseEvent* e)
{
    // A second close during the slide-out is accepted and ends the notice at once through
    // WA_DeleteOnClose.
    if (m_closing) {
        e->accept();
        return;
    }
    // Slides out downwards first; the notice goes when the slide ends.
    e->ignore();
    // From here on Shown skips the notice. Stopping the timer keeps a timeout from cutting the
    // slide short with a second close.
    m_closing = true;
    AnimateInterval->stop();
    auto* slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(kSlideMs);
    slide->setStartValue(pos());
    slide->setEndValue(QPoint(x(), workArea().bottom() + 1));
    // The close event was ignored, so WA_DeleteOnClose does not act and the notice has to delete
    // itself.
    connect(slide, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void TfTrayMessage::mousePressEvent(QMouseEvent*)
{
    OpenMessage();
}

bool TfTrayMessage::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == sMessage && e->type() == QEvent::MouseButtonPress) {
        OpenMessage();
        // The press is consumed here, so it can't travel on to mousePressEvent and run the action
        // twice.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// The birthday and report branches match the key exactly, so a key holding CheckboardMessages is
// not taken for Checkboard; the last two branches look for their text anywhere in the key. These
// two touch the database just for a positive MessageID.
void TfTrayMessage::OpenMessage()
{
    const TrayMessageActions& a = trayMessageActions();
    const QVariant id = QVariant::fromValue<qlonglong>(MessageID);
    try {
        if (mName == QLatin1String("clientbirthday") || mName == QLatin1String("orgbirthday")) {
            if (a.openCatalogue)
                a.openCatalogue(mName == QLatin1String("clientbirthday") ? QStringLiteral("DIC_CLIENT")
                                                                         : QStringLiteral("DIC_ORG"),
                                kBirthdayFilter);
        } else if (mName == QLatin1String("Checkboard") || mName == QLatin1String("CanceledRooms")) {
            const QVariant report =
                a.option ? a.option(mName == QLatin1String("Checkboard") ? QStringLiteral("REP_CLEAN_ROOMS")
                                                                         : QStringLiteral("REP_WOULD_CANCEL_ROOMS"))
                         : QVariant();
            if (!report.isNull() && report.toLongLong() > 0 && documentPrinting().previewReport)
                documentPrinting().previewReport(nullptr, report.toLongLong(), QString());
        } else if (mName.contains(QLatin1String("CheckboardMessages"))) {
            if (MessageID > 0)
                SqlExecValue(QStringLiteral("update JOR_CHECKBOARD_MESSAGES set ALREDY_SEEN = 1 where ID = :ID"), {id});
        } else if (mName.contains(QLatin1String("jormessages"))) {
            if (MessageID > 0)
                SqlExecProcedure(QStringLiteral("DEL_JOR_MESSAGE"),
                                 {id, QVariant::fromValue<qlonglong>(CurrentSession().WSID())});
        }
    } catch (const std::exception& e) {
        // A notice never stops its click with an error: it closes in every case.
        qWarning().noquote() << "notice action failed:" << e.what();
    }
    close();
}

void ShowTrayMessage(QWidget* owner, const QString& caption, const QString& text, std::int64_t messageId,
                     const QString& key, int iconIndex, int displayMs)
{
    auto* m = new TfTrayMessage(owner, messageId);
    int offset = 0;
    const QList<TfTrayMessage*> open = TfTrayMessage::Shown();
    if (!open.isEmpty()) {
        if (!key.isEmpty())
            for (TfTrayMessage* other : open)
                if (other->key() == key) {
                    // close marks the notice as closing at once, so the second call to Shown no
                    // longer counts it, although it is still sliding out.
                    other->close();
                    break;
                }
        const QList<TfTrayMessage*> still = TfTrayMessage::Shown();
        if (!still.isEmpty()) {
            // The height from the bottom edge up to the top of the newest open notice: 1037 - 887
            // = 150.
            offset = workArea().bottom() - 2 - still.last()->targetTop();
            m->m_gap = 2;
        }
    }
    shown().append(m);
    m->setWindowTitle(caption);
    m->sMessage->setText(text);
    m->mName = key;
    m->sMessage->adjustSize();
    // The width follows the label up to a limit: a label 200 wide gives 8 + 200 + 10 = 218 and a
    // window of 228. Past 300 the window gets 300 and the text wraps at 285.
    const int w = m->sMessage->x() + m->sMessage->width() + 10;
    if (w > m->width() && w <= 300) {
        m->resize(w + 10, m->height());
    } else if (w > 300) {
        m->resize(300, m->height());
        m->sMessage->setWordWrap(true);
        m->sMessage->resize(285, m->sMessage->heightForWidth(285));
    }
    const int c = m->fontMetrics().horizontalAdvance(caption) + 80;
    if (c > m->width() && c <= 300)
        m->resize(c + 10, m->height());
    else if (c > 300)
        m->resize(300, m->height());
    // The height comes last, because wrapping may have made the label taller.
    m->resize(m->width(), m->sMessage->y() + m->sMessage->height() + 35);
    m->AnimateInterval->setInterval(displayMs);
    m->prHeight = offset;
    m->IconType = iconIndex;
    m->setWindowIcon(noticeIcon(iconIndex));
    m->show();
    // The timer also covers the slide-in: 5000 ms leaves 4600 at rest. With zero or less the
    // notice has no timeout and stays until something closes it.
    if (displayMs > 0)
        m->AnimateInterval->start();
}

}  // namespace tarvik
