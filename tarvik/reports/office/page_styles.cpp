/*
 * Reads and changes the page styles of a suite document through UNO calls. TOOPageStyles fetches
 * the style family from its document for each operation, and TOOCalcPageStyles::ByName binds one
 * style into the TOOCalcPageStyle it owns. HeaderFooter then gives a cursor on one text part of
 * that style. Edits made with the cursor land in a content object held beside the style, and the
 * cursor's callbacks run writeBack to assign that object to the style again.
 */
#include "tarvik/reports/office/page_styles.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/style/XStyle.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

namespace tarvik::reports {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// ---- one page style

void TOOPageStyle::ClearReferences()
{
    FDocument.clear();
    FStyleObj.clear();
    // The border and margin parts hold their own references to the style, set by Border and
    // Margin, and would keep it alive if only FStyleObj were cleared.
    FBorder.ClearReferences();
    FMargin.ClearReferences();
}

QString TOOPageStyle::Name() const
{
    OO_CALL(return qs(as<css::container::XNamed>(FStyleObj)->getName());)
    return {};
}

void TOOPageStyle::SetName(const QString& v)
{
    if (!IsUserDefined())
        throw std::runtime_error("Specified page style is the default style.");
    OO_CALL(as<css::container::XNamed>(FStyleObj)->setName(ou(v));)
}

bool TOOPageStyle::IsUserDefined() const
{
    OO_CALL(return as<css::style::XStyle>(FStyleObj)->isUserDefined();)
    return false;
}

bool TOOPageStyle::IsInUse() const
{
    OO_CALL(return as<css::style::XStyle>(FStyleObj)->isInUse();)
    return false;
}

TOOMargin* TOOPageStyle::Margin()
{
    // Bound again at each call, because FStyleObj may have moved to another style since the last
    // one.
    FMargin.FMarginObj = FStyleObj;
    return &FMargin;
}

TOOHeaderBorderDistance* TOOPageStyle::Border()
{
    FBorder.FBorderObj = FStyleObj;
    return &FBorder;
}

void TOOPageStyle::SetLandscape(bool v)
{
    // Without this test a second SetLandscape(true) would exchange the sides again and leave a
    // portrait size under a landscape flag.
    if (Landscape() == v)
        return;
    // Both sides are read before either is written, or SetHeight would receive the new width:
    // 21000 by 29700 becomes 29700 by 21000.
    const int w = Width(), h = Height();
    SetWidth(h);
    SetHeight(w);
    SetOOBool(FStyleObj, "IsLandscape", v);
}

// ---- a spreadsheet page style

TOOCalcPageStyle::TOOCalcPageStyle()
{
    // The callbacks capture this, so they serve only the object they were set up in; it has to
    // stay at its address while its cursor is in use.
    FModelCursor.FOnTextChange = [this] { writeBack(); };
    FModelCursor.FOnFontChange = [this] { writeBack(); };
    FModelCursor.FOnParaChange = [this] { writeBack(); };
}

void TOOCalcPageStyle::ClearReferences()
{
    TOOPageStyle::ClearReferences();
    // With FOldContent empty writeBack returns at once, so a change reported after this point
    // writes nothing.
    FOldCursorType = ochNone;
    FOldContent.clear();
    FModelCursor.ClearReferences();
}

namespace {

// Maps a part to the property that holds its whole left, centre and right content. It compares
// ranges, so it relies on the order of TOpenCH: ochLeftPageFooterCenter (8) lies between 7 and 9
// and gives LeftPageFooterContent. ochNone gives null.
const char* contentProperty(TOpenCH part)
{
    if (part >= ochLeftPageHeaderLeft && part <= ochLeftPageHeaderRight)
        return "LeftPageHeaderContent";
    if (part >= ochRightPageHeaderLeft && part <= ochRightPageHeaderRight)
        return "RightPageHeaderContent";
    if (part >= ochLeftPageFooterLeft && part <= ochLeftPageFooterRight)
        return "LeftPageFooterContent";
    if (part >= ochRightPageFooterLeft && part <= ochRightPageFooterRight)
        return "RightPageFooterContent";
    return nullptr;
}

} // namespace

void TOOCalcPageStyle::writeBack()
{
    if (!FOldContent.isSet())
        return;
    if (const char* property = contentProperty(FOldCursorType)) {
        const auto content = as<css::sheet::XHeaderFooterContent>(FOldContent);
        // The style takes the content as a whole, so the two parts beside the edited one are
        // written along with it.
        setAny(FStyleObj, property, Any(content));
    }
}

TOOModelCursor* TOOCalcPageStyle::HeaderFooter(TOpenCH part)
{
    // Checked before the current cursor is dropped, so a call with ochNone leaves the earlier part
    // bound.
    const char* property = contentProperty(part);
    if (!property)
        throw std::invalid_argument("no header or footer part chosen");
    FModelCursor.ClearReferences();
    // This same object has to be kept for writeBack, since the cursor made below edits its text;
    // one fetched anew would lack the edits.
    FOldContent = wrapAny(getAny(FStyleObj, property));
    FOldCursorType = part;
    // Parts come in threes from 1, so the remainder picks the position: ochRightPageFooterCenter
    // is 11, (11 - 1) % 3 = 1, the centre text.
    OO_CALL(
        const auto content = as<css::sheet::XHeaderFooterContent>(FOldContent);
        const int which = (static_cast<int>(part) - 1) % 3;
        const Reference<css::text::XText> text = which == 0 ? content->getLeftText()
                                                 : which == 1 ? content->getCenterText()
                                                              : content->getRightText();
        FModelCursor.FCursorObj = wrap(text->createTextCursor());)
    FModelCursor.FDocument = FDocument;
    return &FModelCursor;
}

// ---- the collection

OORef TOOPageStyles::family() const
{
    OO_CALL(return wrapAny(as<css::style::XStyleFamiliesSupplier>(FDocument)->getStyleFamilies()->getByName(
                ou("PageStyles")));)
    return {};
}

int TOOPageStyles::Count() const
{
    OO_CALL(return as<css::container::XIndexAccess>(family())->getCount();)
    return 0;
}

bool TOOPageStyles::IsExist(const QString& styleName) const
{
    OO_CALL(return as<css::container::XNameContainer>(family())->hasByName(ou(styleName));)
    return false;
}

void TOOPageStyles::Append(const QString& styleName)
{
    // Refused before a style object is created, so the document stays untouched.
    if (styleName.isEmpty())
        throw std::runtime_error("Cannot append new page style with empty name.");
    OO_CALL(
        const Reference<css::style::XStyle> style(
            as<css::lang::XMultiServiceFactory>(FDocument)->createInstance(ou("com.sun.star.style.PageStyle")),
            UNO_QUERY_THROW);
        style->setName(ou(styleName));
        as<css::container::XNameContainer>(family())->insertByName(ou(styleName), Any(style));)
}

void TOOPageStyles::DeleteByName(const QString& styleName)
{
    // A missing name and a built-in style each get their own message, and both tests precede the
    // removal.
    const OORef f = family();
    OO_CALL(
        const auto styles = as<css::container::XNameContainer>(f);
        if (!styles->hasByName(ou(styleName)))
            throw std::runtime_error("Page style with specified name not exist.");
        const Reference<css::style::XStyle> style(styles->getByName(ou(styleName)), UNO_QUERY_THROW);
        if (!style->isUserDefined())
            throw std::runtime_error("Specified page style is the default style.");
        styles->removeByName(ou(styleName));)
}

void TOOPageStyles::DeleteByIndex(int index)
{
    const OORef f = family();
    // With 3 styles the accepted indexes are 0 to 2.
    if (index < 0 || index >= Count())
        throw std::runtime_error("Page style index out of bounds.");
    OO_CALL(
        const Reference<css::style::XStyle> style(as<css::container::XIndexAccess>(f)->getByIndex(index), UNO_QUERY_THROW);
        if (!style->isUserDefined())
            throw std::runtime_error("Specified page style is the default style.");
        // The family removes by name; the index only chose the style.
        as<css::container::XNameContainer>(f)->removeByName(style->getName());)
}

void TOOCalcPageStyles::ClearReferences()
{
    TOOPageStyles::ClearReferences();
    FStyle.ClearReferences();
}

TOOCalcPageStyle* TOOCalcPageStyles::ByName(const QString& styleName)
{
    // Also drops the header or footer part of the style bound before; otherwise writeBack would
    // put that old content into the new style.
    FStyle.ClearReferences();
    OO_CALL(FStyle.FStyleObj = wrapAny(as<css::container::XNameContainer>(family())->getByName(ou(styleName)));)
    FStyle.FDocument = FDocument;
    return &FStyle;
}

}  // namespace tarvik::reports
