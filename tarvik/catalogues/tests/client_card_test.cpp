/*
 * Opens the client card from the client catalogue and checks what its pages store. Tests pass a
 * step to withCard, which finds the client, opens the card modally and runs the step inside; the
 * step must close the card with accept or reject. Values seen in the card are copied to locals and
 * compared after it has closed, next to what the database then holds. The pickers the card opens
 * are served by a global service that the fixture installs and removes, and the scanner is a
 * pseudo terminal.
 */
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/goods_catalogues.h"

#include "tarvik/controls/images.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uLookupEdit.h"
#include "test/support/modal.h"
#include "test/support/scanner_pty.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::Pty;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Encodes a small one-coloured picture in memory, so no image file is needed and the stored bytes
// can be compared with these.
QByteArray pngBytes(Qt::GlobalColor colour)
{
    QImage image(24, 32, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return b.data();
}

void shot(QWidget* w, const QString& file)
{
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + file);
}

// Keeps handling events until the condition holds or 30 seconds have passed. A plain sleep would
// not do, as the input awaited is delivered by the event loop. The condition is asked once more at
// the end, so the result is its final state.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class ClientCard : public tarvik::test::DemoFormTest<TfDIC_CLIENT> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
        // The goods of the services are picked in the goods catalogue.
        InstallCataloguePickers([](const QString& name) -> TDicClass {
            // Only the goods catalogue is supplied here; for another name the empty class is
            // returned.
            if (name == QStringLiteral("fDIC_GOODS"))
                return [] { return NewDicGoods(); };
            return {};
        });
        // The client goes into group 0, the node withCard selects before it looks for the row.
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (721, 'Marta', 0)"));
    }
    void TearDown() override
    {
        // The service is global, so a picker left in it would carry over into later tests.
        formServices().pickRecords = nullptr;
        DemoFormTest::TearDown();
    }
    // Asks over m_other, apart from the form's own work, so it shows what has been committed.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // Opens the card of the client and runs the step in it; the card's close is the step's.
    void withCard(qlonglong client, const std::function<void(TfDIC_CLIENT_EDITOR*)>& step)
    {
        TfDIC_CLIENT* f = openForm(900, 520);
        ASSERT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        // The edit action works on the current row, so the grid has to stand on the client first.
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(client)}));
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_CLIENT_EDITOR*>(w);
            ASSERT_TRUE(card);
            step(card);
        });
        // Returns once the step has closed the card; done() then shows that the step was run.
        f->frMaster->ExecuteGridAction(eacEdit);
        EXPECT_TRUE(script.done());
    }
};

