/*
 * Builds a fixed-size modal error window from hand-set pixel positions, with the detail memo
 * hidden until its button is pressed. ShowError creates the window, fills it through setTexts and
 * runs it until it is closed. setTexts keeps the extra height of a long message in m_extra and
 * toggleDetail adds the same amount, so both arrive at the same layout. The captions are shared by
 * all windows and guarded by a mutex.
 */
#include "tarvik/core/ferror_message.h"

#include "common/fbexception/fbexception.h"

#include <QApplication>
#include <QLabel>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// LoadTranslate assigns the captions and the constructor copies them, both under this mutex, so a
// copy never meets a half-done assignment.
QMutex g_captionMutex;
QString g_caption = QStringLiteral("Error");
QString g_detailCaption = QStringLiteral("Show detail");

constexpr int kButtonTop = 69;
constexpr int kClientHeight = 100;
constexpr int kMemoBottom = 100 + 138;
// The window grows to the OK button's bottom plus 35 including its 27-pixel title bar.
constexpr int kBelowButtons = 35 - 27;

} // namespace

TfErrorMessage::TfErrorMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fErrorMessage"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    {
        QMutexLocker lock(&g_captionMutex);
        setWindowTitle(g_caption);
    }

    m_picture = new QLabel(this);
    m_picture->setGeometry(8, 16, 65, 57);
    m_picture->setScaledContents(true);
    m_picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(65, 57));

    lErrorMsg = new QLabel(this);
    lErrorMsg->setObjectName(QStringLiteral("lErrorMsg"));
    lErrorMsg->setGeometry(80, 16, 439, 41);
    lErrorMsg->setAlignment(Qt::AlignCenter);
    lErrorMsg->setWordWrap(true);

    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setGeometry(442, kButtonTop, 75, 25);
    btOK->setDefault(true);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);

    btShowDt = new QPushButton(this);
    btShowDt->setObjectName(QStringLiteral("btShowDt"));
    btShowDt->setGeometry(361, kButtonTop, 75, 25);
    {
        QMutexLocker lock(&g_captionMutex);
        btShowDt->setText(g_detailCaption);
    }
    connect(btShowDt, &QPushButton::clicked, this, &TfErrorMessage::toggleDetail);

    mDt = new QPlainTextEdit(this);
    mDt->setObjectName(QStringLiteral("mDt"));
    mDt->setGeometry(8, 100, 509, 138);
    mDt->setReadOnly(true);
    mDt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // detailShown and toggleDetail take this explicit hidden flag as the window's state, so it has
    // to be set from the start.
    mDt->hide();

    setFixedSize(525, kClientHeight);
    btOK->setFocus();
}

void TfErrorMessage::setTexts(const QString& message, const QString& detail)
{
    lErrorMsg->setText(message);
    mDt->setPlainText(detail);
    btShowDt->setVisible(!detail.isEmpty());
    // A long message makes the window taller instead of being cut after two lines.
    const QRect needed = lErrorMsg->fontMetrics().boundingRect(QRect(0, 0, lErrorMsg->width(), 0),
                                                               Qt::AlignCenter | Qt::TextWordWrap, message);
    // 41 is the label's height from the constructor, so a short message leaves m_extra at 0. A
    // text 70 pixels high gives a label of 74 and m_extra 33: the memo moves to 133 and the closed
    // window is 133 high.
    const int labelHeight = std::max(41, needed.height() + 4);
    m_extra = labelHeight - 41;
    lErrorMsg->resize(lErrorMsg->width(), labelHeight);
    mDt->move(mDt->x(), kClientHeight + m_extra);
    const int top = (detailShown() ? kMemoBottom + 5 : kButtonTop) + m_extra;
    btOK->move(btOK->x(), top);
    btShowDt->move(btShowDt->x(), top);
    // QRect::bottom() is top + height - 1, hence the + 1. With the detail shown and m_extra 0 the
    // buttons stand at 243, bottom() is 267 and the window becomes 268 + 8 = 276 high.
    setFixedSize(width(), detailShown() ? btOK->geometry().bottom() + 1 + kBelowButtons : kClientHeight + m_extra);
}

bool TfErrorMessage::detailShown() const
{
    // isVisible() would be false until the dialog itself is shown, and ShowError calls setTexts
    // before exec.
    return !mDt->isHidden();
}

void TfErrorMessage::toggleDetail()
{
    const bool show = mDt->isHidden();
    mDt->setVisible(show);
    const int top = (show ? kMemoBottom + 5 : kButtonTop) + m_extra;
    btOK->move(btOK->x(), top);
    btShowDt->move(btShowDt->x(), top);
    setFixedSize(width(), show ? btOK->geometry().bottom() + 1 + kBelowButtons : kClientHeight + m_extra);
}

void TfErrorMessage::ShowError(const QString& messageError, const QString& detailError)
{
    TfErrorMessage w(QApplication::activeWindow());
    w.setTexts(messageError, detailError);
    w.exec();
}

void TfErrorMessage::LoadTranslate()
{
    const QString caption = GetMessageText(QStringLiteral("ferrorcaption"));
    const QString detail = GetMessageText(QStringLiteral("ferrordetail"));
    // Locked only after both lookups: QMutex is not recursive, so an error window built during a
    // lookup would block on it.
    QMutexLocker lock(&g_captionMutex);
    g_caption = caption;
    g_detailCaption = detail;
}
