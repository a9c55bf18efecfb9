/*
 * Opens the goods card from the goods catalogue and works on its pages: seasonal coefficients,
 * replacements, picture, units and barcodes. Most tests go through inCard, which runs a step
 * inside the modal card; the step has to end with accept or reject, and that decides the result of
 * the catalogue's action. Editors opened from the card are answered by handlers registered just
 * before the action that opens them, since that action returns only after the editor is closed.
 * Inside the card the lists show its unfinished work, while the other connection shows what OK
 * stored or Cancel dropped. The scanner tests put emulated serial devices behind mapped port
 * numbers, and the last test clicks the stock column of the catalogue itself.
 */
#include "tarvik/catalogues/goods_card_pages.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/goods_editor.h"

#include "common/fbexception/db_error_translation.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/devices/scales/magellan_scale.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/tests/window_language.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/scanner_scale.h"
#include "test/emulators/serial_device/serial_device.h"
#include "test/support/modal.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The goods card opened from the catalogue: on a new goods of group 5110 (add) or on the
// demo lemonade 2406 (edit); the step runs inside the card, whose result it decides.
class GoodsCardPages : public tarvik::test::DemoFormTest<TfDIC_GOODS> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // The message texts below are written out in Ukrainian, so the dialogs have to use
        // language 1.
        m_dlg.LngID = 1;
    }
    // True when the catalogue's action ended with OK.
    bool inCard(bool newGoods, const std::function<void(TfDIC_GOODS_EDITOR*)>& step)
    {
        // Drops the form of an earlier call first, so that a test can call this several times, as
        // the loops over OK and Cancel do.
        m_form.reset();
        TfDIC_GOODS* f = openForm(900, 520);
        // A new goods is added in group 5110; goods 2406 is looked up in group 5111, so the node
        // has to match before locate can find it.
        EXPECT_TRUE(f->frTree->SelectNode(newGoods ? 5110 : 5111));
        QTest::qWait(5);
        if (!newGoods) {
            EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(2406)}));
        }
        bool ran = false;
        ModalScript script;
        // Queued before the action below, which does not return until the card is closed.
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_GOODS_EDITOR*>(w);
            ASSERT_TRUE(card);
            // Set only after the window has proved to be the goods card. A failed ASSERT leaves
            // just this lambda, so the flag tells the outer function whether the step was reached.
            ran = true;
            step(card);
        });
        const bool ok = f->frMaster->ExecuteGridAction(newGoods ? eacAdd : eacEdit);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(ran);
        return ok;
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // A small picture file in the test's folder.
    QString pictureFile()
    {
        // A real PNG is written because the card loads it from disk and a test later checks the
        // format of the stored bytes.
        QImage img(16, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString path = m_dir.filePath(QStringLiteral("goods.png"));
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    // The folder and the picture in it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// Registers the answer to the next editor that opens above the given window and returns at once,
// so it has to be called before the action that opens the editor. Both fill and ok are captured by
// value because the handler runs after this function has ended. The fill step sets the fields of
// the edited row; then OK or Cancel closes the editor.
void answerEditor(QWidget* above, const std::function<void(TfEditor*)>& fill, bool ok = true)
{
    onModalAbove(above, [fill, ok](QWidget* w) {
        auto* e = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(e);
        fill(e);
        if (ok)
            e->accept();
        else
            e->reject();
    });
}

} // namespace

TEST_F(GoodsCardPages, ASeasonalCoefficientOfANewGoodsStoresTheGoodsAndCancelDropsBoth)
{
    // Both runs do the same work in the card and differ only in how it is closed, so any
    // difference in the stored rows comes from OK or Cancel.
    for (const bool ok : {false, true}) {
        qlonglong goods = 0;
        bool openBeforeShown = true;
        int rows = -1;
        const bool result = inCard(true, [&](TfDIC_GOODS_EDITOR* card) {
            QTest::keyClicks(card->edName, QStringLiteral("Ice cream"));
            // The ID is known before the goods is stored. It is kept here because the card is gone
            // by the time the database is queried.
            goods = card->GoodsId().toLongLong();
            // Has to be read before the switch to the coefficients' tab, which is what opens the
            // query.
            openBeforeShown = card->dbgSeasCoef->qr()->isActive();
            card->pcGoods->setCurrentWidget(card->tsSeasCoef);
            answerEditor(card, [](TfEditor* e) {
                ASSERT_TRUE(qobject_cast<TfDIC_GOODS_SEAS_COEF_EDITOR*>(e));
                e->DataSource()->setValue(QStringLiteral("DAY_FROM"), 1);
                e->DataSource()->setValue(QStringLiteral("MONTH_FROM"), 6);
                e->DataSource()->setValue(QStringLiteral("COEF"), 1.5);
            });
            card->dbgSeasCoef->ExecuteGridAction(eacAdd);
            // Counted inside the card, where the new row is visible whichever way the card ends.
            // Both runs therefore expect 1 here, while the stored count is 1 or 0.
            rows = card->dbgSeasCoef->RecordCount();
            if (ok)
                card->accept();
            else
                card->reject();
        });
        EXPECT_EQ(result, ok);
        ASSERT_GT(goods, 0);
        EXPECT_FALSE(openBeforeShown) << "the coefficients are read when their tab is first shown";
        EXPECT_EQ(rows, 1);
        const int expected = ok ? 1 : 0;
        // The goods and its coefficient must share one fate: after Cancel neither is left, after
        // OK both are there.
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS where ID = ?"), {id(goods)}).toInt(), expected);
        // When the count is wrong, the failure prints the rows that were found, for example in the
        // form 1.6=1.5 for day, month and coefficient.
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_SEAS_COEF where GOODS_ID = ? and DAY_FROM = 1 "
                                       "and MONTH_FROM = 6 and COEF = 1.5"),
                        {id(goods)})
                      .toInt(),
                  expected)
            << other(QStringLiteral("select list(DAY_FROM || '.' || MONTH_FROM || '=' || COEF) from "
                                    "DIC_GOODS_SEAS_COEF where GOODS_ID = ?"),
                     {id(goods)})
                   .toString()
                   .toStdString();
    }
}

