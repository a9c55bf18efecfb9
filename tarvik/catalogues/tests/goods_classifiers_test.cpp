/*
 * Drives the classifier lists and the goods card through real forms and checks both what the user
 * sees and what reaches the database. Each test opens a form, selects a tree node and runs grid or
 * tree actions. Dialogs are modal, so their answers have to be queued before the action that opens
 * them, and values seen inside are carried out in captured variables and judged once the action
 * returns. Stored results are read back through m_other instead of the form's own query. Rows
 * drawn bold are delivered ones, and much of the checking concerns what such rows and folders
 * refuse.
 */
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/goods_classifiers.h"
#include "tarvik/catalogues/goods_editor.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uLookupEdit.h"
#include "test/support/modal.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;

namespace {

QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// The picture goes to the directory named by TARVIK_SCREENSHOT_DIR, or to the temporary directory
// when that is unset or empty. The directory is created first because saving a pixmap does not
// create it. The result of save is not looked at, so a picture that could not be written does not
// fail a test.
void shot(QWidget* w, const QString& file)
{
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + file);
}

// Hands the grid's own drawing handler a fresh style option for the row's first cell and reads the
// font it leaves there, so nothing has to be painted on screen. A row that is not listed is
// recorded as a failure, which keeps the false returned then from passing as "drawn plain".
bool drawnBold(uGeoGrid::TfrGrid* frame, qlonglong rowId)
{
    dataset::Query* q = frame->qr();
    const int idField = q->fieldIndex(QStringLiteral("ID"));
    for (int r = 0; r < q->recordCount(); ++r)
        if (q->cellValue(r, idField).toLongLong() == rowId) {
            QStyleOptionViewItem o;
            frame->GridOnDrawColumnCell(o, frame->GridDB()->model()->index(r, 0));
            return o.font.bold();
        }
    ADD_FAILURE() << "row " << rowId << " not listed";
    return false;
}

// Returns the ids in the order of the query, so comparing with a list checks the order as well as
// the contents. Everything is fetched first, otherwise the record count could cover just the rows
// loaded so far.
QList<qlonglong> ids(uGeoGrid::TfrGrid* frame)
{
    QList<qlonglong> list;
    dataset::Query* q = frame->qr();
    q->fetchAll();
    for (int r = 0; r < q->recordCount(); ++r)
        list << q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
    return list;
}

// The base class depends on Form, so its members have to be reached through this-> in here; the
// tests themselves, which derive from a concrete instance, can name them directly.
template <class Form> class ClassifierTest : public tarvik::test::DemoFormTest<Form> {
protected:
    Form* open()
    {
        Form* f = this->openForm(900, 520);
        this->m_dlg.LngID = 1;
        return f;
    }
    // A failed assertion leaves this helper but not the test that called it, so the test goes on
    // and its next check fails too. The short wait runs the event loop, letting work queued by the
    // selection finish before the grid is read.
    void selectNode(qlonglong node)
    {
        ASSERT_TRUE(this->m_form->frTree->SelectNode(node));
        QTest::qWait(5);
    }
    // Gives the first value of a statement run on m_other, so an expectation rests on stored data
    // and not on what the form's grid holds.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*this->m_other, sql, params); }
};

using ExtraParameterKinds = ClassifierTest<TfDIC_GOODS_EXPARAMS_LIST>;
using ProductClassifier = ClassifierTest<TfDIC_GOODS_CLASSIFIER_DK>;
using CustomsClassifier = ClassifierTest<TfDIC_GOODS_UKTZED>;
using GoodsCardCodes = ClassifierTest<TfDIC_GOODS>;

