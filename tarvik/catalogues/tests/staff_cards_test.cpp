/*
 * Runs the subdivision, employee and organisation cards from the grid action to the stored row. A
 * test opens the catalogue form, queues a script for the card, starts an add or edit action and,
 * after the card has closed, reads the result back through m_other. Dialogs opened from a card are
 * served by onNextModal, which has to be called just before the action that opens the dialog,
 * since that action does not return until the dialog closes. The fixtures change settings shared
 * by the whole process, namely the record pickers and the program arguments, and put them back in
 * TearDown.
 */
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/goods_catalogues.h"

#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uLookupEdit.h"
#include "test/support/modal.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Saves a picture of the widget into the folder named by the environment variable, or into the
// temporary folder when it is unset or empty. Missing folders are created. The result of saving is
// ignored, so a picture that cannot be written does not fail a test.
void shot(QWidget* w, const QString& file)
{
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + file);
}

class Subdivisions : public tarvik::test::DemoFormTest<TfDIC_SUBDIVISION> {
protected:
    void SetUp() override
    {
        // The base set-up goes first; the language and the pickers are then laid over what it
        // prepared.
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
        // The folders are picked in the goods catalogue.
        InstallCataloguePickers([](const QString& name) -> TDicClass {
            // The name decides which catalogue is built. Any other name gets an empty class, so
            // this fixture offers the goods catalogue alone.
            if (name == QStringLiteral("fDIC_GOODS"))
                return [] { return NewDicGoods(); };
            return {};
        });
    }
    void TearDown() override
    {
        // The hook lives in the shared form services and would outlast the fixture, so it is
        // dropped before the base is torn down.
        formServices().pickRecords = nullptr;
        DemoFormTest::TearDown();
    }
};

TEST_F(Subdivisions, ANewSubdivisionStopsTheProductionOfAGoodsFolderWithItsNewIdAndCancelKeepsNothing)
{
    // The same steps run twice, first ended by Cancel and then by OK, so the way the card closes
    // is the only thing that can change the stored rows.
    for (const bool ok : {false, true}) {
        // The form of the previous pass is destroyed before another is opened.
        m_form.reset();
        TfDIC_SUBDIVISION* f = openForm(760, 440);
        ASSERT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        qlonglong created = 0;
        // Starts as -1, so a script that never reached the list cannot look like an empty list.
        int listed = -1;
        QVariant source, autoAdd;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_SUBDIVISION_EDITOR*>(w);
            ASSERT_TRUE(card);
            // Read before anything is set: these are the values a new record starts with, 0 and 1
            // as checked below.
            source = card->DataSource()->value(QStringLiteral("FRONT_SERVICE_SRC_ID"));
            autoAdd = card->DataSource()->value(QStringLiteral("IS_FRONT_AUTO_SERVICE_ADD"));
            card->DataSource()->setValue(QStringLiteral("NAME"), QStringLiteral("Terrace"));
            if (ok)
                shot(card, QStringLiteral("subdivision_general.png"));
            // Leaving the first page stores the new subdivision: the links get its id.
            card->pcMain->setCurrentWidget(card->tsProdStop);
            created = card->RecordId().toLongLong();
            tarvik::test::onNextModal([](QWidget* m) {
                auto* picker = qobject_cast<TfDicEx*>(m);
                ASSERT_TRUE(picker);
                const bool found = picker->frTree->SelectNode(5111);
                EXPECT_TRUE(found);
                // The picker is closed on both paths. If the folder is missing, the test fails on
                // the expectation instead of waiting in a dialog nobody closes.
                if (found)
                    picker->accept();
                else
                    picker->reject();
            });
            card->frProdStop->ExecuteGridAction(eacAdd);
            QTest::qWait(20);
            // Rows are fetched to the end before they are counted.
            card->frProdStop->qr()->fetchAll();
            listed = card->frProdStop->RecordCount();
            if (ok) {
                shot(card, QStringLiteral("subdivision_stop_production.png"));
                card->accept();
            } else {
                card->reject();
            }
        });
        f->frMaster->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(source.toInt(), 0);
        EXPECT_EQ(autoAdd.toInt(), 1);
        // Without a real id both counts below would look for record 0, and the Cancel pass would
        // succeed for the wrong reason.
        ASSERT_GT(created, 0);
        EXPECT_EQ(listed, 1);
        // The card had already stored the subdivision and its link when the list was counted, so
        // for Cancel the expected 0 means that stored rows are undone, not merely that nothing was
        // written.
        const int kept = ok ? 1 : 0;
        EXPECT_EQ(
            DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_SUBDIVISION where ID = ?"), {id(created)})
                .toInt(),
            kept);
        EXPECT_EQ(
            DBExecValue(*m_other,
                        QStringLiteral("select count(*) from DIC_SUBDIVISION_PROD_STOP where SUBDIVISION_ID = ? and "
                                       "GOODS_GRP_ID = 5111"),
                        {id(created)})
                .toInt(),
            kept);
    }
}