TEST_F(GoodsCardPages, ASeasonalDayThatNoMonthHasIsRefusedWithItsMessage)
{
    // February 29 is accepted because the row has no year to check it against. February 30 and
    // April 31 exist in no year, and day 0 and month 13 lie outside the calendar.
    const struct {
        int day, month;
        bool stored;
    } cases[] = {{29, 2, true}, {30, 2, false}, {31, 4, false}, {31, 12, true}, {0, 5, false}, {1, 13, false}};
    for (const auto& c : cases) {
        QString error;
        QString shown;
        try {
            // The row is inserted by SQL, past the editor, so it is the database that has to
            // refuse the day.
            run(QStringLiteral("insert into DIC_GOODS_SEAS_COEF (ID, GOODS_ID, DAY_FROM, MONTH_FROM, COEF) values "
                               "(gen_id(GEN_DIC_GOODS_SEAS_COEF_ID, 1), 2406, ?, ?, 2)"),
                {c.day, c.month});
        } catch (const fbsql::Error& e) {
            error = QString::fromUtf8(e.what());
            // The server's error is translated into a message key, and GetMessage below turns that
            // key into the text for the user.
            shown = TranslateDbError(e).error.message();
        }
        // An empty error text means that the insert went through, so it must agree with the
        // expected outcome of the case.
        EXPECT_EQ(error.isEmpty(), c.stored) << c.day << "." << c.month << " " << error.toStdString();
        if (!c.stored) {
            EXPECT_EQ(m_dlg.GetMessage(shown), QStringLiteral("Такого дня в цьому місяці немає"))
                << c.day << "." << c.month;
        }
    }
}