TEST_F(ExtraParameterKinds, ADeliveredKindIsCopiedIntoOneOfTheUsersButNeitherChangedNorDeleted)
{
    TfDIC_GOODS_EXPARAMS_LIST* f = open();
    selectNode(1);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(1)}));
    EXPECT_TRUE(drawnBold(f->frMaster, 1));
    // Refused before any editor or question comes up.
    EXPECT_FALSE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_FALSE(f->frMaster->ExecuteGridAction(eacDel));
    EXPECT_FALSE(f->frTree->ExecuteTreeAction(eacEdit));
    EXPECT_FALSE(f->frTree->ExecuteTreeAction(eacDel));
    // The script must exist before eacCopy runs: the action does not return until the editor is
    // closed, and the script is what closes it.
    ModalScript script;
    script.then([](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_GOODS_EXPARAMS_LIST_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The editor opens with text already in the name, so it is selected first and the typing
        // replaces it instead of adding to it.
        ed->edPARAM_NAME->selectAll();
        QTest::keyClicks(ed->edPARAM_NAME, QStringLiteral("Classifier code, own"));
        ed->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacCopy));
    EXPECT_TRUE(script.done());
    TParams row;
    // The new row's ID is not known beforehand, so the row is looked up by the name just typed.
    // The values come back in the order of the select: ID, PARAM_CODE, IS_SYSTEM.
    DBSelectRow(*m_other, QStringLiteral("select ID, PARAM_CODE, IS_SYSTEM from DIC_GOODS_EXPARAMS_LIST where PARAM_NAME = "
                                         "'Classifier code, own'"),
                {}, row);
    ASSERT_FALSE(row.value(0).isNull());
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("RXXXXG33"));
    EXPECT_EQ(row.value(2).toInt(), 0);
    EXPECT_FALSE(drawnBold(f->frMaster, row.value(0).toLongLong()));
    // The copy is the user's: it may be changed.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {row.value(0)}));
    // Cancelling is enough here. That the script was used up proves the editor came up, which is
    // exactly what did not happen for row 1; the action's own result says little after a cancel
    // and is not checked.
    ModalScript edit;
    edit.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(edit.done());
}

TEST_F(ProductClassifier, NothingIsAddedChangedOrDeletedInTheGridOrTheTree)
{
    TfDIC_GOODS_CLASSIFIER_DK* f = open();
    selectNode(0);
    ASSERT_EQ(ids(f->frMaster), (QList<qlonglong>{7801, 7802}));
    EXPECT_FALSE(f->frMaster->CanMultiSelect);
    for (const TEditAction a : {eacAdd, eacCopy, eacEdit, eacDel})
        EXPECT_FALSE(f->frMaster->ExecuteGridAction(a)) << a;
    for (const TEditAction a : {eacAdd, eacCopy, eacEdit, eacDel, eacAddSubNode, eacAddDynNode, eacAddDynSubNode})
        EXPECT_FALSE(f->frTree->ExecuteTreeAction(a)) << a;
    // The flags are joined with "or" inside a single EXPECT_FALSE, so one right that is granted is
    // enough to fail the check.
    EXPECT_FALSE(f->frMaster->CanInsert() || f->frMaster->CanUpdate() || f->frMaster->CanDelete());
    EXPECT_FALSE(f->frTree->CanInsert() || f->frTree->CanInsertSub() || f->frTree->CanUpdate() || f->frTree->CanDelete() ||
                 f->frTree->CanInsertDyn());
}

