/*
 * Declares the wrappers through which callers read and write a document's page styles as ordinary
 * methods. Most accessors go straight to a named property of the suite object in FStyleObj, so a
 * style must be bound before they are used. Header and footer texts take a longer path, through a
 * cursor whose callbacks store the edited content back. TOOPageStyles works on the styles of a
 * document by name or index, and its spreadsheet subclass lends out one style object that it owns
 * and binds anew for each name. ClearReferences is virtual, so a call through a base pointer also
 * releases what the subclass holds.
 */
#pragma once
// The page styles of a document: the collection, and one style with its header, footer,
// margins, borders and, for spreadsheets, print scaling and options.
#include "tarvik/reports/office/shapes.h"
#include "tarvik/reports/office/text_format.h"

namespace tarvik::reports {

// The members stand in the order of the suite's own PageStyleLayout values (ALL, LEFT, RIGHT,
// MIRRORED), and that order has to be kept for the numbers to agree.
enum TOpenPL { oplAll, oplLeft, oplRight, oplMirrored };
// The order is part of the logic: after ochNone come four groups of three, each left, centre,
// right. The property is chosen by the range a member falls in and the text by its place within
// the three, so a member added or moved inside the list would send edits to the wrong part.
enum TOpenCH {
    ochNone,
    ochLeftPageHeaderLeft,
    ochLeftPageHeaderCenter,
    ochLeftPageHeaderRight,
    ochRightPageHeaderLeft,
    ochRightPageHeaderCenter,
    ochRightPageHeaderRight,
    ochLeftPageFooterLeft,
    ochLeftPageFooterCenter,
    ochLeftPageFooterRight,
    ochRightPageFooterLeft,
    ochRightPageFooterCenter,
    ochRightPageFooterRight
};

// Generates the same set of accessors for the header and for the footer. P is pasted into the
// method names and S is joined to the property names as adjacent string literals, so S must itself
// be a literal. With Header and "Header", P##LeftMargin becomes HeaderLeftMargin on the property
// "HeaderLeftMargin". Some pairs differ: HeaderLeftDistance uses "HeaderLeftBorderDistance" and
// HeaderDistance uses "HeaderBorderDistance", while HeaderBodyDistance is a property of its own.
// Each line but the last needs its closing backslash.
#define OO_HF_PROPS(P, S)                                                                                              \
    OO_PROP_COLOR(P##BackColor, S "BackColor", FStyleObj)                                                              \
    OO_PROP_BOOL(P##BackColorTransparent, S "BackTransparent", FStyleObj)                                              \
    OO_PROP_INT(P##LeftMargin, S "LeftMargin", FStyleObj)                                                              \
    OO_PROP_INT(P##RightMargin, S "RightMargin", FStyleObj)                                                            \
    TOpenBorderLine P##LeftBorder() const                                                                              \
    {                                                                                                                  \
        return GetOOBorderLine(FStyleObj, S "LeftBorder");                                                             \
    }                                                                                                                  \
    void Set##P##LeftBorder(const TOpenBorderLine& v)                                                                  \
    {                                                                                                                  \
        SetOOBorderLine(FStyleObj, S "LeftBorder", v);                                                                 \
    }                                                                                                                  \
    TOpenBorderLine P##RightBorder() const                                                                             \
    {                                                                                                                  \
        return GetOOBorderLine(FStyleObj, S "RightBorder");                                                            \
    }                                                                                                                  \
    void Set##P##RightBorder(const TOpenBorderLine& v)                                                                 \
    {                                                                                                                  \
        SetOOBorderLine(FStyleObj, S "RightBorder", v);                                                                \
    }                                                                                                                  \
    TOpenBorderLine P##TopBorder() const                                                                               \
    {                                                                                                                  \
        return GetOOBorderLine(FStyleObj, S "TopBorder");                                                              \
    }                                                                                                                  \
    void Set##P##TopBorder(const TOpenBorderLine& v)                                                                   \
    {                                                                                                                  \
        SetOOBorderLine(FStyleObj, S "TopBorder", v);                                                                  \
    }                                                                                                                  \
    TOpenBorderLine P##BottomBorder() const                                                                            \
    {                                                                                                                  \
        return GetOOBorderLine(FStyleObj, S "BottomBorder");                                                           \
    }                                                                                                                  \
    void Set##P##BottomBorder(const TOpenBorderLine& v)                                                                \
    {                                                                                                                  \
        SetOOBorderLine(FStyleObj, S "BottomBorder", v);                                                               \
    }                                                                                                                  \
    OO_PROP_INT(P##LeftDistance, S "LeftBorderDistance", FStyleObj)                                                    \
    OO_PROP_INT(P##RightDistance, S "RightBorderDistance", FStyleObj)                                                  \
    OO_PROP_INT(P##TopDistance, S "TopBorderDistance", FStyleObj)                                                      \
    OO_PROP_INT(P##BottomDistance, S "BottomBorderDistance", FStyleObj)                                                \
    OO_PROP_INT(P##Distance, S "BorderDistance", FStyleObj)                                                            \
    OO_PROP_INT(P##BodyDistance, S "BodyDistance", FStyleObj)                                                          \
    TOpenShadowFormat P##ShadowFormat() const                                                                          \
    {                                                                                                                  \
        return GetOOShadowFormat(FStyleObj, S "ShadowFormat");                                                         \
    }                                                                                                                  \
    void Set##P##ShadowFormat(const TOpenShadowFormat& v)                                                              \
    {                                                                                                                  \
        SetOOShadowFormat(FStyleObj, S "ShadowFormat", v);                                                             \
    }                                                                                                                  \
    OO_PROP_INT(P##Height, S "Height", FStyleObj)                                                                      \
    OO_PROP_BOOL(P##IsDynamicHeight, S "IsDynamicHeight", FStyleObj)                                                   \
    OO_PROP_BOOL(P##IsShared, S "IsShared", FStyleObj)                                                                 \
    OO_PROP_BOOL(P##IsOn, S "IsOn", FStyleObj)

// One page style, reached through FStyleObj. The object can be bound to another style later, so
// callers should not take a pointer to it as standing for one fixed style.
class TOOPageStyle {
public:
    virtual ~TOOPageStyle() = default;
    // Has to be overridden by a subclass that holds further suite references, with a call to this
    // version to release the common ones.
    virtual void ClearReferences();
    void NotifyChange() {}
    // Goes through the suite's naming interface, as SetName does, not through a property.
    QString Name() const;
    // "Specified page style is the default style." for a built-in style.
    void SetName(const QString& v);
    // False for the styles the suite supplies itself; SetName and both delete methods of the
    // collection refuse those.
    bool IsUserDefined() const;
    bool IsInUse() const;
    // Points into this object, so it must not be deleted or kept longer than the style. Call it
    // again after the style is bound to another one, as that call moves the margins along.
    TOOMargin* Margin();
    // Follows the same rules as Margin, with its own member FBorder.
    TOOHeaderBorderDistance* Border();
    // Reads both sides in one property; Width and Height below reach the sides singly, which is
    // how SetLandscape exchanges them.
    TOpenSize Size() const { return GetOOSize(FStyleObj, "Size"); }
    void SetSize(const TOpenSize& v) { SetOOSize(FStyleObj, "Size", v); }
    // The macro yields the pair Width and SetWidth. The suite counts page lengths in hundredths of
    // a millimetre, so 21000 stands for 210 mm.
    OO_PROP_INT(Width, "Width", FStyleObj)
    OO_PROP_INT(Height, "Height", FStyleObj)
    bool Landscape() const { return GetOOBool(FStyleObj, "IsLandscape"); }
    // Width and height exchanged first; the same value again changes nothing.
    void SetLandscape(bool v);
    // These act on the body of the page; the header and footer have their own versions from
    // OO_HF_PROPS, such as HeaderBackColor.
    OO_PROP_COLOR(BackColor, "BackColor", FStyleObj)
    OO_PROP_BOOL(BackColorTransparent, "BackTransparent", FStyleObj)
    OO_PROP_ENUM(PageStyleLayout, TOpenPL, "PageStyleLayout", FStyleObj)
    OO_PROP_INT(Distance, "BorderDistance", FStyleObj)
    TOpenShadowFormat ShadowFormat() const { return GetOOShadowFormat(FStyleObj, "ShadowFormat"); }
    void SetShadowFormat(const TOpenShadowFormat& v) { SetOOShadowFormat(FStyleObj, "ShadowFormat", v); }
    // The two expansions share FStyleObj, since header and footer settings are properties of the
    // page style and not of separate objects.
    OO_HF_PROPS(Header, "Header")
    OO_HF_PROPS(Footer, "Footer")

    OORef FDocument;
    // The suite's style object, on which the accessors above work. It is public because the
    // collection sets it from outside.
    OORef FStyleObj;
    // Gets its reference from Border, so using it directly could meet an empty reference or an
    // earlier style.
    TOOHeaderBorderDistance FBorder;
    // Filled by Margin in the same way.
    TOOMargin FMargin;
};

// Adds the spreadsheet print settings and the editing of header and footer texts. It has one
// cursor, so only one text part is open at a time, and asking for another moves the same cursor
// there.
class TOOCalcPageStyle : public TOOPageStyle {
public:
    // Connects the cursor's three change callbacks to writeBack; without them edits would stay in
    // the content object and not reach the style.
    TOOCalcPageStyle();
    void ClearReferences() override;
    // The settings from here to PrintDownFirst are single properties that take effect on the style
    // directly and need no write-back.
    OO_PROP_INT(PageScale, "PageScale", FStyleObj)
    OO_PROP_INT(ScaleToPages, "ScaleToPages", FStyleObj)
    OO_PROP_INT(ScaleToPagesX, "ScaleToPagesX", FStyleObj)
    OO_PROP_INT(ScaleToPagesY, "ScaleToPagesY", FStyleObj)
    OO_PROP_INT(FirstPageNumber, "FirstPageNumber", FStyleObj)
    OO_PROP_BOOL(CenterHorizontally, "CenterHorizontally", FStyleObj)
    OO_PROP_BOOL(CenterVertically, "CenterVertically", FStyleObj)
    OO_PROP_BOOL(PrintAnnotations, "PrintAnnotations", FStyleObj)
    OO_PROP_BOOL(PrintGrid, "PrintGrid", FStyleObj)
    OO_PROP_BOOL(PrintHeaders, "PrintHeaders", FStyleObj)
    OO_PROP_BOOL(PrintCharts, "PrintCharts", FStyleObj)
    OO_PROP_BOOL(PrintObjects, "PrintObjects", FStyleObj)
    OO_PROP_BOOL(PrintDrawing, "PrintDrawing", FStyleObj)
    OO_PROP_BOOL(PrintFormulas, "PrintFormulas", FStyleObj)
    OO_PROP_BOOL(PrintZeroValues, "PrintZeroValues", FStyleObj)
    OO_PROP_BOOL(PrintDownFirst, "PrintDownFirst", FStyleObj)
    // The model cursor on one text part of the header or footer; every change of its
    // text, font or paragraph writes the part back into the style.
    TOOModelCursor* HeaderFooter(TOpenCH part);

    // Handed out by HeaderFooter, and owned here, so the pointer lasts as long as this style
    // object.
    TOOModelCursor FModelCursor;
    // The part that FModelCursor is on. It tells writeBack which property to assign, so it has to
    // change together with FOldContent.
    TOpenCH FOldCursorType = ochNone;
    // The content object being edited. Empty means no part is open.
    OORef FOldContent;

private:
    // Runs on each reported change and does nothing until HeaderFooter has opened a part.
    void writeBack();
};

// The page styles of one document. FDocument must be set first, as the family is looked up through
// it and no copy of the list is kept here.
class TOOPageStyles {
public:
    virtual ~TOOPageStyles() = default;
    virtual void ClearReferences() { FDocument.clear(); }
    int Count() const;
    // The new style is named and then inserted under that same name.
    void Append(const QString& styleName);
    // Throws for an unknown name and for a built-in style.
    void DeleteByName(const QString& styleName);
    // Indexes run from 0 to Count() - 1. Removing a style may shift the others, so an index should
    // be read anew after a deletion.
    void DeleteByIndex(int index);
    bool IsExist(const QString& styleName) const;
    OORef FDocument;

protected:
    // Looked up at each call, so it follows FDocument when that is set to another document.
    OORef family() const;
};

// Lends out a single style object: after ByName("A") and then ByName("B") both returned pointers
// are equal and show B. Finish with one style before asking for the next.
class TOOCalcPageStyles : public TOOPageStyles {
public:
    void ClearReferences() override;
    // The style of that name bound into the owned style.
    TOOCalcPageStyle* ByName(const QString& styleName);
    // Owned by value, so it lives as long as the collection and callers must not delete it.
    TOOCalcPageStyle FStyle;
};

} // namespace tarvik::reports
