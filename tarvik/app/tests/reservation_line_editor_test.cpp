// The reservation line editor as the desk meets it from the reservation journal: the
// default client, the group page, a closed line for a user who is no administrator; the
// client searched, created and guarded; the agent written into the open hotel cheques;
// the settlement type, the persons and the accommodations with their checks on OK; the
// money state to the kopeck; and the demo's staying guest whose nights change.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/app/tests/reservation_journal_steps.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/accommodation_editor.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace next to QString and before the tests that compare strings. With it a failed EXPECT_EQ
// shows the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::EditReservationLine;
using tarvik::test::InEditor;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;
using tarvik::test::OpenReservation;
using tarvik::test::ProgramFixture;
using tarvik::test::shot;
using tarvik::test::UiScript;

namespace {

using Editor = TfJOR_HT_RESERVATION_DT_EDITOR;

// Wraps a key as a 64-bit variant, so that an int literal such as 9351 is bound to a statement and
// compared in a QVariantList with the type of a bigint key.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Makes a step for ModalScript that presses the named button of a message box and collects the
// box's text in the list. The list is filled only while the program runs, so it has to outlive
// runAs; the tests then compare it with text() in the order the boxes came.
std::function<void(QWidget*)> answer(QStringList& texts, const char* button)
{
    return tarvik::test::answerMessageWith(texts, button);
}

// Each test first writes its rows with sql(), then hands atBackOffice a step that works in the
// editor, and runAs starts the program in which that step runs. The editor is gone by the time
// runAs returns, so a step copies what it sees into locals captured by reference, and the checks
// on those and on the stored rows come last. Keys from 9350 up belong to the tests; 8460, 8461 and
// 4690 are rows the tests expect to find.
class ReservationLineEditor : public ProgramFixture {
protected:
    // The base SetUp goes first because the statements below already use the fixture's database.
    // Every test of this class then starts with two clients: 9350, the default one, and 9351, an
    // ordinary guest.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The hotel's default client.
        sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME) values (9350, 0, 'ГІСТЬ', "
                           "'Гість', 'Без імені')"));
        // From here a line whose CLIENT_ID is null opens in the editor under client 9350, and a
        // client created without a typed name gets one that starts with this client's code name.
        sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 9350 where ID = 1"));
        // The guest most lines are made for and the payer of every cheque from chequeOf. The
        // credit limit starts at 0; the credit test lowers it to -250 to get a debt to show.
        sql(QStringLiteral(
            "insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, CREDIT_LIMIT) values (9351, 0, "
            "'Бондар І.', 'Бондар', 'Ірина', 0)"));
    }
    // A reservation applied today with one line per (id, client, status), each in room 102
    // from the 1st of March 14:00 to the 4th 12:00.
    void reservation(qlonglong head, const QList<std::tuple<qlonglong, QVariant, int>>& lines)
    {
        // The head is dated now because OpenReservation filters the journal to the last thirty
        // days; an older date would leave the head out of the list. The stay itself may lie
        // elsewhere in time, as the March dates below do.
        sql(QStringLiteral(
                "insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (:ID, 0, :N, "
                "current_timestamp, 2)"),
            {id(head), QStringLiteral("Б-%1").arg(head)});
        // An empty list leaves a head without lines, which the new stay test uses. A line's key
        // serves again as the key of its accommodation, so the line keys have to differ across all
        // reservations of one test.
        for (const auto& [line, client, status] : lines) {
            // The client is bound twice, as guest and as payer, so by default the guest pays for
            // herself and a null client leaves both columns null. The line starts with one adult
            // and price type 1.
            sql(QStringLiteral(
                    "insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, "
                    "CNT_ADULT, EMPLOYEE_ID) values (:ID, :HD, :S, :C, :P, 1, 1, 1)"),
                {id(line), id(head), status, client, client});
            // From the 1st to the 4th is three nights; for one adult at 1200.00 a night that makes
            // the 3600.00 the hand-set sum test is offered. TYPE_ID 0 takes the whole room, not a
            // place in it.
            sql(QStringLiteral(
                    "insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (:ID, "
                    ":HD, 8461, '2026-03-01 14:00:00', '2026-03-04 12:00:00', 0)"),
                {id(line), id(line)});
            // The calculation is given the accommodation's key, so it can run only after the
            // insert above. It is the line's key as well, since the two are the same number here.
            sql(QStringLiteral("execute procedure HT_ACCOM_CALC_EX(:ID)"), {id(line)});
        }
    }
    // Adds a hotel cheque to a line. The payer is client 9351 whoever the line's guest is, so a
    // test can tell a cheque whose payer was rewritten from one left alone. State 0 is an open
    // cheque; the agent test uses 1 for one that is no longer open.
    void chequeOf(qlonglong cheque, qlonglong line, int state)
    {
        sql(QStringLiteral(
                "insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values (:ID, :L, "
                ":N, :S, 2, 9351)"),
            {id(cheque), id(line), QString::number(cheque), state});
    }
    // Reads the expected message from the program's own table under language 1, so the tests name
    // a message by its key and keep passing when its wording changes.
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    // Opens the journal, the reservation and its line in the editor, and runs the step
    // in it; the step closes the editor.
    static void choose(TUComboBoxEx* combo, const QVariant& value)
    {
        // Looks the entry up by its stored value and not by its caption. Choosing the value that
        // is already current still goes through the signal below, as a user's pick does.
        for (int i = 0; i < combo->valueCount(); ++i)
            if (combo->GetValueOfIndex(i) == value) {
                combo->setCurrentIndex(i);
                // Qt sends activated() only for a pick made by the user, not for setCurrentIndex,
                // so it is emitted by hand. The index is set first because the editor's handler
                // reads the combo's new value.
                emit combo->activated(i);
                return;
            }
        // This notes a failure without stopping the step, so the editor is still closed in the
        // normal way and the program can end.
        ADD_FAILURE() << "no such value in " << combo->objectName().toStdString();
    }
    // A click on OK may raise a message box that holds the click until it is answered. A test that
    // expects a refusal therefore prepares its ModalScript before calling this; after a refusal
    // the editor is still open.
    static void pressOk(Editor* ed) { QTest::mouseClick(ed->btOk, Qt::LeftButton); }
    // Typing as the edit reports it (the test's key clicks cover Latin letters only).
    static void typeInto(QLineEdit* e, const QString& t)
    {
        // setText does not send textEdited, which Qt keeps for the user's typing, so it is emitted
        // here after the text is in place. Without the signal the editor would not learn that the
        // name was typed.
        e->setFocus();
        e->setText(t);
        emit e->textEdited(t);
    }
};

