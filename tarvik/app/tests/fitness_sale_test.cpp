// The demo club as a new user meets it: the receptionist logs in at the club's reception,
// opens the client card from the fitness front, finds the member by her wristband, sells her
// a month pack paid by card on the bank terminal (an emulator at the workstation's
// terminal address) and sees the pack on her card.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/fitness/client_card.h"
#include "tarvik/fitness/fitness_payment_editor.h"
#include "tarvik/fitness/pack_sale.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/password_dlg.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class FitnessSale : public ProgramFixture {
protected:
    emulators::JsonTerminalEmulator terminal;
    void atTheDemoClubWithATerminal()
    {
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 9400"), {machineIdentifier(4)});
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=4\n");
        const std::pair<const char*, QString> options[] = {{"PAY_TERMINAL_TYPE", QStringLiteral("4")},
                                                           {"PAY_TERMINAL_IP", QStringLiteral("127.0.0.1")},
                                                           {"PAY_TERMINAL_PORT", QString::number(terminal.port())},
                                                           {"PRIVATE_READ_TIMEOUT", QStringLiteral("5")}};
        for (const auto& [name, value] : options)
            sql(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, "
                               ":N, :V) matching (WS_ID, PARAM_NAME)"),
                {QString::fromLatin1(name), value});
        sql(QStringLiteral(
            "insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, "
            "IS_USE_BANK_TERMINAL, FITNESS) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 9400, 9400, "
            "1, 1, 1)"));
    }
};

TEST_F(FitnessSale, TheReceptionistSellsTheMemberAMonthPackByCardAndHerCardShowsIt)
{
    atTheDemoClubWithATerminal();
    TfFT_FRONT* front = nullptr;
    TfFT_CLIENT_CARD_EDITOR* card = nullptr;
    TfFT_CLIENT_PACK_EDITOR* sale = nullptr;
    qlonglong pack = 0;
    bool shownOnCard = false;
    QStringList messages;
    QString printed;
    UiScript script;
    script.onModal<TfFT_FRONT>([&](TfFT_FRONT* f) {
        front = f;
        QTimer::singleShot(0, f->bbClient, &QPushButton::click);
    });
    script.onModal<TfFT_CLIENT_CARD_EDITOR>([&](TfFT_CLIENT_CARD_EDITOR* c) {
        card = c;
        // Her wristband's code tells her from a namesake.
        c->edTMP_UID->setText(QStringLiteral("12345678"));
        c->btSearch->click();
    });
    script.then([&] {
        if (!card || QApplication::activeModalWidget() != card || card->FClient_ID != 9400)
            return false;
        QTimer::singleShot(0, card->btSellPack, &QPushButton::click);
        return true;
    });
    script.onModal<TfFT_CLIENT_PACK_EDITOR>([&](TfFT_CLIENT_PACK_EDITOR* e) {
        sale = e;
        e->cbPack_ID_NTR->SetValue(9400);
        emit e->cbPack_ID_NTR->activated(e->cbPack_ID_NTR->currentIndex());
        pack = e->client_pack_id.toLongLong();
        QTimer::singleShot(0, e->btAutoPay, &QPushButton::click);
    });
    script.onModal<TMessageForm>([&](TMessageForm* m) { QTest::keyClick(m, Qt::Key_Return); });
    script.onModal<TfFT_PAYS_EDITOR>([&](TfFT_PAYS_EDITOR* p) {
        const QList<QRadioButton*> types = p->rgPayType->findChildren<QRadioButton*>();
        if (types.size() == 4)
            types.at(1)->click(); // card
        p->btOk->click();
    });
    // The terminal's and the print's messages are read and closed; the sale ends with OK
    // once its cheque is paid.
    script.then([&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* m = qobject_cast<TMessageForm*>(w)) {
            if (auto* l = m->findChild<QLabel*>(QStringLiteral("Message")))
                messages << l->text();
            QTest::keyClick(m, Qt::Key_Return);
            return false;
        }
        // The paid cheque's print, shown here in the preview, is closed.
        if (w && w->objectName() == QStringLiteral("fPREVIEW_REPORT")) {
            printed = w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            return false;
        }
        if (w != sale || !sale->btOk->isEnabled())
            return false;
        QTimer::singleShot(0, sale->btOk, &QPushButton::click);
        return true;
    });
    // The card is modal again as soon as the sale's dialog closes, and reopens its lists once
    // that dialog's run has returned: the step waits until its packs show the new one.
    script.then([&] {
        if (QApplication::activeModalWidget() != card)
            return false;
        dataset::Query* q = card->frFT_CLIENT_PACK->qr();
        if (q->isActive())
            for (q->first(); !q->eof(); q->next())
                shownOnCard = shownOnCard || q->value(QStringLiteral("ID")).toLongLong() == pack;
        if (!shownOnCard)
            return false;
        card->reject();
        return true;
    });
    script.then([&] {
        if (!front || QApplication::activeModalWidget() != front)
            return false;
        front->reject();
        return true;
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) { d->reject(); });
    runAs(QStringLiteral("reception"));
    EXPECT_TRUE(script.done()) << messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_GT(pack, 0);
    EXPECT_TRUE(shownOnCard);
    EXPECT_EQ(printed, QStringLiteral("Чек абонемента")) << "the paid cheque is printed";
    EXPECT_EQ(terminal.charges().size(), 1);
    const QVariantList cheque =
        sql(QStringLiteral("select C.DOC_STATE, R.REST_SUM, C.SUM_ from JOR_FT_CHECKS C "
                           "left join FT_CHECK_REST(C.ID) R on 1 = 1 where C.CLIENT_PACK_ID = :P"),
            {pack});
    ASSERT_EQ(cheque.size(), 3);
    EXPECT_EQ(cheque.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(cheque.value(1).toDouble(), 0);
    EXPECT_GT(cheque.value(2).toDouble(), 0);
    EXPECT_EQ(
        sql(QStringLiteral("select count(*) from JOR_CARD_DT where DOC_TYPE = 3 and FT_CHECK_ID = (select first 1 ID "
                           "from JOR_FT_CHECKS where CLIENT_PACK_ID = :P)"),
            {pack})
            .value(0)
            .toInt(),
        1);
}

} // namespace
