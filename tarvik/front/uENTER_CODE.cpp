/*
 * Collects one card code in Result from three sources: the serial readers' callback, the keys
 * typed into the window, and the hand entry behind the button. Each source ends the modal loop
 * once it has a code, and the function registered by InstallCodeEntryWindow returns Result however
 * the window was closed, so callers judge by the text and not by the modal result. The readers
 * belong to the window and are released with it.
 */
#include "tarvik/front/uENTER_CODE.h"

#include "common/logging/event_viewer.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_readers.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uIDENTIFY_FORM.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace tarvik {

std::vector<std::unique_ptr<devices::TmyComPort>>
OpenWorkstationCardReaders(const std::function<void(const QString& code)>& onCode,
                           std::vector<std::unique_ptr<devices::TZ2Reader>>* otherKinds)
{
    std::vector<std::unique_ptr<devices::TmyComPort>> readers;
    // The session's workstation ID is used when it is positive; otherwise the ID is looked up from
    // the machine's hardware ID.
    QVariant ws = QVariant::fromValue<qlonglong>(CurrentSession().WSID());
    if (CurrentSession().WSID() <= 0)
        ws = SqlExecValue(QStringLiteral("select ID from WS_ID_OF_MACHINE(:H)"), {WorkstationHardId()});
    TResults rows;
    try {
        SqlSelectRows(
            QStringLiteral("select INTERFACE, COM_PORT_NUM, SCAN_CODE_LENGTH, HARDWARE_TYPE_ID from "
                           "SCANNING_HARDWARE_GET(:IN_WS_ID)"),
            {ws}, rows);
    } catch (const std::exception&) {
        // Without scanner rows the keyboard and the hand entry still work.
        return readers;
    }
    for (const QVariantList& row : rows) {
        if (row.value(0).toInt() != 1)
            continue;
        if (otherKinds && row.value(3).toInt() != 0) {
            auto reader = std::make_unique<devices::TZ2Reader>(QStringLiteral("COM") + row.value(1).toString(), onCode);
            reader->BeginScan();
            otherKinds->push_back(std::move(reader));
            continue;
        }
        // A null length is read as 12, while a stored 0 is passed on as 0.
        const int length = row.value(2).isNull() ? 12 : row.value(2).toInt();
        auto reader = std::make_unique<devices::TmyComPort>(row.value(1).toInt(), onCode, length);
        // A reader that did not open is not moved into the list, so its unique_ptr destroys it at
        // the end of this pass.
        if (reader->isOpen())
            readers.push_back(std::move(reader));
    }
    return readers;
}

TfENTER_CODE::TfENTER_CODE(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fENTER_CODE"));
    setWindowTitle(QStringLiteral("Enter code"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(378, 378);
    imTarvik = new QLabel(this);
    imTarvik->setObjectName(QStringLiteral("imTarvik"));
    imTarvik->setGeometry(0, 0, 378, 378);
    QPixmap logo(378, 378);
    logo.fill(QColor(32, 48, 72));
    {
        QPainter g(&logo);
        QFont f = g.font();
        f.setPointSize(22);
        f.setBold(true);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, 378, 300), Qt::AlignCenter, QStringLiteral("Tarvik"));
    }
    imTarvik->setPixmap(logo);
    btHandEnterCode = new QPushButton(QStringLiteral("Enter"), this);
    btHandEnterCode->setObjectName(QStringLiteral("btHandEnterCode"));
    btHandEnterCode->setFocusPolicy(Qt::NoFocus);
    btHandEnterCode->setGeometry(264, 304, 96, 56);
    connect(btHandEnterCode, &QPushButton::clicked, this, &TfENTER_CODE::btHandEnterCodeClick);
    handCardCode = GetHandCardCode;
    tAutoClose.setSingleShot(true);
    tAutoClose.setInterval(3000);
    connect(&tAutoClose, &QTimer::timeout, this, [this] { reject(); });
    const QVariant timeout = WsOption(QStringLiteral("SCAN_CODE_TIMEOUT"));
    // Replaces the 3000 set above: the option's value counts in milliseconds, so 5000 closes the
    // window after five seconds, and a missing or null option gives 0, which showEvent takes as no
    // time-out.
    tAutoClose.setInterval(timeout.isValid() && !timeout.isNull() ? timeout.toInt() : 0);
    m_readers = OpenWorkstationCardReaders(
        [this](const QString& code) {
            // A code from a reader replaces what was typed so far, whereas keyPressEvent appends.
            Result = code;
            reject();
        },
        &m_otherReaders);
    uGeoGrid::LocalizeFrontForm(this);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

TfENTER_CODE::~TfENTER_CODE()
{
    // The scans are ended before the reader objects go, because their callbacks hold this window.
    for (const auto& reader : m_otherReaders)
        reader->EndScan();
    m_otherReaders.clear();
    m_readers.clear();
    SendToEventViewer(Result);
}

void TfENTER_CODE::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Zero waits without a time-out.
    if (tAutoClose.interval() > 0)
        tAutoClose.start();
}

void TfENTER_CODE::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Typing 123 and Enter gives "123\r", so a typed code ends with a carriage return that a
        // reader's code does not get here.
        Result += QLatin1Char('\r');
        reject();
        return;
    }
    // Escape goes straight to QDialog, which rejects the window, so its control character is not
    // added to Result.
    if (event->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    Result += event->text();
}

void TfENTER_CODE::btHandEnterCodeClick()
{
    // The timer rests while the hand entry is open, or it could close this window underneath.
    // After an empty entry it starts again with its full interval, and Result stays empty.
    tAutoClose.stop();
    Result = handCardCode ? handCardCode(btHandEnterCode->text()) : QString();
    if (!Result.isEmpty()) {
        done(1);
        return;
    }
    if (tAutoClose.interval() > 0)
        tAutoClose.start();
}

void InstallCodeEntryWindow()
{
    setCodeEntryWindow([](QWidget* owner, bool canHandEnterCode) {
        TfENTER_CODE f(owner);
        // The button has to be hidden before exec, which returns only when the window has closed.
        // Result is copied out before f is destroyed.
        f.btHandEnterCode->setVisible(canHandEnterCode);
        f.exec();
        return f.Result;
    });
}

} // namespace tarvik