TEST_F(ClientCard, PhotosCarNumbersAndServicesAreKeptWithTheCardAndAServiceChosenAgainKeepsItsUnits)
{
    // The client already has two units of the americano.
    run(QStringLiteral(
        "insert into JOR_CLIENT_AVALIB_SERV (ID, CLIENT_ID, GOODS_ID, CNT) values (7201, 721, 2406, 2)"));
    // Takes the day from the database server, so the photo's default date is not compared with the
    // clock of the test's machine.
    const QDate today = other(QStringLiteral("select current_date from RDB$DATABASE")).toDate();
    // The americano and the tea of the demo's drinks.
    const qlonglong other2406 = 2407;
    QVariant photoDate, photoRoom, photoClient;
    int services = -1;
    // The first pass cancels the card and the second accepts it. In this order the rows counted
    // after the second pass cannot have come from the first, which must leave nothing behind.
    for (const bool ok : {false, true}) {
        // Drops the form of the previous pass before withCard opens a new one.
        m_form.reset();
        withCard(721, [&](TfDIC_CLIENT_EDITOR* card) {
            card->pcMain->setCurrentWidget(card->tsIdentification);
            card->pcIdentification->setCurrentWidget(card->frCarNumbers->parentWidget());
            // The handler is set before the action, because the action opens the editor modally
            // and returns after it has closed.
            tarvik::test::onNextModal([](QWidget* w) {
                auto* car = qobject_cast<TfDIC_CAR_NUMBER*>(w);
                ASSERT_TRUE(car);
                // The blanks around the number are there on purpose: the query below looks for
                // 'AA1234BB' without them.
                car->DataSource()->setValue(QStringLiteral("NUMBER"), QStringLiteral(" AA1234BB "));
                car->accept();
            });
            card->frCarNumbers->ExecuteGridAction(eacAdd);
            card->pcIdentification->setCurrentWidget(card->frPhotos->parentWidget());
            tarvik::test::onNextModal([&](QWidget* w) {
                auto* photo = qobject_cast<TfDIC_PHOTOMAT_EDITOR*>(w);
                ASSERT_TRUE(photo);
                dataset::Query* q = photo->DataSource();
                // Read before anything is entered, so these are the values the editor gives a new
                // photo: today's date, no room and this client.
                photoDate = q->value(QStringLiteral("DATE_"));
                photoRoom = q->value(QStringLiteral("ROOM_ID"));
                photoClient = q->value(QStringLiteral("CLIENT_ID"));
                // Photo and description are accepted in their own editor, yet they must last only
                // if the card is accepted too.
                q->setValue(QStringLiteral("PHOTO"), pngBytes(Qt::blue));
                q->setValue(QStringLiteral("DESCR"), QStringLiteral("passport"));
                if (ok)
                    shot(photo, QStringLiteral("client_photo_editor.png"));
                photo->accept();
            });
            card->frPhotos->ExecuteGridAction(eacAdd);
            if (ok)
                shot(card, QStringLiteral("client_card_identification.png"));
            card->pcMain->setCurrentWidget(card->tsAvalibService);
            // The goods chosen again and one more: the first keeps its units.
            for (const qlonglong goods : {qlonglong(2406), other2406}) {
                // The goods ID is captured by value, for this handler serves a single pass of the
                // loop.
                tarvik::test::onNextModal([goods](QWidget* w) {
                    auto* picker = qobject_cast<TfDicEx*>(w);
                    ASSERT_TRUE(picker);
                    // The row can be located only after its group has been selected and the event
                    // loop has run. If the group is not found, && skips the rest.
                    const bool found =
                        picker->frTree->SelectNode(5111) &&
                        (QTest::qWait(5), picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(goods)}));
                    EXPECT_TRUE(found) << goods;
                    if (found)
                        picker->accept();
                    else
                        picker->reject();
                });
                card->frAvalibServ->ExecuteGridAction(eacAdd);
                QTest::qWait(20);
            }
            card->frAvalibServ->qr()->fetchAll();
            // 2406 was there already and is not added a second time, 2407 is new, so the grid
            // holds two rows.
            services = card->frAvalibServ->RecordCount();
            if (ok) {
                shot(card, QStringLiteral("client_card_services.png"));
                card->accept();
            } else {
                card->reject();
            }
        });
        EXPECT_EQ(photoDate.toDate(), today);
        EXPECT_TRUE(photoRoom.isNull());
        EXPECT_EQ(photoClient.toLongLong(), 721);
        EXPECT_EQ(services, 2);
        // After the cancelled card none of the new rows may exist, after the accepted one exactly
        // one of each kind.
        const int kept = ok ? 1 : 0;
        EXPECT_EQ(
            other(QStringLiteral("select count(*) from DIC_CAR_NUMBER where CLIENT_ID = 721 and NUMBER = 'AA1234BB'"))
                .toInt(),
            kept);
        EXPECT_EQ(
            other(QStringLiteral("select count(*) from DIC_PHOTOMAT where CLIENT_ID = 721 and ROOM_ID is null and "
                                 "DESCR = 'passport' and PHOTO is not null"))
                .toInt(),
            kept);
        // A service added by picking starts with no units, so the row for 2407 has CNT 0.
        EXPECT_EQ(other(QStringLiteral(
                            "select count(*) from JOR_CLIENT_AVALIB_SERV where CLIENT_ID = 721 and GOODS_ID = ? and "
                            "CNT = 0"),
                        {id(other2406)})
                      .toInt(),
                  kept);
        // Holds in both passes: choosing 2406 again neither replaces row 7201 nor resets its 2
        // units.
        EXPECT_EQ(other(QStringLiteral("select CNT from JOR_CLIENT_AVALIB_SERV where ID = 7201")).toDouble(), 2.0);
    }
}

