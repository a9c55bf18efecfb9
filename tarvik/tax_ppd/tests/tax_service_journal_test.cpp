// The tax service's day-result journal on a server database: new documents, the refill
// of their goods lines from the sales, the header editor and the units catalogue.
#include "tarvik/tax_ppd/uDIC_TAX_SERVICE_UNITS.h"
#include "tarvik/tax_ppd/uJOR_TAX_SERVICE.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QDir>
#include <QLabel>
#include <QTabWidget>

using namespace tarvik;
using tarvik::tax::TfDIC_TAX_SERVICE_UNITS;
using tarvik::tax::TfExportTaxServiceResultOfDayEditor;
using tarvik::tax::TfJOR_TAX_SERVICE;
using tarvik::test::ModalScript;

namespace {

// Does nothing unless TARVIK_SCREENSHOT_DIR is set, so a normal run writes no files. The result of
// save() is not used, so a picture that cannot be written does not fail a test.
void shot(QWidget* w, const char* name)
{
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

// Results are read back through m_other and not through the form's own query, so the assertions
// concern what is stored in the database rather than what the form shows.
class TaxServiceJournal : public tarvik::test::DemoFormTest<TfJOR_TAX_SERVICE> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because m_dlg and run() used below belong to the base
        // fixture.
        DemoFormTest::SetUp();
        m_dlg.LngID = 1;
        // Without the demo document: each test makes its own.
        run(QStringLiteral("delete from JOR_TAX_SERVICE"));
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    TfJOR_TAX_SERVICE* open() { return openForm(900, 520); }
    // A document of the period 1 to 5 March 2025, committed on its own.
    void document(qlonglong id, const QString& extra = QString())
    {
        // DATE_TIME is the current moment, which puts the document inside the period that openOn()
        // sets. The IS_PAY_ columns are not named here: the refill test relies on the database's
        // own values, since its first refill counts cash, card and bank.
        run(QStringLiteral("insert into JOR_TAX_SERVICE (ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, FORM_F_J) values "
                           "(:ID, :NUM, current_timestamp, date '2025-03-01', date '2025-03-05', 0)"),
            {id, QString::number(id)});
        // The extra statement gets the document's id as its one parameter, so it must hold a
        // single placeholder for it.
        if (!extra.isEmpty())
            run(extra, {id});
    }
    // A closed cheque of that day with one line, paid as the payment says (cash, card, bank
    // or nothing).
    void cheque(qlonglong id, const QString& day, qlonglong goods, double cnt, double price, const char* pay,
                int noname = 1, int fiscalGroup = 1, qlonglong subdivision = 5101)
    {
        // The day is text cast by the database, so it is written as a full timestamp. The time
        // part matters: the refill test places cheques right at the edge of the period.
        run(QStringLiteral("insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID) values "
                           "(:ID, :NUM, cast(:DAY as timestamp), 1, :SUB)"),
            {id, QString::number(id), day, subdivision});
        // The line reuses the cheque's id as its own, which gives one line per cheque and requires
        // ids that are unique in both tables. The sum is worked out here: 2 pieces at 60 give 120.
        run(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_, IS_NONAME, FISCAL_GROUP) "
                           "values (:ID, :HD, :G, :CNT, :PRICE, :SUM_, :NONAME, :GRP)"),
            {id, id, goods, cnt, price, cnt * price, noname, fiscalGroup});
        // The payment name becomes part of two table names, CASH giving JOR_CASH and JOR_CASH_DT.
        // A table name cannot be a bound parameter, hence arg(). An empty name writes no payment
        // rows and so leaves the cheque unpaid.
        const QString kind = QString::fromLatin1(pay);
        if (kind.isEmpty())
            return;
        run(QStringLiteral("insert into JOR_%1 (ID, DOC_STATE, SUBDIVISION_ID, DOC_SUM) values (:ID, 1, :SUB, :S)").arg(kind),
            {id, subdivision, cnt * price});
        // This row ties the payment to its cheque through DOC_TYPE 0 and DOC_ID. The payment
        // covers the full sum of the cheque and takes the same id.
        run(QStringLiteral("insert into JOR_%1_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (:ID, :HD, 0, :DOC, :S)")
                .arg(kind),
            {id, id, id, cnt * price});
    }
    // The numbers are kept as text made by QString::number, so a stored 50.00 becomes "50" and can
    // be compared exactly, without a tolerance for doubles.
    struct Line {
        qlonglong goods;
        QString qty, net, amount, vat;
    };
    QList<Line> lines(qlonglong doc)
    {
        TResults rows;
        // Ordering by NN fixes the sequence, so a test may address the lines by index.
        DBSelectRows(*m_other,
                     QStringLiteral("select GOODS_ID, RXXXXG5, RXXXXG6, RXXXXG010, RXXXXG11_10 from JOR_TAX_SERVICE_DT "
                                    "where HD_ID = :ID order by NN"),
                     {doc}, rows);
        QList<Line> out;
        for (const auto& r : rows)
            out << Line{r.value(0).toLongLong(), QString::number(r.value(1).toDouble()),
                        QString::number(r.value(2).toDouble()), QString::number(r.value(3).toDouble()),
                        QString::number(r.value(4).toDouble())};
        return out;
    }
    // The value is returned as the stored text, so a comparison with "225.00" checks the two
    // decimals as well as the amount.
    QString param(qlonglong doc, const char* name)
    {
        return other(QStringLiteral("select PARAM_VALUE from JOR_TAX_SERVICE_PARAMS where HD_ID = :ID and PARAM_NAME = :N"),
                     {doc, QString::fromLatin1(name)})
            .toString();
    }
    // The journal with its tree on all documents and a period that holds today.
    TfJOR_TAX_SERVICE* openOn(qlonglong doc)
    {
        TfJOR_TAX_SERVICE* f = open();
        // Documents made by document() carry the current time and fall between yesterday and
        // today. The period they report on, in March 2025, plays no part in this filter.
        f->dtFROM_DATE_TIME->setDate(QDate::currentDate().addDays(-1));
        f->dtTO_DATE_TIME->setDate(QDate::currentDate());
        dataset::Query* q = f->frMaster->qr();
        // The search below is bounded by rowCount(), so the rows are fetched to the end before it
        // starts.
        q->fetchAll();
        for (int r = 0; r < q->rowCount(); ++r)
            if (q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong() == doc) {
                // Moving the cursor makes this the document that the refill and the editor act on.
                // If the id is not listed the cursor stays where it was, so a test can check
                // frMaster->ID() before going on.
                q->moveTo(r);
                break;
            }
        return f;
    }
};

