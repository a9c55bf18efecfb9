/*
 * Wraps the suite's formatting properties and text cursors in small classes that keep a reference
 * to a suite object and no copy of its values. An owner stores the reference in the public object
 * field, and getters and setters then go straight to the suite. Classes built on TOOFormatBase
 * tell their owner about changes through a single handler, and nested objects pass theirs upward.
 * Cursors build on one another: moving, then editing text, then walking the model or the laid-out
 * view. ClearReferences drops the references, and the object must be bound again before its next
 * use.
 */
#pragma once
// The formatting objects that cells, ranges, page styles, shapes, charts and cursors hand
// out (character and paragraph properties, margins, border lines and distances, the
// table border of a range), and the text cursors.
#include "tarvik/reports/office/oo_ref.h"

#include <functional>

namespace tarvik::reports {

// The numbers are the suite's own underline codes, counted from 0, so ofuDash is 5 and ofuBoldWave
// 18. Inserting or reordering a name would change the underline that documents get.
enum TOpenFU {
    ofuNone,
    ofuSingle,
    ofuDouble,
    ofuDotted,
    ofuDontKnow,
    ofuDash,
    ofuLongDash,
    ofuDashDot,
    ofuDashDotDot,
    ofuSmallWave,
    ofuWave,
    ofuDoubleWave,
    ofuBold,
    ofuBoldDotted,
    ofuBoldDash,
    ofuBoldLongDash,
    ofuBoldDashDot,
    ofuBoldDashDotDot,
    ofuBoldWave
};
// Follows the order of the suite's FontSlant, in which "don't know" stands between italic and the
// reversed forms.
enum TOpenFP { ofpNone, ofpOblique, ofpItalic, ofpDontKnow, ofpReverseOblique, ofpReverseItalic };
// Positions match the suite's strikeout codes; ofsX is 6.
enum TOpenFS { ofsNone, ofsSingle, ofsDouble, ofsDontKnow, ofsBold, ofsSlash, ofsX };
enum TOpenFE {
    ofeNone,
    ofeDotAbove,
    ofeCircleAbove,
    ofeDiskAbove,
    ofeAccentAbove,
    ofeDotBelow,
    ofeCircleBelow,
    ofeDiskBelow,
    ofeAccentBelow
};
enum TOpenFR { ofrNone, ofrEmbossed, ofrEngraved };
// Positions match the suite's case map codes.
enum TOpenCM { ocmNone, ocmUpper, ocmLower, ocmTitle, ocmSmallcaps };
// Serves two properties, the alignment of the paragraph and that of its last line. The order is
// the suite's: block comes before center.
enum TOpenPHA { ophLeft, ophRight, ophBlock, ophCenter, ophStretch };
enum TOpenPVA { opvAutomatic, opvBaseLine, opvTop, opvCenter, opvBottom };
// Converted by number in both directions by LineSpacing() and SetLineSpacing(), so the order must
// stay.
enum TOpenLS { olsProp, olsMinimum, olsLeading, olsFix };
// Used for paragraphs and directly on text cursors. The order is that of the suite's BreakType.
enum TOpenBT { obtNone, obtColumnBefore, obtColumnAfter, obtColumnBoth, obtPageBefore, obtPageAfter, obtPageBoth };
// The library's own choice for SetAll; it does not go to the suite as a number. otbNone clears the
// outer lines too.
enum TOpenTB { otbNone, otbOuter, otbOuterHori, otbOuterVert, otbOuterHoriVert };
// SyncFrom accepts a cursor as its source if it is octWriter. The default is octOther, so whoever
// makes a Writer cursor has to set the kind.
enum TOpenCT { octOther, octWriter };
enum TOpenWH {
    owhNone,
    owhHeader,
    owhLeftPageHeader,
    owhRightPageHeader,
    owhFooter,
    owhLeftPageFooter,
    owhRightPageFooter
};
// Cast to and from the suite's ShadowLocation, so the positions must agree.
enum TOpenSF { osfNone, osfTopLeft, osfTopRight, osfBottomLeft, osfBottomRight };

// Red is in the low byte of Color, as elsewhere in the library; the exchange happens when the
// struct is passed on. Widths are ints here but 16 bits in the suite. Values are filled in by
// position, so the order of the members matters. A default line, with all widths 0, means no line.
struct TOpenBorderLine {
    std::uint32_t Color = 0;
    int InnerLineWidth = 0;
    int OuterLineWidth = 0;
    int LineDistance = 0;
    bool operator==(const TOpenBorderLine&) const = default;
};
// Height has no meaning without Mode: a percentage for olsProp, a length for olsFix.
struct TOpenLineSpacing {
    TOpenLS Mode = olsProp;
    int Height = 0;
    bool operator==(const TOpenLineSpacing&) const = default;
};
// Lines and Count are narrowed to 8 bits when written, Distance to 16.
struct TOpenDropCapFormat {
    int Lines = 0;
    int Count = 0;
    int Distance = 0;
    bool operator==(const TOpenDropCapFormat&) const = default;
};
// GetOOShadowFormat fills this by position, so a new member belongs at the end or needs a change
// there.
struct TOpenShadowFormat {
    TOpenSF Location = osfNone;
    int ShadowWidth = 0;
    bool IsTransparent = false;
    std::uint32_t Color = 0;
    bool operator==(const TOpenShadowFormat&) const = default;
};

// Struct properties shared by the library's classes.
TOpenBorderLine GetOOBorderLine(const OORef& object, const char* name);
// The name is the suite's property name. These functions notify nobody; the calling setter does
// that after the write.
void SetOOBorderLine(const OORef& object, const char* name, const TOpenBorderLine& line);
TOpenShadowFormat GetOOShadowFormat(const OORef& object, const char* name);
void SetOOShadowFormat(const OORef& object, const char* name, const TOpenShadowFormat& shadow);

// The change handler of a formatting object.
class TOOFormatBase {
public:
    virtual ~TOOFormatBase() = default;
    // One handler at a time: assigning another replaces the first. Composite owners such as
    // TOOParaProperties and TOOBaseCursor set it on their parts in their constructors, so
    // replacing it there cuts the path upward.
    std::function<void()> OnChange;
    // Setters call this after the write, so a handler that reads the property sees the new value.
    // Without a handler nothing happens.
    void NotifyChange()
    {
        if (OnChange)
            OnChange();
    }
};

// Character formatting of whatever FCharPropertiesObj refers to; a cursor puts its own suite
// object there in Font().
class TOOCharProperties : public TOOFormatBase {
public:
    // Drops the reference but keeps OnChange, so the object can be bound again without setting the
    // handler anew.
    virtual void ClearReferences() { FCharPropertiesObj.clear(); }
    // Each line yields a getter and a setter for one suite property, for example Weight() and
    // SetWeight() for "CharWeight". Weight is a percentage of normal: 100 is regular, 150 is bold.
    // Colours use the library's byte order, with red in the low byte.
    OO_PROP_STRING(FontName, "CharFontName", FCharPropertiesObj)
    OO_PROP_STRING(FontStyleName, "CharFontStyleName", FCharPropertiesObj)
    OO_PROP_COLOR(Color, "CharColor", FCharPropertiesObj)
    OO_PROP_INT(Escapement, "CharEscapement", FCharPropertiesObj)
    OO_PROP_INT(Height, "CharHeight", FCharPropertiesObj)
    OO_PROP_ENUM(Underline, TOpenFU, "CharUnderline", FCharPropertiesObj)
    OO_PROP_INT(Weight, "CharWeight", FCharPropertiesObj)
    OO_PROP_ENUM(Posture, TOpenFP, "CharPosture", FCharPropertiesObj)
    OO_PROP_BOOL(AutoKerning, "CharAutoKerning", FCharPropertiesObj)
    OO_PROP_COLOR(BackColor, "CharBackColor", FCharPropertiesObj)
    OO_PROP_BOOL(BackColorTransparent, "CharBackTransparent", FCharPropertiesObj)
    OO_PROP_ENUM(CaseMap, TOpenCM, "CharCaseMap", FCharPropertiesObj)
    OO_PROP_BOOL(CrossedOut, "CharCrossedOut", FCharPropertiesObj)
    OO_PROP_BOOL(Flash, "CharFlash", FCharPropertiesObj)
    OO_PROP_ENUM(Strikeout, TOpenFS, "CharStrikeout", FCharPropertiesObj)
    OO_PROP_BOOL(WordMode, "CharWordMode", FCharPropertiesObj)
    OO_PROP_INT(Kerning, "CharKerning", FCharPropertiesObj)
    OO_PROP_BOOL(KeepTogether, "CharKeepTogether", FCharPropertiesObj)
    OO_PROP_BOOL(NoLineBreak, "CharNoLineBreak", FCharPropertiesObj)
    OO_PROP_BOOL(Shadowed, "CharShadowed", FCharPropertiesObj)
    OO_PROP_STRING(StyleName, "CharStyleName", FCharPropertiesObj)
    OO_PROP_BOOL(Contoured, "CharContoured", FCharPropertiesObj)
    OO_PROP_BOOL(CombineIsOn, "CharCombineIsOn", FCharPropertiesObj)
    OO_PROP_STRING(CombinePrefix, "CharCombinePrefix", FCharPropertiesObj)
    OO_PROP_STRING(CombineSuffix, "CharCombineSuffix", FCharPropertiesObj)
    OO_PROP_ENUM(Emphasis, TOpenFE, "CharEmphasis", FCharPropertiesObj)
    OO_PROP_ENUM(Relief, TOpenFR, "CharRelief", FCharPropertiesObj)
    OO_PROP_INT(Rotation, "CharRotation", FCharPropertiesObj)
    OO_PROP_BOOL(RotationIsFitToLine, "CharRotationIsFitToLine", FCharPropertiesObj)
    OO_PROP_INT(ScaleWidth, "CharScaleWidth", FCharPropertiesObj)
    OO_PROP_INT(EscapementHeight, "CharEscapementHeight", FCharPropertiesObj)
    OO_PROP_BOOL(NoHyphenation, "CharNoHyphenation", FCharPropertiesObj)
    OO_PROP_COLOR(UnderlineColor, "CharUnderlineColor", FCharPropertiesObj)
    OO_PROP_BOOL(UnderlineHasColor, "CharUnderlineHasColor", FCharPropertiesObj)
    OO_PROP_BOOL(Hidden, "CharHidden", FCharPropertiesObj)

