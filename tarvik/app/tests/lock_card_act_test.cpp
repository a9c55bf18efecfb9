// The door-lock card window as the desk reaches it from the main menu, against an encoder
// of the tests' own that keeps every call with its arguments: each kind of card with its
// arguments and log row, the refusals, a missing encoder, the card read back, the audit
// card read into its lock's trail, and the lock numbers kept in place.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/hotel/lock_card_act.h"
#include "tarvik/hotel/tests/lock_encoder_emulator.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::EncoderEmulator;
using tarvik::test::EncoderState;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::shot;
using tarvik::test::UiScript;

namespace {

const QDateTime kFrom(QDate(2026, 5, 1), QTime(14, 5));
const QDateTime kTo(QDate(2026, 5, 3), QTime(9, 0));

class LockCardAct : public ProgramFixture {
protected:
    EncoderState encoder;
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Room 9193 on floor 9193 in group 9193, all three numbered for the locks.
        for (const char* s :
             {"insert into DIC_FLOOR (ID, NAME, FLOOR_) values (9193, 'Дев''ятий', 9)",
              "insert into DIC_ROOMS_FUND_GRP (ID, PARENT_ID, NAME) values (9193, 0, 'Корпус В')",
              "insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID) values (9193, 9193, '919', 9193)",
              "insert into CFG_OMNITEC_ROOMS (ROOM_ID, ROOM_NUM) values (9193, 919)",
              "insert into CFG_OMNITEC_FLOORS (FLOOR_ID, FLOOR_NUM) values (9193, 9)",
              "insert into CFG_OMNITEC_ZONES (ZONE_ID, ZONE_NUM) values (9193, 14)",
              "insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME) values (9193, 0, 'Лисенко О.', 'Лисенко')",
              "insert into DIC_EMPLOYEE (ID, CODE_NAME) values (9193, 'Покоївка Савчук')"})
            sql(QString::fromUtf8(s));
        SetLockCardEncoderFactory([this] { return std::make_unique<EncoderEmulator>(encoder); });
    }
    void TearDown() override
    {
        SetLockCardEncoderFactory({});
        ProgramFixture::TearDown();
    }
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    // The window from the main menu, the step run on it, then closed.
    static void openAct(TfMain* m, const std::function<void(TfOMNITEC_ACT*)>& step)
    {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acOmnitecCardCreate"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        ModalScript modal;
        modal.then([step](QWidget* w) {
            auto* act = qobject_cast<TfOMNITEC_ACT*>(w);
            ASSERT_TRUE(act);
            QTest::qWait(20);
            step(act);
            if (act->isVisible())
                QTest::mouseClick(act->btClose, Qt::LeftButton);
        });
        a->trigger();
        EXPECT_TRUE(modal.done());
    }
    // Clicks the create button and answers the message it gives.
    static void create(TfOMNITEC_ACT* act, QStringList& texts)
    {
        ModalScript modal;
        modal.then(tarvik::test::answerMessageWith(texts, "OK"));
        QTest::mouseClick(act->btCardCreate, Qt::LeftButton);
        EXPECT_TRUE(modal.done());
    }
    // Picks the row of the id in the catalogue the lookup's button opens.
    static void pick(uLookup::TUButtonEdit* edit, qlonglong id)
    {
        ModalScript modal;
        modal.then([id](QWidget* w) {
            auto* picker = qobject_cast<TfDicEx*>(w);
            ASSERT_TRUE(picker);
            picker->frMaster->qr()->fetchAll();
            ASSERT_TRUE(picker->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(id)}));
            picker->accept();
        });
        QTest::mouseClick(edit->pickButton(), Qt::LeftButton);
        EXPECT_TRUE(modal.done());
    }
    QVariantList logRows()
    {
        QVariantList rows;
        for (int i = 0;; ++i) {
            const QVariantList r =
                sql(QStringLiteral("select TYPE_CARD, CARD_CODE, FROM_EMPL_ID, TO_EMPL_ID, CLIENT_ID, "
                                   "ROOM_ID, FLOOR_ID, ZONE_ID, DATE_FROM, DATE_TO from "
                                   "CFG_OMNITEC_LOG order by ID rows :A to :B"),
                    {i + 1, i + 1});
            if (r.isEmpty())
                break;
            rows << QVariant(r);
        }
        return rows;
    }
};