// A line counts as a group by the number of lines under its head: 9350 stands alone and hides the
// page, while 9352 shares its head with 9353 and shows it.
TEST_F(ReservationLineEditor, ALineWithoutClientShowsTheDefaultClientAndOnlyAGroupHasItsPage)
{
    reservation(9350, {{9350, QVariant(), 1}});
    // The second line has no client and another status, and still belongs to the group: the page
    // is expected to list 2 lines, the opened one included.
    reservation(9352, {{9352, id(9351), 1}, {9353, QVariant(), 0}});
    struct {
        QString title, surname;
        QVariant client;
        // The starting values are the opposite of the expected ones, so a step that never ran
        // cannot pass the checks.
        bool groupsShownSingle = true, groupsShownGroup = false, groupView = false;
        int groupLines = 0;
    } seen;
    UiScript script;
    // Nothing is opened yet: the step is only put on the script, and it runs inside runAs below.
    // That is why script.done() is checked afterwards, as a step that was never reached would
    // otherwise go unnoticed.
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9350, 9350, [&](Editor* ed) {
            seen.title = ed->windowTitle();
            seen.surname = ed->edSURNAME->text();
            // Read from the editor's data and not from an edit, which shows that the default
            // client is really put on the line and not just displayed.
            seen.client = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
            seen.groupsShownSingle = ed->pcReserv->isTabVisible(ed->pcReserv->indexOf(ed->tsGroups));
            shot(ed, QStringLiteral("hotel_reservation_line_editor.png"));
            ed->pcReserv->setCurrentWidget(ed->tsAccom);
            shot(ed, QStringLiteral("hotel_reservation_line_accom.png"));
        });
        EditReservationLine(m, 9352, 9352, [&](Editor* ed) {
            seen.groupsShownGroup = ed->pcReserv->isTabVisible(ed->pcReserv->indexOf(ed->tsGroups));
            seen.groupView = ed->IsGroupView();
            seen.groupLines = ed->frGroupClients->RecordCount();
            ed->pcReserv->setCurrentWidget(ed->tsGroups);
            shot(ed, QStringLiteral("hotel_reservation_line_group.png"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("Бронювання"));
    EXPECT_EQ(seen.surname, QStringLiteral("Гість"));
    EXPECT_EQ(seen.client.toLongLong(), 9350);
    EXPECT_FALSE(seen.groupsShownSingle);
    EXPECT_TRUE(seen.groupsShownGroup);
    EXPECT_TRUE(seen.groupView);
    EXPECT_EQ(seen.groupLines, 2);
}

// The same line with status 3 is opened by two users in turn. Both keep the cheques and the
// payments; the search, the names and the accommodations stay enabled for the administrator only.
TEST_F(ReservationLineEditor, ALineInOusterLeavesAUserWhoIsNoAdministratorOnlyTheChequesAndPayments)
{
    reservation(9354, {{9354, id(9351), 3}});
    // OpenReservation gives up when the journal's action is not visible in the menu, so the menu
    // mode without administrator rights needs this row before the cashier's run.
    sql(QStringLiteral(
        "insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (2, 'acJOR_HT_RESERVATION', 1)"));
    // The program is started once per user on the same rows. The second run finds the line
    // unchanged, because the step changes nothing and EditReservationLine rejects an editor that
    // is left open.
    for (const char* user : {"cashier", "admin"}) {
        SCOPED_TRACE(user);
        struct {
            bool searchOn = true, namesOn = true, accomOn = true, chequesOn = false, paysOn = false;
        } seen;
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            EditReservationLine(m, 9354, 9354, [&](Editor* ed) {
                seen.searchOn = ed->btSearch->isEnabled();
                seen.namesOn = ed->edSURNAME->isEnabled();
                seen.accomOn = ed->frAccom->isEnabled();
                // The frame and its tab are both checked: an enabled frame behind a disabled tab
                // could not be reached by the user.
                seen.chequesOn =
                    ed->frJOR_HT_CHECKS->isEnabled() && ed->pcReserv->isTabEnabled(ed->pcReserv->indexOf(ed->tsChecks));
                seen.paysOn =
                    ed->frHT_PAYS->isEnabled() && ed->pcReserv->isTabEnabled(ed->pcReserv->indexOf(ed->tsPay));
            });
        });
        runAs(QLatin1String(user));
        EXPECT_TRUE(script.done());
        // QByteArray compares the characters; comparing the two char pointers directly would
        // compare addresses.
        const bool admin = QByteArray(user) == "admin";
        EXPECT_EQ(seen.searchOn, admin);
        EXPECT_EQ(seen.namesOn, admin);
        EXPECT_EQ(seen.accomOn, admin);
        EXPECT_TRUE(seen.chequesOn);
        EXPECT_TRUE(seen.paysOn);
    }
}

