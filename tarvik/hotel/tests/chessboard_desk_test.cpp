// The desk's work from the room chessboard on the demo hotel: rooms 8460 ("101", its guest
// in now) and 8461 ("102", a booking from tomorrow); the demo's cleaning kinds: 101's change
// of linen during a stay (one set a person) and the standard rooms' cleaning after check-out
// (0.25 of detergent a cleaning, one soap set a person). Cleanings are recorded with their
// materials written off, the materials of the rooms lived in are written off, and a stay's
// confirmation is mailed.
#include "tarvik/hotel/chessboard_form.h"

#include "common/fbexception/fbexception.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uLookupEdit.h"
#include "test/emulators/smtp/smtp_emulator.h"
#include "test/support/mail_pdf.h"
#include "test/support/modal.h"
#include "test/support/wait.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tarvik::test {
namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

void press(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

class ChessboardDesk : public DemoFormTest<TfCHECKBOARD> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 1;
        MainGridFrameSources().UserLngID = 1;
        CurrentSession().setEmployeeID(id(7600));
        setMainDialogs(&m_dlg);
        // The database's refusals in the user's language, as the main window has them.
        setMessageTextProvider([this](const QString& key) { return m_dlg.GetMessage(key); });
        reloadOptions();
    }
    void TearDown() override
    {
        // The mail's notices still on show go with the test.
        for (TfTrayMessage* m : TfTrayMessage::Shown())
            delete m;
        setMessageTextProvider({});
        DemoFormTest::TearDown();
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().UserLngID = 0;
    }
    void option(const QString& name, const QString& value)
    {
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?) "
                           "matching (WS_ID, PARAM_NAME)"),
            {name, value});
        reloadOptions();
    }
    void reloadOptions()
    {
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    QString message(const char* key)
    {
        return other(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = ?"),
                     {QString::fromLatin1(key)})
            .toString();
    }
    TfCHECKBOARD* open()
    {
        TfCHECKBOARD* b = openForm(1366, 740);
        b->chbView->setChecked(false);
        return b;
    }
    // The write-off documents that are not among those given: "goods:count" of their lines.
    QString writeOffLines(const QString& before)
    {
        return other(QStringLiteral("select list(G.NAME || ':' || cast(D.CNT as numeric(18, 2)), ' ') from (select "
                                    "D.GOODS_ID, D.CNT from JOR_WRITE_OFF_DT D join JOR_WRITE_OFF W on W.ID = D.HD_ID "
                                    "where position(',' || W.ID || ',' in ?) = 0 order by D.GOODS_ID, D.ID) D join "
                                    "DIC_GOODS G on G.ID = D.GOODS_ID"),
                     {before})
            .toString();
    }
    // The write-off documents there are, as ",id,id,".
    QString writeOffs()
    {
        return QStringLiteral(",") + other(QStringLiteral("select list(ID, ',') from JOR_WRITE_OFF")).toString() +
               QStringLiteral(",");
    }
    QVariant newWriteOff(const QString& before, const char* column)
    {
        return other(QStringLiteral("select max(%1) from JOR_WRITE_OFF where position(',' || ID || ',' in ?) = 0")
                         .arg(QLatin1String(column)),
                     {before});
    }
    std::unique_ptr<TOptionManager> m_options;
};

// Right-clicks the room's header and chooses the action in its menu.
void onHeader(TfCHECKBOARD* b, qlonglong room, QAction* action)
{
    TimeGrid* g = b->Scheduler;
    const QPoint at = g->resourceHeaderRect(room).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
    QApplication::sendEvent(g, &menu);
    ASSERT_TRUE(waitUntil([&] { return b->pmResHeader->isVisible(); }));
    QTest::mouseClick(b->pmResHeader, Qt::LeftButton, Qt::NoModifier, b->pmResHeader->actionGeometry(action).center());
    ASSERT_TRUE(waitUntil([&] { return !b->pmResHeader->isVisible(); }));
}

// The employee-and-time question answered: Cancel, OK without an employee, or the demo's
// administrator at ten today.
enum class Answer { Cancel, NoEmployee, Employee };