// Both cases run on one database, and their order matters. The first starts with an empty table
// and stores a document with letter 0; the second turns that document to 1 and expects the next
// one to follow it.
TEST_F(TaxServiceJournal, ANewDocumentTakesTheDefaultsAndTheLetterTheDocumentsAlreadyUse)
{
    // No document yet has a letter: F (0). Then the documents are in J: the next one is J.
    const struct {
        // SQL to run before the form is opened; null means that nothing is prepared.
        const char* before;
        int letter;
    } cases[] = {{nullptr, 0}, {"update JOR_TAX_SERVICE set FORM_F_J = 1", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        if (c.before)
            run(QString::fromLatin1(c.before));
        TfJOR_TAX_SERVICE* f = open();
        QVariantMap inEditor;
        ModalScript script;
        // The steps are queued before the action, because ExecuteGridAction() does not return
        // until the modal editor is closed. The field values are copied out while the new row is
        // still in the editor.
        script.then([&](QWidget* w) {
            dataset::Query* q = f->frMaster->qr();
            for (const char* n : {"NUM", "DATE_TIME", "EXPORT_TYPE_ID", "NONAME_ID", "TAX_GROUP_ID", "IS_PAY_CASH",
                                  "IS_PAY_CARD", "IS_PAY_BANK", "DOC_STATE", "F_ID"})
                inEditor.insert(QString::fromLatin1(n), q->value(QString::fromLatin1(n)));
            auto* e = qobject_cast<TfExportTaxServiceResultOfDayEditor*>(w);
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->cbCash->isChecked());
            // The letter is checked in three places: the text in the combo box, F_ID in the
            // editor's row and FORM_F_J in the stored document.
            EXPECT_EQ(e->cbFormFJ->currentText(), QLatin1String(c.letter ? "J" : "F"));
            if (!c.before)
                shot(w, "tax_service_header_editor.png");
            static_cast<QDialog*>(w)->accept();
        });
        ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
        EXPECT_TRUE(script.done());
        // The expected date is asked of the server, not of the local clock, because the default is
        // midnight of the server's day.
        const QDate server = other(QStringLiteral("select current_date from RDB$DATABASE")).toDate();
        EXPECT_EQ(inEditor.value(QStringLiteral("DATE_TIME")).toDateTime(), QDateTime(server, QTime(0, 0)));
        for (const char* zero : {"EXPORT_TYPE_ID", "NONAME_ID", "TAX_GROUP_ID", "DOC_STATE"})
            EXPECT_EQ(inEditor.value(QString::fromLatin1(zero)).toInt(), 0) << zero;
        for (const char* one : {"IS_PAY_CASH", "IS_PAY_CARD", "IS_PAY_BANK"})
            EXPECT_EQ(inEditor.value(QString::fromLatin1(one)).toInt(), 1) << one;
        EXPECT_EQ(inEditor.value(QStringLiteral("F_ID")).toInt(), c.letter);
        // Stored as shown, with the journal's next number.
        const QString num = inEditor.value(QStringLiteral("NUM")).toString();
        TParams row;
        // The three flags are added in SQL, so 3 means that each of them is 1. A null among them
        // would make the whole sum null, which toInt() reads as 0.
        DBSelectRow(*m_other,
                    QStringLiteral("select DATE_TIME, FORM_F_J, IS_PAY_CASH + IS_PAY_CARD + IS_PAY_BANK, DOC_STATE from "
                                   "JOR_TAX_SERVICE where NUM = :NUM"),
                    {num}, row);
        // The size check shows that a row was found, before its values are read by position.
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row.value(0).toDateTime(), QDateTime(server, QTime(0, 0)));
        EXPECT_EQ(row.value(1).toInt(), c.letter);
        EXPECT_EQ(row.value(2).toInt(), 3);
        EXPECT_EQ(row.value(3).toInt(), 0);
        // The list is read again: the new document stands in it.
        EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("NUM")).toString(), num);
        if (!c.before)
            shot(f, "tax_service_journal.png");
        // The form is destroyed before the next case opens a new one; f must not be used after
        // this.
        m_form.reset();
    }
}

