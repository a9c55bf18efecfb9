/*
 * Runs the modal identification screen and turns a card or PIN into an accepted dialog with Result
 * and ID filled in. Serial readers pass whole codes straight to CheckCardCode, while typed
 * characters gather in Result until tAutoReqest finds a pause and passes them on. The code pad
 * enters through sbEnterClick instead. Both paths ask authorise first and selfServiceCheck after a
 * refusal; a staff match closes the screen, a client match leaves it open for the next card.
 * Result serves as typing buffer and as outcome, so paths that leave the screen waiting have to
 * mind what it still holds.
 */
#include "tarvik/front/uIDENTIFY_FORM.h"

#include "common/digest/digest.h"
#include "common/logging/event_viewer.h"
#include "common/util/text.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_readers.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/pre_login_texts.h"
#include "tarvik/front/uENTER_CODE.h"
#include "tarvik/front/uFRONT_CLIENT_INFO.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace tarvik {

namespace {

// A database NULL arrives as a valid but null variant, so both conditions are tested.
bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// The workstation of this computer, by the identifier the start-up found.
QVariant thisWorkstation()
{
    return SqlExecValue(QStringLiteral("select ID from WS_ID_OF_MACHINE(:H)"), {WorkstationHardId()});
}

QPixmap logoPicture()
{
    QPixmap p(378, 378);
    p.fill(QColor(32, 48, 72));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(240, 180, 60), 6));
    // The circle keeps a margin of 40 on each side: 40 + 298 = 338, and 378 - 338 = 40.
    g.drawEllipse(QRect(40, 40, 298, 298));
    QFont f = g.font();
    f.setPointSize(30);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 378, 378), Qt::AlignCenter, QStringLiteral("Tarvik"));
    return p;
}

} // namespace

QString GetHandCardCode(const QString& caption)
{
    devices::TfEnterCardCode d(QApplication::activeWindow());
    d.setWindowTitle(caption);
    // Cancelling gives an empty string, which sbEnterClick takes as nothing entered and not as a
    // wrong code.
    if (d.exec() != QDialog::Accepted)
        return {};
    return d.code();
}

TfIDENTIFY_FORM::TfIDENTIFY_FORM(QWidget* owner) : TfTemplate(owner)
{
    setObjectName(QStringLiteral("fIDENTIFY_FORM"));
    setWindowTitle(QStringLiteral("Identification"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    imTarvik = new QLabel(this);
    imTarvik->setObjectName(QStringLiteral("imTarvik"));
    imTarvik->setPixmap(logoPicture());
    imTarvik->setGeometry(0, 0, 378, 378);
    imKelvo = new QLabel(this);
    imKelvo->setObjectName(QStringLiteral("imKelvo"));
    imKelvo->setGeometry(0, 0, 378, 378);
    imKelvo->hide();
    sbEnter = new QPushButton(QStringLiteral("Enter"), this);
    sbEnter->setObjectName(QStringLiteral("sbEnter"));
    // The buttons never take the focus, so typed card characters go on reaching the form's
    // keyPressEvent and a typed space cannot press a button.
    sbEnter->setFocusPolicy(Qt::NoFocus);
    sbEnter->setGeometry(264, 304, 96, 56);
    sbExit = new QPushButton(QStringLiteral("✕"), this);
    sbExit->setObjectName(QStringLiteral("sbExit"));
    sbExit->setFocusPolicy(Qt::NoFocus);
    sbExit->setGeometry(288, 8, 80, 48);
    connect(sbEnter, &QPushButton::clicked, this, &TfIDENTIFY_FORM::sbEnterClick);
    connect(sbExit, &QPushButton::clicked, this, [this] { reject(); });
    const auto alternative = [this](const char* name, const QString& text, const QRect& place) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(place);
        // A QLabel has no clicked signal, so eventFilter turns a left button release on these
        // labels into the button's action.
        label->installEventFilter(this);
        label->hide();
        return label;
    };
    imEnter = alternative("imEnter", QString(), sbEnter->geometry());
    lEnter = alternative("lEnter", sbEnter->text(), sbEnter->geometry());
    imBtExit = alternative("imBtExit", QString(), sbExit->geometry());
    tAutoReqest.setSingleShot(false);
    // Each typed character restarts this interval, so it measures one second of silence after the
    // last character, not after the first.
    tAutoReqest.setInterval(1000);
    connect(&tAutoReqest, &QTimer::timeout, this, &TfIDENTIFY_FORM::tAutoReqestTimer);
    setFixedSize(378, 378);
    showMessage = [](const QString& key) { ShowErrorMessage(key); };
    handCardCode = GetHandCardCode;
}

// Defined here and not in the header, because the unique_ptr members can destroy their objects
// only where the forward-declared types are complete.
TfIDENTIFY_FORM::~TfIDENTIFY_FORM() = default;

bool TfIDENTIFY_FORM::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imEnter || watched == lEnter) {
            sbEnterClick();
            return true;
        }
        if (watched == imBtExit) {
            reject();
            return true;
        }
    }
    return TfTemplate::eventFilter(watched, event);
}