// Recording a cleaning asks who cleaned and when; Cancel or no employee records nothing.
// One room: its cleaning is logged with the employee and time, its materials written off
// (102 after check-out: the detergent; nobody lived there, so no soap) and it is clean on
// the board. All rooms: every room of the fund still marked to be cleaned is logged and
// written off in one document (101's linen for its guest, the detergent of 901, which the
// board does not list), while the board marks clean only the rooms it lists.
TEST_F(ChessboardDesk, RecordingACleaningLogsItWritesOffItsMaterialsAndTheBoardShowsTheRoomClean)
{
    run(QStringLiteral("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT, IS_CLEAN) "
                       "values (9157, 0, '901', 8460, 8460, 9, 0)"));
    const QString start = writeOffs();
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0 where ID in (8460, 8461)"));
    TfCHECKBOARD* b = open();
    // The board lists 101 and 102 only.
    b->mRooms_NTR->setPlainText(QStringLiteral("101, 102"));
    QTest::mouseClick(b->btApplyFilter, Qt::LeftButton);
    ASSERT_EQ(b->Scheduler->resources().size(), 2);
    const QDateTime ten = other(QStringLiteral("select dateadd(10 hour to cast(current_date as timestamp)) from "
                                               "RDB$DATABASE"))
                              .toDateTime();
    const auto logs = [this] {
        return other(QStringLiteral("select list(ROOM_ID || ':' || coalesce(EMPLOYEE_ID, 0), ' ') from (select "
                                    "ROOM_ID, EMPLOYEE_ID from LOG_ROOM_CLEAN where DATE_END = dateadd(10 hour to "
                                    "cast(current_date as timestamp)) order by ROOM_ID)"))
            .toString();
    };
    const auto marks = [this] {
        return other(QStringLiteral("select list(NAME || ':' || IS_CLEAN, ' ') from (select NAME, IS_CLEAN from "
                                    "DIC_ROOMS_FUND where ID in (8460, 8461, 9157) order by NAME)"))
            .toString();
    };
    struct Case {
        QAction* action;
        Answer answer;
        const char* logs;
        const char* writeOff;
        const char* marks;
        QStringList told;
    };
    for (const Case& c :
         {Case{b->acFactClean, Answer::Cancel, "", "", "101:0 102:0 901:0", {}},
          Case{b->acFactClean, Answer::NoEmployee, "", "", "101:0 102:0 901:0", {message("erEMPLOYEE_ID")}},
          Case{b->acFactClean, Answer::Employee, "8461:7600", "Миючий засіб:0.25", "101:0 102:1 901:0", {}},
          Case{b->acAllFactClean,
               Answer::Employee,
               "8460:7600 8461:7600 9157:7600",
               "Миючий засіб:0.25 Миючий засіб:0.25 Комплект постільної білизни:1.00",
               "101:1 102:1 901:0",
               {}}}) {
        SCOPED_TRACE(c.action->objectName().toStdString() + " " + std::to_string(int(c.answer)));
        QStringList told;
        ModalScript modal;
        modal.then([&, answer = c.answer](QWidget* w) {
            auto* d = qobject_cast<TfGetEmployee*>(w);
            ASSERT_NE(d, nullptr);
            QTest::qWait(20);
            if (answer == Answer::Cancel) {
                press(d, "btCancel");
                return;
            }
            if (answer == Answer::Employee)
                d->edEmployee_ID->SetValue(id(7600));
            d->edDateTime->SetValue(ten);
            d->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chessboard_get_employee.png"));
            press(d, "btOk");
        });
        if (!c.told.isEmpty())
            modal.then(answerMessageWith(told, "OK"));
        onHeader(b, 8461, c.action);
        ASSERT_TRUE(waitUntil([&] { return modal.done(); }));
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(logs(), QString::fromLatin1(c.logs));
        EXPECT_EQ(writeOffLines(start), QString::fromUtf8(c.writeOff));
        EXPECT_EQ(marks(), QString::fromLatin1(c.marks));
    }
    for (const TimeGridResource& r : b->Scheduler->resources())
        EXPECT_EQ(r.imageIndex, 1) << r.id;
    EXPECT_EQ(
        other(QStringLiteral("select count(*) from JOR_WRITE_OFF where position(',' || ID || ',' in ?) = 0"), {start})
            .toInt(),
        2);
    EXPECT_EQ(newWriteOff(start, "DOC_STATE").toInt(), 0);
    // Each in the name of who cleaned.
    EXPECT_EQ(newWriteOff(start, "EMPLOYEE_ID").toLongLong(), 7600);
    // Nothing is left to clean: the all-rooms entry is off.
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 1 where ID = 9157"));
    TimeGrid* g = b->Scheduler;
    const QPoint at = g->resourceHeaderRect(8460).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->mapToGlobal(at));
    QApplication::sendEvent(g, &menu);
    ASSERT_TRUE(waitUntil([&] { return b->pmResHeader->isVisible(); }));
    EXPECT_FALSE(b->acAllFactClean->isEnabled());
    b->pmResHeader->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chessboard_room_header_menu.png"));
    b->pmResHeader->close();
}