TEST_F(TaxServiceJournal, RefillReplacesTheLinesFromThePaidChequesOfTheSelection)
{
    run(QStringLiteral("update DIC_GOODS set TAX_SERVICE_UNIT_ID = 1 where ID = 5101"));
    // Two codes for the same goods with different start dates. The period ends on 5 March 2025, so
    // the code of January 2024 applies and that of June 2025 does not yet.
    run(QStringLiteral("insert into DIC_GOODS_CL_DK_H (ID, GOODS_ID, DATE_TIME, CODE) values (1, 5101, date '2024-01-01', '1601')"));
    run(QStringLiteral("insert into DIC_GOODS_CL_DK_H (ID, GOODS_ID, DATE_TIME, CODE) values (2, 5101, date '2025-06-01', '1602')"));
    // Two cheques of borsch at 60 (one paid in cash, one by card) make one line; tea at 30
    // by bank; what is outside the period, unpaid, or of another registration is left out.
    cheque(801, QStringLiteral("2025-03-01 12:00:00"), 5101, 2, 60, "CASH");
    // An hour before midnight on the last day still counts: DATE_TO holds only a date, and the
    // whole of that day belongs to the period.
    cheque(802, QStringLiteral("2025-03-05 23:00:00"), 5101, 1, 60, "CARD");
    cheque(803, QStringLiteral("2025-03-03 10:00:00"), 5103, 3, 30, "BANK");
    // Midnight of 6 March is the first moment outside the period. If it were let in, the quantity
    // of goods 5101 would be 8 and not 3.
    cheque(804, QStringLiteral("2025-03-06 00:00:00"), 5101, 5, 60, "CASH");
    // Cheques 805 and 806 both sell goods 5102, so a fault in either exclusion would show up as a
    // third line.
    cheque(805, QStringLiteral("2025-03-02 09:00:00"), 5102, 1, 80, "");
    cheque(806, QStringLiteral("2025-03-02 09:30:00"), 5102, 1, 80, "CASH", 0);
    document(70);
    // With NONAME_ID 1 the document takes cheque lines whose IS_NONAME is 1, the default of
    // cheque(). Cheque 806 was written with 0 and drops out.
    run(QStringLiteral("update JOR_TAX_SERVICE set NONAME_ID = 1 where ID = 70"));
    // A line typed in by hand before: the refill replaces it.
    run(QStringLiteral("insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG5) values (1, 70, 1, 5102, 9)"));
    TfJOR_TAX_SERVICE* f = openOn(70);
    // Makes sure that the cursor stands on document 70, since the refill works on the current row.
    ASSERT_EQ(f->frMaster->ID(), 70);
    f->acRefill->trigger();
    const QList<Line> got = lines(70);
    ASSERT_EQ(got.size(), 2);
    // 60 / 1.2 = 50 without VAT, 3 pieces: 150 and 30 VAT; tea 25 a piece, 75 and 15.
    EXPECT_EQ(got[0].goods, 5101);
    // The quantity is summed over cheques: 2 pieces from 801 and 1 from 802, although they were
    // paid in different ways.
    EXPECT_EQ(got[0].qty, QStringLiteral("3"));
    EXPECT_EQ(got[0].net, QStringLiteral("50"));
    EXPECT_EQ(got[0].amount, QStringLiteral("150"));
    EXPECT_EQ(got[0].vat, QStringLiteral("30"));
    EXPECT_EQ(got[1].goods, 5103);
    EXPECT_EQ(got[1].amount, QStringLiteral("75"));
    EXPECT_EQ(got[1].vat, QStringLiteral("15"));
    // The unit and the classification code of the period's end.
    TParams unit;
    // The first two columns come from the unit given to the goods above, the third from the code
    // history. The 20 in the last agrees with the amounts: 30 is 20 percent of 150.
    DBSelectRow(*m_other,
                QStringLiteral("select RXXXXG4S, RXXXXG105_2S, RXXXXG4, RXXXXG008 from JOR_TAX_SERVICE_DT "
                               "where HD_ID = 70 and GOODS_ID = 5101"),
                {}, unit);
    EXPECT_EQ(unit.value(0).toString(), QStringLiteral("шт"));
    EXPECT_EQ(unit.value(1).toInt(), 2009);
    EXPECT_EQ(unit.value(2).toString(), QStringLiteral("1601"));
    EXPECT_EQ(unit.value(3).toInt(), 20);
    // The four totals of section A.
    EXPECT_EQ(param(70, "R01G7"), QStringLiteral("225.00"));
    // The totals add up both lines: 150 + 75 = 225 without VAT, 30 + 15 = 45 VAT, and 225 + 45 =
    // 270. That equals what the cheques were paid: 120 + 60 + 90.
    EXPECT_EQ(param(70, "R03G11"), QStringLiteral("45.00"));
    EXPECT_EQ(param(70, "R03G7"), QStringLiteral("45.00"));
    EXPECT_EQ(param(70, "R04G11"), QStringLiteral("270.00"));

    // Card payments only: the one cheque paid by card is left.
    run(QStringLiteral("update JOR_TAX_SERVICE set IS_PAY_CASH = 0, IS_PAY_BANK = 0 where ID = 70"));
    // The flags were changed in the table and the list was not reopened by the test, so the refill
    // has to go by the stored flags. Only cheque 802 remains: 1 piece, 60 in all. The totals are
    // replaced along with the lines.
    f->acRefill->trigger();
    ASSERT_EQ(lines(70).size(), 1);
    EXPECT_EQ(lines(70)[0].qty, QStringLiteral("1"));
    EXPECT_EQ(param(70, "R04G11"), QStringLiteral("60.00"));
    // A document goes with its lines and parameters.
    run(*m_other, QStringLiteral("delete from JOR_TAX_SERVICE where ID = 70"));
    // The statement deletes only the header row, so the removal of the parameters is left to the
    // database.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_TAX_SERVICE_PARAMS where HD_ID = 70")).toInt(), 0);
}