TEST_F(GoodsCardPages, AReplacementBelongsToItsDateAndNeitherAGoodsItselfNorANewListWithoutADate)
{
    qlonglong date = 0;
    QVariant newDate;
    QVariant replacementDate;
    QString warning;
    QString refused;
    QString units;
    int replacements = -1;
    const bool ok = inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
        // Goods 2406 opens with the replacement page hidden, yet its lists can still be driven
        // directly, as the steps below do.
        EXPECT_FALSE(card->pcGoods->isTabVisible(card->pcGoods->indexOf(card->tsReplacement)));
        // No date yet: a replacement is refused with a warning.
        onModalAbove(card, [&](QWidget* q) {
            warning = q->findChild<QLabel*>(QStringLiteral("Message"))->text();
            q->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        // The warning takes the place of the editor, and the action reports false because nothing
        // was added.
        EXPECT_FALSE(card->dbgRepl->ExecuteGridAction(eacAdd));
        answerEditor(card, [&](TfEditor* e) {
            ASSERT_TRUE(qobject_cast<TfDIC_GOODS_REPL_DATE_EDITOR*>(e));
            // Read before anything is typed: the editor itself proposes the date, which has to be
            // today.
            newDate = e->DataSource()->value(QStringLiteral("DATE_FROM"));
        });
        EXPECT_TRUE(card->dbgReplDate->ExecuteGridAction(eacAdd));
        // The new date is now the current row of its list. Its ID is what the replacement added
        // next must carry in DATE_FROM_ID.
        date = card->dbgReplDate->qr()->value(QStringLiteral("ID")).toLongLong();
        answerEditor(card, [&](TfEditor* e) {
            auto* r = qobject_cast<TfDIC_GOODS_REPLACEMENT*>(e);
            ASSERT_TRUE(r);
            // The step does not set this field, so the value shows that the editor took the date
            // from the list.
            replacementDate = e->DataSource()->value(QStringLiteral("DATE_FROM_ID"));
            e->DataSource()->setValue(QStringLiteral("REPLACEMENT_ID"), id(2407));
            // Called after REPLACEMENT_ID is set, since the units offered are those of the
            // replacing goods 2407.
            r->FillUnits();
            // With no unit in the box the string stays empty, and the comparison fails without an
            // item being read.
            units = r->cbUnit->count() > 0 ? r->cbUnit->itemText(0) : QString();
            e->DataSource()->setValue(QStringLiteral("COEF"), 2);
            e->DataSource()->setValue(QStringLiteral("PRIORITY"), 1);
        });
        EXPECT_TRUE(card->dbgRepl->ExecuteGridAction(eacAdd));
        // The goods itself as its replacement: the database refuses it, the editor comes
        // back with what was entered, and Cancel leaves it.
        bool editorAgain = false;
        // Three windows follow one another here: the editor, the refusal, and the editor again.
        // Each inner handler is registered before the call that brings up its window, namely
        // accept() for the refusal and the OK click for the returning editor. Registered later, it
        // would come too late for a window that is already waiting.
        onModalAbove(card, [&, card](QWidget* e) {
            auto* ed = qobject_cast<TfEditor*>(e);
            ASSERT_TRUE(ed);
            ed->DataSource()->setValue(QStringLiteral("REPLACEMENT_ID"), id(2406));
            onModalAbove(ed, [&, card](QWidget* q) {
                // The text is read as a property, so this works without knowing which text widget
                // the dialog uses.
                if (QWidget* memo = q->findChild<QWidget*>(QStringLiteral("DetailMemo")))
                    refused = memo->property("plainText").toString();
                onModalAbove(q, [&, card](QWidget* again) {
                    editorAgain = again != card && qobject_cast<TfDIC_GOODS_REPLACEMENT*>(again);
                    // Only a window other than the card is cancelled. Rejecting the card here
                    // would end the whole step before the first replacement is stored.
                    if (auto* d = qobject_cast<QDialog*>(again); d && again != card)
                        d->reject();
                });
                q->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            });
            ed->accept();
        });
        // False, because the editor that came back was left with Cancel.
        EXPECT_FALSE(card->dbgRepl->ExecuteGridAction(eacAdd));
        EXPECT_TRUE(editorAgain);
        // The refused row must not stay in the list: only the replacement by goods 2407 counts.
        replacements = card->dbgRepl->RecordCount();
        card->accept();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(warning, QStringLiteral("Спочатку додайте дату, з якої діє заміна"));
    EXPECT_EQ(newDate.toDate(), QDate::currentDate());
    ASSERT_GT(date, 0);
    EXPECT_EQ(replacementDate.toLongLong(), date);
    EXPECT_EQ(units, QStringLiteral("порц.")) << "the base unit of the replacing goods comes first";
    // The server's key, which the program's error hook shows as its message.
    EXPECT_TRUE(refused.contains(QStringLiteral("goodsreplacesitself"))) << refused.toStdString();
    // The dialog above is checked for the key, and here the key is checked for having its
    // Ukrainian text.
    EXPECT_EQ(m_dlg.GetMessage(QStringLiteral("goodsreplacesitself")),
              QStringLiteral("Товар не може замінювати сам себе"));
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(
        other(QStringLiteral("select count(*) from DIC_GOODS_REPL_DATE where ID = ? and GOODS_ID = 2406"), {id(date)})
            .toInt(),
        1);
    EXPECT_EQ(other(QStringLiteral(
                        "select count(*) from DIC_GOODS_REPLACEMENT where DATE_FROM_ID = ? and REPLACEMENT_ID = 2407 "
                        "and COEF = 2 and PRIORITY = 1"),
                    {id(date)})
                  .toInt(),
              1);
}

TEST_F(GoodsCardPages, APictureLoadedInTheCardIsStoredOnOkOnlyAndANewGoodsTakesOneOnceStored)
{
    const QString file = pictureFile();
    // Cancel has to come first. Once the OK run has stored a picture, PIC would no longer be null
    // and a cancelled run could not be told from a stored one.
    for (const bool ok : {false, true}) {
        inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
            ASSERT_TRUE(card->imgPic->isEnabled());
            // The picture has a query of its own in the card, and the control must be bound to
            // that one.
            ASSERT_EQ(card->imgPic->DataSource(), card->qrImage.get());
            card->imgPic->LoadImgFromFile(file);
            if (ok)
                card->accept();
            else
                card->reject();
        });
        const QVariant pic = other(QStringLiteral("select PIC from DIC_GOODS where ID = 2406"));
        EXPECT_EQ(pic.isNull(), !ok);
        if (ok) {
            // The format is recognised from the stored bytes, so this also shows that the file's
            // content arrived and not merely something that is not null.
            EXPECT_EQ(PictureFormatOf(pic.toByteArray()), QByteArray("png"));
        }
    }
    qlonglong goods = 0;
    bool enabledBefore = true;
    EXPECT_TRUE(inCard(true, [&](TfDIC_GOODS_EDITOR* card) {
        QTest::keyClicks(card->edName, QStringLiteral("Cake"));
        goods = card->GoodsId().toLongLong();
        // A new goods has no stored row yet that could take a picture, so the control is disabled
        // at first.
        enabledBefore = card->imgPic->isEnabled();
        // Leaving the first page stores the goods within the card. Back on the general page the
        // picture control is enabled, though the card is still open.
        card->pcGoods->setCurrentWidget(card->tsUnits);
        card->pcGoods->setCurrentWidget(card->tsGeneral);
        EXPECT_TRUE(card->imgPic->isEnabled());
        card->imgPic->LoadImgFromFile(file);
        card->accept();
    }));
    EXPECT_FALSE(enabledBefore);
    EXPECT_FALSE(other(QStringLiteral("select PIC from DIC_GOODS where ID = ?"), {id(goods)}).isNull());
}

