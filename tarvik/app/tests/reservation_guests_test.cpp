// The guests of a reservation line as the desk keeps them in the line editor opened from
// the reservation journal: picked from the client catalogue up to the persons of the line,
// and taken off unless they are the line's client or pay one of its cheques.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/app/tests/reservation_journal_steps.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/client_history.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "test/support/modal.h"

#include <QTabWidget>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::EditReservationLine;
using tarvik::test::InEditor;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;

namespace {

using Editor = TfJOR_HT_RESERVATION_DT_EDITOR;

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

class ReservationGuests : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME) values (9194, 0, 'ГІСТЬ', "
                           "'Гість', 'Без імені')"));
        sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 9194 where ID = 1"));
        for (int c : {9195, 9196, 9197, 9198})
            sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, CREDIT_LIMIT) values "
                               "(:ID, 0, :C, :S, 'Олена', 0)"),
                {c, QStringLiteral("Ткач %1").arg(c), QStringLiteral("Ткач%1").arg(c)});
    }
    // A reservation applied today with one line for the client, 2 adults and a child without a bed, in
    // room 102 for three nights.
    void line(qlonglong lineId, qlonglong client)
    {
        sql(QStringLiteral("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (:ID, 0, "
                           ":N, current_timestamp, 2)"),
            {id(lineId), QStringLiteral("Г-%1").arg(lineId)});
        sql(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, "
                           "CNT_ADULT, CNT_KID_F, EMPLOYEE_ID) values (:ID, :HD, 1, :C, :C2, 1, 2, 1, 1)"),
            {id(lineId), id(lineId), id(client), id(client)});
        sql(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (:ID, "
                           ":HD, 8461, '2026-03-01 14:00:00', '2026-03-04 12:00:00', 0)"),
            {id(lineId), id(lineId)});
        sql(QStringLiteral("execute procedure HT_ACCOM_CALC_EX(:ID)"), {id(lineId)});
    }
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    static bool locateGuest(Editor* ed, qlonglong client)
    {
        ed->dbgGuests->qr()->fetchAll();
        const bool found = ed->dbgGuests->qr()->locate(QStringLiteral("CLIENT_ID"), {id(client)});
        QTest::qWait(10);
        ed->UpdateGuestActions();
        return found;
    }
};

// Two guests of three persons: two more marked in the catalogue, one is taken and the
// other refused with "toomanyguests", and adding is then off; the line's client and the
// payer of its cheque cannot be taken off, another guest can after "delconfirm", which
// opens adding again. All of it in the journal's transaction: Cancel leaves nothing.
TEST_F(ReservationGuests, GuestsArePickedUpToThePersonsAndOnlyAGuestWhoPaysNothingLeaves)
{
    line(9195, 9195);
    sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9195, 9195, 9195)"));
    sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9196, 9195, 9196)"));
    sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values (9195, "
                       "9195, 'ГЧ-9195', 0, 2, 9196)"));
    QStringList texts;
    struct {
        bool addAtFirst = false, addWhenFull = true, addAfterDelete = false;
        bool delClient = true, delPayer = true, delOther = false;
        int afterAdd = 0, afterDelete = 0;
        QVariant added;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9195, 9195, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsGuest);
            QTest::qWait(20);
            seen.addAtFirst = ed->dbgGuests->acAdd->isEnabled();
            ModalScript modal;
            modal.then([](QWidget* w) {
                auto* picker = qobject_cast<TfDicEx*>(w);
                ASSERT_TRUE(picker);
                picker->frMaster->qr()->fetchAll();
                for (qlonglong c : {9197, 9198})
                    if (picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(c)}))
                        picker->frMaster->setSelectedRecMarked(true);
                picker->accept();
            });
            modal.then(tarvik::test::answerMessageWith(texts, "OK"));
            ed->dbgGuests->acAdd->trigger();
            EXPECT_TRUE(modal.done());
            seen.afterAdd =
                InEditor(ed, QStringLiteral("select count(*) from JOR_HT_RESERV_GUEST where RESERV_ID = 9195")).toInt();
            seen.added = InEditor(ed, QStringLiteral("select CLIENT_ID from JOR_HT_RESERV_GUEST where RESERV_ID = 9195 "
                                                     "and CLIENT_ID in (9197, 9198)"));
            seen.addWhenFull = ed->dbgGuests->acAdd->isEnabled();
            EXPECT_TRUE(locateGuest(ed, 9195));
            seen.delClient = ed->dbgGuests->acDel->isEnabled();
            EXPECT_TRUE(locateGuest(ed, 9196));
            seen.delPayer = ed->dbgGuests->acDel->isEnabled();
            EXPECT_TRUE(locateGuest(ed, seen.added.toLongLong()));
            seen.delOther = ed->dbgGuests->acDel->isEnabled();
            ModalScript confirm;
            confirm.then(tarvik::test::answerMessageWith(texts, "Yes"));
            ed->dbgGuests->acDel->trigger();
            EXPECT_TRUE(confirm.done());
            seen.afterDelete =
                InEditor(ed, QStringLiteral("select count(*) from JOR_HT_RESERV_GUEST where RESERV_ID = 9195")).toInt();
            seen.addAfterDelete = ed->dbgGuests->acAdd->isEnabled();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.addAtFirst);
    EXPECT_EQ(seen.afterAdd, 3);
    EXPECT_TRUE(seen.added == QVariant(9197) || seen.added == QVariant(9198)) << seen.added.toString().toStdString();
    EXPECT_FALSE(seen.addWhenFull);
    EXPECT_FALSE(seen.delClient);
    EXPECT_FALSE(seen.delPayer);
    EXPECT_TRUE(seen.delOther);
    EXPECT_EQ(seen.afterDelete, 2);
    EXPECT_TRUE(seen.addAfterDelete);
    EXPECT_EQ(texts, (QStringList{text("toomanyguests"), text("delconfirm")}));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_RESERV_GUEST where RESERV_ID = 9195")).value(0).toInt(),
              2);
}

} // namespace