// Replacing the lines means removing old ones and inserting new ones. The two must succeed or fail
// together, otherwise a refused insert would leave the document without goods.
TEST_F(TaxServiceJournal, ARefillThatFailsKeepsTheLinesTheDocumentHad)
{
    // This cheque gives the refill something to insert. Without a matching sale the trigger below
    // would not fire and the failure would not be tested.
    cheque(811, QStringLiteral("2025-03-02 12:00:00"), 5101, 1, 60, "CASH", 0);
    document(71);
    // The old line has to be stored before the trigger exists, as the trigger refuses each insert
    // into this table. Goods 5102 and quantity 4 differ from the cheque's, so the kept line cannot
    // be mistaken for a refilled one.
    run(QStringLiteral("insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG5) values (5, 71, 1, 5102, 4)"));
    // The database refuses the new lines.
    ddl(*m_conn, QStringLiteral("create exception E_TAX_TEST 'refused'"));
    // The trigger names the exception, so the exception is created first.
    ddl(*m_conn, QStringLiteral("create trigger TAX_TEST_REFUSE for JOR_TAX_SERVICE_DT before insert as "
                                "begin exception E_TAX_TEST; end"));
    TfJOR_TAX_SERVICE* f = openOn(71);
    ModalScript script;
    // The answer to the error message is queued before the refill is started, because the message
    // is modal and trigger() waits for it.
    script.okMessage();
    f->acRefill->trigger();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    const QList<Line> kept = lines(71);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].goods, 5102);
    EXPECT_EQ(kept[0].qty, QStringLiteral("4"));
}