    OORef FCharPropertiesObj;
};

// For objects that name their margins "LeftMargin" and so on, such as page styles.
class TOOMargin : public TOOFormatBase {
public:
    virtual void ClearReferences() { FMarginObj.clear(); }
    OO_PROP_INT(Left, "LeftMargin", FMarginObj)
    OO_PROP_INT(Right, "RightMargin", FMarginObj)
    OO_PROP_INT(Top, "TopMargin", FMarginObj)
    OO_PROP_INT(Bottom, "BottomMargin", FMarginObj)
    OORef FMarginObj;
};

// The same accessors as TOOMargin over the names with the "Para" prefix. Bound to the wrong kind
// of object, either class would ask for properties that are not there.
class TOOParaMargin : public TOOFormatBase {
public:
    virtual void ClearReferences() { FMarginObj.clear(); }
    OO_PROP_INT(Left, "ParaLeftMargin", FMarginObj)
    OO_PROP_INT(Right, "ParaRightMargin", FMarginObj)
    OO_PROP_INT(Top, "ParaTopMargin", FMarginObj)
    OO_PROP_INT(Bottom, "ParaBottomMargin", FMarginObj)
    OORef FMarginObj;
};

// Four separate line properties, one for each side, in contrast to TOOTableBorder, which packs its
// lines into one struct. One side can therefore be written without regard to the others.
class TOOBorder : public TOOFormatBase {
public:
    virtual void ClearReferences() { FBorderObj.clear(); }
    TOpenBorderLine Left() const { return GetOOBorderLine(FBorderObj, "LeftBorder"); }
    // Write first, notify second; if the write raises, no change is reported. The other three
    // sides follow the same pattern.
    void SetLeft(const TOpenBorderLine& v)
    {
        SetOOBorderLine(FBorderObj, "LeftBorder", v);
        NotifyChange();
    }
    TOpenBorderLine Right() const { return GetOOBorderLine(FBorderObj, "RightBorder"); }
    void SetRight(const TOpenBorderLine& v)
    {
        SetOOBorderLine(FBorderObj, "RightBorder", v);
        NotifyChange();
    }
    TOpenBorderLine Top() const { return GetOOBorderLine(FBorderObj, "TopBorder"); }
    void SetTop(const TOpenBorderLine& v)
    {
        SetOOBorderLine(FBorderObj, "TopBorder", v);
        NotifyChange();
    }
    TOpenBorderLine Bottom() const { return GetOOBorderLine(FBorderObj, "BottomBorder"); }
    void SetBottom(const TOpenBorderLine& v)
    {
        SetOOBorderLine(FBorderObj, "BottomBorder", v);
        NotifyChange();
    }
    // Shared with the derived classes, whose distances are read from the same object as the lines.
    OORef FBorderObj;
};

// Adds the space between border and content to the lines.
class TOOBorderDistance : public TOOBorder {
public:
    OO_PROP_INT(LeftDistance, "LeftDistance", FBorderObj)
    OO_PROP_INT(RightDistance, "RightDistance", FBorderObj)
    OO_PROP_INT(TopDistance, "TopDistance", FBorderObj)
    OO_PROP_INT(BottomDistance, "BottomDistance", FBorderObj)
};

// Differs from TOOBorderDistance in the property names: "LeftBorderDistance" in place of
// "LeftDistance". The class has to be chosen by the names the bound object knows.
class TOOHeaderBorderDistance : public TOOBorder {
public:
    OO_PROP_INT(LeftDistance, "LeftBorderDistance", FBorderObj)
    OO_PROP_INT(RightDistance, "RightBorderDistance", FBorderObj)
    OO_PROP_INT(TopDistance, "TopBorderDistance", FBorderObj)
    OO_PROP_INT(BottomDistance, "BottomBorderDistance", FBorderObj)
};

// Paragraph formatting with two nested objects, one for margins and one for borders. They work on
// the same suite object and report through this object's handler, so an owner listens in one
// place.
class TOOParaProperties : public TOOFormatBase {
public:
    TOOParaProperties();
    virtual void ClearReferences();
    // Library names and suite names differ in places: HoriAlignment is "ParaAdjust" and
    // LastLineAlignment "ParaLastLineAdjust".
    OO_PROP_ENUM(HoriAlignment, TOpenPHA, "ParaAdjust", FParaPropertiesObj)
    OO_PROP_ENUM(VertAlignment, TOpenPVA, "ParaVertAlignment", FParaPropertiesObj)
    OO_PROP_ENUM(LastLineAlignment, TOpenPHA, "ParaLastLineAdjust", FParaPropertiesObj)
    TOpenLineSpacing LineSpacing() const;
    void SetLineSpacing(const TOpenLineSpacing& v);
    OO_PROP_COLOR(BackColor, "ParaBackColor", FParaPropertiesObj)
    OO_PROP_BOOL(BackColorTransparent, "ParaBackTransparent", FParaPropertiesObj)
    OO_PROP_INT(FirstLineIndent, "ParaFirstLineIndent", FParaPropertiesObj)
    OO_PROP_BOOL(IsAutoFirstLineIndent, "ParaIsAutoFirstLineIndent", FParaPropertiesObj)
    OO_PROP_BOOL(ExpandSingleWord, "ParaExpandSingleWord", FParaPropertiesObj)
    TOOParaMargin* Margin();
    // PageDescName is the name to write when a paragraph should begin a page with a given style.
    // PageStyleName below reports the style in force and has no setter.
    OO_PROP_BOOL(LineNumberCount, "ParaLineNumberCount", FParaPropertiesObj)
    OO_PROP_INT(LineNumberStartValue, "ParaLineNumberStartValue", FParaPropertiesObj)
    OO_PROP_STRING(PageDescName, "PageDescName", FParaPropertiesObj)
    OO_PROP_INT(PageNumberOffset, "PageNumberOffset", FParaPropertiesObj)
    OO_PROP_BOOL(RegisterModeActive, "ParaRegisterModeActive", FParaPropertiesObj)
    OO_PROP_STRING(StyleName, "ParaStyleName", FParaPropertiesObj)
    QString PageStyleName() const { return GetOOString(FParaPropertiesObj, "PageStyleName"); }
    TOpenDropCapFormat DropCapFormat() const;
    void SetDropCapFormat(const TOpenDropCapFormat& v);
    OO_PROP_BOOL(DropCapWholeWord, "DropCapWholeWord", FParaPropertiesObj)
    OO_PROP_STRING(DropCapCharStyleName, "DropCapCharStyleName", FParaPropertiesObj)
    OO_PROP_BOOL(KeepTogether, "ParaKeepTogether", FParaPropertiesObj)
    OO_PROP_BOOL(Split, "ParaSplit", FParaPropertiesObj)
    OO_PROP_INT(NumberingLevel, "NumberingLevel", FParaPropertiesObj)
    OO_PROP_INT(NumberingStartValue, "NumberingStartValue", FParaPropertiesObj)
    OO_PROP_BOOL(IsNumberingRestart, "ParaIsNumberingRestart", FParaPropertiesObj)
    OO_PROP_STRING(NumberingStyleName, "NumberingStyleName", FParaPropertiesObj)
    OO_PROP_INT(Orphans, "ParaOrphans", FParaPropertiesObj)
    OO_PROP_INT(Widows, "ParaWidows", FParaPropertiesObj)
    TOpenShadowFormat ShadowFormat() const { return GetOOShadowFormat(FParaPropertiesObj, "ShadowFormat"); }
    // Location, width, transparency and colour are written together, so start from ShadowFormat()
    // to change just one of them.
    void SetShadowFormat(const TOpenShadowFormat& v)
    {
        SetOOShadowFormat(FParaPropertiesObj, "ShadowFormat", v);
        NotifyChange();
    }
    TOOBorderDistance* Border();
    OO_PROP_INT(BorderDistance, "BorderDistance", FParaPropertiesObj)
    OO_PROP_ENUM(BreakType, TOpenBT, "BreakType", FParaPropertiesObj)
    OO_PROP_BOOL(IsHyphenation, "ParaIsHyphenation", FParaPropertiesObj)
    OO_PROP_INT(HyphenationMaxHyphens, "ParaHyphenationMaxHyphens", FParaPropertiesObj)
    OO_PROP_INT(HyphenationMaxLeadingChars, "ParaHyphenationMaxLeadingChars", FParaPropertiesObj)
    OO_PROP_INT(HyphenationMaxTrailingChars, "ParaHyphenationMaxTrailingChars", FParaPropertiesObj)
    OO_PROP_BOOL(IsConnectBorder, "ParaIsConnectBorder", FParaPropertiesObj)