// The same line is opened three times and cancelled each time, so each edit starts again from a
// line without a client. The new clients are expected to stay in the catalogue even so, which
// means they are stored outside the editor's own transaction.
TEST_F(ReservationLineEditor, TypedNamesAreSearchedBoundAndANewClientOutlivesTheCancelledLine)
{
    reservation(9355, {{9355, QVariant(), 1}});
    // The doubled quote is SQL's way to write one quote in a literal, so the stored surname is
    // Д'Арк. The search below has to cope with that same character in typed text.
    sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME) values (9356, 0, 'Д''Арк Ж.', "
                       "'Д''Арк', 'Жанна')"));
    // A step of 0 reads the generator without moving it. A key above this number can only have
    // been given out later, which proves at the end that the client was created and not found.
    const QString next =
        sql(QStringLiteral("select gen_id(GEN_DIC_CLIENT_ID, 0) from RDB$DATABASE")).value(0).toString();
    struct {
        QVariant found, created, emptyCreated;
        QStringList asked;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // A part of the surname with its quote finds the one client who has it.
        EditReservationLine(m, 9355, 9355, [&](Editor* ed) {
            // Lower case and only the start of Д'Арк: the match ignores case and takes a part of
            // the name. With a single match the client is bound at once, so no ModalScript is
            // needed here.
            typeInto(ed->edSURNAME, QStringLiteral("д'ар"));
            ed->btSearch->click();
            seen.found = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
        });
        // A surname nobody has: a new client, made at once.
        EditReservationLine(m, 9355, 9355, [&](Editor* ed) {
            typeInto(ed->edSURNAME, QStringLiteral("О'Ніл"));
            ModalScript modal;
            // The answer is prepared before the click, since the question is modal and click()
            // returns only after it is closed.
            modal.then(answer(seen.asked, "Yes"));
            ed->btSearch->click();
            EXPECT_TRUE(modal.done());
            seen.created = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
        });
        // Names typed and wiped: the picker finds nothing chosen, and the new client is named
        // after the default client.
        EditReservationLine(m, 9355, 9355, [&](Editor* ed) {
            // Typing and then wiping leaves empty edits that the editor has seen change. The name
            // is wiped too, so nothing is left to search by and the picker opens in place of a
            // direct match.
            typeInto(ed->edSURNAME, QStringLiteral("x"));
            typeInto(ed->edSURNAME, QString());
            typeInto(ed->edNAME, QString());
            ModalScript modal;
            // The steps answer the dialogs in the order they appear: the picker is cancelled
            // first, and only then comes the question whether to create a client.
            modal.then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
            modal.then(answer(seen.asked, "Yes"));
            ed->btSearch->click();
            EXPECT_TRUE(modal.done());
            seen.emptyCreated = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.found.toLongLong(), 9356);
    // Two questions for three searches: the one that found Д'Арк asked nothing.
    EXPECT_EQ(seen.asked, (QStringList{text("clientcreateconf"), text("clientcreateconf")}));
    // Every edit was cancelled, the line kept no client, the new clients stayed.
    EXPECT_TRUE(sql(QStringLiteral("select CLIENT_ID from JOR_HT_RESERVATION_DT where ID = 9355")).value(0).isNull());
    // The typed surname becomes the code name as well, with its quote kept.
    EXPECT_EQ(sql(QStringLiteral("select SURNAME, CODE_NAME from DIC_CLIENT where ID = :ID"), {seen.created}),
              (QVariantList{QStringLiteral("О'Ніл"), QStringLiteral("О'Ніл")}));
    const QString number =
        sql(QStringLiteral("select SURNAME from DIC_CLIENT where ID = :ID"), {seen.emptyCreated}).value(0).toString();
    // Only the start of the generated name is fixed: the default client's code name ГІСТЬ and an
    // underscore. What follows it is left open.
    EXPECT_TRUE(number.startsWith(QStringLiteral("ГІСТЬ_"))) << number.toStdString();
    EXPECT_GT(seen.emptyCreated.toLongLong(), next.toLongLong());
}

TEST_F(ReservationLineEditor, TheClientOfALineWithChequesOrOfAnArrivedGuestStays)
{
    reservation(9357, {{9357, id(9351), 1}, {9358, id(9351), 2}});
    chequeOf(9357, 9357, 0);
    sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME) values (9359, 0, 'Шевчук Т.', "
                       "'Шевчук', 'Тарас')"));
    struct {
        QStringList errors;
        QVariant afterCheques, afterArrival;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9357, 9357, [&](Editor* ed) {
            // With a cheque on the line the refusal is the first window to appear, so no picker
            // step is prepared. Had a picker opened instead, the script would not be answered as
            // expected.
            ModalScript modal;
            modal.then(answer(seen.errors, "OK"));
            ed->btCarSearch->click();
            EXPECT_TRUE(modal.done());
            ModalScript clear;
            clear.then(answer(seen.errors, "OK"));
            ed->btClientClear->click();
            EXPECT_TRUE(clear.done());
            seen.afterCheques = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
        });
        EditReservationLine(m, 9357, 9358, [&](Editor* ed) {
            typeInto(ed->edSURNAME, QStringLiteral("Шевчук"));
            ModalScript modal;
            // The client found, chosen in the catalogue.
            modal.then([](QWidget* w) {
                // The picker is closed on both branches, since an open modal window would keep the
                // program from going on. If client 9359 is not listed the picker is rejected, no
                // refusal follows, and modal.done() reports it.
                auto* picker = qobject_cast<TfDicEx*>(w);
                ASSERT_TRUE(picker);
                QTest::qWait(5);
                if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(9359)}))
                    picker->accept();
                else
                    picker->reject();
            });
            // For an arrived guest the search is allowed to run and the refusal comes only after a
            // client has been picked, so this box is the second window.
            modal.then(answer(seen.errors, "OK"));
            ed->btSearch->click();
            EXPECT_TRUE(modal.done());
            seen.afterArrival = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // The order is that of the attempts: the catalogue button, the clear button, then the pick for
    // the arrived guest. The first two keys differ in a few letters only and are separate
    // messages.
    EXPECT_EQ(seen.errors,
              (QStringList{text("htcantchangeclient"), text("htcantcngclient"), text("cantchangeclient")}));
    EXPECT_EQ(seen.afterCheques.toLongLong(), 9351);
    EXPECT_EQ(seen.afterArrival.toLongLong(), 9351);
}