// With no current document the refill must do nothing and stay silent: no message, no lines
// removed and no totals written for id 0.
TEST_F(TaxServiceJournal, RefillOnAnEmptyJournalChangesNothing)
{
    // The date in 2020 keeps this document out of the list, while its line stays in the table as a
    // witness that nothing was deleted.
    run(QStringLiteral("insert into JOR_TAX_SERVICE (ID, NUM, DATE_TIME) values (72, '72', timestamp '2020-01-01 10:00:00')"));
    run(QStringLiteral("insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG5) values (7, 72, 1, 5102, 1)"));
    // The count is taken before the refill and compared afterwards, so the test does not depend on
    // the table being empty.
    const int params = other(QStringLiteral("select count(*) from JOR_TAX_SERVICE_PARAMS")).toInt();
    TfJOR_TAX_SERVICE* f = open();
    // The period of today shows no document: the refill runs for id 0.
    ASSERT_EQ(f->frMaster->ID(), 0);
    // No answers are queued; the script is here to record messages, and the list must stay empty.
    ModalScript script;
    f->acRefill->trigger();
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_TAX_SERVICE_DT")).toInt(), 1);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_TAX_SERVICE_PARAMS")).toInt(), params);
}

TEST_F(TaxServiceJournal, ThePopupMenuEndsWithTheDocumentFormAndTheRefillBeforeItsLastTwoItems)
{
    TfJOR_TAX_SERVICE* f = open();
    // Positions are counted from the end, so entries added at the top of the menu do not disturb
    // the test. The check for at least five entries keeps n - 5 from going below zero.
    const QList<QAction*> items = f->frMaster->pm->actions();
    ASSERT_GE(items.size(), 5);
    const qsizetype n = items.size();
    EXPECT_TRUE(items[n - 5]->isSeparator());
    EXPECT_EQ(items[n - 4], f->acEditData);
    EXPECT_EQ(items[n - 3], f->acRefill);
    EXPECT_EQ(f->acRefill->text(), QStringLiteral("Перезаповнити товари"));
}

