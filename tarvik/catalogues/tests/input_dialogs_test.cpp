/*
 * Opens the small input dialogs for a count, a stock move and a manual discount through their
 * static functions, and checks what the caller's variables hold afterwards. Those functions return
 * when the dialog closes, so a script that fills in and closes it is prepared before each call.
 * Accepting hands the entered value back, and cancelling leaves the caller's variables as they
 * were.
 */
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/input_dialogs.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

using InputDialogs = tarvik::test::DemoFormTest<TfDIC_GOODS>;

void shot(QWidget* w, const QString& file)
{
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + file);
}

TEST_F(InputDialogs, TheCountIsTypedUnlessItIsWeighedByAUserWithoutTheRightToChangeIt)
{
    // Users: 2 a waiter without CAN_CHANGE_CNT_WEIGHT, 3 a cashier with it.
    const struct {
        bool isWeight;
        qlonglong user;
        bool ok;
        bool button;
        bool readOnly;
        double result;
    } cases[] = {
        {false, 2, true, false, false, 2.5}, {true, 2, true, true, true, 1.25},
        {true, 3, true, true, false, 2.5},   {false, 3, false, false, false, 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isWeight << " " << c.user << " " << c.ok);
        // The login comes before the dialog is opened, because the user's right decides whether
        // its field is read-only.
        loginAs(c.user);
        bool button = false, readOnly = false;
        int editRight = 0, buttonLeft = 0;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfAskCntOrWeight*>(w);
            ASSERT_TRUE(d);
            button = d->btGetWeight->isVisible();
            readOnly = d->edCnt->isReadOnly();
            editRight = d->edCnt->geometry().right();
            buttonLeft = d->btGetWeight->geometry().left();
            if (!readOnly) {
                d->edCnt->selectAll();
                QTest::keyClicks(d->edCnt, QStringLiteral("2.5"));
            }
            if (c.isWeight && c.user == 3)
                shot(d, QStringLiteral("ask_count_weight.png"));
            // No scale is set on this workstation: the weight key changes nothing.
            d->acGetWeight->trigger();
            if (c.ok)
                d->accept();
            else
                d->reject();
        });
        double cnt = 1.25;
        EXPECT_EQ(TfAskCntOrWeight::GetCnt(cnt, c.isWeight), c.ok);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(button, c.button);
        EXPECT_EQ(readOnly, c.readOnly);
        // For a count that is not weighed, the right edge of the edit must lie beyond the left
        // edge of the hidden button, so no gap is left where the button would be.
        if (!c.isWeight) {
            EXPECT_GT(editRight, buttonLeft) << "the edit takes the hidden button's place";
        }
        EXPECT_DOUBLE_EQ(cnt, c.result);
    }
}

TEST_F(InputDialogs, TheMoveCountShowsBothStocksAndTheManualDiscountGivesItsKind)
{
    // The messages in the user's language.
    m_dlg.LngID = 1;
    QString fromName, toName, fromCnt, toCnt;
    ModalScript move;
    move.then([&](QWidget* w) {
        auto* d = qobject_cast<TfAskCntOrWeightForMove*>(w);
        ASSERT_TRUE(d);
        fromName = d->lSubdivFromName_NTR->text();
        toName = d->lSubdivToName_NTR->text();
        fromCnt = d->lSubdivFromCnt_NTR->text();
        toCnt = d->lSubdivToCnt_NTR->text();
        shot(d, QStringLiteral("ask_count_move.png"));
        d->accept();
    });
    double cnt = 3;
    EXPECT_TRUE(TfAskCntOrWeightForMove::GetCnt(cnt, false, QStringLiteral("Bar"), QStringLiteral("Kitchen"), 12345.5, 0));
    EXPECT_TRUE(move.done());
    EXPECT_EQ(fromName, QStringLiteral("Bar"));
    EXPECT_EQ(toName, QStringLiteral("Kitchen"));
    // Stocks are shown with three decimals and no thousands separator, and an empty stock as 0.000
    // rather than blank.
    EXPECT_EQ(fromCnt, QStringLiteral("12345.500"));
    EXPECT_EQ(toCnt, QStringLiteral("0.000"));
    EXPECT_DOUBLE_EQ(cnt, 3);

    // A kind of -1 leaves the combo box as it opened, so the first case also proves the default:
    // type 0 comes back without a choice. The cancelled case expects both values to stay 9.
    const struct {
        int kind;
        const char* typed;
        bool ok;
        quint8 type;
        double value;
    } cases[] = {{-1, "7", true, 0, 7}, {1, "15.5", true, 1, 15.5}, {1, "15", false, 9, 9}};
    for (const auto& c : cases) {
        int startKind = -1;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfAskHandSale*>(w);
            ASSERT_TRUE(d);
            startKind = d->cbSaleType->Value().toInt();
            if (c.kind >= 0)
                d->cbSaleType->SetValue(c.kind);
            d->edSaleValue->setFocus();
            QTest::keyClicks(d->edSaleValue, QString::fromUtf8(c.typed));
            shot(d, QStringLiteral("ask_hand_sale.png"));
            if (c.ok)
                d->accept();
            else
                d->reject();
        });
        // Both start at 9, which no accepted case returns, so a value that was not written cannot
        // be mistaken for a result.
        quint8 type = 9;
        double value = 9;
        EXPECT_EQ(TfAskHandSale::AskHandSaleParams(type, value), c.ok);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(startKind, 0) << "a percent discount at first";
        EXPECT_EQ(type, c.type);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

} // namespace