TEST_F(GoodsCardPages, AUnitCoefficientWithDecimalsIsStoredAsTyped)
{
    EXPECT_TRUE(inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
        card->pcGoods->setCurrentWidget(card->tsUnits);
        answerEditor(card, [](TfEditor* e) {
            e->DataSource()->setValue(QStringLiteral("UNIT_ID"), id(5101));
            // A quarter has an exact binary form, so the query can compare with = and no rounding
            // gets in the way. A coefficient cut to a whole number would be 0 and would not match.
            e->DataSource()->setValue(QStringLiteral("COEFFICIENT"), 0.25);
        });
        EXPECT_TRUE(card->dbgUnits->ExecuteGridAction(eacAdd));
        card->accept();
    }));
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_UNITS where GOODS_ID = 2406 and COEFFICIENT = 0.25"))
                  .toInt(),
              1);
}

// The card's pages as the user sees them, for a look at the layout.
// In a Ukrainian session every page of the card is in Ukrainian: captions, tabs and the
// titles of every list's columns.
TEST_F(GoodsCardPages, EveryPageOfTheCardSpeaksTheUsersLanguage)
{
    // Set before the form is opened, so that the lists created with the card already find the
    // user's language.
    MainGridFrameSources().UserLngID = 1;
    QStringList foreign;
    EXPECT_FALSE(inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
        // The texts are gathered while the card is open and checked after it is closed. An empty
        // list means that no foreign text was found; otherwise the failure prints one text per
        // line.
        foreign = tarvik::test::ForeignTextsOfEveryPage(card);
        card->reject();
    }));
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GoodsCardPages, TheCardRendersItsPicturePageAndCoefficients)
{
    // Without this variable no layout pictures are written, but the steps and their checks run all
    // the same.
    const QByteArray folder = qgetenv("TARVIK_RENDER_DIR");
    EXPECT_FALSE(inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
        card->imgPic->LoadImgFromFile(pictureFile());
        card->pcGoods->setCurrentWidget(card->tsSeasCoef);
        answerEditor(card, [&](TfEditor* e) {
            e->DataSource()->setValue(QStringLiteral("DAY_FROM"), 15);
            e->DataSource()->setValue(QStringLiteral("MONTH_FROM"), 5);
            e->DataSource()->setValue(QStringLiteral("COEF"), 1.25);
            // The editor can be captured only here, because answerEditor closes it as soon as this
            // step returns.
            if (!folder.isEmpty())
                e->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/seas_coef_editor.png"));
        });
        EXPECT_TRUE(card->dbgSeasCoef->ExecuteGridAction(eacAdd));
        EXPECT_EQ(card->dbgSeasCoef->RecordCount(), 1);
        if (!folder.isEmpty()) {
            card->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/card_seas_coef.png"));
            card->pcGoods->setCurrentWidget(card->tsGeneral);
            card->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/card_general.png"));
        }
        // Cancel, so neither the picture loaded above nor the coefficient is kept; inCard returns
        // false for it.
        card->reject();
    }));
}

