/*
 * Carries formatting and cursor calls from the library's plain types to the office suite's UNO
 * interfaces and back. Struct properties are read and written whole through getAny and setAny,
 * with colours exchanged between the two byte orders on the way. Formatting objects hold no values
 * of their own: they are bound to a suite object when handed out, and setters report a change
 * after the write. Cursors ask their one suite object for the interface each call needs, inside
 * OO_CALL. Inserting fields also needs the cursor's document, and one cursor can take over
 * another's range only if that other is of the Writer kind.
 */
#include "tarvik/reports/office/text_format.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/DropCapFormat.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/table/BorderLine.hpp>
#include <com/sun/star/table/ShadowFormat.hpp>
#include <com/sun/star/table/TableBorder.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XSentenceCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XWordCursor.hpp>
#include <com/sun/star/text/XPageCursor.hpp>
#include <com/sun/star/view/XLineCursor.hpp>
#include <com/sun/star/view/XViewCursor.hpp>

namespace tarvik::reports {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

// The colour changes byte order, so red 0x000080 becomes 0x800000. The three widths are cut to 16
// bits, so they must stay within 32767.
css::table::BorderLine toSuite(const TOpenBorderLine& l)
{
    css::table::BorderLine b;
    b.Color = static_cast<sal_Int32>(ColorToSuite(l.Color));
    b.InnerLineWidth = static_cast<sal_Int16>(l.InnerLineWidth);
    b.OuterLineWidth = static_cast<sal_Int16>(l.OuterLineWidth);
    b.LineDistance = static_cast<sal_Int16>(l.LineDistance);
    return b;
}

// Fills TOpenBorderLine by position, so the values must follow the order of its members.
TOpenBorderLine fromSuite(const css::table::BorderLine& b)
{
    return {ColorFromSuite(static_cast<std::uint32_t>(b.Color)), b.InnerLineWidth, b.OuterLineWidth, b.LineDistance};
}

} // namespace

// The extraction leaves b untouched when the property holds some other type; the caller then gets
// a black line with all widths 0.
TOpenBorderLine GetOOBorderLine(const OORef& object, const char* name)
{
    css::table::BorderLine b;
    getAny(object, name) >>= b;
    return fromSuite(b);
}

// Replaces the complete line. To change the colour alone, a caller reads the line first, alters it
// and writes it back.
void SetOOBorderLine(const OORef& object, const char* name, const TOpenBorderLine& line)
{
    setAny(object, name, Any(toSuite(line)));
}

// The location is converted by its number, so TOpenSF has to keep the order of the suite's
// ShadowLocation. A property of another type reads as no shadow.
TOpenShadowFormat GetOOShadowFormat(const OORef& object, const char* name)
{
    css::table::ShadowFormat s;
    getAny(object, name) >>= s;
    return {static_cast<TOpenSF>(s.Location), s.ShadowWidth, bool(s.IsTransparent),
            ColorFromSuite(static_cast<std::uint32_t>(s.Color))};
}

void SetOOShadowFormat(const OORef& object, const char* name, const TOpenShadowFormat& shadow)
{
    css::table::ShadowFormat s;
    s.Location = static_cast<css::table::ShadowLocation>(shadow.Location);
    s.ShadowWidth = static_cast<sal_Int16>(shadow.ShadowWidth);
    s.IsTransparent = shadow.IsTransparent;
    s.Color = static_cast<sal_Int32>(ColorToSuite(shadow.Color));
    setAny(object, name, Any(s));
}

// ---- paragraph properties

TOOParaProperties::TOOParaProperties()
{
    // Margins and borders are part of the paragraph for whoever listens, so their changes are
    // passed on through this object's own handler. The handlers hold this object's address, so it
    // must stay in place while they are in use.
    FParaMargin.OnChange = [this] { NotifyChange(); };
    FBorder.OnChange = [this] { NotifyChange(); };
}

// The margin and border objects hold references of their own to the same suite object. Clearing
// just the first would leave it referenced through them.
void TOOParaProperties::ClearReferences()
{
    FParaPropertiesObj.clear();
    FParaMargin.ClearReferences();
    FBorder.ClearReferences();
}

// Binds the margin object anew on each call, because FParaPropertiesObj is a public field that can
// change between calls. The pointer belongs to this object; after a rebinding, call Margin() again
// rather than keep using the old binding.
TOOParaMargin* TOOParaProperties::Margin()
{
    FParaMargin.FMarginObj = FParaPropertiesObj;
    return &FParaMargin;
}

// Bound on each call in the same way as Margin().
TOOBorderDistance* TOOParaProperties::Border()
{
    FBorder.FBorderObj = FParaPropertiesObj;
    return &FBorder;
}

