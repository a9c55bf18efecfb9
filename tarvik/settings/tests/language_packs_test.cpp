// Language packs between two languages of a real database, through the languages window
// and its file dialogs, and packs that try to write outside their folder.
#include "common/lng/lng_pack.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/uLNG_LANGUAGES.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

namespace tarvik {
namespace {

using test::ModalScript;

// Each test opens the languages window on the demo database and reads results back through
// m_other. Pack files go into m_dir, which removes itself and its contents when the fixture is
// destroyed.
class LanguagePacks : public test::DemoFormTest<TfLNG_LANGUAGES> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the user's language is set after it, before a test
        // opens the form. A fatal failure here, such as no temporary folder, makes gtest skip the
        // test body.
        test::DemoFormTest<TfLNG_LANGUAGES>::SetUp();
        MainGridFrameSources().UserLngID = 1;
        ASSERT_TRUE(m_dir.isValid());
    }
    // Every text of a kind for one language, as "key=text" lines in key order.
    QStringList texts(const QString& select, int lng)
    {
        // The language ID fills the single placeholder of the query. A null cell becomes an empty
        // text, so null and empty compare as equal. A message row reads, for example,
        // exitconfirm|Exit the program?.
        TResults rows;
        DBSelectRows(*m_other, select, {lng}, rows);
        QStringList out;
        for (const QVariantList& r : rows) {
            QStringList cells;
            for (const QVariant& v : r)
                cells << (v.isNull() ? QString() : v.toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // The export of the current language as the window runs it, with these parts left on.
    void exportThroughWindow(TfLNG_LANGUAGES* f, const QString& file, const QStringList& keep)
    {
        // Both answers are queued before the action is triggered, because the dialogs come up
        // while it runs. The order of the steps is the order of the dialogs: parts first, then the
        // file name.
        ModalScript script;
        script.then([keep](QWidget* w) {
            auto* d = qobject_cast<TfCUSTOM_LOCALIZE*>(w);
            ASSERT_NE(d, nullptr);
            // Every box is set, not just the wanted ones, so the dialog's initial state has no
            // influence on which parts are exported.
            for (QCheckBox* b : d->findChildren<QCheckBox*>())
                b->setChecked(keep.contains(b->objectName()));
            d->accept();
        });
        script.then([file](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->selectFile(file);
            // QFileDialog declares accept() as protected, while it is public in QDialog. The call
            // through the base class compiles and, being virtual, still runs the file dialog's own
            // version.
            static_cast<QDialog*>(d)->accept();
        });
        f->acExportLanguageIntoXML->trigger();
        // A dialog that never came up would leave a step unplayed, and this check reports it.
        EXPECT_TRUE(script.done());
    }
    QVariant other(const QString& sql) { return DBExecValue(*m_other, sql, {}); }
    QTemporaryDir m_dir;
};

// One query per kind of text, with the language as the only parameter. LNG_ID is not among the
// selected columns and the rows are sorted by their leading columns, so the lists of two languages
// can be compared directly.
const char* const kKinds[] = {
    "select FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS from LNG_INTERFACE where LNG_ID = ? order by 1, 2",
    "select FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = ? order by 1, 2, 3",
    "select MSG_ID, MSG_VALUE from LNG_DIALOGS where LNG_ID = ? order by 1",
    "select MSG_ID, MSG_VALUE from LNG_REP_MSG where LNG_ID = ? order by 1",
    "select REP_NAME, REP_LOCAL_NAME from LNG_REPORTS where LNG_ID = ? order by 1",
    "select MSG_ID, MSG_VALUE from LNG_MESSAGES where LNG_ID = ? order by 1",
    "select CURR_ID, COMMENT, TEXT from SYS_SUM_IN_WORDS where LNG_ID = ? order by 1",
};

TEST_F(LanguagePacks, APackExportedFromOneLanguageGivesAnotherTheSameTexts)
{
    run(QStringLiteral("insert into LNG_LANGUAGES (ID, NAME, CODE) values (100, 'Polski', 'pl')"));
    // The comparison at the end demands at least one row of every kind for language 1, reports
    // included.
    run(QStringLiteral("insert into LNG_REPORTS (REP_NAME, LNG_ID, REP_LOCAL_NAME) values ('Sales', 1, 'Продажі')"));
    // Quotes, angle brackets and an ampersand all have a meaning in XML, so this hint comes back
    // equal only if writing and reading escape them consistently.
    run(QStringLiteral("update LNG_INTERFACE set HINT = 'a \"quoted\" <hint> & more' where LNG_ID = 1 and FORM_NAME = "
                       "'fLNG_LANGUAGES' "
                       "and CONTROL_NAME = 'fLNG_LANGUAGES'"));
    TfLNG_LANGUAGES* f = openForm(560, 380);
    // The export works on the grid's current row, so the cursor must stand on the source language
    // first.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("CODE"), {QStringLiteral("uk")}));
    const QString pack = m_dir.filePath(QStringLiteral("uk.lng"));
    exportThroughWindow(f, pack, {"chbInterface", "chbColumns", "chbDialogs", "chbReports", "chbMessages"});
    EXPECT_EQ(LanguagePackEntries(pack), LanguageEntryNames());

    // The import likewise writes into the language under the cursor, now the new one with ID 100.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("CODE"), {QStringLiteral("pl")}));
    ModalScript script;
    // The import asks in the opposite order to the export: the file comes first, and the choice of
    // parts follows once the pack is known.
    script.then([pack](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->selectFile(pack);
        static_cast<QDialog*>(d)->accept();
    });
    script.then([](QWidget* w) {
        auto* d = qobject_cast<TfCUSTOM_LOCALIZE*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->chbInterface->isEnabled() && d->chbInterface->isChecked());
        d->accept();
    });
    f->acImportLanguageFromXML->trigger();
    ASSERT_TRUE(script.done());
    for (const char* kind : kKinds) {
        const QStringList a = texts(QLatin1String(kind), 1);
        // Without this check two empty lists would count as a successful copy.
        EXPECT_FALSE(a.isEmpty()) << kind;
        EXPECT_EQ(texts(QLatin1String(kind), 100), a) << kind;
    }
    // The queries in kKinds do not read IS_TRANSLATED, so the flag on the imported rows is checked
    // separately.
    EXPECT_EQ(
        other(QStringLiteral("select count(*) from LNG_INTERFACE where LNG_ID = 100 and IS_TRANSLATED <> 1")).toInt(),
        0);
}

// One ticked box yields two entries, since the amounts in words travel with the messages. The raw
// bytes are checked first and the reader's result afterwards, so a matching mistake in writer and
// reader would still show.
TEST_F(LanguagePacks, OnlyMessagesChosenGivesAPackOfMessagesAndAmountsInWords)
{
    TfLNG_LANGUAGES* f = openForm(560, 380);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("CODE"), {QStringLiteral("en")}));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/languages.png"));
    const QString pack = m_dir.filePath(QStringLiteral("en.lng"));
    exportThroughWindow(f, pack, {"chbMessages"});
    QFile file(pack);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The container: count, then name length, name, size and one zlib stream per entry.
    ASSERT_GT(bytes.size(), 4 + 4 + 12 + 4);
    // The count is at offset 0, the name length at 4 and the name at 8. The 12 characters of
    // messages.xml end at 20, where the size field begins.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 2);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 4), 12);
    EXPECT_EQ(bytes.mid(8, 12), QByteArray("messages.xml"));
    const std::vector<LngEntry> entries = ReadLngPack(bytes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, QStringLiteral("sumwords.xml"));
    // The size field holds the length of the unpacked data, not that of the zlib stream.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 20), entries[0].data.size());
    EXPECT_TRUE(entries[0].data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(entries[0].data.contains("<ROW MSG_ID=\"exitconfirm\" MSG_VALUE=\"Exit the program?\"/>"));
}

// A pack made by hand: one entry under the name given.
QByteArray handMadePack(const QByteArray& name, const QByteArray& data)
{
    // compressBound gives the largest possible output. zlen goes in as the buffer's capacity and
    // comes back as the real length, to which the buffer is then cut.
    QByteArray z(compressBound(data.size()), '\0');
    uLongf zlen = z.size();
    compress2(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(data.constData()), data.size(),
              9);
    z.truncate(zlen);
    // Each number is four little-endian bytes. For the name ../x the parts are 4 bytes of count, 4
    // of name length, 4 of name and 4 of size, so the stream starts at offset 16.
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(1, out.data());
    QByteArray n(4, '\0');
    qToLittleEndian<qint32>(name.size(), n.data());
    QByteArray s(4, '\0');
    qToLittleEndian<qint32>(data.size(), s.data());
    return out + n + name + s + z;
}

TEST_F(LanguagePacks, AnEntryNamedOutsideItsFolderIsRefusedAndNothingIsWritten)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString pack = outside.filePath(QStringLiteral("evil.lng"));
    // The names cover one step up, two steps up ending in a genuine entry name, and an absolute
    // path.
    for (const QByteArray& name : {QByteArray("../x"), QByteArray("../../messages.xml"), QByteArray("/tmp/x")}) {
        QFile f(pack);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(handMadePack(name, "<LNG><ROW MSG_ID=\"exitconfirm\" MSG_VALUE=\"pwned\"/></LNG>"));
        // Closing flushes the data, so the calls below, which open the pack by its path, see it
        // complete.
        f.close();
        EXPECT_THROW(LanguagePackEntries(pack), LngPackError) << name.constData();
        // Listing the entries and importing them must each refuse the pack, and the import must do
        // so before it changes language 2.
        EXPECT_THROW(ImportLanguage(*m_conn, 2, pack, LanguageParts{}), LngPackError) << name.constData();
    }
    // The pack itself is the one file allowed in the folder after all three passes.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{QStringLiteral("evil.lng")});
    EXPECT_EQ(other(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'exitconfirm'"))
                  .toString(),
              QStringLiteral("Exit the program?"));
}

} // namespace
} // namespace tarvik
