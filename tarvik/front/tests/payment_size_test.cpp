// The payment window as the demo hall's waiter meets it on a 1366 x 768 screen, also when
// his group may use every kind of payment and every action on the cheque: the window lies
// inside the screen and every control it shows can be reached there.
#include "tarvik/controls/table_button.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "test/support/modal.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// One screen of 1366 x 768 for this program: set before the test main makes the application.
const bool kScreen1366 = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVIK_SCREEN_1366, 1);
    return true;
}();

class PaymentSize : public DemoHallFixture {
protected:
    // Every right that shows a control of the payment window, for the demo waiter's group.
    bool everyRight = false;

    void LoadStartUp() override
    {
        if (everyRight)
            for (const char* right :
                 {"CAN_CASH", "CAN_CARD", "CAN_BANK", "CAN_BONUS", "CAN_CERTIFICATE", "CAN_DESCRIBE_CHEQUE",
                  "CAN_TRANSFER_CHEQUE", "CAN_PRINT_REFUSE", "CAN_PRINT_PRECHEQUE", "CAN_CHANGE_TABLE",
                  "CAN_CHANGE_CLIENT", "CAN_CHANGE_CLIENT_BY_LIST", "CAN_PRINT_ORDER", "CAN_CHANGE_PERSON_CNT",
                  "CAN_PRINT_CHEQUE", "IS_FISCAL_OPERATOR", "CAN_CHANGE_FP"})
                db.firstRow(QStringLiteral("update SEC_FRONT_PRIVILEGES set %1 = 1 where GROUP_ID = 2")
                                .arg(QLatin1String(right)));
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("rights.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        FireData().Init(ini);
    }
    void TearDown() override
    {
        screen.reset();
        if (FrontPaymentExists())
            delete &FrontPayment();
        DemoHallFixture::TearDown();
    }

    // What is wrong with the window on this screen: outside the screen, or a control that
    // cannot be reached (outside the window, or outside the scroll area that holds it
    // when scrolling cannot bring it in).
    static QStringList faults(QWidget* w)
    {
        QStringList found;
        // A window manager's title bar and borders take up to this much of the height.
        constexpr int kWindowManagerFrame = 48;
        const QRect screen = w->screen()->availableGeometry().adjusted(0, 0, 0, -kWindowManagerFrame);
        if (!screen.contains(w->frameGeometry()))
            found << QStringLiteral("the window %1,%2 %3x%4 is not inside the screen")
                         .arg(w->frameGeometry().x())
                         .arg(w->frameGeometry().y())
                         .arg(w->frameGeometry().width())
                         .arg(w->frameGeometry().height());
        QList<QWidget*> controls;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            controls << b;
        for (QWidget* c : controls) {
            if (!c->isVisibleTo(w))
                continue;
            // Inside a scroll area it is reachable when it lies inside the area's widget.
            QWidget* area = nullptr;
            for (QWidget* up = c->parentWidget(); up && up != w; up = up->parentWidget())
                if (auto* s = qobject_cast<QScrollArea*>(up); s && s->widget()) {
                    area = s->widget();
                    break;
                }
            QWidget* within = area ? area : w;
            const QRect at(c->mapTo(within, QPoint(0, 0)), c->size());
            if (!within->rect().contains(at) || c->width() < 8 || c->height() < 8)
                found << QStringLiteral("%1 at %2,%3 %4x%5 cannot be reached")
                             .arg(c->objectName().isEmpty() ? QStringLiteral("a button") : c->objectName())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(at.width())
                             .arg(at.height());
        }
        return found;
    }

    void openPayment(const std::function<void(TfFRONT_PAYMENT*)>& look)
    {
        InstallTableSelectOnMap();
        InstallFrontCodeInput();
        screen = std::make_unique<TfFRONT>();
        screen->resize(1366, 768);
        screen->show();
        QApplication::processEvents();
        screen->ShowCategory(2401);
        ASSERT_FALSE(screen->goodsButtons().isEmpty());
        {
            ModalScript plan;
            plan.then([](QWidget* m) {
                auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
                ASSERT_NE(map, nullptr);
                map->pParent->findChild<TTableButton*>(QStringLiteral("table905"))->click();
            });
            screen->goodsButtons().first()->click();
            ASSERT_TRUE(plan.done());
        }
        ASSERT_GT(FrontCheck()->ID(), 0);
        bool shown = false;
        QPointer<QTimer> wait = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            shown = true;
            QApplication::processEvents();
            look(w);
            w->bbtExit->click();
        });
        screen->btPayExecute();
        delete wait.data();
        EXPECT_TRUE(shown);
    }
};

TEST_F(PaymentSize, OnA1366By768ScreenTheDemoPaymentWindowFitsWithEveryControlReachable)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    openPayment([](TfFRONT_PAYMENT* w) {
        const QStringList found = faults(w);
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(w->bbtPrintCheck->isVisible());
        EXPECT_TRUE(w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/payment_1366x768.png")));
    });
}

class PaymentSizeEveryRight : public PaymentSize {
protected:
    void SetUp() override
    {
        everyRight = true;
        PaymentSize::SetUp();
    }
};

TEST_F(PaymentSizeEveryRight, WithEveryPayKindAndActionShownThePaymentWindowStillFits)
{
    openPayment([](TfFRONT_PAYMENT* w) {
        for (QWidget* b : std::initializer_list<QWidget*>{w->bbtCash, w->bbtCard, w->Bank, w->bbtBonus,
                                                         w->bbtCertificate, w->bbtPrintCheck, w->bbtExit})
            EXPECT_TRUE(b->isVisibleTo(w)) << b->objectName().toStdString();
        const QStringList found = faults(w);
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_LE(w->minimumSizeHint().height(), 720);
        EXPECT_TRUE(w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/payment_1366x768_every_right.png")));
    });
}

} // namespace
