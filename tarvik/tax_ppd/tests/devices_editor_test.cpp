// The serial numbers of a PPD register as the device editor builds them, and the
// department list of the subdivision editor.
#include "tarvik/tax_ppd/uPPD_DEVICES_EDITOR.h"

#include "tarvik/controls/value_combo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvik::ppd {
namespace {

// Chooses the entry with this caption as a user would, through the keyboard.
void choose(QComboBox* box, const QString& caption)
{
    const int i = box->findText(caption);
    ASSERT_GE(i, 0) << caption.toStdString();
    box->setFocus();
    box->setCurrentIndex(i);
}

TEST(PPDDevicesEditor, ModelAndFirmwareGiveThePrefixesAndTheTypedFactoryNumberFollows)
{
    struct Case {
        const char* model;
        const char* firmware;
        const char* shown;
        const char* serial;
        const char* typed;
        const char* shownAfter;
        const char* serialAfter;
    };
    const Case cases[] = {
        {"MINI-500.02ME", "52-05", "!52-05!#575", "ПБ575", "12345", "!52-05!#57512345", "ПБ57512345"},
        {"MINI-500ME", "56-02", "LD510", "ПБ562", "0042", "LD5100042", "ПБ5620042"},
        {"MINI-T400.01ME", "4101n1", "41011", "PS41011", "9", "410119", "PS410119"},
        // No shown prefix: what is typed is the whole shown serial.
        {"UNIQ-PS01.1", "01.1", "", "PS", "777", "777", "PS777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TfPPD_DEVICES_EDITOR editor;
        editor.show();
        choose(editor.edCASS_TYPE_ID_NTR, QString::fromUtf8(c.model));
        choose(editor.edPO_NUM_NTR, QString::fromUtf8(c.firmware));
        EXPECT_EQ(editor.edSHOW_SERIAL->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(editor.edSERIAL_NUMBER->text(), QString::fromUtf8(c.serial));
        editor.edSHOW_SERIAL->setFocus();
        editor.edSHOW_SERIAL->end(false);
        QTest::keyClicks(editor.edSHOW_SERIAL, QString::fromUtf8(c.typed));
        EXPECT_EQ(editor.edSHOW_SERIAL->text(), QString::fromUtf8(c.shownAfter));
        EXPECT_EQ(editor.edSERIAL_NUMBER->text(), QString::fromUtf8(c.serialAfter));
    }
}

TEST(PPDDevicesEditor, ThePrefixCannotBeTypedOverAndAModelChangeRefillsTheFirmware)
{
    TfPPD_DEVICES_EDITOR editor;
    editor.show();
    choose(editor.edCASS_TYPE_ID_NTR, QStringLiteral("MINI-500.02ME"));
    choose(editor.edPO_NUM_NTR, QStringLiteral("52-05"));
    // Typing at the start: as many first characters as the prefix has give way to it,
    // so the prefix's last character moves into the factory number.
    editor.edSHOW_SERIAL->setFocus();
    editor.edSHOW_SERIAL->home(false);
    QTest::keyClicks(editor.edSHOW_SERIAL, QStringLiteral("X"));
    EXPECT_EQ(editor.edSHOW_SERIAL->text(), QStringLiteral("!52-05!#5755"));
    EXPECT_EQ(editor.edSERIAL_NUMBER->text(), QStringLiteral("ПБ5755"));

    choose(editor.edCASS_TYPE_ID_NTR, QStringLiteral("MINI-600.01ME"));
    QStringList firmware;
    for (int i = 0; i < editor.edPO_NUM_NTR->count(); ++i)
        firmware << editor.edPO_NUM_NTR->itemText(i);
    EXPECT_EQ(firmware, (QStringList{QStringLiteral("61-01"), QStringLiteral("61-02")}));
    EXPECT_EQ(editor.edPO_NUM_NTR->currentIndex(), 0);
    EXPECT_EQ(editor.edSHOW_SERIAL->text(), QStringLiteral("!61-01!#611"));
    EXPECT_EQ(editor.edSERIAL_NUMBER->text(), QStringLiteral("ПБ611"));

    // A stored row is shown as it is, without rebuilding its serials.
    editor.setRow(3, 1, QStringLiteral("!52-03!#57300001"), QStringLiteral("ПБ57300001"));
    EXPECT_EQ(editor.edPO_NUM_NTR->currentText(), QStringLiteral("52-03"));
    EXPECT_EQ(editor.edSERIAL_NUMBER->text(), QStringLiteral("ПБ57300001"));
}

TEST(PPDDevicesEditor, PairsOutsideTheTableGiveTheModelsLettersOnly)
{
    EXPECT_EQ(GetSerialPrefixes(3, 9), (QPair<QString, QString>{QStringLiteral("ПБ"), QStringLiteral("!52-")}));
    EXPECT_EQ(GetSerialPrefixes(2, 5), (QPair<QString, QString>{QStringLiteral("ПБ"), QStringLiteral("LD")}));
    EXPECT_EQ(GetSerialPrefixes(0, 7), (QPair<QString, QString>{QStringLiteral("ПБ"), QString()}));
    EXPECT_EQ(GetSerialPrefixes(8, 3), (QPair<QString, QString>{QStringLiteral("PS"), QString()}));
    EXPECT_EQ(GetSerialPrefixes(11, 0), (QPair<QString, QString>{}));
    EXPECT_TRUE(FillFirmwareList(-1).isEmpty());
}

TEST(PPDSubdivDepEditor, TheDepartmentCaptionedSixtyFourStoresSixtyThree)
{
    TfPPD_SUBDIV_DEP_EDITOR editor;
    editor.show();
    ASSERT_EQ(editor.edDEPARTAMENT->count(), 64);
    choose(editor.edDEPARTAMENT, QStringLiteral("64"));
    EXPECT_EQ(editor.departament(), 63);
    choose(editor.edDEPARTAMENT, QStringLiteral("1"));
    EXPECT_EQ(editor.departament(), 0);
}

} // namespace
} // namespace tarvik::ppd