// If nothing can be extracted, the struct's zeros give olsProp with height 0.
TOpenLineSpacing TOOParaProperties::LineSpacing() const
{
    css::style::LineSpacing s;
    getAny(FParaPropertiesObj, "ParaLineSpacing") >>= s;
    return {static_cast<TOpenLS>(s.Mode), s.Height};
}

// The mode decides how the height is read: with olsProp it is a percentage, so 150 means one and a
// half lines; with olsFix it is a length. Both are written together, since one without the other
// has no meaning.
void TOOParaProperties::SetLineSpacing(const TOpenLineSpacing& v)
{
    css::style::LineSpacing s;
    s.Mode = static_cast<sal_Int16>(v.Mode);
    s.Height = static_cast<sal_Int16>(v.Height);
    setAny(FParaPropertiesObj, "ParaLineSpacing", Any(s));
    NotifyChange();
}

TOpenDropCapFormat TOOParaProperties::DropCapFormat() const
{
    css::style::DropCapFormat f;
    getAny(FParaPropertiesObj, "DropCapFormat") >>= f;
    return {f.Lines, f.Count, f.Distance};
}

void TOOParaProperties::SetDropCapFormat(const TOpenDropCapFormat& v)
{
    css::style::DropCapFormat f;
    // Lines and count go into signed 8-bit fields, so 127 is the largest value that arrives
    // unchanged; the distance has 16 bits.
    f.Lines = static_cast<sal_Int8>(v.Lines);
    f.Count = static_cast<sal_Int8>(v.Count);
    f.Distance = static_cast<sal_Int16>(v.Distance);
    setAny(FParaPropertiesObj, "DropCapFormat", Any(f));
    NotifyChange();
}

// ---- the table border of a range

namespace {

// Maps the numbers used by the accessors in the header: 0 left, 1 right, 2 top, 3 bottom, 4
// horizontal, 5 vertical. The reference points into b, so line() can read through it and setLine()
// can write through it; b must outlive its use.
css::table::BorderLine& lineOf(css::table::TableBorder& b, int which)
{
    switch (which) {
    case 0: return b.LeftLine;
    case 1: return b.RightLine;
    case 2: return b.TopLine;
    case 3: return b.BottomLine;
    case 4: return b.HorizontalLine;
    default: return b.VerticalLine;
    }
}

} // namespace

// Fetches the whole struct and picks one line from it, so reading all six lines takes six calls to
// the suite.
TOpenBorderLine TOOTableBorder::line(int which) const
{
    css::table::TableBorder b;
    getAny(FTableBorderObj, "TableBorder") >>= b;
    return fromSuite(lineOf(b, which));
}

// Starts from an empty struct without reading the present one. The valid flags tell the suite
// which members to apply: for which = 0 just IsLeftLineValid is true, so the empty lines in the
// other members are ignored and the borders in place stay. A new line number needs its flag here
// and its case in lineOf.
void TOOTableBorder::setLine(int which, const TOpenBorderLine& v)
{
    css::table::TableBorder b;
    b.IsLeftLineValid = which == 0;
    b.IsRightLineValid = which == 1;
    b.IsTopLineValid = which == 2;
    b.IsBottomLineValid = which == 3;
    b.IsHorizontalLineValid = which == 4;
    b.IsVerticalLineValid = which == 5;
    // The distance in b is an empty default and must not overwrite the one in force.
    b.IsDistanceValid = false;
    lineOf(b, which) = toSuite(v);
    setAny(FTableBorderObj, "TableBorder", Any(b));
}

// Sets all six lines at once. With otbOuterHori the four outer lines and the horizontal one get
// the value while the vertical one is cleared; with otbNone all six are cleared.
void TOOTableBorder::SetAll(const TOpenBorderLine& value, TOpenTB lines)
{
    const css::table::BorderLine line = toSuite(value);
    const css::table::BorderLine empty;
    css::table::TableBorder b;
    const css::table::BorderLine outer = lines == otbNone ? empty : line;
    b.LeftLine = b.RightLine = b.TopLine = b.BottomLine = outer;
    b.HorizontalLine = lines == otbOuterHori || lines == otbOuterHoriVert ? line : empty;
    b.VerticalLine = lines == otbOuterVert || lines == otbOuterHoriVert ? line : empty;
    // Cleared lines are marked valid too. An empty line with a false flag would be skipped, and
    // the old border would remain.
    b.IsLeftLineValid = b.IsRightLineValid = b.IsTopLineValid = b.IsBottomLineValid = true;
    b.IsHorizontalLineValid = b.IsVerticalLineValid = true;
    b.IsDistanceValid = false;
    setAny(FTableBorderObj, "TableBorder", Any(b));
}