// A scan on the workstation's serial scanner fills the barcode being edited; the line end
// closes it, so the next scan replaces it.
TEST_F(GoodsCardPages, AScannerOfTheWorkstationFillsTheBarcodeWhileItsEditorIsOpen)
{
    tarvik::test::SerialDevice dev;
    tarvik::test::PortMap map;
    // Port number 7 leads to the emulated device, and the hardware row below names the same
    // number. The two have to agree for the scan to arrive.
    map.map(7, dev.devicePath());
    // The row has to exist before the barcode editor opens, as the editor finds its scanner
    // through the workstation's hardware.
    run(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, COM_PORT_NUM, SCAN_CODE_LENGTH) "
                       "values (gen_id(GEN_CFG_HARDWARE_ID, 1), 1, 1, 0, 7, 13)"));
    QStringList seen;
    int ports = -1;
    EXPECT_TRUE(inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
        onModalAbove(card, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_GOODS_BARCODES_EDITOR*>(w);
            ASSERT_TRUE(ed);
            ports = static_cast<int>(ed->BComList.size());
            // Runs the event loop until the expected text shows up or 30 seconds pass, as the
            // serial data is handled by events in this same thread. It returns what is really in
            // the field, so a timeout shows up in the comparison of the scans.
            const auto waitText = [ed](const QString& text) {
                QElapsedTimer t;
                t.start();
                while (ed->edBARCODE->text() != text && t.elapsed() < 30000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                return ed->edBARCODE->text();
            };
            // One scan sent in two pieces: 48200 and 00000031 have to be joined into
            // 4820000000031, and only the line end completes it.
            dev.send("48200");
            dev.send("00000031\r\n");
            seen << waitText(QStringLiteral("4820000000031"));
            // The second scan has to replace the first. Without the line end closing the first
            // one, its digits would be appended.
            dev.send("4820000000048\r\n");
            seen << waitText(QStringLiteral("4820000000048"));
            ed->accept();
        });
        EXPECT_TRUE(card->dbgBarcodes->ExecuteGridAction(eacAdd));
        card->accept();
    }));
    EXPECT_EQ(ports, 1);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("4820000000031"), QStringLiteral("4820000000048")}));
    EXPECT_EQ(other(QStringLiteral(
                        "select count(*) from DIC_GOODS_BARCODES where GOODS_ID = 2406 and BARCODE = '4820000000048'"))
                  .toInt(),
              1);
}