using Employees = tarvik::test::DemoFormTest<TfDIC_EMPLOYEE>;

TEST_F(Employees, TheEmploymentDatesLimitEachOtherAndThePhotoIsStoredOnItsOwnQuery)
{
    // Group 0 puts the employee under the node selected below, and the two fixed dates give the
    // calendars known limits.
    run(QStringLiteral(
        "update DIC_EMPLOYEE set GRP_ID = 0, DATE_START = '2026-01-10', DATE_STOP = '2026-06-30' where ID = 2"));
    TfDIC_EMPLOYEE* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(2)}));
    // A small picture encoded in memory. The same bytes are compared at the end, so the column has
    // to return them unchanged.
    QImage image(20, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    QDate earliestStop, latestStart, stopAfterEarlyPick;
    bool photoOwn = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* card = qobject_cast<TfDIC_EMPLOYEE_EDITOR*>(w);
        ASSERT_TRUE(card);
        card->pcMain->setCurrentWidget(card->tsDates);
        // The limits cross over: the start, 10 January, is the earliest stop, and the stop, 30
        // June, is the latest start.
        earliestStop = card->edDATE_STOP->calendarWidget()->minimumDate();
        latestStart = card->edDATE_START->calendarWidget()->maximumDate();
        // A stop before the start cannot be picked.
        card->edDATE_STOP->calendarWidget()->setSelectedDate(QDate(2025, 12, 1));
        // 1 December 2025 lies before the start, so the calendar must not have taken it. The check
        // accepts whatever date it holds from 10 January on.
        stopAfterEarlyPick = card->edDATE_STOP->calendarWidget()->selectedDate();
        shot(card, QStringLiteral("employee_dates.png"));
        // The pointer is tested first, so a card without a photo query gives false here rather
        // than a crash.
        photoOwn = card->qrPhoto && card->imPHOTO->DataSource() == card->qrPhoto.get();
        // The picture is written to the photo's own query, not to the card's record, so accepting
        // the card has to store both.
        if (card->qrPhoto)
            card->qrPhoto->setValue(QStringLiteral("PHOTO"), png.data());
        card->accept();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(earliestStop, QDate(2026, 1, 10));
    EXPECT_EQ(latestStart, QDate(2026, 6, 30));
    EXPECT_GE(stopAfterEarlyPick, QDate(2026, 1, 10));
    EXPECT_TRUE(photoOwn);
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select PHOTO from DIC_EMPLOYEE where ID = 2"), {}).toByteArray(),
              png.data());
}

} // namespace

namespace {

// Adds two clients in group 0 for the organisation's client list and clears the program arguments
// afterwards.
class OrganisationCard : public tarvik::test::DemoFormTest<TfDIC_ORG> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (8851, 'Halyna', 0)"));
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (8852, 'Roman', 0)"));
    }
    void TearDown() override
    {
        // Done here and not at the end of a test, because a failed ASSERT leaves the test body
        // early and the switch would reach the next test.
        setProgramArguments({});
        DemoFormTest::TearDown();
    }
};