TEST_F(CustomsClassifier, DeliveredFoldersAreLockedAndAUsersFolderCopiesAndDeletesButNeverEdits)
{
    TfDIC_GOODS_UKTZED* f = open();
    selectNode(1);
    ASSERT_EQ(ids(f->frMaster), (QList<qlonglong>{7801, 7802}));
    EXPECT_TRUE(drawnBold(f->frMaster, 7801));
    EXPECT_EQ(f->mText_NTR->toPlainText(), QStringLiteral("Кава смажена"));
    for (const TEditAction a : {eacAdd, eacCopy, eacEdit, eacDel})
        EXPECT_FALSE(f->frMaster->ExecuteGridAction(a)) << a;
    for (const TEditAction a : {eacAdd, eacEdit, eacDel, eacAddSubNode})
        EXPECT_FALSE(f->frTree->ExecuteTreeAction(a)) << a;
    EXPECT_FALSE(f->frTree->CanUpdate() || f->frTree->CanDelete() || f->frTree->CanInsertSub());

    // This 7801 is a folder of DIC_GOODS_UKTZED_GRP, not the row 7801 seen above in folder 1; the
    // two tables number their rows separately. Its rows are the user's and are drawn plain, yet
    // adding and editing stay refused while copying and deleting work.
    selectNode(7801);
    ASSERT_EQ(ids(f->frMaster), QList<qlonglong>{7803});
    EXPECT_FALSE(drawnBold(f->frMaster, 7803));
    EXPECT_FALSE(f->frMaster->CanInsert());
    EXPECT_FALSE(f->frMaster->ExecuteGridAction(eacEdit));
    ModalScript copy;
    // The copy is accepted unchanged and so keeps the code of row 7803. That is why the count of
    // 220110 in the folder is then 2: the original and its copy.
    copy.then([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacCopy));
    EXPECT_TRUE(copy.done());
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_UKTZED where GRP_ID = 7801 and CODE_N_ID = '220110'")).toInt(), 2);
    // With the question switched off the deletion runs straight through; no script is waiting here
    // to answer a dialog.
    f->frMaster->askDelete = false;
    // Deleting acts on the current row, and after a copy that need not be the original, so the row
    // is located again. The count below asks for this ID alone and is not disturbed by the copy,
    // which has the same code.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(7803)}));
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacDel));
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_GOODS_UKTZED where ID = 7803")).toInt(), 0);
}

TEST_F(CustomsClassifier, RowsMoveOnlyBetweenTheUsersFoldersAndTheCodeIsFoundByItsDigits)
{
    // A second folder of the user's and one more row are added before the form is opened, so that
    // there is a permitted target for a move and a fourth row for the searches.
    run(QStringLiteral("insert into DIC_GOODS_UKTZED_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (7802, 0, 'Other', 0)"));
    run(QStringLiteral("insert into DIC_GOODS_UKTZED (ID, GRP_ID, NAME, CODE_N) values (7804, 7801, 'Computers', '84.71.30')"));
    // The moves run in this order and build on each other. Row 7804 first goes from the user's
    // folder 7801 to 7802; from there it may not go to the delivered folder 1. Row 7801 lies in
    // folder 1 and may not leave it for a user's folder.
    const struct {
        qlonglong row, folder;
        bool moved;
    } moves[] = {{7804, 7802, true}, {7804, 1, false}, {7801, 7802, false}};
    for (const auto& m : moves) {
        bool refused = false;
        try {
            run(QStringLiteral("execute procedure Z$DIC_GOODS_UKTZED_U(?, ?)"), {id(m.row), id(m.folder)});
        } catch (...) {
            refused = true;
        }
        EXPECT_EQ(refused, !m.moved) << m.row << " to " << m.folder;
        // Being in the target folder must agree with the expected outcome, so a refused move also
        // has to leave the row out of that folder; an error alone would not satisfy the check.
        EXPECT_EQ(other(QStringLiteral("select GRP_ID from DIC_GOODS_UKTZED where ID = ?"), {id(m.row)}).toLongLong() == m.folder,
                  m.moved);
    }

    TfDIC_GOODS_UKTZED* f = open();
    EXPECT_EQ(f->GrpUpdateEx, QStringLiteral("execute procedure Z$DIC_GOODS_UKTZED_U(:ID, :P)"));
    selectNode(0);
    const QList<qlonglong> all = ids(f->frMaster);
    ASSERT_EQ(all.size(), 4);
    TUDBGrid* g = f->frMaster->GridDB();
    // The cursor is put in the CODE_N column before the fast filter is used. Row 0 is sure to
    // exist because four rows were just asserted.
    g->setCurrentIndex(g->model()->index(0, f->frMaster->qr()->fieldIndex(QStringLiteral("CODE_N"))));
    // Dots and blanks do not count, whatever the stored code uses: "2201.10" finds the row whose
    // digits are 220110, and "84.71" finds 84.71.30 by its beginning. Text without a digit, such
    // as "coffee", leaves all rows listed, while digits that match no code, such as 9999, give an
    // empty list.
    const struct {
        const char* typed;
        QList<qlonglong> found;
    } finds[] = {{"84.71", {7804}}, {"0901 2", {7801}}, {"2201.10", {7803}}, {"coffee", all}, {"9999", {}}};
    for (const auto& c : finds) {
        // Each search replaces the one before it: "0901 2" finds row 7801 although "84.71" had
        // just left it out.
        f->frMaster->ExecFastFilter(QString::fromUtf8(c.typed), true);
        EXPECT_EQ(ids(f->frMaster), c.found) << c.typed;
    }
}