TEST_F(TaxServiceJournal, TheHeaderEditorFollowsTheSourceAndWillNotCloseABillDocumentWithoutOrganisationOrBill)
{
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME) values (77, 'Клієнт 77')"));
    // NONAME_ID starts at 1 and a client is set, so that the switch to the bill has two visible
    // effects: 1 becomes 2 and the client is emptied.
    document(73, QStringLiteral("update JOR_TAX_SERVICE set CLIENT_ID = 77, NONAME_ID = 1 where ID = :ID"));
    TfJOR_TAX_SERVICE* f = openOn(73);
    ASSERT_EQ(f->frMaster->ID(), 73);
    QVariantMap afterBill, afterCheques;
    // Both start with the opposite of the expected value, so the test fails if the steps in the
    // editor are not reached.
    bool billEnabled = false, clientEnabled = true;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfExportTaxServiceResultOfDayEditor*>(w);
        ASSERT_NE(e, nullptr);
        dataset::Query* q = e->DataSource();
        // To the bill: all cheques, no client; the bill is open, the client closed.
        e->cbExportType->setCurrentIndex(1);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(),
        // so the test sends the signal itself to make the editor react.
        emit e->cbExportType->activated(1);
        afterBill.insert(QStringLiteral("NONAME_ID"), q->value(QStringLiteral("NONAME_ID")));
        afterBill.insert(QStringLiteral("CLIENT_ID"), q->value(QStringLiteral("CLIENT_ID")));
        billEnabled = e->edBILL_OUT_ID->isEnabled();
        clientEnabled = e->edClientID->isEnabled();
        q->setValue(QStringLiteral("BILL_OUT_ID"), 5);
        // Closing without an organisation or a bill is refused, Cancel too.
        q->setValue(QStringLiteral("BILL_OUT_ID"), QVariant());
        // The handler is set before reject(), since the warning runs its own modal loop inside
        // that call. Return presses the default button and lets reject() go on.
        tarvik::test::onNextModal([&](QWidget* m) {
            if (auto* l = m->findChild<QLabel*>(QStringLiteral("Message")))
                afterCheques.insert(QStringLiteral("warning"), l->text());
            QTest::keyClick(m, Qt::Key_Return);
        });
        // The client was emptied by the switch and the bill just now, so both are missing. The
        // refusal shows in the dialog still being visible after reject().
        e->reject();
        afterCheques.insert(QStringLiteral("open"), e->isVisible());
        // Back to cheques: the bill goes.
        q->setValue(QStringLiteral("BILL_OUT_ID"), 5);
        // The bill holds 5 again at this point, so a null read after the switch proves that the
        // switch cleared it.
        e->cbExportType->setCurrentIndex(0);
        emit e->cbExportType->activated(0);
        afterCheques.insert(QStringLiteral("BILL_OUT_ID"), q->value(QStringLiteral("BILL_OUT_ID")));
        // Now the dialog does close, though client and bill are both empty: the demand for one of
        // them applies to the bill source only.
        e->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(afterBill.value(QStringLiteral("NONAME_ID")).toInt(), 2);
    EXPECT_TRUE(afterBill.value(QStringLiteral("CLIENT_ID")).isNull());
    EXPECT_TRUE(billEnabled);
    EXPECT_FALSE(clientEnabled);
    EXPECT_EQ(afterCheques.value(QStringLiteral("warning")).toString(),
              QStringLiteral("Вкажіть організацію або видаткову накладну"));
    EXPECT_TRUE(afterCheques.value(QStringLiteral("open")).toBool());
    EXPECT_TRUE(afterCheques.value(QStringLiteral("BILL_OUT_ID")).isNull());
    // Cancelled: nothing of it was stored.
    EXPECT_EQ(other(QStringLiteral("select CLIENT_ID from JOR_TAX_SERVICE where ID = 73")).toInt(), 77);
}