void TfIDENTIFY_FORM::FormCreate()
{
    TranslateBeforeLogin(this);
    LoadFormPlacement(this);
    // Repeated after the placement is loaded, so that a stored size cannot change the fixed
    // layout.
    setFixedSize(378, 378);
    Result.clear();
    ID = QVariant();
    // A port that does not open reports itself; the screen works on without it.
    m_readers = OpenWorkstationCardReaders([this](const QString& code) { CheckCardCode(code); });
}

void TfIDENTIFY_FORM::FormClose()
{
    TfTemplate::FormClose();
    SaveFormPlacement(this);
    SendToEventViewer(QStringLiteral("close indentify form"));
}

void TfIDENTIFY_FORM::message(const QString& key)
{
    if (showMessage)
        showMessage(key);
}

// Fills employee before the result is judged, so it can hold a value even when false is returned;
// it counts only together with true.
bool TfIDENTIFY_FORM::authorise(const QString& code, int type, QVariant& employee)
{
    // The check counts refusals, so it writes; the code travels digested like a password.
    const auto tr = CreateMainWriteTransaction();
    TParams row;
    SqlSelectRow(QStringLiteral("select * from AUTHORISE(:USER_NAME, :USER_PASS, :TYPE_, :WORKSTATION_HARD_ID)"),
                 {code, MD5HexUTF8(code), type, WorkstationHardId()}, row, tr.get());
    // Committed before the answer is examined, so that a refusal is stored as well as a success.
    tr->commit();
    // Row columns: DB_USER first, WORKSTATION_ID fourth, EMPLOYEE_ID sixth. The codes
    // themselves are readable by no account: the check names the code's employee.
    employee = row.value(5);
    if (row.value(0).toString().isEmpty())
        return false;
    // A known user still fails here when the workstation column is 0 or NULL, as toLongLong gives
    // 0 for both.
    if (row.value(3).toLongLong() == 0) {
        message(QStringLiteral("wsaccden"));
        return false;
    }
    return true;
}

// Takes the code by value because it strips line ends from its own copy; the caller's Result stays
// as it was. True means that a client was found, not that the procedure succeeded.
bool TfIDENTIFY_FORM::selfServiceCheck(QString code)
{
    code.remove(QLatin1Char('\r'));
    code.remove(QLatin1Char('\n'));
    if (WsOption(QStringLiteral("USE_SELF_SERVICE")).toInt() != 1 || code.isEmpty())
        return false;
    const QVariant client = SqlExecValue(
        QStringLiteral("select first 1 ID from DIC_CLIENT where (UID = :UID_1) or (UID_TEMP = :UID_2)"), {code, code});
    if (!given(client))
        return false;
    try {
        SqlExecValue(QStringLiteral("execute procedure FRONT_SELF_SERVICE_CC(:CLIENT_ID)"), {client});
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            message(text);
        // The client was recognised and the reason is already on screen, so true keeps the caller
        // from adding the wrong code message.
        return true;
    }
    // The client sees himself on a window that stays while the screen waits for the next
    // card; his address, balance and bonuses are not shown.
    if (!ff) {
        // Made once and reused for later clients; only the client id changes from card to card.
        ff = std::make_unique<TfFRONT_CLIENT_INFO>();
        ff->IsSelfService = true;
        ff->HideOnDeactivate = false;
        ff->ensureCreated();
        ff->hidePrivateLines();
    }
    ff->setClientId(client.toLongLong());
    ff->hide();
    ff->show();
    // The next card's characters are appended to Result, so it must start empty, and the focus
    // must come back from the client window for them to arrive here.
    Result.clear();
    activateWindow();
    setFocus();
    return true;
}

