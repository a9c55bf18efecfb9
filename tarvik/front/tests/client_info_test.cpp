// The client information window and the client made from a tax number, offscreen on a
// database built from db/.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_CLIENT_INFO.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "test/support/modal.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Prepares one client, 81, with every detail the window shows, spread over the address, phone,
// cash and bonus tables. The dialogs object is a member and is registered by pointer, so it must
// be unregistered before the fixture dies.
class ClientInfo : public FrontFixture {
protected:
    TUDBDialogs dlg;
    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        // The photo is encoded to PNG in memory and bound as a parameter, so the window has to
        // decode real image bytes. The buffer must be open for writing before save().
        QImage photo(40, 50, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        exec("insert into DIC_ADDRESS_GRP (ID, PARENT_ID, GRP_ID, NAME) values (61, 0, 0, 'Lviv')");
        // The street is a child of the town's row, and the client refers to the child, 62.
        exec("insert into DIC_ADDRESS_GRP (ID, PARENT_ID, GRP_ID, NAME) values (62, 61, 61, 'Rynok 5')");
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, SEX, BIRTHDAY, ADDRESS_ID, DESCR, PHOTO, "
             "UID, IS_COOLCARD_CLIENT, CREDIT_LIMIT) values (81, 'Koval O. I.', 'Koval', 'Olena', 'Ivanivna', 1, "
             "'1990-04-12', 62, 'Prefers the window table', :PHOTO, 'CC-81', 1, 0)",
             {png});
        exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (1, 0, 81, 81, '032', "
             "'2450011')");
        exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CLIENT_ID, DOC_SUM) values (1, 1, 0, 81, 250.5)");
        exec("insert into ACC_CLIENT_BONUSES (CLIENT_ID, BONUS_SALDO) values (81, 12.5)");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the pointer to dlg is withdrawn while the base's
        // environment still stands.
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
};

