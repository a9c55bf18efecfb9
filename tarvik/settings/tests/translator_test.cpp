// The interface translator on a real database: its edits live in its own transaction
// until the opener commits them, while "Apply To All Windows" is committed at once.
#include "tarvik/core/form_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uTRANSLATOR.h"
#include "tarvik/settings/uTranslatorEx.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace tarvik {
namespace {

// Runs the two translators through the openers in formServices(), and the filter boxes on a
// translator built directly. A scripted step edits captions inside the modal window and closes it;
// the opener then returns true after OK and false after Cancel. Captions are read back over the
// second connection, which sees committed work only, so each check tells a kept edit from a
// dropped one.
class Translator : public test::DemoFormTest<TfTemplateEx> {
protected:
    // Reads the caption in language 1 for one control of fLNG_LANGUAGES. Being read through
    // m_other, an edit still pending in the translator's transaction does not show.
    QString caption(const char* control)
    {
        return DBExecValue(
                   *m_other,
                   QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 1 and FORM_NAME = 'fLNG_LANGUAGES' "
                                  "and CONTROL_NAME = ?"),
                   {QString::fromLatin1(control)})
            .toString();
    }
    // Column 1 of the grid holds the control name and column 2 the caption. Gives the first
    // matching row, or -1 if the control is not listed.
    static int rowOf(TfTranslatorEx* t, const char* control)
    {
        for (int r = 0; r < t->grid->rowCount(); ++r)
            if (t->grid->item(r, 1)->text() == QLatin1String(control))
                return r;
        return -1;
    }
};

TEST_F(Translator, CancelDropsTheEditsButAnApplyToAllWindowsStays)
{
    InstallSettingsWindows();
    ASSERT_TRUE(formServices().translateInterface);
    // Kept for comparison after Cancel, so the test does not depend on the caption the demo
    // database holds.
    const QString exportBefore = caption("acExportLanguageIntoXML");
    test::ModalScript script;
    script.then([](QWidget* w) {
        auto* t = qobject_cast<TfTranslatorEx*>(w);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cbLanguage->currentData().toInt(), 1);
        const int exportRow = rowOf(t, "acExportLanguageIntoXML");
        const int importRow = rowOf(t, "acImportLanguageFromXML");
        ASSERT_GE(exportRow, 0);
        ASSERT_GE(importRow, 0);
        // mCaption edits the current row, so the cell has to be chosen before the text is set.
        t->grid->setCurrentCell(exportRow, 2);
        t->mCaption->setPlainText(QStringLiteral("Вивантажити"));
        t->grid->setCurrentCell(importRow, 2); // the edited row is written in the translator's transaction
        t->mCaption->setPlainText(QStringLiteral("Завантажити пакет"));
        // Acts on the current row, which is now the import one. Its caption must outlive the
        // reject() below, while the export caption edited before it must not.
        t->acApplyToAllWindows->trigger();
        t->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/translator.png"));
        t->reject();
    });
    // The call returns after the scripted step has closed the window; false stands for Cancel.
    EXPECT_FALSE(formServices().translateInterface(nullptr, 1, QStringLiteral("fLNG_LANGUAGES"), {}));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(caption("acExportLanguageIntoXML"), exportBefore);
    EXPECT_EQ(caption("acImportLanguageFromXML"), QStringLiteral("Завантажити пакет"));

    // OK: the opener commits what was edited.
    script.then([](QWidget* w) {
        auto* t = qobject_cast<TfTranslatorEx*>(w);
        ASSERT_NE(t, nullptr);
        t->grid->setCurrentCell(rowOf(t, "acExportLanguageIntoXML"), 2);
        t->mCaption->setPlainText(QStringLiteral("Вивантажити"));
        t->accept();
    });
    EXPECT_TRUE(formServices().translateInterface(nullptr, 1, QStringLiteral("fLNG_LANGUAGES"), {}));
    EXPECT_EQ(caption("acExportLanguageIntoXML"), QStringLiteral("Вивантажити"));
}