// One line carries three cheques, 9360 and 9361 in state 0 and 9362 in state 1. The agent is
// expected in the first two as payer, and the discount is expected to run once for each of those.
TEST_F(ReservationLineEditor, AnAgentIsWrittenIntoTheOpenHotelChequesOnlyAndTheirDiscountAppliedAgain)
{
    reservation(9360, {{9360, id(9351), 1}});
    chequeOf(9360, 9360, 0);
    chequeOf(9361, 9360, 0);
    chequeOf(9362, 9360, 1);
    // The discount procedure of this test logs the cheques it is given.
    sql(QStringLiteral("create table T_APPLY_SALES_LOG (CHEQUE_ID bigint)"));
    // The replacement keeps the parameters the program calls it with, including the optional
    // SALE_ID, and only records the key. The log table has to exist before this statement, because
    // Firebird checks the tables a procedure uses when it is created.
    sql(QStringLiteral("create or alter procedure APPLY_SALES_TO_HT_CHEQUE (ID bigint, SALE_ID bigint = null) as "
                       "begin insert into T_APPLY_SALES_LOG (CHEQUE_ID) values (:ID); end"));
    // Firebird lets a procedure use the rights granted to it in addition to the caller's, so the
    // insert works whichever database user the program calls it as.
    sql(QStringLiteral("grant insert on T_APPLY_SALES_LOG to procedure APPLY_SALES_TO_HT_CHEQUE"));
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9360, 9360, [&](Editor* ed) {
            // The kind of agent is set before the agent is picked. Value 0 also reaches the
            // cheques, where it replaces the payer type 2 that chequeOf wrote.
            choose(ed->edAgentType, 0);
            // The handler is set before the click on the edit's button, because the catalogue
            // opens modally inside that click. The top folder is selected first so that client
            // 4690 can be located in the list.
            onModalAbove(ed, [](QWidget* w) {
                auto* picker = qobject_cast<TfDicEx*>(w);
                ASSERT_TRUE(picker);
                picker->frTree->SelectNode(0);
                QTest::qWait(5);
                if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(4690)}))
                    picker->accept();
                else
                    picker->reject();
            });
            QTest::mouseClick(ed->edAgentID->Button(), Qt::LeftButton);
            pressOk(ed);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    for (qlonglong open : {9360, 9361})
        EXPECT_EQ(sql(QStringLiteral("select PAYER_TYPE_ID, PAYER_ID from JOR_HT_CHECKS where ID = :ID"), {id(open)}),
                  (QVariantList{0, id(4690)}))
            << open;
    // The cheque in state 1 keeps the payer it was made with, type 2 and client 9351.
    EXPECT_EQ(sql(QStringLiteral("select PAYER_TYPE_ID, PAYER_ID from JOR_HT_CHECKS where ID = 9362")),
              (QVariantList{2, id(9351)}));
    // A count of 2 with lowest key 9360 and highest 9361 leaves no room for a repeated call or for
    // cheque 9362.
    EXPECT_EQ(sql(QStringLiteral("select count(*), min(CHEQUE_ID), max(CHEQUE_ID) from T_APPLY_SALES_LOG")),
              (QVariantList{2, id(9360), id(9361)}));
    // The two halves of the agent live in different tables: the type on the head, the agent on the
    // line.
    EXPECT_EQ(sql(QStringLiteral("select AGENT_TYPE from JOR_HT_RESERVATION where ID = 9360")).value(0).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("select AGENT_ID from JOR_HT_RESERVATION_DT where ID = 9360")).value(0).toLongLong(),
              4690);
}

// Changing from a room to a place leaves one person, so the other guests have to go, and the
// editor asks first. The second part removes the price of a place, and the change is then refused
// with the old type kept.
TEST_F(ReservationLineEditor, SettlingOnAPlaceAsksBeforeTheGuestsGoAndARoomWithoutAPlacePriceKeepsTheRoom)
{
    reservation(9363, {{9363, id(9351), 1}});
    for (qlonglong g : {9363, 9364, 9365}) {
        sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME) values (:ID, 0, :N)"),
            {id(g), QStringLiteral("Гість %1").arg(g)});
        sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (:ID, 9363, :C)"),
            {id(g), id(g)});
    }
    // reservation() makes a line for one adult; it is raised to three to match the three guests
    // just added.
    sql(QStringLiteral("update JOR_HT_RESERVATION_DT set CNT_ADULT = 3 where ID = 9363"));
    QStringList asked, errors;
    struct {
        int adults = -1, guestsShown = -1, afterNo = -1, afterFailing = -1;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9363, 9363, [&](Editor* ed) {
            {
                ModalScript modal;
                modal.then(answer(asked, "No"));
                // choose() has already moved the combo to 1 when the question appears, so after
                // "No" the editor has to put it back. That is what afterNo checks: 0 again.
                choose(ed->cbTYPE_SETL_ID, 1);
                EXPECT_TRUE(modal.done());
                seen.afterNo = ed->cbTYPE_SETL_ID->Value().toInt();
            }
            // The second script starts after the inner block has ended the first, so the same
            // question can be answered again, this time with "Yes".
            ModalScript modal;
            modal.then(answer(asked, "Yes"));
            choose(ed->cbTYPE_SETL_ID, 1);
            EXPECT_TRUE(modal.done());
            seen.adults = ed->edCNT_ADULT->value();
            seen.guestsShown = ed->dbgGuests->RecordCount();
            pressOk(ed);
        });
        // Without a place price the room stays.
        sql(QStringLiteral("delete from DIC_TARIFF_PLAN_DT1 where TYPE_SETL_ID = 1 and TYPE_PLACE_ID = 0"));
        sql(QStringLiteral("update JOR_HT_RESERVATION_DT set TYPE_SETL_ID = 0 where ID = 9363"));
        sql(QStringLiteral("update JOR_HT_ACCOM set TYPE_ID = 0 where HD_ID = 9363"));
        EditReservationLine(m, 9363, 9363, [&](Editor* ed) {
            ModalScript modal;
            modal.then(answer(errors, "OK"));
            choose(ed->cbTYPE_SETL_ID, 1);
            EXPECT_TRUE(modal.done());
            seen.afterFailing = ed->cbTYPE_SETL_ID->Value().toInt();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Both questions come from the first edit. The second raises none, as its guests are already
    // deleted, and goes straight to the missing price.
    EXPECT_EQ(asked, (QStringList{text("delhtguest"), text("delhtguest")}));
    EXPECT_EQ(seen.afterNo, 0);
    EXPECT_EQ(seen.adults, 1);
    EXPECT_EQ(seen.guestsShown, 0);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_RESERV_GUEST where RESERV_ID = 9363")).value(0).toInt(),
              0);
    EXPECT_EQ(sql(QStringLiteral("select CNT_ADULT, CNT_KID from JOR_HT_RESERVATION_DT where ID = 9363")),
              (QVariantList{1, 0}));
    EXPECT_EQ(sql(QStringLiteral("select TYPE_ID from JOR_HT_ACCOM where HD_ID = 9363")).value(0).toInt(), 0)
        << "the failed change left the room as it was";
    EXPECT_EQ(errors, QStringList{text("httpnotexist")});
    EXPECT_EQ(seen.afterFailing, 0);
}