    TOOParaMargin FParaMargin;
    // Assign this before using any property. Margin() and Border() copy it into the nested objects
    // when they are called, not when it is assigned.
    OORef FParaPropertiesObj;
    TOOBorderDistance FBorder;
};

// The TableBorder struct of a cell range.
class TOOTableBorder {
public:
    // Has no change handler, as it is not a TOOFormatBase: whoever needs to know of a new table
    // border must be told by other means.
    virtual ~TOOTableBorder() = default;
    virtual void ClearReferences() { FTableBorderObj.clear(); }
    // The numbers 0 to 5 are an agreement with lineOf and setLine in the implementation: left,
    // right, top, bottom, then the inner horizontal and vertical lines. Change them in all three
    // places together.
    TOpenBorderLine Left() const { return line(0); }
    // Touches the left line alone, while SetAll rewrites all six. For a frame with one thicker
    // side, call SetAll first and the single setter after it.
    void SetLeft(const TOpenBorderLine& v) { setLine(0, v); }
    TOpenBorderLine Right() const { return line(1); }
    void SetRight(const TOpenBorderLine& v) { setLine(1, v); }
    TOpenBorderLine Top() const { return line(2); }
    void SetTop(const TOpenBorderLine& v) { setLine(2, v); }
    TOpenBorderLine Bottom() const { return line(3); }
    void SetBottom(const TOpenBorderLine& v) { setLine(3, v); }
    TOpenBorderLine Horizontal() const { return line(4); }
    void SetHorizontal(const TOpenBorderLine& v) { setLine(4, v); }
    TOpenBorderLine Vertical() const { return line(5); }
    void SetVertical(const TOpenBorderLine& v) { setLine(5, v); }
    // The outer lines (and the inner ones Lines names) drawn with Value, the rest cleared.
    void SetAll(const TOpenBorderLine& value, TOpenTB lines);