// ---- cursors

TOOBaseCursor::TOOBaseCursor()
{
    // The handlers look at FOnFontChange and FOnParaChange when a change happens, so an owner may
    // set or replace those after the cursor is built, or leave them empty.
    FFont.OnChange = [this] {
        if (FOnFontChange)
            FOnFontChange();
    };
    FPara.OnChange = [this] {
        if (FOnParaChange)
            FOnParaChange();
    };
}

// Font and paragraph objects are cleared as well, because Font() and Para() gave them their own
// references to the cursor object.
void TOOBaseCursor::ClearReferences()
{
    FDocument.clear();
    FCursorObj.clear();
    FFont.ClearReferences();
    FPara.ClearReferences();
}

// The suite's cursor object carries the character properties itself, so formatting through the
// result acts on what the cursor covers at that moment. Binding on each call follows a replaced
// FCursorObj.
TOOCharProperties* TOOBaseCursor::Font()
{
    FFont.FCharPropertiesObj = FCursorObj;
    return &FFont;
}

// The same cursor object also serves as the source of the paragraph properties.
TOOParaProperties* TOOBaseCursor::Para()
{
    FPara.FParaPropertiesObj = FCursorObj;
    return &FPara;
}

// The count is cut to 16 bits, so one call can move at most 32767 characters. With expand the
// starting point stays and the selection grows; without it the cursor just moves. The result is
// the suite's own answer.
bool TOOBaseCursor::GoLeft(int count, bool expand)
{
    OO_CALL(return as<css::text::XTextCursor>(FCursorObj)->goLeft(static_cast<sal_Int16>(count), expand);)
    return false;
}

bool TOOBaseCursor::GoRight(int count, bool expand)
{
    OO_CALL(return as<css::text::XTextCursor>(FCursorObj)->goRight(static_cast<sal_Int16>(count), expand);)
    return false;
}

// Up and down depend on lines as laid out, so they go through XViewCursor and not XTextCursor,
// which knows characters but no lines.
bool TOOBaseCursor::GoUp(int count, bool expand)
{
    OO_CALL(return as<css::view::XViewCursor>(FCursorObj)->goUp(static_cast<sal_Int16>(count), expand);)
    return false;
}

bool TOOBaseCursor::GoDown(int count, bool expand)
{
    OO_CALL(return as<css::view::XViewCursor>(FCursorObj)->goDown(static_cast<sal_Int16>(count), expand);)
    return false;
}

void TOOBaseCursor::GotoStart(bool expand)
{
    OO_CALL(as<css::text::XTextCursor>(FCursorObj)->gotoStart(expand);)
}

// Moves and nothing more; the text editing cursor overrides this to drop the selection as well.
void TOOBaseCursor::GotoEnd(bool expand)
{
    OO_CALL(as<css::text::XTextCursor>(FCursorObj)->gotoEnd(expand);)
}

// Gives the selected text, which is empty for a collapsed cursor.
QString TOOTextEditCursor::Text() const
{
    OO_CALL(return qs(as<css::text::XTextCursor>(FCursorObj)->getString());)
    return {};
}

// Replaces what the cursor covers; a collapsed cursor inserts. The handler runs after the write,
// so it already sees the new text, and it is not reached when the call raises.
void TOOTextEditCursor::SetText(const QString& text)
{
    OO_CALL(as<css::text::XTextCursor>(FCursorObj)->setString(ou(text));)
    if (FOnTextChange)
        FOnTextChange();
}

// When not expanding, the cursor is collapsed explicitly after the move, so text or fields
// inserted next go behind the existing text and replace nothing.
void TOOTextEditCursor::GotoEnd(bool expand)
{
    OO_CALL(
        const auto c = as<css::text::XTextCursor>(FCursorObj);
        c->gotoEnd(expand);
        if (!expand)
            c->collapseToEnd();)
}

void TOOTextEditCursor::CollapseToStart()
{
    OO_CALL(as<css::text::XTextCursor>(FCursorObj)->collapseToStart();)
}

void TOOTextEditCursor::CollapseToEnd()
{
    OO_CALL(as<css::text::XTextCursor>(FCursorObj)->collapseToEnd();)
}

bool TOOTextEditCursor::IsCollapsed() const
{
    OO_CALL(return as<css::text::XTextCursor>(FCursorObj)->isCollapsed();)
    return false;
}