TEST_F(OrganisationCard, ANewOrganisationKeepsItsDocumentWithItsPictureAndTheClientsMarkedAtOnce)
{
    // Set before the form and its card are built; with this switch the card shows its clients
    // page.
    setProgramArguments({QStringLiteral("tarvik"), QStringLiteral("-KELVO")});
    TfDIC_ORG* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    qlonglong created = 0;
    bool clientsShown = false;
    QString printerDialog;
    QStringList tail;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* card = qobject_cast<TfDIC_ORG_EDITOR*>(w);
        ASSERT_TRUE(card);
        card->DataSource()->setValue(QStringLiteral("NAME"), QStringLiteral("Registry client"));
        clientsShown = card->pcMain->isTabVisible(card->pcMain->indexOf(card->tsClients));
        card->pcMain->setCurrentWidget(card->frDocuments->parentWidget());
        // Read after the move to the documents page; the final queries look up the document and
        // the clients under this id.
        created = card->RecordId().toLongLong();
        tarvik::test::onNextModal([&](QWidget* m) {
            auto* doc = qobject_cast<TfDIC_ORG_DOCUMENTS_EDITOR*>(m);
            ASSERT_TRUE(doc);
            doc->DataSource()->setValue(QStringLiteral("DOCUMENT_ID"), id(8811));
            doc->DataSource()->setValue(QStringLiteral("DATE_EXPIRE"), QDate(2027, 3, 1));
            // The field takes the encoded picture itself, not the key of a picture kept elsewhere;
            // the same bytes are read back below.
            doc->DataSource()->setValue(QStringLiteral("IMAGE_ID"), png.data());
            shot(doc, QStringLiteral("organisation_document_editor.png"));
            doc->accept();
        });
        card->frDocuments->ExecuteGridAction(eacAdd);
        QList<TUSpeedButton*> buttons = card->frDocuments->toolButtons();
        // The list is put in order of Position, so that neighbours in it are neighbours on the
        // bar.
        std::sort(buttons.begin(), buttons.end(),
                  [](TUSpeedButton* a, TUSpeedButton* b) { return a->Position < b->Position; });
        for (TUSpeedButton* b : buttons)
            tail << b->objectName();
        // The picture goes to the printer dialog; nothing is printed when it is closed.
        tarvik::test::onNextModal([&](QWidget* m) {
            printerDialog = QString::fromLatin1(m->metaObject()->className());
            qobject_cast<QDialog*>(m)->reject();
        });
        // The action opens the printer dialog, so the handler that closes it has to be waiting
        // already.
        card->acDocPrint->trigger();
        shot(card, QStringLiteral("organisation_documents.png"));
        card->pcMain->setCurrentWidget(card->tsClients);
        tarvik::test::onNextModal([](QWidget* m) {
            auto* picker = qobject_cast<TfDicEx*>(m);
            ASSERT_TRUE(picker);
            const bool found = picker->frTree->SelectNode(0);
            EXPECT_TRUE(found);
            // Two marks in one pick: a single add action has to create a link for each of them.
            const TArVar marks{id(8851), id(8852)};
            picker->frMaster->setSelectedValueMem(&marks);
            picker->accept();
        });
        card->frClients->ExecuteGridAction(eacAdd);
        card->accept();
    });
    f->frMaster->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(clientsShown);
    ASSERT_GT(created, 0);
    EXPECT_EQ(printerDialog, QStringLiteral("QPrintDialog"));
    // A missing button gives -1. Requiring at least 1 also makes the look at the button before it
    // valid. In a bar of ten, the print button is expected at index 7, with a divider at 6 and two
    // buttons at 8 and 9.
    const int print = static_cast<int>(tail.indexOf(QStringLiteral("tbDocPrint")));
    ASSERT_GE(print, 1);
    EXPECT_EQ(tail.value(print - 1), QStringLiteral("tbdiv3"));
    // Two buttons of the bar stay after them.
    EXPECT_EQ(print, tail.size() - 3) << tail.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(
        DBExecValue(*m_other,
                    QStringLiteral("select IMAGE_ID from DIC_ORG_DOCUMENTS where ORG_ID = ? and DOCUMENT_ID = 8811"),
                    {id(created)})
            .toByteArray(),
        png.data());
    // The inner query sorts the clients, so the joined text does not depend on the order in which
    // the links were stored.
    EXPECT_EQ(DBExecValue(*m_other,
                          QStringLiteral("select list(CLIENT_ID, ',') from (select CLIENT_ID from DIC_ORG_CLIENT where "
                                         "ORG_ID = ? order by CLIENT_ID)"),
                          {id(created)})
                  .toString(),
              QStringLiteral("8851,8852"));

    // Without the switch the clients page is not there.
    setProgramArguments({QStringLiteral("tarvik")});
    // Built directly, without a form or a record, after the arguments were replaced: the page's
    // visibility is settled by the time the card is constructed.
    TfDIC_ORG_EDITOR plain;
    EXPECT_FALSE(plain.pcMain->isTabVisible(plain.pcMain->indexOf(plain.tsClients)));
}