TEST_F(GoodsCardCodes, TheParameterEditorShowsTheClassifierOnlyForItsKindAndWritesTheChosenCode)
{
    // Gives goods 2406 a second parameter of another kind, so the same editor can be opened once
    // without and once with the classifier. In this insert 7802 is the parameter row and 7801 its
    // kind.
    run(QStringLiteral("insert into DIC_GOODS_EX_PARAMS (ID, GOODS_ID, PARAM_ID, PARAM_VALUE) values (7802, 2406, 7801, "
                       "'Ukraine')"));
    TfDIC_GOODS* f = open();
    selectNode(5111);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(2406)}));
    // Filled in while the dialogs are open and checked after they close, since visibility and
    // height can be read just while the editor is shown. The starting values fail the checks if a
    // dialog was not reached.
    bool shownForCode = false, hiddenForCountry = false, shownAgain = false;
    QVariant classifierShown;
    int tallHeight = 0, shortHeight = 0;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* card = qobject_cast<TfDIC_GOODS_EDITOR*>(w);
        ASSERT_TRUE(card);
        card->pcGoods->setCurrentWidget(card->tsAdditional);
        ASSERT_EQ(ids(card->frAdditionalParams), (QList<qlonglong>{7801, 7802}));
        // The country row first: no classifier.
        ASSERT_TRUE(card->frAdditionalParams->qr()->locate(QStringLiteral("ID"), {id(7802)}));
        onModalAbove(card, [&](QWidget* e) {
            auto* ed = qobject_cast<TfDIC_GOODS_ADDITIONAL_PARAM*>(e);
            ASSERT_TRUE(ed);
            hiddenForCountry = !ed->edCLASSIFIER_DK_ID->isVisible();
            shortHeight = ed->height();
            ed->reject();
        });
        card->frAdditionalParams->ExecuteGridAction(eacEdit);
        ASSERT_TRUE(card->frAdditionalParams->qr()->locate(QStringLiteral("ID"), {id(7801)}));
        onModalAbove(card, [&](QWidget* e) {
            auto* ed = qobject_cast<TfDIC_GOODS_ADDITIONAL_PARAM*>(e);
            ASSERT_TRUE(ed);
            shownForCode = ed->edCLASSIFIER_DK_ID->isVisible() && ed->lCLASSIFIER_DK_ID->isVisible();
            classifierShown = ed->edCLASSIFIER_DK_ID->Value();
            tallHeight = ed->height();
            shot(ed, QStringLiteral("goods_additional_param.png"));
            // Another kind hides it, the classifier's kind shows it again.
            ed->DataSource()->setValue(QStringLiteral("PARAM_ID"), id(7801));
            const bool hidden = !ed->edCLASSIFIER_DK_ID->isVisible();
            // PARAM_ID holds a kind, not a parameter row: 7801 is the country kind set just above,
            // and 1 is the kind that goes with the classifier.
            ed->DataSource()->setValue(QStringLiteral("PARAM_ID"), id(1));
            shownAgain = hidden && ed->edCLASSIFIER_DK_ID->isVisible();
            ed->edCLASSIFIER_DK_ID->setValue(id(7802));
            ed->accept();
        });
        card->frAdditionalParams->ExecuteGridAction(eacEdit);
        card->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(hiddenForCountry);
    EXPECT_TRUE(shownForCode);
    EXPECT_EQ(classifierShown.toLongLong(), 7801) << "the stored value 56.10 names its classifier row";
    // The window itself grows with the classifier row: the editor has to be 28 pixels taller when
    // the row is shown.
    EXPECT_EQ(tallHeight - shortHeight, 121 - 93);
    EXPECT_TRUE(shownAgain);
    // Classifier row 7802 was chosen, but the parameter stores its code as text, 56.30, and not
    // the row's id.
    EXPECT_EQ(other(QStringLiteral("select PARAM_VALUE from DIC_GOODS_EX_PARAMS where ID = 7801")).toString(),
              QStringLiteral("56.30"));
}