// The field is made by the document's own factory, so FDocument must be set besides FCursorObj.
// IsDate lies outside the inner try: a failure there is raised, while refused extras are
// tolerated. The last argument of insertTextContent is false, so the field does not replace the
// selection.
void TOOTextEditCursor::InsertDateTime(bool isFixed, bool isDate, int format, int adjust)
{
    OO_CALL(
        const Reference<css::beans::XPropertySet> field(
            as<css::lang::XMultiServiceFactory>(FDocument)->createInstance(ou("com.sun.star.text.TextField.DateTime")),
            UNO_QUERY_THROW);
        field->setPropertyValue(ou("IsDate"), Any(isDate));
        try {
            // The order counts: if NumberFormat is refused, IsFixed and Adjust are not tried; if
            // Adjust is refused, the two before it stay set.
            field->setPropertyValue(ou("NumberFormat"), Any(static_cast<sal_Int32>(format)));
            field->setPropertyValue(ou("IsFixed"), Any(isFixed));
            field->setPropertyValue(ou("Adjust"), Any(static_cast<sal_Int32>(adjust)));
        } catch (const css::uno::Exception&) {
            // A field that refuses one of these keeps its defaults for the rest.
        }
        const auto cursor = as<css::text::XTextCursor>(FCursorObj);
        cursor->getText()->insertTextContent(Reference<css::text::XTextRange>(cursor.get()), Reference<css::text::XTextContent>(field, UNO_QUERY_THROW), false);)
    if (FOnTextChange)
        FOnTextChange();
}

// Shared by the page number and page count fields, which differ in the service name alone. Both
// get the same numbering type before insertion. Like the date field, it needs FDocument for the
// factory and FCursorObj for the place.
void TOOTextEditCursor::insertField(const char* service)
{
    OO_CALL(
        const Reference<css::beans::XPropertySet> field(
            as<css::lang::XMultiServiceFactory>(FDocument)->createInstance(ou(service)), UNO_QUERY_THROW);
        field->setPropertyValue(ou("NumberingType"), Any(sal_Int16(4)));
        const auto cursor = as<css::text::XTextCursor>(FCursorObj);
        cursor->getText()->insertTextContent(Reference<css::text::XTextRange>(cursor.get()), Reference<css::text::XTextContent>(field, UNO_QUERY_THROW), false);)
    if (FOnTextChange)
        FOnTextChange();
}

void TOOTextEditCursor::InsertPageNumber()
{
    // Inserts a live field, not digits: the suite fills in the number of the page on which the
    // field ends up.
    insertField("com.sun.star.text.TextField.PageNumber");
}

void TOOTextEditCursor::InsertPageCount()
{
    insertField("com.sun.star.text.TextField.PageCount");
}

// Defines one moving method of TOOModelCursor. The interface is asked for on every call, since
// words, sentences and paragraphs each have their own on the same cursor object. The method still
// has to be declared in the class.
#define OO_CURSOR_CALL(Iface, Method, Own)                                    \
    bool TOOModelCursor::Own(bool expand)                                     \
    {                                                                         \
        OO_CALL(return as<css::text::Iface>(FCursorObj)->Method(expand);)     \
        return false;                                                         \
    }
// The const counterpart without an argument, for questions about the cursor's position.
#define OO_CURSOR_TEST(Iface, Method, Own)                                    \
    bool TOOModelCursor::Own() const                                          \
    {                                                                         \
        OO_CALL(return as<css::text::Iface>(FCursorObj)->Method();)           \
        return false;                                                         \
    }

// Arguments are the interface, the suite's method and the library's name for it. This line becomes
// TOOModelCursor::GotoNextWord(bool expand), which returns the result of
// XWordCursor::gotoNextWord(expand).
OO_CURSOR_CALL(XWordCursor, gotoNextWord, GotoNextWord)
OO_CURSOR_CALL(XWordCursor, gotoPreviousWord, GotoPreviousWord)
OO_CURSOR_CALL(XWordCursor, gotoStartOfWord, GotoStartOfWord)
OO_CURSOR_CALL(XWordCursor, gotoEndOfWord, GotoEndOfWord)
OO_CURSOR_CALL(XSentenceCursor, gotoNextSentence, GotoNextSentence)
OO_CURSOR_CALL(XSentenceCursor, gotoPreviousSentence, GotoPreviousSentence)
OO_CURSOR_CALL(XSentenceCursor, gotoStartOfSentence, GotoStartOfSentence)
OO_CURSOR_CALL(XSentenceCursor, gotoEndOfSentence, GotoEndOfSentence)
OO_CURSOR_CALL(XParagraphCursor, gotoNextParagraph, GotoNextParagraph)
OO_CURSOR_CALL(XParagraphCursor, gotoPreviousParagraph, GotoPreviousParagraph)
OO_CURSOR_CALL(XParagraphCursor, gotoStartOfParagraph, GotoStartOfParagraph)
OO_CURSOR_CALL(XParagraphCursor, gotoEndOfParagraph, GotoEndOfParagraph)
OO_CURSOR_TEST(XWordCursor, isStartOfWord, IsStartOfWord)
OO_CURSOR_TEST(XWordCursor, isEndOfWord, IsEndOfWord)
OO_CURSOR_TEST(XSentenceCursor, isStartOfSentence, IsStartOfSentence)
OO_CURSOR_TEST(XSentenceCursor, isEndOfSentence, IsEndOfSentence)
OO_CURSOR_TEST(XParagraphCursor, isStartOfParagraph, IsStartOfParagraph)
OO_CURSOR_TEST(XParagraphCursor, isEndOfParagraph, IsEndOfParagraph)

