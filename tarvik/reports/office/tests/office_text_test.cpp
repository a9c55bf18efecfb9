// Text documents through the cursors: the model cursor writes and walks the text, the view
// cursor follows it onto the laid-out pages, and the PDF copy holds what was written.
#include "tarvik/reports/office/open_office.h"
#include "test/support/pdf_text.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

TEST(OfficeText, ModelAndViewCursorsOfATextDocument)
{
    QTemporaryDir dir;
    TOpenOffice writer;
    // Both names are set before connecting and opening; the empty file name below then makes a new
    // text document.
    writer.FNewName = QStringLiteral("private:factory/swriter");
    writer.FProgType = QStringLiteral("writer");
    writer.SetConnect(true);
    ASSERT_TRUE(writer.Connect());
    writer.OpenDocument(QString(), oomHidden, ommNever);

    TOOModelCursor* text = writer.TextCursor();
    EXPECT_EQ(text->CursorType(), octWriter);
    int changes = 0;
    text->FOnTextChange = [&] { ++changes; };
    text->SetText(QStringLiteral("Акт виконаних робіт. Сторінка "));
    // Drops the selection and stands behind the text, so that the page number follows "Сторінка ".
    text->GotoEnd(false);
    EXPECT_TRUE(text->IsCollapsed());
    text->InsertPageNumber();
    // SetText and InsertPageNumber count once each; moving the cursor counts nothing.
    EXPECT_EQ(changes, 2);
    text->GotoStart(false);
    EXPECT_TRUE(text->IsStartOfParagraph());
    // From "Акт" the cursor steps to the start of the second word without selecting, then
    // stretches to its end, so exactly "виконаних" is selected.
    EXPECT_TRUE(text->GotoNextWord(false));
    EXPECT_TRUE(text->GotoEndOfWord(true));
    EXPECT_EQ(text->Text(), QStringLiteral("виконаних"));
    text->Font()->SetWeight(150);
    EXPECT_EQ(text->Font()->Weight(), 150);

    TOOViewCursor* view = writer.ViewCursor();
    // The view cursor takes over both ends of the model cursor's range and so selects the same
    // word.
    view->SyncFrom(*text);
    EXPECT_EQ(view->Text(), QStringLiteral("виконаних"));
    EXPECT_TRUE(view->JumpToLastPage());
    EXPECT_EQ(view->PageNumber(), 1);
    EXPECT_FALSE(view->PageStyleName().isEmpty());

    // A default cursor has the kind octOther. It is given a working cursor object, so nothing but
    // its kind can be the reason for the refusal.
    TOOModelCursor other;
    other.FCursorObj = text->FCursorObj;
    try {
        view->SyncFrom(other);
        ADD_FAILURE() << "a cursor of another kind was taken";
    } catch (const EOleError&) {
        ADD_FAILURE() << "the suite was called";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cursor must be a Writer property.");
    }

    // An extension in capitals is kept, with no second one appended.
    writer.ExportToPDF(dir.filePath(QStringLiteral("act.PDF")));
    const QString pdf = dir.filePath(QStringLiteral("act.PDF"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString out = tarvik::test::pdfFileText(pdf);
    // The page number field shows 1 because the document has a single page.
    EXPECT_TRUE(out.contains(QStringLiteral("Акт виконаних робіт. Сторінка 1"))) << out.toStdString();
    writer.CloseDocument();
    EXPECT_FALSE(writer.Connect());
}

} // namespace
} // namespace tarvik::reports