TEST_F(GoodsCardCodes, EnterInTheCodeTakesTheOnlyMatchAtOnceAndListsSeveralInThePicker)
{
    TfDIC_GOODS* f = open();
    selectNode(5111);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(2406)}));
    // The expected date is taken from the database server, so the test does not depend on the
    // clock of the workstation.
    const QDate today = DBServerDate(*m_other);
    QDate newRowDate;
    QVariant onlyMatch, onlyCode, picked;
    bool enterStayed = false, okFocused = false;
    QList<qlonglong> listed;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* card = qobject_cast<TfDIC_GOODS_EDITOR*>(w);
        ASSERT_TRUE(card);
        card->pcGoods->setCurrentWidget(card->tsTaxService);
        onModalAbove(card, [&](QWidget* e) {
            auto* ed = qobject_cast<TfDIC_GOODS_CL_DK_H_EDITOR*>(e);
            ASSERT_TRUE(ed);
            dataset::Query* q = ed->DataSource();
            newRowDate = q->value(QStringLiteral("DATE_TIME")).toDate();
            ed->edCode->setFocus();
            QTest::keyClicks(ed->edCode, QStringLiteral("2201"));
            // Just one row matches 2201, so no dialog is prepared for this key press. The row is
            // taken at once and its full code, 2201 10, replaces the typed part.
            QTest::keyClick(ed->edCode, Qt::Key_Return);
            enterStayed = ed->isVisible();
            okFocused = ed->focusWidget() == ed->btOk;
            onlyMatch = q->value(QStringLiteral("CLASSIFIER_UKTZED_ID"));
            onlyCode = q->value(QStringLiteral("CODE"));
            // "09" is in both delivered codes: the picker lists them and the user takes one.
            ed->edCode->setFocus();
            // The first Enter moved the focus to the OK button, and the field now holds a complete
            // code. Without selecting it, 09 would be typed into that code instead of replacing
            // it.
            ed->edCode->selectAll();
            QTest::keyClicks(ed->edCode, QStringLiteral("09"));
            onModalAbove(ed, [&](QWidget* p) {
                auto* picker = qobject_cast<TfDIC_GOODS_UKTZED*>(p);
                ASSERT_TRUE(picker);
                listed = ids(picker->frMaster);
                picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(7802)});
                picker->accept();
            });
            // This key press returns once the picker is closed, so the chosen id can be read on
            // the next line.
            QTest::keyClick(ed->edCode, Qt::Key_Return);
            picked = q->value(QStringLiteral("CLASSIFIER_UKTZED_ID"));
            shot(ed, QStringLiteral("goods_uktzed_code.png"));
            ed->accept();
        });
        card->frUKTZEDCodes->ExecuteGridAction(eacAdd);
        shot(card, QStringLiteral("goods_card_tax_service.png"));
        card->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(newRowDate, today);
    EXPECT_TRUE(enterStayed);
    EXPECT_TRUE(okFocused);
    EXPECT_EQ(onlyMatch.toLongLong(), 7803);
    EXPECT_EQ(onlyCode.toString(), QStringLiteral("2201 10"));
    EXPECT_EQ(listed, (QList<qlonglong>{7801, 7802}));
    EXPECT_EQ(picked.toLongLong(), 7802);
    TParams row;
    // The saved code has to follow the row taken in the picker: 7802 goes with 0902 30, neither
    // the typed 09 nor the 2201 10 of the earlier match.
    DBSelectRow(*m_other, QStringLiteral("select CLASSIFIER_UKTZED_ID, CODE, DATE_TIME from DIC_GOODS_CL_DK_H where GOODS_ID = 2406"),
                {}, row);
    EXPECT_EQ(row.value(0).toLongLong(), 7802);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("0902 30"));
    EXPECT_EQ(row.value(2).toDate(), today);
}

} // namespace