void TOOModelCursor::SyncFrom(const TOOBaseCursor& cursor)
{
    // The kind is tested before the suite is touched, so the caller gets this message and not an
    // automation error. Then the first gotoRange moves to the source's start without selecting,
    // and the second stretches to its end. Reversing them would lose the selection.
    if (cursor.FCursorType != octWriter)
        throw std::runtime_error("Cursor must be a Writer property.");
    OO_CALL(
        const auto source = as<css::text::XTextRange>(cursor.FCursorObj);
        const auto own = as<css::text::XTextCursor>(FCursorObj);
        own->gotoRange(source->getStart(), false);
        own->gotoRange(source->getEnd(), true);)
}

// Page jumps take no expand flag, unlike the word and line moves, so they have a macro of their
// own.
#define OO_PAGE_CALL(Method, Own)                                                  \
    bool TOOViewCursor::Own()                                                      \
    {                                                                              \
        OO_CALL(return as<css::text::XPageCursor>(FCursorObj)->Method();)          \
        return false;                                                              \
    }

bool TOOViewCursor::JumpToPage(int pageNumber)
{
    // The page number is passed on as 16 bits; the result tells whether the suite made the jump.
    OO_CALL(return as<css::text::XPageCursor>(FCursorObj)->jumpToPage(static_cast<sal_Int16>(pageNumber));)
    return false;
}
OO_PAGE_CALL(jumpToFirstPage, JumpToFirstPage)
OO_PAGE_CALL(jumpToLastPage, JumpToLastPage)
OO_PAGE_CALL(jumpToNextPage, JumpToNextPage)
OO_PAGE_CALL(jumpToPreviousPage, JumpToPreviousPage)
OO_PAGE_CALL(jumpToStartOfPage, JumpToStartOfPage)
OO_PAGE_CALL(jumpToEndOfPage, JumpToEndOfPage)

void TOOViewCursor::GotoStartOfLine(bool expand)
{
    // Lines exist in the laid-out view, so XLineCursor comes from the suite's view module and the
    // model cursor has no such method.
    OO_CALL(as<css::view::XLineCursor>(FCursorObj)->gotoStartOfLine(expand);)
}

void TOOViewCursor::GotoEndOfLine(bool expand)
{
    OO_CALL(as<css::view::XLineCursor>(FCursorObj)->gotoEndOfLine(expand);)
}

bool TOOViewCursor::IsAtStartOfLine() const
{
    OO_CALL(return as<css::view::XLineCursor>(FCursorObj)->isAtStartOfLine();)
    return false;
}

bool TOOViewCursor::IsAtEndOfLine() const
{
    OO_CALL(return as<css::view::XLineCursor>(FCursorObj)->isAtEndOfLine();)
    return false;
}

int TOOViewCursor::PageNumber() const
{
    // Answers for the place where the view cursor stands. To learn the page of a model cursor,
    // call SyncFrom first.
    OO_CALL(return as<css::text::XPageCursor>(FCursorObj)->getPage();)
    return 0;
}

void TOOViewCursor::SyncFrom(const TOOBaseCursor& cursor)
{
    // The same steps as in the model cursor, in the other direction: the view cursor ends up
    // selecting the model cursor's range, after which page and line questions refer to that place.
    if (cursor.FCursorType != octWriter)
        throw std::runtime_error("Cursor must be a Writer property.");
    OO_CALL(
        const auto source = as<css::text::XTextRange>(cursor.FCursorObj);
        const auto own = as<css::text::XTextCursor>(FCursorObj);
        own->gotoRange(source->getStart(), false);
        own->gotoRange(source->getEnd(), true);)
}

}  // namespace tarvik::reports