// Every page writes its card with the encoder's arguments, is told "succreatecard" and
// logged once by the session's employee; a missing client or receiving employee is
// refused before the encoder, a failing or missing encoder gives "cantcreatecard" and no
// row, and the read page offers no card to write.
TEST_F(LockCardAct, EachPageWritesItsCardWithTheEncodersArgumentsAndLogsIt)
{
    QStringList texts;
    bool createOnRead = true, createBack = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        openAct(m, [&](TfOMNITEC_ACT* act) {
            shot(act, QStringLiteral("lock_card_act.png"));
            // Guest card: first without a client.
            act->pcCards->setCurrentWidget(act->tsGuest);
            act->edGuestRoom->setValue(9193);
            act->dtGuestFrom->setDateTime(kFrom);
            act->dtGuestTo->setDateTime(kTo);
            create(act, texts);
            pick(act->edGuestClient, 9193);
            create(act, texts);
            // Service card with neither floor nor zone, code 1; master card with both.
            act->pcCards->setCurrentWidget(act->tsService);
            create(act, texts);
            pick(act->edEmployee[0], 9193);
            act->edCode[0]->setValue(1);
            act->dtFrom[0]->setDateTime(kFrom);
            act->dtTo[0]->setDateTime(kTo);
            create(act, texts);
            act->pcCards->setCurrentWidget(act->tsMaster);
            act->edEmployee[1]->setValue(9193);
            act->edFloor[1]->setValue(9193);
            act->edZone[1]->setValue(9193);
            act->edCode[1]->setValue(19);
            act->dtFrom[1]->setDateTime(kFrom);
            act->dtTo[1]->setDateTime(kTo);
            create(act, texts);
            // Meeting room, time, initialization (solenoid, a meeting room), installation, audit.
            act->pcCards->setCurrentWidget(act->tsMeeting);
            act->edMeetRoom->setValue(9193);
            act->dtMeetFrom->setDateTime(kFrom);
            act->dtMeetTo->setDateTime(kTo);
            create(act, texts);
            act->pcCards->setCurrentWidget(act->tsTime);
            act->dtNewTime->setDateTime(kFrom);
            create(act, texts);
            act->pcCards->setCurrentWidget(act->tsInit);
            act->edInitRoom->setValue(9193);
            act->dtInitTime->setDateTime(kTo);
            QTest::mouseClick(act->chbIsMeetRoom, Qt::LeftButton, {}, QPoint(6, act->chbIsMeetRoom->height() / 2));
            QTest::mouseClick(act->rbSolenoid, Qt::LeftButton, {}, QPoint(6, act->rbSolenoid->height() / 2));
            create(act, texts);
            act->pcCards->setCurrentWidget(act->tsInstall);
            create(act, texts);
            act->pcCards->setCurrentWidget(act->tsAudit);
            create(act, texts);
            // The encoder refuses, then is missing.
            act->pcCards->setCurrentWidget(act->tsTime);
            encoder.result = 3;
            create(act, texts);
            SetLockCardEncoderFactory({});
            create(act, texts);
            act->pcCards->setCurrentWidget(act->tsRead);
            createOnRead = act->btCardCreate->isEnabled();
            act->pcCards->setCurrentWidget(act->tsGuest);
            createBack = act->btCardCreate->isEnabled();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    const QString ok = text("succreatecard"), failed = text("cantcreatecard");
    EXPECT_EQ(texts, (QStringList{text("wrninpcilent"), ok, text("omninotselempl"), ok, ok, ok, ok, ok, ok, ok, failed,
                                  failed}));
    EXPECT_FALSE(createOnRead);
    EXPECT_TRUE(createBack);
    EXPECT_EQ(
        encoder.calls,
        (QStringList{
            QStringLiteral("InterGH_TarjetaUsuario(919|20260501|1405|20260503|0900|0|0|0|000000000|1|0||D|1|)"),
            QStringLiteral("InterGH_TarjetaServicio(20260501|0000|20260503|2359|0|99|99|111111111|111111111|0|0)"),
            QStringLiteral("InterGH_TarjetaEmergencia(20260501|000|20260503|2359|18|14|9|111111111|111111111|0|0)"),
            QStringLiteral("InterGH_TarjetaMeeting(919|20260501|0000|20260503|2359|1|000000000|0)"),
            QStringLiteral("InterGH_TarjetaHoraria(20260501|1405|0)"),
            QStringLiteral("InterGH_TarjetaInicializacion(919|20260503|0900|14|9||01100000|00010111|0)"),
            QStringLiteral("InterGH_TarjetaInstalacion(0|0)"), QStringLiteral("InterGH_TarjetaAuditora()"),
            QStringLiteral("InterGH_TarjetaHoraria(20260501|1405|0)")}));
    // The administrator's employee writes; the audit card and the failed cards leave no row.
    const QVariant me = sql(QStringLiteral("select ID from DIC_EMPLOYEE where USER_ID = 1")).value(0);
    const QVariant none;
    EXPECT_EQ(logRows(), (QVariantList{QVariantList{1, 1, me, none, 9193, 9193, 9193, 9193, kFrom, kTo},
                                       QVariantList{4, 1, me, 9193, none, none, none, none, kFrom, kTo},
                                       QVariantList{3, 19, me, 9193, none, none, 9193, 9193, kFrom, kTo},
                                       QVariantList{2, 0, me, none, none, 9193, none, none, kFrom, kTo},
                                       QVariantList{8, 0, me, none, none, none, none, none, kFrom, kFrom},
                                       QVariantList{24, 0, me, none, none, 9193, 9193, 9193, kTo, kTo},
                                       QVariantList{0, 0, me, none, none, none, none, none, kFrom, kFrom}}));
}

// The card read back shows its ten lines; the audit card is read into the trail of its
// lock, an hour "0B" as 11 and a day not yet come this year as last year's, and reading it
// again adds no row; the window then shows that lock's openings.
TEST_F(LockCardAct, ACardIsReadBackAndAnAuditCardIsReadIntoItsLocksTrailOnce)
{
    const QDate today = QDate::currentDate();
    const QDate tomorrow = today.addDays(1);
    encoder.audit = {QStringLiteral("919|01/02|09:30|14|x|9|y|73"),
                     QStringLiteral("1|GUEST|0031|Oksana|0||0B:15|") + tomorrow.toString(QStringLiteral("dd.MM")),
                     QStringLiteral("2|MAID|0012||3|Door jammed|14:05|") + today.toString(QStringLiteral("dd-MM"))};
    QStringList info, memo;
    int shown = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        openAct(m, [&](TfOMNITEC_ACT* act) {
            act->pcCards->setCurrentWidget(act->tsRead);
            QTest::mouseClick(act->btReadCard, Qt::LeftButton);
            info = act->mCardInfo->toPlainText().split(QLatin1Char('\n'));
            act->pcCards->setCurrentWidget(act->tsAudit);
            for (int pass = 0; pass < 2; ++pass)
                QTest::mouseClick(act->btReadAudit, Qt::LeftButton);
            memo = act->mAuditLog->toPlainText().split(QLatin1Char('\n'));
            act->frAudit->qr()->fetchAll();
            shown = act->frAudit->RecordCount();
            shot(act, QStringLiteral("lock_card_act_audit.png"));
            act->pcCards->setCurrentWidget(act->tsOptions);
            shot(act, QStringLiteral("lock_card_act_options.png"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(info.size(), 10);
    EXPECT_EQ(info.value(0), QStringLiteral("CardType       = 1"));
    EXPECT_EQ(info.value(1), QStringLiteral("CardNumber     = 7"));
    EXPECT_EQ(info.value(9), QStringLiteral("Track2         = "));
    // Each pass adds the lines after the header, the end among them.
    EXPECT_EQ(memo.size(), 6);
    EXPECT_EQ(memo.value(2), QStringLiteral("ENDAUDIT"));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from LOG_OMNITEC_AUDIT where ROOM_ID = 919")).value(0).toInt(), 2);
    EXPECT_EQ(
        sql(QStringLiteral("select FLOOR_ID, ZONE_ID, OPEN_CNT, USER_NAME, LOCK_DATETIME, OPEN_DATETIME from "
                           "LOG_OMNITEC_AUDIT where ROOM_ID = 919 and CARD_NAME = 'GUEST'")),
        (QVariantList{9, 14, 73, QStringLiteral("Oksana-0031"), QDateTime(QDate(today.year(), 2, 1), QTime(9, 30)),
                      QDateTime(tomorrow.addYears(-1), QTime(11, 15))}));
    EXPECT_EQ(sql(QStringLiteral("select OPEN_DATETIME from LOG_OMNITEC_AUDIT where ROOM_ID = 919 and CARD_NAME = "
                                 "'MAID'"))
                  .value(0),
              QVariant(QDateTime(today, QTime(14, 5))));
}

// The lock numbers are kept on their own page: only the number cell opens an editor in
// place, and Enter stores what was typed.
TEST_F(LockCardAct, OnlyTheLockNumberIsEditedInPlaceAndEnterStoresIt)
{
    bool optionsShown = false, nameEditable = true;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        openAct(m, [&](TfOMNITEC_ACT* act) {
            optionsShown = act->pcCards->isTabVisible(act->pcCards->indexOf(act->tsOptions));
            act->pcCards->setCurrentWidget(act->tsOptions);
            QTest::qWait(20);
            uGeoGrid::TfrGrid* rooms = act->frNums;
            rooms->qr()->fetchAll();
            ASSERT_TRUE(rooms->qr()->locate(QStringLiteral("ROOM_ID"), {9193}));
            TUDBGrid* view = rooms->GridDB();
            auto column = [&](const char* field) {
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    if (view->fieldNameOfColumn(c) == QLatin1String(field))
                        return c;
                return -1;
            };
            // The row of room 9193 as the grid shows it.
            int row = -1;
            for (int r = 0; r < rooms->qr()->rowCount() && row < 0; ++r)
                if (rooms->qr()->cellValue(r, rooms->qr()->fieldIndex(QStringLiteral("ROOM_ID"))).toLongLong() == 9193)
                    row = r;
            auto cell = [&](const char* field) { return view->model()->index(row, column(field)); };
            const QModelIndex name = cell("NAME"), number = cell("ROOM_NUM");
            ASSERT_TRUE(name.isValid() && number.isValid());
            view->scrollTo(number);
            QTest::qWait(20);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(name).center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(name).center());
            QTest::qWait(20);
            nameEditable = view->viewport()->findChild<QSpinBox*>(QStringLiteral("edLockNumber")) != nullptr;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(number).center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(number).center());
            QTest::qWait(20);
            auto* editor = view->viewport()->findChild<QSpinBox*>(QStringLiteral("edLockNumber"));
            ASSERT_TRUE(editor);
            QTest::keyClicks(editor, QStringLiteral("517"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::qWait(20);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(optionsShown);
    EXPECT_FALSE(nameEditable);
    EXPECT_EQ(sql(QStringLiteral("select ROOM_NUM from CFG_OMNITEC_ROOMS where ROOM_ID = 9193")).value(0).toInt(), 517);
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_ROOMS_FUND where ID = 9193")).value(0).toString(),
              QStringLiteral("919"));
}

} // namespace