    OORef FTableBorderObj;

private:
    TOpenBorderLine line(int which) const;
    void setLine(int which, const TOpenBorderLine& v);
};

// A text cursor: walks and edits the text it was made on.
class TOOBaseCursor {
public:
    TOOBaseCursor();
    virtual ~TOOBaseCursor() = default;
    virtual void ClearReferences();
    // Virtual so that a call through a base pointer reaches the editing cursor's version, which
    // also collapses the cursor when not expanding.
    virtual void GotoEnd(bool expand);

    // Both return members bound to the current cursor object; the pointers stay owned by the
    // cursor.
    TOOCharProperties* Font();
    TOOParaProperties* Para();
    TOpenCT CursorType() const { return FCursorType; }
    // In the moving methods expand = true keeps the anchor and grows the selection, false moves
    // without selecting.
    bool GoLeft(int count, bool expand);
    bool GoRight(int count, bool expand);
    bool GoUp(int count, bool expand);
    bool GoDown(int count, bool expand);
    void GotoStart(bool expand);

    // The document that makes the fields for InsertDateTime, InsertPageNumber and InsertPageCount.
    // Moving and plain text editing work without it.
    OORef FDocument;
    TOpenCT FCursorType = octOther;
    TOOCharProperties FFont;
    TOOParaProperties FPara;
    // The suite's cursor, used for moving, for text and as the source of font and paragraph
    // properties.
    OORef FCursorObj;
    // Called after a change made through Font(); the next one after a change through Para(),
    // including its margins and borders. Either may be empty.
    std::function<void()> FOnFontChange;
    std::function<void()> FOnParaChange;
};

// The part of a text cursor that edits text.
class TOOTextEditCursor : public TOOBaseCursor {
public:
    QString Text() const;
    void SetText(const QString& text);
    // Hides no selection from the caller: after GotoEnd(false) IsCollapsed() is true.
    void GotoEnd(bool expand) override;
    void CollapseToStart();
    void CollapseToEnd();
    bool IsCollapsed() const;
    void InsertDateTime(bool isFixed, bool isDate, int format, int adjust);
    void InsertPageNumber();
    void InsertPageCount();