TEST_F(OrganisationCard, ADocumentsKindIsPickedInTheDocumentsCatalogueThroughItsButton)
{
    // A new organisation starts without documents, so the query at the end can find just the row
    // added here.
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (861, 0, 'Registered')"));
    TfDIC_ORG* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(861)}));
    QString pickerName, shown;
    int kinds = 0;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* card = qobject_cast<TfDIC_ORG_EDITOR*>(w);
        ASSERT_TRUE(card);
        card->pcMain->setCurrentWidget(card->frDocuments->parentWidget());
        // Three dialogs are nested here: the card, the document editor and the catalogue. Each
        // handler sets up the next one before making the click or action that opens it.
        tarvik::test::onNextModal([&](QWidget* m) {
            auto* doc = qobject_cast<TfDIC_ORG_DOCUMENTS_EDITOR*>(m);
            ASSERT_TRUE(doc);
            auto* kind = doc->findChild<TUDBLookupCombo*>(QStringLiteral("edDOCUMENT_ID"));
            // Both the combo and its button have to exist, as the click below goes to the button.
            ASSERT_TRUE(kind && kind->Button());
            tarvik::test::onNextModal([&](QWidget* p) {
                auto* picker = qobject_cast<TfDicEx*>(p);
                ASSERT_TRUE(picker);
                pickerName = picker->objectName();
                picker->frTree->SelectNode(0);
                QTest::qWait(5);
                picker->frMaster->qr()->fetchAll();
                // Counted after all rows were fetched, under the root node.
                kinds = picker->frMaster->RecordCount();
                shot(picker, QStringLiteral("documents_picker.png"));
                // If the kind is not found the picker is still closed, and the comparison of names
                // and keys reports the failure.
                if (picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(8812)}))
                    picker->accept();
                else
                    picker->reject();
            });
            // A real mouse click, so the link between the button and the catalogue is tested too.
            // It returns when the picker has closed, and the text read next is therefore the
            // picked name.
            QTest::mouseClick(kind->Button(), Qt::LeftButton);
            shown = kind->text();
            doc->accept();
        });
        card->frDocuments->ExecuteGridAction(eacAdd);
        card->accept();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(pickerName, QStringLiteral("fDIC_DOCUMENTS"));
    // The demo's two kinds.
    EXPECT_EQ(kinds, 2);
    // Compared with the name in the database, not with a fixed text, so the demo data may be
    // reworded.
    EXPECT_EQ(shown,
              DBExecValue(*m_other, QStringLiteral("select NAME from DIC_DOCUMENTS where ID = 8812")).toString());
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select DOCUMENT_ID from DIC_ORG_DOCUMENTS where ORG_ID = 861"))
                  .toLongLong(),
              8812);
}

} // namespace