namespace {

// The client's earlier stays from the editor: as the line's client and as a guest of
// another's line, the latest first, a cancelled line left out. A card entered at the
// desk puts its holder on the line; an unknown card is told "clientnotfound". The
// client's photos are listed on the additional page.
TEST_F(ReservationGuests, TheClientsHistoryListsHisStaysAndACardPutsItsHolderOnTheLine)
{
    line(9196, 9195);
    line(9197, 9195);
    line(9198, 9195);
    line(9199, 9197);
    sql(QStringLiteral("update JOR_HT_ACCOM set DATE_START = '2025-06-01 14:00:00', DATE_STOP = '2025-06-05 12:00:00' "
                       "where ID = 9197"));
    sql(QStringLiteral("update JOR_HT_ACCOM set DATE_START = '2025-09-01 14:00:00', DATE_STOP = '2025-09-02 12:00:00' "
                       "where ID = 9199"));
    sql(QStringLiteral("update JOR_HT_RESERVATION_DT set STATUS = 4 where ID = 9198"));
    sql(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values (9199, 9199, 9195)"));
    sql(QStringLiteral("update DIC_CLIENT set UID = 'C0042' where ID = 9198"));
    // The desk's reader types a card as ";code?".
    sql(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, SCAN_PREFIX, "
                       "SCAN_POSTFIX) values (9197, 1, 0, 0, 2, ';', '\\?')"));
    sql(QStringLiteral("insert into DIC_PHOTOMAT (ID, CLIENT_ID, DATE_, DESCR) values (9196, 9195, '2025-06-01', "
                       "'Паспорт')"));
    QStringList history, texts;
    int photos = -1;
    QVariant byCard;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EditReservationLine(m, 9196, 9196, [&](Editor* ed) {
            ed->pcGeneral->setCurrentWidget(ed->tsAdditional);
            QTest::qWait(20);
            ed->dbgPhotoMat->qr()->fetchAll();
            photos = ed->dbgPhotoMat->RecordCount();
            tarvik::test::shot(ed, QStringLiteral("hotel_reservation_line_additional.png"));
            ed->pcGeneral->setCurrentWidget(ed->tsClient);
            tarvik::test::shot(ed, QStringLiteral("hotel_reservation_line_client.png"));
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* h = qobject_cast<TfJOR_HT_RESERV_CLIENT_HISTORY*>(w);
                ASSERT_TRUE(h);
                tarvik::test::shot(h, QStringLiteral("hotel_client_history.png"));
                dataset::Query* q = h->frClientHistory->qr();
                q->fetchAll();
                for (int r = 0; r < q->rowCount(); ++r)
                    history << q->cellValue(r, q->fieldIndex(QStringLiteral("NUM"))).toString();
                h->reject();
            });
            QTest::mouseClick(ed->btClientHistory, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            // A card nobody holds, then the card of client 9198.
            for (const char* card : {";X0000?", ";C0042?"}) {
                ModalScript entry;
                entry.then([card](QWidget* w) {
                    QTest::keyClicks(w, QString::fromLatin1(card));
                    QTest::keyClick(w, Qt::Key_Return);
                });
                if (QByteArray(card) == ";X0000?")
                    entry.then(tarvik::test::answerMessageWith(texts, "OK"));
                QTest::mouseClick(ed->btCardSearch, Qt::LeftButton);
                EXPECT_TRUE(entry.done());
            }
            byCard = ed->DataSource()->value(QStringLiteral("CLIENT_ID"));
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(photos, 1);
    // The current stay (March 2026), the guest's stay of September, the own one of June.
    EXPECT_EQ(history, (QStringList{QStringLiteral("Г-9196"), QStringLiteral("Г-9199"), QStringLiteral("Г-9197")}));
    EXPECT_EQ(texts, QStringList{text("clientnotfound")});
    EXPECT_EQ(byCard.toLongLong(), 9198);
}

} // namespace