    // Runs after SetText and after each inserted field, but not for moves or formatting. A handler
    // that edits text through this same cursor would call itself again.
    std::function<void()> FOnTextChange;

private:
    void insertField(const char* service);
};

class TOOShapeCursor : public TOOTextEditCursor {};

class TOOTextCursor : public TOOTextEditCursor {
public:
    // Setting the break on the cursor itself reports nothing, as NotifyChange is empty here. Set
    // it through Para() when FOnParaChange should run.
    OO_PROP_ENUM(BreakType, TOpenBT, "BreakType", FCursorObj)
    void NotifyChange() {}
};

// Walks the text by its structure, independent of layout: words, sentences and paragraphs.
// Questions about pages and lines belong to TOOViewCursor; SyncFrom carries a position from one to
// the other.
class TOOModelCursor : public TOOTextCursor {
public:
    // The result is the suite's answer on whether the move was made. To select the next word, call
    // GotoNextWord(false) and then GotoEndOfWord(true).
    bool GotoNextWord(bool expand);
    bool GotoPreviousWord(bool expand);
    bool GotoStartOfWord(bool expand);
    bool GotoEndOfWord(bool expand);
    bool GotoNextSentence(bool expand);
    bool GotoPreviousSentence(bool expand);
    bool GotoStartOfSentence(bool expand);
    bool GotoEndOfSentence(bool expand);
    bool GotoNextParagraph(bool expand);
    bool GotoPreviousParagraph(bool expand);
    bool GotoStartOfParagraph(bool expand);
    bool GotoEndOfParagraph(bool expand);
    // These tests look at the position and move nothing.
    bool IsStartOfWord() const;
    bool IsEndOfWord() const;
    bool IsStartOfSentence() const;
    bool IsEndOfSentence() const;
    bool IsStartOfParagraph() const;
    bool IsEndOfParagraph() const;
    // From a text document's view cursor: raises "Cursor must be a Writer property." for
    // a cursor of another kind.
    void SyncFrom(const TOOBaseCursor& cursor);