// A user who may not add write-off documents is refused, and his cleaning is not logged
// either: the log and the write-off stand or fall together.
TEST_F(ChessboardDesk, WithoutTheRightToWriteOffACleaningIsRefusedAndNothingIsLogged)
{
    run(QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = 0 where ID = 8461"));
    const QString start = writeOffs();
    loginAs(3);
    TfCHECKBOARD* b = open();
    QStringList told;
    ModalScript modal;
    modal.then([](QWidget* w) {
        auto* d = qobject_cast<TfGetEmployee*>(w);
        ASSERT_NE(d, nullptr);
        d->edEmployee_ID->SetValue(id(7600));
        press(d, "btOk");
    });
    modal.then(answerMessageWith(told, "OK"));
    onHeader(b, 8461, b->acFactClean);
    ASSERT_TRUE(waitUntil([&] { return modal.done(); }));
    EXPECT_EQ(told, QStringList{message("cantinsertdata") + QStringLiteral(" JOR_WRITE_OFF")});
    EXPECT_EQ(other(QStringLiteral("select count(*) from LOG_ROOM_CLEAN where ROOM_ID = 8461")).toInt(), 0);
    EXPECT_EQ(writeOffLines(start), QString());
    EXPECT_EQ(other(QStringLiteral("select IS_CLEAN from DIC_ROOMS_FUND where ID = 8461")).toInt(), 0);
}

// The materials of the listed rooms lived in now are written off by the session's employee:
// 101's guests (two adults and a child) use three linen sets; 102 has nobody and uses
// none. The desk is told "sucwriteoffmt".
TEST_F(ChessboardDesk, TheMaterialsWriteOffMakesItsDocumentForTheRoomsLivedInAndSaysSo)
{
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set CNT_ADULT = 2, CNT_KID = 1 where ID = 8460"));
    const QString start = writeOffs();
    TfCHECKBOARD* b = open();
    QStringList told;
    ModalScript modal;
    modal.then([&](QWidget* w) {
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chessboard_write_off_done.png"));
        answerMessageWith(told, "OK")(w);
    });
    onHeader(b, 8461, b->acWriteOffMat);
    ASSERT_TRUE(waitUntil([&] { return modal.done(); }));
    EXPECT_EQ(told, QStringList{message("sucwriteoffmt")});
    EXPECT_EQ(writeOffLines(start), QStringLiteral("Комплект постільної білизни:3.00"));
    EXPECT_EQ(newWriteOff(start, "EMPLOYEE_ID").toLongLong(), 7600);
    const QString descr = newWriteOff(start, "DESCR").toString();
    EXPECT_TRUE(descr.endsWith(QStringLiteral(": 101"))) << descr.toStdString();
}

// The stay's confirmation goes to its client or payer as a PDF with the reservation's
// number and the guest; without an address nothing is sent and the desk is told; without
// the workstation's report nothing happens at all.
TEST_F(ChessboardDesk, AStaysConfirmationIsMailedToItsClientOrPayerOnlyWithAnAddress)
{
    tarvik::emulators::SmtpEmulator smtp(tarvik::emulators::SmtpEmulator::Security::Plain);
    option(QStringLiteral("SMTP_HOST"), QStringLiteral("127.0.0.1"));
    option(QStringLiteral("SMTP_PORT"), QString::number(smtp.port()));
    option(QStringLiteral("USE_SSL"), QStringLiteral("0"));
    option(QStringLiteral("SMTP_FROM_MAIL"), QStringLiteral("desk@tarvik.test"));
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME, EMAIL) values (9157, 0, 'ТОВ Мандри', "
                       "'office@mandry.test')"));
    TfCHECKBOARD* b = open();
    const QString guest = other(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = 4690")).toString();
    const auto send = [&](QAction* action) {
        QStringList told;
        ModalScript modal;
        modal.then([&](QWidget* w) {
            w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chessboard_mail_told.png"));
            answerMessageWith(told, "OK")(w);
        });
        const QRect bar = b->Scheduler->itemRect(8460);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, bar.center(), b->Scheduler->mapToGlobal(bar.center()));
        QApplication::sendEvent(b->Scheduler, &menu);
        EXPECT_TRUE(waitUntil([&] { return b->pmEvent->isVisible(); }));
        // The submenu is opened with the mouse and the entry clicked in it.
        QTest::mouseMove(b->pmEvent, b->pmEvent->actionGeometry(b->miSendEMail->menuAction()).center());
        QTest::mouseClick(b->pmEvent, Qt::LeftButton, Qt::NoModifier,
                          b->pmEvent->actionGeometry(b->miSendEMail->menuAction()).center());
        EXPECT_TRUE(waitUntil([&] { return b->miSendEMail->isVisible(); }));
        b->pmEvent->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chessboard_event_menu.png"));
        b->miSendEMail->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/chessboard_send_email_menu.png"));
        QTest::mouseClick(b->miSendEMail, Qt::LeftButton, Qt::NoModifier,
                          b->miSendEMail->actionGeometry(action).center());
        for (int i = 0; i < 1200 && smtp.messages().empty() && told.isEmpty(); ++i)
            QTest::qWait(25);
        b->pmEvent->close();
        return told;
    };

    // No report: nothing at all.
    option(QStringLiteral("REP_SEND_EMAIL"), QString());
    run(QStringLiteral("update DIC_CLIENT set EMAIL = null where ID = 4690"));
    {
        QStringList told;
        ModalScript modal;
        modal.then(answerMessageWith(told, "OK"));
        b->LastCurrEvent = 8460;
        b->acSendEMailToClient->trigger();
        QTest::qWait(200);
        EXPECT_TRUE(told.isEmpty());
    }
    option(QStringLiteral("REP_SEND_EMAIL"), QStringLiteral("9158"));
    EXPECT_EQ(send(b->acSendEMailToClient), QStringList{message("htmailnoaddress")});
    EXPECT_TRUE(smtp.messages().empty());

    run(QStringLiteral("update DIC_CLIENT set EMAIL = 'guest@tarvik.test' where ID = 4690"));
    EXPECT_TRUE(send(b->acSendEMailToClient).isEmpty());
    ASSERT_EQ(smtp.messages().size(), 1u);
    // The desk hears that it went.
    const QString sentNotice = message("sendmailtitle") + QLatin1Char('|') + message("sendmailhtreserv");
    EXPECT_TRUE(waitUntil([&] {
        for (TfTrayMessage* t : TfTrayMessage::Shown())
            if (t->caption() + QLatin1Char('|') + t->text() == sentNotice)
                return true;
        return false;
    })) << sentNotice.toStdString();
    for (TfTrayMessage* t : TfTrayMessage::Shown())
        t->close();
    // The payer is an organisation with its own address.
    run(QStringLiteral("update JOR_HT_RESERVATION set PAYER_TYPE_ID = 0, PAYER_ID = 9157 where ID = 8460"));
    run(QStringLiteral("update JOR_HT_RESERVATION_DT set PAYER_ID = null where ID = 8460"));
    const auto firstSent = smtp.messages().size();
    send(b->acSendEMailToPayer);
    ASSERT_TRUE(waitUntil([&] { return smtp.messages().size() > firstSent; }));
    const auto mails = smtp.messages();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].recipients.value(0), QByteArray("guest@tarvik.test"));
    EXPECT_EQ(mails[1].recipients.value(0), QByteArray("office@mandry.test"));
    for (const auto& m : mails) {
        const QString pdf = attachedPdfText(m.data);
        EXPECT_TRUE(pdf.contains(QStringLiteral("ПІДТВЕРДЖЕННЯ БРОНЮВАННЯ № Г-1"))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(guest)) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QStringLiteral("101"))) << pdf.toStdString();
    }
}

} // namespace
} // namespace tarvik::test