// KK_USE selects the source of the bonuses: 0 the ACC_CLIENT_BONUSES row, 1 the coolCardBonuses
// hook, 2 and 3 the value handed in through LoyalBonuses. A new window is built for each mode.
TEST_F(ClientInfo, TheWindowShowsTheClientHisBalanceAndTheBonusesOfTheLoyaltyMode)
{
    struct Case {
        int kkUse;
        double loyal;  // what an outside service reported, -1: nothing
        const char* bonuses;
    };
    const Case cases[] = {
        {0, -1, "12.5"},   // the bonus account
        {2, -1, "0.00"},   // an outside service that reported nothing
        {3, 35.5, "35.50"},
        {1, -1, "7"},      // the card service
    };
    for (const Case& c : cases) {
        option("KK_USE", c.kkUse);
        TfFRONT_CLIENT_INFO w;
        QString askedCard;
        // Records the card it was asked for, so the test can prove that the service is called with
        // the client's UID in mode 1 and not at all in the others.
        w.coolCardBonuses = [&](const QString& uid) -> std::optional<Money> {
            askedCard = uid;
            return Money::fromUnits(7);
        };
        w.setClientId(81);
        w.LoyalBonuses = Money::fromDouble(c.loyal);
        w.show();
        EXPECT_EQ(w.lDBBonuses->text(), QString::fromLatin1(c.bonuses)) << c.kkUse;
        EXPECT_EQ(askedCard, c.kkUse == 1 ? QStringLiteral("CC-81") : QString());
        // The remaining fields do not depend on the mode, so they are checked once.
        if (c.kkUse != 0)
            continue;
        EXPECT_EQ(w.lDBSURNAME->text(), QStringLiteral("Koval"));
        EXPECT_EQ(w.lDBNAME->text(), QStringLiteral("Olena"));
        EXPECT_EQ(w.lDBSEC_NAME->text(), QStringLiteral("Ivanivna"));
        // SEX 1 is shown as the Ukrainian word for female.
        EXPECT_EQ(w.lDBSEX->text(), QStringLiteral("Жіноча"));
        EXPECT_EQ(w.lDBBIRTHDAY->text(), QStringLiteral("12.04.1990"));
        EXPECT_EQ(w.lDBPHONE->text(), QStringLiteral("032 2450011"));
        EXPECT_TRUE(w.lDBADDRESS->text().contains(QStringLiteral("Rynok 5"))) << w.lDBADDRESS->text().toStdString();
        EXPECT_EQ(w.lDBDescr->text(), QStringLiteral("Prefers the window table"));
        EXPECT_FALSE(w.iPHOTO->pixmap().isNull());
        EXPECT_EQ(w.lDBSaldo->text(), QStringLiteral("250.50"));
        EXPECT_TRUE(w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_client_info.png")));
    }
}

// Losing the focus hides the front's window, not the one the self-service screen shows.
TEST_F(ClientInfo, OnlyTheSelfServiceWindowStaysWhenTheFocusMovesAway)
{
    // FormDeactivate is called directly, so the result does not depend on real focus changes. For
    // the front the whole window hides, and the balance with it; for self-service the window
    // stays, and the balance is invisible only because hidePrivateLines hid it.
    for (const bool selfService : {false, true}) {
        TfFRONT_CLIENT_INFO w;
        w.IsSelfService = selfService;
        w.HideOnDeactivate = !selfService;
        w.setClientId(81);
        w.show();
        if (selfService)
            w.hidePrivateLines();
        w.FormDeactivate();
        EXPECT_EQ(w.isVisible(), selfService);
        EXPECT_EQ(w.lDBSaldo->isVisible(), false) << "hidden with the window or as a private line";
    }
}

TEST_F(ClientInfo, TheFrontShowsTheChosenClientThroughItsHook)
{
    InstallFrontClientInfo();
    ASSERT_TRUE(frontWindows().showClientInfo);
    // The amount of -1 is the same "nothing reported" value as in the mode test above.
    frontWindows().showClientInfo(false, Money::fromUnits(-1), 81);
    EXPECT_TRUE(FrontClientInfo().isVisible());
    EXPECT_EQ(FrontClientInfo().lDBSURNAME->text(), QStringLiteral("Koval"));
    // The exit button only hides the window: it is still queried on the next line. That is why the
    // test has to delete it, after dropping the hook that shows it.
    FrontClientInfo().btExit->click();
    EXPECT_FALSE(FrontClientInfo().isVisible());
    frontWindows().showClientInfo = nullptr;
    delete &FrontClientInfo();
}

// A tax number of other than 10 characters cannot be confirmed; the second name proposed
// is "_" and the new id; cancel makes nobody.
TEST_F(ClientInfo, AClientByTaxNumberNeedsTenCharactersAndKeepsTheProposedSecondName)
{
    std::int64_t clientId = -1;
    // The last argument stands in for running the dialog modally: it gets the prepared window and
    // returns the dialog result, which decides whether the client is saved.
    const bool made = TfFRONT_INPUT_NIP::CreateClient(QStringLiteral("123456789"), clientId, [](TfFRONT_INPUT_NIP& w) {
        EXPECT_EQ(w.edNIP->text(), QStringLiteral("123456789"));
        EXPECT_EQ(w.edSecname->text(), QStringLiteral("_%1").arg(w.newId));
        w.show();
        // One character too few and one too many. Each attempt must bring up a message, which the
        // script confirms, and leave the window open for correction.
        for (const char* nip : {"123456789", "12345678901"}) {
            ModalScript script;
            script.okMessage();
            w.edNIP->setText(QString::fromLatin1(nip));
            w.btOkClick();
            EXPECT_TRUE(script.done()) << nip;
            EXPECT_TRUE(w.isVisible()) << nip;
        }
        w.edNIP->setText(QStringLiteral("1234567890"));
        w.edSurname->setText(QStringLiteral("Bondar"));
        w.edName->setText(QStringLiteral("Taras"));
        EXPECT_TRUE(w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_input_nip.png")));
        // With ten characters the same click is accepted, and the result it sets is passed back to
        // CreateClient.
        w.btOkClick();
        return w.result();
    });
    ASSERT_TRUE(made);
    ASSERT_GT(clientId, 0);
    const QVariantList row = db.firstRow(QStringLiteral("select IDN, SURNAME, NAME, SEC_NAME, CODE_NAME from DIC_CLIENT "
                                                        "where ID = ?"),
                                         {id(clientId)});
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("1234567890"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("Bondar"));
    // The second name holds the id proposed before saving, so the row must be stored under that
    // same id and not under a newly drawn one.
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("_%1").arg(clientId));
    EXPECT_TRUE(row.value(4).toString().startsWith(QStringLiteral("Bondar T."))) << row.value(4).toString().toStdString();

    // Here the number itself is valid, so only the cancel prevents the client. The id goes from -1
    // to 0, which shows that it is written on this path too.
    std::int64_t none = -1;
    EXPECT_FALSE(TfFRONT_INPUT_NIP::CreateClient(QStringLiteral("1234567890"), none,
                                                 [](TfFRONT_INPUT_NIP&) { return int(TfFRONT_INPUT_NIP::mrCancel); }));
    EXPECT_EQ(none, 0);
}

}  // namespace