void TfIDENTIFY_FORM::CheckCardCode(QString received)
{
    Result = received;
    QStringList prefixes, postfixes;
    try {
        TResults rows;
        SqlSelectRows(QStringLiteral("select SCAN_PREFIX, SCAN_POSTFIX from SCANNING_HARDWARE_GET(:IN_WS_ID)"),
                      {thisWorkstation()}, rows);
        for (const QVariantList& row : rows) {
            prefixes << row.value(0).toString();
            postfixes << row.value(1).toString();
        }
        if (prefixes.isEmpty())
            return;
        for (int i = 0; i < prefixes.size(); ++i) {
            // Each row is tried on the code as received, not on the previous row's extract. A row
            // whose prefix and postfix do not match gives an empty code and skips authorise, so it
            // causes no refusal to be counted.
            Result = ExtractBetweenRegEx(received, prefixes[i], postfixes[i]);
            if (!Result.isEmpty() && authorise(Result, 1, ID)) {
                accept();
                return;
            }
            if (selfServiceCheck(Result))
                return;
            Result.clear();
        }
    } catch (const std::exception&) {
        // A failing query drops the code without a message, and the screen waits for the next
        // card.
        Result.clear();
        return;
    }
    if (Result.isEmpty())
        message(QStringLiteral("wronglogpass"));
}

void TfIDENTIFY_FORM::sbEnterClick()
{
    // The code pad runs its own event loop in which timers still fire; without the stop,
    // half-typed characters could be checked behind it.
    tAutoReqest.stop();
    Result = handCardCode ? handCardCode(sbEnter->text()) : QString();
    if (Result.isEmpty())
        return;
    try {
        if (authorise(Result, 2, ID)) {
            // Set before accept, and only on success, so a refused PIN leaves the caller's login
            // type untouched.
            loginType = 2;
            accept();
            return;
        }
        if (selfServiceCheck(Result))
            return;
    } catch (const std::exception&) {
        // A failing check refuses like a wrong code.
    }
    Result.clear();
    message(QStringLiteral("wronglogpass"));
}

void TfIDENTIFY_FORM::tAutoReqestTimer()
{
    // The timer repeats, and CheckCardCode can open a message that keeps events running; stopping
    // first prevents a second check of the same characters.
    tAutoReqest.stop();
    if (!Result.isEmpty())
        CheckCardCode(Result);
}

void TfIDENTIFY_FORM::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        TfTemplate::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    // Control characters, such as the Enter a scanner may send after the code, neither enter
    // Result nor restart the timer.
    if (text.isEmpty() || !text.at(0).isPrint())
        return;
    Result += text;
    tAutoReqest.start();
}

void TfIDENTIFY_FORM::mousePressEvent(QMouseEvent* event)
{
    // The window has no frame to drag, so the grip offset is kept. With the window at (100, 100)
    // and a press at (150, 120) it is (50, 20); moving the mouse to (160, 130) puts the window at
    // (110, 110).
    m_dragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
    TfTemplate::mousePressEvent(event);
}

void TfIDENTIFY_FORM::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragFrom);
    TfTemplate::mouseMoveEvent(event);
}

} // namespace tarvik