// With IS_AUTO_WEIGHT the workstation's scanner-scale scans into the barcode being edited
// and OK stores the last scan; a frame broken on the line never reaches the barcode.
TEST_F(GoodsCardPages, AScannerScaleOfTheWorkstationScansIntoTheBarcodeAndOkStoresIt)
{
    tarvik::test::EmulatedScannerScale scale(1.25);
    tarvik::test::PortMap map;
    // The DIC_SCALES row below uses the same port number, 8, which ties the workstation's device
    // to the emulator.
    map.map(8, scale.dev.devicePath());
    run(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) "
                       "values (gen_id(GEN_DIC_SCALES_ID, 1), 'scanner-scale', 1, 17, 8)"));
    // Overwrites the option if the workstation already has it, so no second row for the same name
    // can arise.
    run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) "
                       "values (1, 'IS_AUTO_WEIGHT', '1') matching (WS_ID, PARAM_NAME)"));
    // The workstation's options, read by the forms and the devices as the main window
    // hands them out.
    TOptionManager options(*m_conn, 1, 1);
    MainGridFrameSources().wsOptions = &options;
    devices::DeviceServices services;
    // A missing option and one with a null value both come back as an invalid variant. The lambda
    // refers to the local options object and must not outlive it.
    services.option = [&options](const QString& name) {
        const TopValue* v = options.GetOption(name);
        return v && !v->IsNull() ? v->Value() : QVariant();
    };
    devices::setDeviceServices(services);
    // Takes the global settings back on every way out of the test, a failed ASSERT included. It is
    // declared after options and so destroyed before it, which means that the globals do not keep
    // a pointer or a reference to a dead object.
    struct Restore {
        ~Restore()
        {
            devices::setDeviceServices({});
            MainGridFrameSources().wsOptions = nullptr;
        }
    } restore;

    QStringList seen;
    int scales = -1;
    bool freed = false;
    EXPECT_TRUE(inCard(false, [&](TfDIC_GOODS_EDITOR* card) {
        onModalAbove(card, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_GOODS_BARCODES_EDITOR*>(w);
            ASSERT_TRUE(ed);
            // The list is a null pointer while no scanner-scale is in use, so that case is counted
            // as 0.
            const auto* list = devices::scales::AutoWeightScales();
            scales = list ? static_cast<int>(list->size()) : 0;
            // Records the non-empty texts the field goes through, so a broken scan that showed up
            // even briefly would be caught. The editor is the receiver, which ends the connection
            // with it.
            QObject::connect(ed->edBARCODE, &QLineEdit::textChanged, ed, [&seen](const QString& t) {
                if (!t.isEmpty())
                    seen << t;
            });
            const auto waitText = [ed](const QString& text) {
                QElapsedTimer t;
                t.start();
                while (ed->edBARCODE->text() != text && t.elapsed() < 30000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            };
            // The emulator is given 12 digits and the barcode arrives with its check digit. For
            // 482610975302 the sum is 21 + 3 * 26 = 99, and 1 more makes 100, so the field shows
            // 4826109753021.
            scale.scan("482610975302");
            waitText(QStringLiteral("4826109753021"));
            // A scan with a broken digit, then a sound one: the line keeps their order, so
            // the broken one would have shown before the second arrives.
            scale.setFault(tarvik::test::ScannerScaleFault::Garbage);
            // The same code is sent broken and then sound, so a single 4820000000055 in the
            // recorded texts has to come from the second scan.
            scale.scan("482000000005");
            scale.setFault(tarvik::test::ScannerScaleFault::None);
            scale.scan("482000000005");
            waitText(QStringLiteral("4820000000055"));
            // The scan is in the row being edited, not only on the screen (else the editor
            // is cancelled, as OK would stop on the empty barcode).
            const QString inRow = ed->DataSource()->value(QStringLiteral("BARCODE")).toString();
            EXPECT_EQ(inRow, QStringLiteral("4820000000055"));
            if (inRow == QStringLiteral("4820000000055"))
                ed->accept();
            else
                ed->reject();
        });
        EXPECT_TRUE(card->dbgBarcodes->ExecuteGridAction(eacAdd));
        // Asked while the card is still open, so it is the closing of the barcode editor that must
        // have released the device.
        freed = devices::scales::AutoWeightScales() == nullptr;
        card->accept();
    }));
    EXPECT_EQ(scales, 1);
    EXPECT_TRUE(freed) << "the scanner-scale lives only while the barcode editor is open";
    EXPECT_EQ(seen.join(QLatin1Char(' ')).toStdString(), "4826109753021 4820000000055");
    // The query looks for both scanned codes, and finding just the last one shows that the second
    // scan replaced the first in the same row.
    EXPECT_EQ(other(QStringLiteral("select list(BARCODE) from DIC_GOODS_BARCODES where GOODS_ID = 2406 and "
                                   "BARCODE in ('4826109753021', '4820000000055')"))
                  .toString()
                  .toStdString(),
              "4820000000055");
}