// The editor is kept open through several refusals: each OK that fails must leave it usable, and
// once the numbers fit the same OK closes it.
TEST_F(ReservationLineEditor, OkIsRefusedWhileTheStayDoesNotComputeOrHasMoreGuestsThanPersons)
{
    reservation(9366, {{9366, id(9351), 1}});
    sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME) values (9366, 0, 'Гість 1')"));
    sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME) values (9367, 0, 'Гість 2')"));
    sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9366, 9366, 9366)"));
    sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9367, 0 + 9366, 9367)"));
    QStringList errors;
    struct {
        bool openAfterGuests = false, openAfterPersons = false, closedAtLast = false;
        QDateTime start, stop;
        QStringList moveErrors;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9366, 9366, [&](Editor* ed) {
            // One adult for two guests.
            {
                // The line has one adult and two guests, so the guests are checked against the
                // persons and OK is refused.
                ModalScript modal;
                modal.then(answer(errors, "OK"));
                pressOk(ed);
                EXPECT_TRUE(modal.done());
                seen.openAfterGuests = ed->isVisible();
            }
            // Three adults in a room of two.
            ed->edCNT_ADULT->setValue(3);
            {
                ModalScript modal;
                modal.then(answer(errors, "OK"));
                pressOk(ed);
                EXPECT_TRUE(modal.done());
                seen.openAfterPersons = ed->isVisible();
            }
            // Two adults satisfy both rules at once: as many persons as guests, and no more than
            // the room takes.
            ed->edCNT_ADULT->setValue(2);
            // A new accommodation ends a day after it starts.
            ed->pcReserv->setCurrentWidget(ed->tsAccom);
            {
                ModalScript modal;
                modal.then([&seen](QWidget* w) {
                    auto* a = qobject_cast<TfJOR_HT_ACCOM_EDITOR*>(w);
                    ASSERT_TRUE(a);
                    // The dates are read before anything is entered, so they are the ones the
                    // editor proposes by itself. It is then rejected, which must leave no second
                    // accommodation behind.
                    seen.start = a->DataSource()->value(QStringLiteral("DATE_START")).toDateTime();
                    seen.stop = a->DataSource()->value(QStringLiteral("DATE_STOP")).toDateTime();
                    shot(a, QStringLiteral("hotel_accommodation_editor.png"));
                    a->reject();
                });
                ed->frAccom->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(modal.done());
            }
            // A move outside the accommodation is refused with the text of its key.
            {
                ModalScript modal;
                // The move is set for the 10th of March, while the stay runs from the 1st to the
                // 4th, and to room 8460, which is not the line's own. The dialog is accepted so
                // that the refusal has to come from the check and not from the user.
                modal.then([](QWidget* w) {
                    auto* r = qobject_cast<TfJOR_HT_RESETL_EDITOR*>(w);
                    ASSERT_TRUE(r);
                    r->setRoom(id(8460));
                    r->deStart->SetValue(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
                    shot(r, QStringLiteral("hotel_resettlement.png"));
                    r->accept();
                });
                modal.then(answer(seen.moveErrors, "OK"));
                ed->acMove->trigger();
                EXPECT_TRUE(modal.done());
            }
            pressOk(ed);
            seen.closedAtLast = !ed->isVisible();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // A fatal check, since the two lines below index the list and would read past its end if a
    // message were missing.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], text("toomanyguests"));
    // This message carries more than the text of its key, so the text is looked for inside it; the
    // first one has to match exactly.
    EXPECT_TRUE(errors[1].contains(text("httoomanypersons"))) << errors[1].toStdString();
    EXPECT_TRUE(seen.openAfterGuests);
    EXPECT_TRUE(seen.openAfterPersons);
    EXPECT_TRUE(seen.closedAtLast);
    EXPECT_TRUE(seen.start.isValid());
    EXPECT_EQ(seen.stop, seen.start.addDays(1));
    EXPECT_EQ(seen.moveErrors, QStringList{text("htmovedateout")});
    // One row is left: neither the cancelled accommodation nor the refused move added another.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_ACCOM where HD_ID = 9366")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select CNT_ADULT from JOR_HT_RESERVATION_DT where ID = 9366")).value(0).toInt(), 2);
}

// The line is made to use every part of the bill at once: an extra adult, a sale, a fee and a part
// payment. The labels are read before OK, so they show what the editor works out in its own
// transaction.
TEST_F(ReservationLineEditor, TheMoneyOfAStayWithASaleAndAPartPaymentShowsToTheKopeck)
{
    reservation(9368, {{9368, id(9351), 1}});
    // The sale's dates are taken around today so that it is current whenever the test runs.
    sql(QStringLiteral(
        "insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values "
        "(9368, 0, 'Готель 7,5', 0, current_date - 1, current_date + 1, 1)"));
    sql(QStringLiteral("insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, TYPE_ID, SALE_PERCENT) values (9368, "
                       "9368, 'p', 1, 0, 7.5)"));
    sql(QStringLiteral("insert into DIC_VISIT (ID, GRP_ID, NAME, IS_TOURIST_FEE, TOURIST_TYPE_ID, TOURSIT_SUM_PERCENT, "
                       "IS_USE_PERSON_CNT) values (9368, 0, 'Збір 1,5', 1, 0, 1.5, 1)"));
    sql(QStringLiteral(
        "update JOR_HT_RESERVATION_DT set VISIT_ID = 9368, CNT_ADULT = 2, CNT_ADD_ADULT = 1 where ID = 9368"));
    chequeOf(9368, 9368, 0);
    sql(QStringLiteral(
        "insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM) values "
        "(9368, 1, 0, 2, 9351, 1500)"));
    // The payment reaches the line by way of the cheque: this row links the cash document to
    // cheque 9368, and the cheque belongs to the line. Without the cheque the 1500 would not count
    // as paid.
    sql(QStringLiteral(
        "insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, HT_CHECK_ID, SUM_ROW) values (9368, 9368, 1, 9368, 1500)"));
    QMap<QString, QString> shown;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9368, 9368, [&](Editor* ed) {
            choose(ed->cbSaleID_NTR, id(9368));
            // The texts are kept under each label's object name, so a label with an unexpected
            // name reads as an empty string in the checks and fails there.
            for (QLabel* l : {ed->lBaseSum_NTR, ed->lSale_NTR, ed->lSum_NTR, ed->lAccomTT_NTR, ed->lSumAll_NTR,
                              ed->lPayedSum_NTR, ed->lNotPayedSum_NTR})
                shown[l->objectName()] = l->text();
            shown[QStringLiteral("unpaidRed")] =
                ed->lNotPayedSum_NTR->property("shadowRed").toBool() ? QStringLiteral("1") : QStringLiteral("0");
            shot(ed, QStringLiteral("hotel_reservation_line_money.png"));
            pressOk(ed);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // 3 nights x (1500.00 for two adults + 300.00) = 5400.00 by the demo's tariff plan;
    // 7.5 % = 405.00; due 4995.00; fee 1.5 % = 74.925 -> 74.93; in all 5069.93; 1500.00
    // paid leaves 3569.93.
    EXPECT_EQ(shown.value(QStringLiteral("lBaseSum_NTR")), QStringLiteral("5400.00"));
    EXPECT_EQ(shown.value(QStringLiteral("lSale_NTR")), QStringLiteral("405.00"));
    EXPECT_EQ(shown.value(QStringLiteral("lSum_NTR")), QStringLiteral("4995.00"));
    EXPECT_EQ(shown.value(QStringLiteral("lAccomTT_NTR")), QStringLiteral("74.93"));
    EXPECT_EQ(shown.value(QStringLiteral("lSumAll_NTR")), QStringLiteral("5069.93"));
    EXPECT_EQ(shown.value(QStringLiteral("lPayedSum_NTR")), QStringLiteral("1500.00"));
    EXPECT_EQ(shown.value(QStringLiteral("lNotPayedSum_NTR")), QStringLiteral("3569.93"));
    EXPECT_EQ(shown.value(QStringLiteral("unpaidRed")), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select SALE_ID from JOR_HT_RESERVATION_DT where ID = 9368")).value(0).toLongLong(),
              9368);
}

// The only test that makes no reservation of its own: head, line and accommodation are the demo's,
// all with key 8460. It follows a change from the accommodation editor up to the sums on the line.
TEST_F(ReservationLineEditor, TheDemoGuestsStayGrowsByANightAndHerBalanceFollows)
{
    struct {
        QString before, after, unpaidAfter;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 8460, 8460, [&](Editor* ed) {
            seen.before = ed->lSum_NTR->text();
            ed->pcReserv->setCurrentWidget(ed->tsAccom);
            ModalScript modal;
            modal.then([](QWidget* w) {
                auto* a = qobject_cast<TfJOR_HT_ACCOM_EDITOR*>(w);
                ASSERT_TRUE(a);
                dataset::Query* q = a->DataSource();
                // One day is added to the stored value, so the hour of departure stays and exactly
                // one night is gained, whatever dates the demo has.
                q->setValue(QStringLiteral("DATE_STOP"), q->value(QStringLiteral("DATE_STOP")).toDateTime().addDays(1));
                a->accept();
            });
            ed->frAccom->ExecuteGridAction(eacEdit);
            EXPECT_TRUE(modal.done());
            ed->pcReserv->setCurrentWidget(ed->tsGeneral);
            seen.after = ed->lSum_NTR->text();
            seen.unpaidAfter = ed->lNotPayedSum_NTR->text();
            pressOk(ed);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Ten nights of the demo's stay at 1200.00, then eleven.
    EXPECT_EQ(seen.before, QStringLiteral("12000.00"));
    EXPECT_EQ(seen.after, QStringLiteral("13200.00"));
    // The whole sum is still owed, so the balance grows by the same 1200.00 as the stay.
    EXPECT_EQ(seen.unpaidAfter, QStringLiteral("13200.00"));
    // The sum and the nights are joined into one string, which checks the stored value with its
    // four decimals and the new count of 11 together.
    EXPECT_EQ(sql(QStringLiteral("select cast(SUMM as varchar(20)) || ' ' || NIGHTS from JOR_HT_ACCOM where ID = 8460"))
                  .value(0)
                  .toString(),
              QStringLiteral("13200.0000 11"));
}

// The popup offers one box per extra child and fills it from the stored ages in order, with 0
// where none is stored. One stored age of 5 and three children therefore give 5, 0, 0.
TEST_F(ReservationLineEditor, TheAgesOfThreeExtraChildrenStartFromTheStoredOneAndAreStoredWhenThePopupCloses)
{
    reservation(9370, {{9370, id(9351), 1}});
    // The room's category has to allow three extra persons, or OK would refuse the line for too
    // many.
    sql(QStringLiteral("update DIC_ROOM_CAT set MAX_ADD = 3 where ID = 8460"));
    sql(QStringLiteral("update JOR_HT_RESERVATION_DT set CNT_ADD_KID = 3 where ID = 9370"));
    sql(QStringLiteral("insert into JOR_HT_RES_DT_ADDKIDAGE (HD_ID, AGE) values (9370, 5)"));
    struct {
        QList<int> offered;
        QString caption;
        bool shown = false;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9370, 9370, [&](Editor* ed) {
            ed->btEditAddKidAges_NTR->click();
            seen.shown = ed->pnKidAges->isVisible();
            for (QSpinBox* e : ed->kidAgeEdits)
                seen.offered << e->value();
            // The size is checked because the boxes are indexed; a wrong number of them shows up
            // later in the comparison of the offered ages.
            if (ed->kidAgeEdits.size() == 3)
                ed->kidAgeEdits[1]->setValue(7);
            shot(ed->pnKidAges, QStringLiteral("hotel_kid_ages.png"));
            // Hiding the popup is what takes the ages over, so the caption is read only
            // afterwards. It then lists 5, 7, 0, the changed box in the middle.
            ed->pnKidAges->hide();
            seen.caption = ed->btEditAddKidAges_NTR->text();
            pressOk(ed);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.offered, (QList<int>{5, 0, 0}));
    EXPECT_EQ(seen.caption, text("addkidage") + QStringLiteral(": 5, 7, 0"));
    // The inner query sorts by key so that the ages are joined in the order they were written.
    EXPECT_EQ(
        sql(QStringLiteral(
                "select list(AGE, ',') from (select AGE from JOR_HT_RES_DT_ADDKIDAGE where HD_ID = 9370 order by ID)"))
            .value(0)
            .toString(),
        QStringLiteral("5,7,0"));
}

// Accepting the offered sum unchanged must alter nothing. Entering 3000 against 3600.00 makes the
// sum fixed by hand, and the missing 600.00 is shown as the sale.
TEST_F(ReservationLineEditor, TheSumSetByHandIsWrittenOnlyWhenItChangesAndTheSaleTakesTheDifference)
{
    reservation(9371, {{9371, id(9351), 1}});
    struct {
        QString afterSame, afterHand, saleAfterHand;
        QString offered;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9371, 9371, [&](Editor* ed) {
            {
                ModalScript modal;
                modal.then([&seen](QWidget* w) {
                    auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                    ASSERT_TRUE(d);
                    seen.offered = d->edSum->text();
                    shot(d, QStringLiteral("hotel_sum_dialog.png"));
                    d->accept();
                });
                // The double click on the sum opens the dialog and returns when it is closed, so
                // the script is ready before it.
                QTest::mouseDClick(ed->lSum_NTR, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            seen.afterSame = ed->lSum_NTR->text();
            {
                ModalScript modal;
                modal.then([](QWidget* w) {
                    auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                    ASSERT_TRUE(d);
                    d->edSum->setText(QStringLiteral("3000"));
                    d->accept();
                });
                QTest::mouseDClick(ed->lSum_NTR, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            seen.afterHand = ed->lSum_NTR->text();
            seen.saleAfterHand = ed->lSale_NTR->text();
            pressOk(ed);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.offered, QStringLiteral("3600.00"));
    EXPECT_EQ(seen.afterSame, QStringLiteral("3600.00"));
    EXPECT_EQ(seen.afterHand, QStringLiteral("3000.00"));
    EXPECT_EQ(seen.saleAfterHand, QStringLiteral("600.00"));
    // The accommodation itself keeps the hand-set sum, together with a mark that it was set by
    // hand.
    EXPECT_EQ(
        sql(QStringLiteral("select cast(SUMM as varchar(20)) || ' ' || IS_HAND from JOR_HT_ACCOM where HD_ID = 9371"))
            .value(0)
            .toString(),
        QStringLiteral("3000.0000 1"));
}

// The line does not exist yet, so EditReservationLine cannot be used: it needs a line to locate.
// The steps are repeated here with the add action in place of edit.
TEST_F(ReservationLineEditor, ANewStayGetsItsRoomItsPriceTypeAndItsSumInOneEdit)
{
    reservation(9372, {});
    struct {
        int priceTypes = -1;
        QString sum;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* j = OpenReservation(m, 9372);
        ASSERT_TRUE(j);
        ModalScript modal;
        modal.then([&seen](QWidget* w) {
            auto* ed = qobject_cast<Editor*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            ed->pcReserv->setCurrentWidget(ed->tsAccom);
            // A second script nested in the first: the accommodation editor opens above the line
            // editor, and its own window is answered here while the outer step is still running.
            ModalScript room;
            room.then([](QWidget* a) {
                auto* acc = qobject_cast<TfJOR_HT_ACCOM_EDITOR*>(a);
                ASSERT_TRUE(acc);
                // Only the room is entered. The proposed dates span one day, so the stay is one
                // night and its price 1200.00.
                acc->DataSource()->setValue(QStringLiteral("ROOM_ID"), id(8461));
                acc->accept();
            });
            ed->frAccom->ExecuteGridAction(eacAdd);
            EXPECT_TRUE(room.done());
            ed->pcReserv->setCurrentWidget(ed->tsGeneral);
            // Read after the room is added and before a type is chosen: one price type is offered
            // for this stay.
            seen.priceTypes = ed->cbTYPE_PRICE_ID->valueCount();
            choose(ed->cbTYPE_PRICE_ID, id(1));
            seen.sum = ed->lSum_NTR->text();
            pressOk(ed);
            // The grid action below waits until the editor closes, so an editor left open by a
            // refused OK is rejected here.
            if (ed->isVisible())
                ed->reject();
        });
        j->frDetail->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(modal.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.priceTypes, 1);
    EXPECT_EQ(seen.sum, QStringLiteral("1200.00"));
    // The join returns a row only when the line and its accommodation were both stored, and the
    // count of 1 rules out a second one. The sum is cast to an integer to compare with 1200.
    EXPECT_EQ(sql(QStringLiteral(
                  "select count(*), max(DT.TYPE_PRICE_ID), max(cast(A.SUMM as integer)) from JOR_HT_RESERVATION_DT DT "
                  "join JOR_HT_ACCOM A on A.HD_ID = DT.ID where DT.HD_ID = 9372")),
              (QVariantList{1, id(1), 1200}));
}

// The first line covers the credit, the payer, the languages and the persons on a place in one
// edit stored by OK. The second line has no client and checks that contacts cannot be added to the
// default one.
TEST_F(ReservationLineEditor, ThePayersCreditTheLanguagesAPlacesPersonsAndTheDefaultClientsContacts)
{
    reservation(9373, {{9373, id(9351), 1}});
    reservation(9374, {{9374, QVariant(), 1}});
    // The guest owes 250.00 beyond her credit.
    sql(QStringLiteral("update DIC_CLIENT set CREDIT_LIMIT = -250 where ID = 9351"));
    struct {
        bool payerHiddenAtFirst = false, payerShownForOrg = false, clientRed = false;
        QString clientSaldo;
        int adults = -1, kids = -1;
        QStringList refused;
        int phonesOfDefault = -1;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9373, 9373, [&](Editor* ed) {
            // The payer's balance is hidden while the payer is the guest, as reservation() sets
            // it; the guest's own balance is shown in its place.
            seen.payerHiddenAtFirst = !ed->lPayerSaldo_NTR->isVisible() && !ed->lPayerSaldoCaption->isVisible();
            seen.clientSaldo = ed->lSaldo_NTR->text();
            seen.clientRed = ed->lSaldo_NTR->property("shadowRed").toBool();
            choose(ed->edPayerType, 0);
            onModalAbove(ed, [](QWidget* w) {
                auto* picker = qobject_cast<TfDicEx*>(w);
                ASSERT_TRUE(picker);
                picker->frTree->SelectNode(0);
                QTest::qWait(5);
                if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(4690)}))
                    picker->accept();
                else
                    picker->reject();
            });
            QTest::mouseClick(ed->edPayerID->Button(), Qt::LeftButton);
            // isVisibleTo asks whether the label would show if its page were shown, so the answer
            // does not depend on which page is in front.
            seen.payerShownForOrg = ed->lPayerSaldo_NTR->isVisibleTo(ed->tsClient);
            // The first language ticked for the guest.
            ASSERT_GT(ed->clbLng->count(), 0);
            // The tick belongs to the client and not to the line, so after OK it is looked for in
            // the client's languages.
            ed->clbLng->item(0)->setCheckState(Qt::Checked);
            // On a place three adults are one, the other persons none.
            choose(ed->cbTYPE_SETL_ID, 1);
            // The child is entered first so that there is something to clear: on a place the
            // counts 3 and 1 have to come back as 1 and 0.
            ed->edCNT_KID->setValue(1);
            ed->edCNT_ADULT->setValue(3);
            seen.adults = ed->edCNT_ADULT->value();
            seen.kids = ed->edCNT_KID->value();
            ed->pcReserv->setCurrentWidget(ed->tsGeneral);
            ed->pcGeneral->setCurrentWidget(ed->tsAdditional);
            shot(ed, QStringLiteral("hotel_reservation_line_additional.png"));
            pressOk(ed);
        });
        EditReservationLine(m, 9374, 9374, [&](Editor* ed) {
            ed->pcGeneral->setCurrentWidget(ed->tsAdditional);
            ModalScript modal;
            modal.then(answer(seen.refused, "OK"));
            // The grid's add action is refused with a message that asks for a client first,
            // because a phone added here would belong to the client shared by all unnamed guests.
            // The count of 0 confirms that no row was started.
            ed->frPHONES->ExecuteGridAction(eacAdd);
            EXPECT_TRUE(modal.done());
            seen.phonesOfDefault = ed->frPHONES->RecordCount();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.payerHiddenAtFirst) << "the payer is the guest herself";
    EXPECT_EQ(seen.clientSaldo, QStringLiteral("-250.00"));
    EXPECT_TRUE(seen.clientRed);
    EXPECT_TRUE(seen.payerShownForOrg);
    EXPECT_EQ(seen.adults, 1);
    EXPECT_EQ(seen.kids, 0);
    // The pick of payer 4690 and the corrected counts are stored with the line, while the payer's
    // type goes to the head.
    EXPECT_EQ(sql(QStringLiteral(
                  "select CNT_ADULT, CNT_KID, TYPE_SETL_ID, PAYER_ID from JOR_HT_RESERVATION_DT where ID = 9373")),
              (QVariantList{1, 0, 1, id(4690)}));
    EXPECT_EQ(sql(QStringLiteral("select PAYER_TYPE_ID from JOR_HT_RESERVATION where ID = 9373")).value(0).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_CLIENT_LNG where CLIENT_ID = 9351")).value(0).toInt(), 1);
    EXPECT_EQ(seen.refused, QStringList{text("htsetclientfirst")});
    EXPECT_EQ(seen.phonesOfDefault, 0);
}

} // namespace
