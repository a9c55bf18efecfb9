// The interface translator on a real database: its edits live in its own transaction
// until the opener commits them, while "Apply To All Windows" is committed at once.
#include "tarvik/core/form_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uTranslatorEx.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace tarvik {
namespace {

class Translator : public test::DemoFormTest<TfTemplateEx> {
protected:
    QString caption(const char* control)
    {
        return DBExecValue(
                   *m_other,
                   QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 1 and FORM_NAME = 'fLNG_LANGUAGES' "
                                  "and CONTROL_NAME = ?"),
                   {QString::fromLatin1(control)})
            .toString();
    }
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
        t->grid->setCurrentCell(exportRow, 2);
        t->mCaption->setPlainText(QStringLiteral("Вивантажити"));
        t->grid->setCurrentCell(importRow, 2); // the edited row is written in the translator's transaction
        t->mCaption->setPlainText(QStringLiteral("Завантажити пакет"));
        t->acApplyToAllWindows->trigger();
        t->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/translator.png"));
        t->reject();
    });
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
    run(QStringLiteral("update LNG_INTERFACE set IS_TRANSLATED = 1 where LNG_ID = 1 and FORM_NAME = 'fLNG_LANGUAGES' "
                       "and CONTROL_NAME = 'fLNG_LANGUAGES'"));
    TfTranslatorEx t(*m_conn, 999, QStringLiteral("fLNG_LANGUAGES"));
    EXPECT_EQ(t.cbLanguage->currentIndex(), 0);
    t.cbLanguage->setCurrentIndex(t.cbLanguage->findData(1));
    const int all = t.grid->rowCount();
    EXPECT_GE(all, 3);
    t.chbTraslated->setChecked(true);
    EXPECT_EQ(t.grid->rowCount(), 1);
    t.chbNotTraslated->setChecked(true);
    EXPECT_EQ(t.grid->rowCount(), all);
    t.chbTraslated->setChecked(false);
    EXPECT_EQ(t.grid->rowCount(), all - 1);
    t.transaction().rollback();
}

} // namespace
} // namespace tarvik