// The stock column sums the goods' stock; a click on it lists the stock by subdivision
// under the goods' name, or says that there is none.
TEST_F(GoodsCardPages, AClickOnTheStockShowsTheGoodsStockBySubdivision)
{
    // The three rows add up to 3.5 + 12 + 0 = 15.5 in the stock column. The row with 0 is there to
    // be left out of the list by subdivision.
    run(QStringLiteral("insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (2406, 5102, 3.5)"));
    run(QStringLiteral("insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (2406, 5101, 12)"));
    run(QStringLiteral("insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (2406, 5600, 0)"));
    m_form.reset();
    TfDIC_GOODS* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(5111));
    QTest::qWait(5);
    dataset::Query* q = f->frMaster->qr();
    // Loads the whole group first, so that locate and the grid's row number cover every goods in
    // it.
    q->fetchAll();
    TUDBGrid* grid = f->frMaster->GridDB();
    // Makes the goods current, finds its stock cell by field name and clicks the middle of it. The
    // click goes to the viewport, which is where a Qt item view receives the mouse and what
    // visualRect is measured in.
    const auto clickStock = [&](qlonglong goods) {
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(goods)}));
        const QModelIndex cell = grid->model()->index(q->currentRow(), q->fieldIndex(QStringLiteral("ACC_GOODS")));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    };
    // Collects the visible texts in the order the labels were created: the goods' name, then a
    // name and an amount for each subdivision.
    const auto labels = [f] {
        QStringList texts;
        for (QLabel* l : f->sbGoodsLeaves->widget()->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        return texts;
    };
    clickStock(2406);
    EXPECT_DOUBLE_EQ(q->value(QStringLiteral("ACC_GOODS")).toDouble(), 15.5);
    ASSERT_TRUE(f->ppGoodsLeaves->isVisible());
    EXPECT_EQ(f->ppGoodsLeaves->width(), 300);
    // By subdivision name; a subdivision with nothing left is not listed.
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Кава американо"), QStringLiteral("Бар"), QStringLiteral("3.500"),
                                     QStringLiteral("Кухня"), QStringLiteral("12.000")}));
    EXPECT_TRUE(f->sbGoodsLeaves->widget()->findChild<QLabel*>(QStringLiteral("lGoodsName"))->font().bold());
    if (const QByteArray folder = qgetenv("TARVIK_RENDER_DIR"); !folder.isEmpty())
        f->ppGoodsLeaves->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/goods_stock.png"));
    f->ppGoodsLeaves->hide();
    clickStock(2407);
    // Goods 2407 has no stock rows, so the message stands where the subdivisions would be, still
    // under the goods' name.
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Лимонад"), m_dlg.GetMessage(QStringLiteral("goodsacczero"))}));
}