// The rows of the lists need the id of a stored header, so leaving the main page of a new document
// posts it first. If the post fails, the editor stays on the main page.
TEST_F(TaxServiceJournal, ListsOfANewDocumentHangOffItsIdAndARefusedDocumentKeepsTheMainPage)
{
    TfJOR_TAX_SERVICE* f = open();
    qlonglong newId = 0;
    // Neither page has the index -1, so a step that was not reached cannot pass for a refusal.
    int pageAfterRefusal = -1;
    QString refusal;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfExportTaxServiceResultOfDayEditor*>(w);
        ASSERT_NE(e, nullptr);
        dataset::Query* q = e->DataSource();
        // A folder the database does not have: the post fails.
        q->setValue(QStringLiteral("GRP_ID"), 999);
        tarvik::test::onNextModal([&](QWidget* m) {
            if (auto* l = m->findChild<QLabel*>(QStringLiteral("Message")))
                refusal = l->text();
            QTest::keyClick(m, Qt::Key_Return);
        });
        // This page change triggers the post, which fails on folder 999. The message is answered
        // inside the call, and by the next line the editor is back on page 0.
        e->pcMain->setCurrentIndex(1);
        pageAfterRefusal = e->pcMain->currentIndex();
        q->setValue(QStringLiteral("GRP_ID"), 0);
        // Page 0 is chosen explicitly so that the following call is a real change of page:
        // QTabWidget reports a change only when the index differs.
        e->pcMain->setCurrentIndex(0);
        e->pcMain->setCurrentIndex(1);
        newId = q->value(QStringLiteral("ID")).toLongLong();
        // A subdivision into the list of the new document (a dialog over the dialog).
        tarvik::test::onNextModal([&](QWidget* row) {
            auto* r = qobject_cast<tax::TfJOR_TAX_FDIC_EDITOR*>(row);
            // An ASSERT would leave this handler with the dialog still open. The failure is
            // recorded and the dialog rejected by hand, so that its modal loop ends.
            if (!r) {
                ADD_FAILURE() << "not the row editor";
                static_cast<QDialog*>(row)->reject();
                return;
            }
            EXPECT_TRUE(r->lPriceGrp->isHidden());
            r->DataSource()->setValue(QStringLiteral("SUBDIV_ID"), 5102);
            shot(row, "tax_service_list_row_editor.png");
            r->accept();
        });
        e->frSubdivs->ExecuteGridAction(eacAdd);
        shot(w, "tax_service_header_subdivisions.png");
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(pageAfterRefusal, 0);
    EXPECT_FALSE(refusal.isEmpty());
    ASSERT_GT(newId, 0);
    // The subdivision is looked up by the id read in the editor, which proves that the list row
    // was attached to the new header.
    EXPECT_EQ(other(QStringLiteral("select SUBDIV_ID from JOR_TAX_SERVICE_SUBDIVS where HD_ID = :ID"), {newId}).toInt(), 5102);
}

// Needs no set-up of its own: the tests use the group and the four units that the demo database
// already holds.
class TaxServiceUnits : public tarvik::test::DemoFormTest<TfDIC_TAX_SERVICE_UNITS> {};

TEST_F(TaxServiceUnits, AUnitOfTheDatabaseIsNeitherChangedNorDeletedButNewOnesJoinItsGroup)
{
    TfDIC_TAX_SERVICE_UNITS* f = openForm(760, 440);
    // The selected group decides both which units are listed and which group the unit added later
    // is put into.
    ASSERT_TRUE(f->frTree->SelectNode(1));
    dataset::Query* q = f->frMaster->qr();
    q->fetchAll();
    ASSERT_EQ(q->rowCount(), 4);
    ASSERT_EQ(q->value(QStringLiteral("IS_SYSTEM")).toInt(), 1);
    ModalScript none;
    // Both actions are refused before an editor or a question opens, which is why they return
    // false and no message is recorded.
    EXPECT_FALSE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_FALSE(f->frMaster->ExecuteGridAction(eacDel));
    EXPECT_TRUE(none.messages.isEmpty());
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_TAX_SERVICE_UNITS")).toInt(), 4);
    shot(f, "tax_service_units.png");
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<tax::TfDIC_TAX_SERVICE_UNITS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // Only the code and the name are filled in. The group and the IS_SYSTEM mark checked below
        // are not entered here, so they have to come from the form or the database.
        e->DataSource()->setValue(QStringLiteral("CODE"), QStringLiteral("0163"));
        e->DataSource()->setValue(QStringLiteral("NAME"), QStringLiteral("г"));
        shot(w, "tax_service_unit_editor.png");
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    TParams row;
    DBSelectRow(*m_other, QStringLiteral("select GRP_ID, IS_SYSTEM from DIC_TAX_SERVICE_UNITS where CODE = '0163'"), {}, row);
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row.value(0).toInt(), 1);
    // A mark of 0 leaves the new unit open to later changes, unlike the four that were there
    // before.
    EXPECT_EQ(row.value(1).toInt(), 0);
    // The group that came with the database stays as it is.
    ModalScript noQuestion;
    f->frTree->ExecuteTreeAction(eacDel);
    EXPECT_TRUE(noQuestion.messages.isEmpty());
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_TAX_SERVICE_UNITS_GRP where ID = 1")).toInt(), 1);
}

} // namespace
