#include "tarvik/reports/uPREVIEW_REPORT.h"

#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "test/support/modal.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// A report that asks a date and a name first. Its data set reads a table that does not
// exist, so a report prepared after Cancel would fail loudly.
const char* const AskingBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Asking">
 <dataset name="rows"><sql>select first 2 RDB$RELATION_ID as N from RDB$RELATIONS where :FROM_DATE is not null</sql>
  <param name="FROM_DATE">date_from</param></dataset>
 <dialog name="dlgPeriod" caption="Period" width="300" height="130">
  <control kind="label" name="lMonth" text-key="januarys" x="10" y="10" width="120" height="20"/>
  <control kind="label" name="lNoText" x="140" y="10" width="120" height="20"/>
  <control kind="date" name="edFrom" variable="date_from" param="DLG_FROM" x="10" y="35">2024-05-09</control>
  <control kind="edit" name="edName" text-variable="who" param="DLG_WHO" x="10" y="60"/>
  <control kind="button" name="btOK" caption="OK" modal-result="1" x="110" y="95" width="80" height="25"/>
  <control kind="button" name="btCancel" caption="Cancel" modal-result="2" x="200" y="95" width="80" height="25"/>
 </dialog>
 <page width="100" height="40" left="0" top="0" right="0" bottom="0">
  <band kind="title" height="5"><text width="90" height="5">From [FormatDateTime('dd.mm.yyyy', date_from)] for [who]</text></band>
  <band kind="data" dataset="rows" height="5"><text width="40" height="5">Row [rows.N]</text></band>
 </page>
</report>)";

const char* const CancelledBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Cancelled">
 <dataset name="rows"><sql>select N from NO_SUCH_TABLE</sql></dataset>
 <dialog name="dlgAsk"><control kind="button" name="btCancel" modal-result="2" x="10" y="10" width="80" height="25"/></dialog>
 <script>raise_error_if_run</script>
 <page width="100" height="40"><band kind="data" dataset="rows" height="5"><text width="40" height="5">[rows.N]</text></band></page>
</report>)";

class DialogPages : public tarvik::test::PrintTest {};

QString firstLine(const TfPREVIEW_REPORT& w)
{
    const auto& pages = w.Preview->pages();
    return pages.empty() || pages[0].objects.empty() ? QString() : pages[0].objects[0].lines.value(0);
}

} // namespace

TEST_F(DialogPages, AStoredReportAsksItsParametersAndRemembersThem)
{
    run(QStringLiteral("delete from REP_PARAM_HISTORY"));
    storeReport(60, QStringLiteral("Asking"), AskingBody);
    QStringList captions;
    QDate shownFirst;
    auto answer = [&](const QDate& date, const QString& name) {
        return [&, date, name](QWidget* w) {
            captions = {w->windowTitle(), w->findChild<QLabel*>(QStringLiteral("lMonth"))->text(),
                        w->findChild<QLabel*>(QStringLiteral("lNoText"))->text()};
            auto* from = w->findChild<QDateEdit*>(QStringLiteral("edFrom"));
            shownFirst = from->date();
            from->setDate(date);
            auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edName"));
            edit->clear();
            QTest::keyClicks(edit, name);
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            w->grab().save(dir + QStringLiteral("/report_dialog_page.png"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
        };
    };
    {
        ModalScript script;
        script.then(answer(QDate(2025, 3, 1), QStringLiteral("O'Brien")));
        TfPREVIEW_REPORT* w =
            TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(60), QStringLiteral("Asking"));
        w->RepPreview();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Period"), QStringLiteral("січня"), QStringLiteral("lNoText")}));
        EXPECT_EQ(shownFirst, QDate(2024, 5, 9)); // the body's own first value
        EXPECT_EQ(firstLine(*w), QStringLiteral("From 01.03.2025 for O'Brien"));
        EXPECT_EQ(w->Preview->pages().at(0).objects.size(), 3u);
        w->close();
    }
    EXPECT_EQ(SqlExecValue(QStringLiteral("select VAL from REP_PARAM_HISTORY where USER_ID = 1 and KEY_ = 'DLG_FROM'"))
                  .toString(),
              QStringLiteral("2025-03-01"));
    {
        // The next run starts with the remembered date.
        ModalScript script;
        script.then(answer(QDate(2025, 4, 2), QStringLiteral("Ann")));
        TfPREVIEW_REPORT* w =
            TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(60), QStringLiteral("Asking"));
        w->RepPreview();
        EXPECT_EQ(shownFirst, QDate(2025, 3, 1));
        EXPECT_EQ(firstLine(*w), QStringLiteral("From 02.04.2025 for Ann"));
        w->close();
    }
}