    TOpenWH FWriterHFType = owhNone;
};

// The cursor of a text document's view: pages and lines as laid out.
class TOOViewCursor : public TOOTextCursor {
public:
    // The page methods move the cursor and so change what Text(), Font() and Para() refer to
    // afterwards.
    bool JumpToPage(int pageNumber);
    bool JumpToFirstPage();
    bool JumpToLastPage();
    bool JumpToNextPage();
    bool JumpToPreviousPage();
    bool JumpToStartOfPage();
    bool JumpToEndOfPage();
    void GotoStartOfLine(bool expand);
    void GotoEndOfLine(bool expand);
    bool IsAtStartOfLine() const;
    bool IsAtEndOfLine() const;
    // Counts from 1, as the suite does.
    int PageNumber() const;
    QString PageStyleName() const { return GetOOString(FCursorObj, "PageStyleName"); }
    // Written under another name than it is read: "PageStyleName" reports the style in force,
    // while "PageDescName" asks for a page with the given style to begin at the paragraph.
    void SetPageStyleName(const QString& v) { SetOOString(FCursorObj, "PageDescName", v); }
    // From a text document's model cursor: raises "Cursor must be a Writer property." for
    // a cursor of another kind.
    void SyncFrom(const TOOBaseCursor& cursor);
};

} // namespace tarvik::reports