TEST_F(Translator, TheFilterBoxesChooseTranslatedOrNotAndALanguageNotListedGivesTheFirst)
{
    // Marks exactly one row of the form as translated, which gives the row counts below their
    // fixed differences of 1 and all - 1.
    run(QStringLiteral("update LNG_INTERFACE set IS_TRANSLATED = 1 where LNG_ID = 1 and FORM_NAME = 'fLNG_LANGUAGES' "
                       "and CONTROL_NAME = 'fLNG_LANGUAGES'"));
    // 999 is a language that is not in the list, so the combo must fall back to its first entry.
    TfTranslatorEx t(*m_conn, 999, QStringLiteral("fLNG_LANGUAGES"));
    EXPECT_EQ(t.cbLanguage->currentIndex(), 0);
    // The marked row belongs to language 1, so the counts are taken there, whichever language
    // comes first.
    t.cbLanguage->setCurrentIndex(t.cbLanguage->findData(1));
    // With neither box checked nothing is filtered. If the form had 3 rows, the steps below would
    // show 1 with the first box, 3 with both and 2 with the second alone.
    const int all = t.grid->rowCount();
    EXPECT_GE(all, 3);
    t.chbTraslated->setChecked(true);
    EXPECT_EQ(t.grid->rowCount(), 1);
    t.chbNotTraslated->setChecked(true);
    EXPECT_EQ(t.grid->rowCount(), all);
    t.chbTraslated->setChecked(false);
    EXPECT_EQ(t.grid->rowCount(), all - 1);
    // No opener stands behind this translator to commit or roll back, so the test ends its
    // transaction itself.
    t.transaction().rollback();
}

// The front's translator lists the texts of the window's forms in the front language only,
// without the form column; Cancel drops its edits, OK through the opener keeps them.
TEST_F(Translator, TheFrontTranslatorListsOnlyItsFormsInTheFrontLanguage)
{
    run(QStringLiteral("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, IS_TRANSLATED) values "
                       "(2, 'fFRONT_TEST', 'btPay', 'Pay', 0)"));
    run(QStringLiteral("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, IS_TRANSLATED) values "
                       "(2, 'frFrontGoods', 'colName', 'Goods', 0)"));
    // Same form and control as the first row but in language 1; it must not turn up in a list for
    // language 2.
    run(QStringLiteral("insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, IS_TRANSLATED) values "
                       "(1, 'fFRONT_TEST', 'btPay', 'Оплата', 0)"));
    InstallSettingsWindows();
    ASSERT_TRUE(formServices().translateFront);
    test::ModalScript script;
    QStringList listed;
    bool formColumnHidden = false;
    script.then([&](QWidget* w) {
        auto* t = qobject_cast<TfTRANSLATOR*>(w);
        ASSERT_NE(t, nullptr);
        // Taken while the window is open, since isVisible() is false for any child of a closed
        // window.
        formColumnHidden = t->grid->isColumnHidden(0) && !t->cbLanguage->isVisible();
        // Joins control and caption, as in "btPay=Pay", so one comparison covers both the rows
        // listed and their language.
        for (int r = 0; r < t->grid->rowCount(); ++r)
            listed << t->grid->item(r, 1)->text() + QLatin1Char('=') + t->grid->item(r, 2)->text();
        t->grid->setCurrentCell(rowOf(t, "btPay"), 2);
        t->mCaption->setPlainText(QStringLiteral("Pay now"));
        t->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_translator.png"));
        t->reject();
    });
    EXPECT_FALSE(
        formServices().translateFront(nullptr, 2, {QStringLiteral("fFRONT_TEST"), QStringLiteral("frFrontGoods")}));
    EXPECT_TRUE(script.done());
    // Sorted because the order of the grid's rows is not what is tested.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("btPay=Pay"), QStringLiteral("colName=Goods")}));
    EXPECT_TRUE(formColumnHidden);
    // Queries anew on each call: once after Cancel, expecting the old "Pay", and once after OK,
    // expecting "Pay now".
    const auto stored = [this] {
        return DBExecValue(*m_other, QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and "
                                                    "FORM_NAME = 'fFRONT_TEST' and CONTROL_NAME = 'btPay'"))
            .toString();
    };
    EXPECT_EQ(stored(), QStringLiteral("Pay"));
    script.then([](QWidget* w) {
        auto* t = qobject_cast<TfTRANSLATOR*>(w);
        ASSERT_NE(t, nullptr);
        t->grid->setCurrentCell(rowOf(t, "btPay"), 2);
        t->mCaption->setPlainText(QStringLiteral("Pay now"));
        t->accept();
    });
    // One form is enough this time, since btPay belongs to fFRONT_TEST. True means OK, and the new
    // caption must then be visible to the other connection.
    EXPECT_TRUE(formServices().translateFront(nullptr, 2, {QStringLiteral("fFRONT_TEST")}));
    EXPECT_EQ(stored(), QStringLiteral("Pay now"));
}

} // namespace
} // namespace tarvik