TEST_F(ClientCard, AStoredLinkIsKeptOnOpeningAndAnotherKindClearsIt)
{
    // Stores a link of kind 1 to employee 2, whose code name the card must show on opening.
    run(QStringLiteral("update DIC_CLIENT set CONTRAGENT_TYPE_ID = 1, CONTRAGENT_ID = 2 where ID = 721"));
    const QString employee = other(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = 2")).toString();
    QString shown;
    int kindShown = -1;
    QVariant afterSwitch;
    QVariant kindAfterSwitch;
    withCard(721, [&](TfDIC_CLIENT_EDITOR* card) {
        card->pcMain->setCurrentWidget(card->tsAdditionally);
        kindShown = card->cbCONTRAGENT_TYPE_ID->currentIndex();
        shown = card->edCONTRAGENT_ID->text();
        shot(card, QStringLiteral("client_card_additionally.png"));
        card->cbCONTRAGENT_TYPE_ID->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        Q_EMIT card->cbCONTRAGENT_TYPE_ID->activated(0);
        // Read before accept, which shows that the link is cleared by the switch itself and not on
        // saving.
        afterSwitch = card->DataSource()->value(QStringLiteral("CONTRAGENT_ID"));
        kindAfterSwitch = card->DataSource()->value(QStringLiteral("CONTRAGENT_TYPE_ID"));
        card->accept();
    });
    EXPECT_EQ(kindShown, 1);
    EXPECT_EQ(shown, employee);
    EXPECT_TRUE(afterSwitch.isNull());
    EXPECT_EQ(kindAfterSwitch.toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select CONTRAGENT_TYPE_ID from DIC_CLIENT where ID = 721")).toInt(), 0);
    EXPECT_TRUE(other(QStringLiteral("select CONTRAGENT_ID from DIC_CLIENT where ID = 721")).isNull());
}

TEST_F(ClientCard, TheStatusLinkedClientAndPriceTypeArePickedInTheirCataloguesThroughTheirButtons)
{
    run(QStringLiteral("insert into DIC_CLIENT_STATUS (ID, GRP_ID, NAME) values (7211, 0, 'Gold')"));
    run(QStringLiteral("insert into DIC_TYPE_PRICE (ID, GRP_ID, NAME) values (7212, 0, 'Wholesale')"));
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (722, 'Pavlo', 0)"));
    // Pairs the object name of a lookup field with the ID of the row to choose in its catalogue.
    struct Pick {
        const char* edit;
        qlonglong row;
    };
    const Pick picks[] = {{"edSTATUS_ID", 7211}, {"edCLIENT_ID", 722}, {"edTYPE_PRICE_ID", 7212}};
    QStringList shown, forms;
    withCard(721, [&](TfDIC_CLIENT_EDITOR* card) {
        card->pcMain->setCurrentWidget(card->tsAdditionally);
        for (const Pick& p : picks) {
            // Looks the field up by object name, so one loop serves all three fields.
            auto* edit = card->findChild<TUDBLookupCombo*>(QLatin1String(p.edit));
            ASSERT_TRUE(edit && edit->Button()) << p.edit;
            tarvik::test::onNextModal([&](QWidget* w) {
                auto* picker = qobject_cast<TfDicEx*>(w);
                ASSERT_TRUE(picker);
                forms << picker->objectName();
                // The rows to pick were inserted in group 0, so that node is selected before
                // locating.
                picker->frTree->SelectNode(0);
                QTest::qWait(5);
                if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(p.row)}))
                    picker->accept();
                else
                    picker->reject();
            });
            // The click returns after the picker has closed, so the text read next is already the
            // chosen name.
            QTest::mouseClick(edit->Button(), Qt::LeftButton);
            shown << edit->text();
        }
        shot(card, QStringLiteral("client_card_pickers.png"));
        card->accept();
    });
    EXPECT_EQ(forms, (QStringList{QStringLiteral("fDIC_CLIENT_STATUS"), QStringLiteral("fDIC_CLIENT"),
                                  QStringLiteral("fDIC_TYPE_PRICE")}));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Gold"), QStringLiteral("Pavlo"), QStringLiteral("Wholesale")}));
    // In SQL joining a null gives null, so this one string also proves that none of the three
    // fields is empty.
    EXPECT_EQ(
        other(QStringLiteral("select STATUS_ID || '/' || CLIENT_ID || '/' || TYPE_PRICE_ID from DIC_CLIENT where ID = "
                             "721"))
            .toString(),
        QStringLiteral("7211/722/7212"));
}

TEST_F(ClientCard, AScannedCodeBecomesTheCardCodeWithoutItsLineEndAndThePhotoIsStoredOnOk)
{
    QTemporaryDir work;
    const QString old = QDir::currentPath();
    // The ini file below is opened by a relative name, so the working folder has to change first.
    QDir::setCurrent(work.path());
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    {
        QFile f(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Maps COM7 to the slave end of the pseudo terminal. The hardware row below names port 7,
        // and that is how the card comes to open it.
        f.write(("[ComPorts]\nCOM7=" + pty.slave + "\n").toUtf8());
    }
    run(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, COM_PORT_NUM, COM_PORT_SPEED, "
                       "SCAN_CODE_LENGTH) values (7210, 1, 1, 0, 7, 8, 12)"));
    const QByteArray photo = pngBytes(Qt::darkGreen);
    QString uid;
    bool portOpen = false;
    withCard(721, [&](TfDIC_CLIENT_EDITOR* card) {
        ASSERT_EQ(card->BComList.size(), 1u);
        portOpen = card->BComList[0]->isOpen();
        // The code is sent in two pieces to show that they are joined: "0042" and "1977" give
        // 00421977, and the line end is left out.
        pty.write("0042");
        pty.write("1977\r\n");
        // The result is not used: if eight characters never come, the comparison of uid after the
        // card has closed fails.
        waitFor([&] { return card->DataSource()->value(QStringLiteral("UID")).toString().size() >= 8; });
        uid = card->DataSource()->value(QStringLiteral("UID")).toString();
        // The photo of a stored client is on its own query, not on the card's.
        ASSERT_TRUE(card->qrPhoto);
        EXPECT_EQ(card->imPHOTO->DataSource(), card->qrPhoto.get());
        // Only the photo's query is changed here; accepting the card must store it together with
        // the scanned UID.
        card->qrPhoto->setValue(QStringLiteral("PHOTO"), photo);
        card->accept();
    });
    // Goes back before the temporary folder is deleted at the end of the test, so later tests do
    // not run in a folder that is gone.
    QDir::setCurrent(old);
    EXPECT_TRUE(portOpen);
    EXPECT_EQ(uid, QStringLiteral("00421977"));
    EXPECT_EQ(other(QStringLiteral("select UID from DIC_CLIENT where ID = 721")).toString(),
              QStringLiteral("00421977"));
    EXPECT_EQ(other(QStringLiteral("select PHOTO from DIC_CLIENT where ID = 721")).toByteArray(), photo);
}

} // namespace