TEST_F(DialogPages, CancelPreparesNothing)
{
    storeReport(61, QStringLiteral("Cancelled"), CancelledBody);
    ModalScript script;
    script.then(
        [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton); });
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(61), QStringLiteral("Cancelled"));
    EXPECT_NO_THROW(w->RepPreview());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(w->Preview->pageCount(), 0);
    EXPECT_TRUE(w->isEnabled());
    w->close();
}

namespace {

// Two reports that ask the same remembered clients through a lookup edit of several
// rows, and one unit through a single lookup.
QByteArray lookupBody(const char* name)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="%1">
 <dialog name="dlgClients" caption="Clients" width="420" height="130">
  <control kind="lookup" name="edClient" table="DIC_UNIT" field="NAME" key-field="ID" dic="DIC_UNIT" multi="1"
           variable="clients" text-variable="client_names" param="CLIENT" x="10" y="10" width="300"/>
  <control kind="lookup" name="edOne" table="DIC_UNIT" field="NAME" variable="one" text-variable="one_name"
           param="ONE_UNIT" x="10" y="40" width="300"/>
  <control kind="button" name="btOK" caption="OK" modal-result="1" x="230" y="95" width="80" height="25"/>
 </dialog>
 <page width="120" height="40" left="0" top="0" right="0" bottom="0">
  <band kind="title" height="5"><text width="110" height="5">[clients] | [client_names] | [one] | [one_name]</text></band>
 </page>
</report>)")
        .arg(QLatin1String(name))
        .toUtf8();
}

} // namespace

TEST_F(DialogPages, ALookupOfSeveralClientsIsRememberedAsItsKeysAndTheNextReportStartsWithThem)
{
    run(QStringLiteral("delete from REP_PARAM_HISTORY"));
    for (const auto& [id, name] : {std::pair{4, "Ann"}, {17, "O'Brien"}, {23, "Zoe"}})
        run(QStringLiteral("insert into DIC_UNIT (ID, NAME) values (?, ?)"), {id, QString::fromUtf8(name)});
    storeReport(62, QStringLiteral("Clients A"), lookupBody("Clients A"));
    storeReport(63, QStringLiteral("Clients B"), lookupBody("Clients B"));
    QVariant shownKeys;
    QString shownText;
    auto answer = [&](bool pick) {
        return [&, pick](QWidget* w) {
            auto* many = w->findChild<uLookup::TUButtonEdit*>(QStringLiteral("edClient"));
            auto* one = w->findChild<uLookup::TUButtonEdit*>(QStringLiteral("edOne"));
            ASSERT_NE(many, nullptr);
            ASSERT_NE(one, nullptr);
            shownKeys = many->Values();
            shownText = many->Text();
            if (pick) {
                // What the catalogue picker hands back for three marked rows and one row.
                many->setValues(QVariantList{4, 17, 23});
                one->setValue(17);
            } else {
                QTest::mouseClick(one->clearButton(), Qt::LeftButton);
            }
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
        };
    };
    auto runReport = [&](qint64 id, const QString& name, bool pick) {
        ModalScript script;
        script.then(answer(pick));
        TfPREVIEW_REPORT* w = TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(id), name);
        w->RepPreview();
        EXPECT_TRUE(script.done());
        const QString line = firstLine(*w);
        w->close();
        return line;
    };
    EXPECT_EQ(runReport(62, QStringLiteral("Clients A"), true),
              QStringLiteral("4.17.23 | Ann, O'Brien, Zoe | 17 | O'Brien"));
    EXPECT_TRUE(SqlExecValue(QStringLiteral("select VAL from REP_PARAM_HISTORY where USER_ID = 1 and KEY_ = 'CLIENT'"))
                    .isNull());
    EXPECT_EQ(SqlExecValue(QStringLiteral("select VALUES_ from REP_PARAM_HISTORY where USER_ID = 1 and KEY_ = 'CLIENT'"))
                  .toString(),
              QStringLiteral("4.17.23"));

    // Another report with the same key starts with the three clients; a cleared single
    // lookup gives 0.
    EXPECT_EQ(runReport(63, QStringLiteral("Clients B"), false), QStringLiteral("4.17.23 | Ann, O'Brien, Zoe | 0 | "));
    EXPECT_EQ(shownKeys.toList(), (QVariantList{qint64(4), qint64(17), qint64(23)}));
    EXPECT_EQ(shownText, QStringLiteral("Ann, O'Brien, Zoe"));
    EXPECT_TRUE(SqlExecValue(QStringLiteral("select VAL from REP_PARAM_HISTORY where USER_ID = 1 and KEY_ = 'ONE_UNIT'"))
                    .isNull());
}
