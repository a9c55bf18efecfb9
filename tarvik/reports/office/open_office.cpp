/*
 * Drives an office suite over its UNO interface: opens, saves, exports, prints and closes
 * documents, and reads or sets properties of the objects it holds. One bridge context is shared by
 * the whole process; it is started on first need, tested on each request and started again when it
 * no longer answers. An application object must be connected before it opens a document, since
 * loading goes through the desktop reference. The document reference it then holds is copied into
 * the helper objects (sheets, printer, number formats) whenever they are asked for. Closing the
 * document drops these references, and ends the suite when no frame is left.
 */
#include "tarvik/reports/office/oo_calc.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XActionLockable.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFramesSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/script/XTypeConverter.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <com/sun/star/util/XReplaceDescriptor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// What the suite's own libraries keep until the process ends is theirs, not a leak of
// this program's.
extern "C" const char* __lsan_default_suppressions()
{
    // Each line is one LeakSanitizer pattern: a leak is ignored when a frame of its allocation
    // stack lies in a library whose name matches.
    return "leak:libuno_cppu.so\nleak:libuno_cppuhelpergcc3.so\nleak:libuno_sal.so\nleak:libuno_salhelpergcc3.so\n"
           "leak:libgcc3_uno.so\nleak:libreglo.so\nleak:libstorelo.so\nleak:libunoidllo.so\n";
}
#endif

namespace tarvik::reports {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

bool OORef::isSet() const
{
    // There are two ways to be empty: no holder at all, or a holder whose interface reference is
    // null. Both must count as unbound.
    return m_object && m_object->x.is();
}

bool OORef::sameAs(const OORef& other) const
{
    // Comparing UNO references tests object identity, so two references obtained through different
    // interfaces of one object are equal. Two unbound references are not the same object here,
    // because both sides must be set first.
    return isSet() && other.isSet() && m_object->x == other.m_object->x;
}

std::uint32_t ColorToSuite(std::uint32_t color)
{
    // Green stays in the middle byte while the outer two change places: 0x00FF8040 gives
    // 0x00008000 | 0x00400000 | 0x000000FF = 0x004080FF. Bits 24 to 31 fall out through the masks.
    return (color & 0x0000FF00u) | ((color & 0xFFu) << 16) | ((color >> 16) & 0xFFu);
}

std::uint32_t ColorFromSuite(std::uint32_t value)
{
    // Exchanging two bytes is its own inverse, so the same function serves both ways: 0x004080FF
    // becomes 0x00FF8040 again. A highest byte that was set before the first conversion does not
    // come back.
    return ColorToSuite(value);
}

QString FileNameToURL(const QString& fileName)
{
    QString s = fileName;
    s.replace(QLatin1Char(' '), QLatin1String("%20"));
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A POSIX path already starts with its "/": "file://" and the path give the three slashes.
    if (s.startsWith(QLatin1Char('/')))
        return QStringLiteral("file://") + s;
    return QStringLiteral("file:///") + s;
}

namespace uno_bridge {

namespace {

// The one context of the process, returned by reference so that context() can fill it and
// CloseDocument can empty it. Being a local static, it is created on first use.
Reference<css::uno::XComponentContext>& heldContext()
{
    static Reference<css::uno::XComponentContext> c;
    return c;
}

// The suite's profile of this process, removed when the process ends; the suite may still
// be writing it for a moment after it was told to end.
struct ProfileFolder {
    QTemporaryDir dir{QDir::temp().filePath(QStringLiteral("tarvik-office-XXXXXX"))};
    // Automatic removal is switched off because the destructor below does the work with retries;
    // QTemporaryDir would try once.
    ProfileFolder() { dir.setAutoRemove(false); }
    ~ProfileFolder()
    {
        // At most 30 attempts with 100 ms between them, so the end of the process is held up by
        // about 3 seconds in the worst case. The loop stops as soon as the folder is gone; after
        // the last failed attempt the folder stays on the disk.
        for (int i = 0; i < 30 && dir.isValid() && QDir(dir.path()).exists(); ++i) {
            if (QDir(dir.path()).removeRecursively())
                break;
            QThread::msleep(100);
        }
    }
};

// A reference that is not null proves little, since the suite is another process and may have
// ended. Creating a Desktop forces a real call over the bridge; a broken bridge answers with an
// exception, which counts as not alive.
bool alive(const Reference<css::uno::XComponentContext>& c)
{
    if (!c.is())
        return false;
    try {
        return c->getServiceManager().is() &&
               c->getServiceManager()->createInstanceWithContext(ou("com.sun.star.frame.Desktop"), c).is();
    } catch (...) {
        return false;
    }
}

} // namespace

// Returns a context that has just answered a call, starting the suite if necessary. Callers should
// ask again each time rather than keep the result, because a restart replaces it.
Reference<css::uno::XComponentContext> context()
{
    Reference<css::uno::XComponentContext>& c = heldContext();
    if (alive(c))
        return c;
    // The dead reference is dropped before the start is tried, so when the start throws, the
    // holder stays empty and the next call begins afresh.
    c.clear();
    // The environment has to be complete before bootstrap(), which locates and starts the suite by
    // it. A value already set from outside wins over the built-in folder.
    if (qEnvironmentVariableIsEmpty("UNO_PATH"))
        qputenv("UNO_PATH", QByteArray(TARVIK_OFFICE_PROGRAM));
    // The suite's profile: one of this process's own, so that two programs (or two tests)
    // never share one running suite and one cannot end the other's documents.
    if (qEnvironmentVariableIsEmpty("UserInstallation")) {
        // Being static, the folder is made once and lives until the process ends. After a restart
        // of the suite the variable is already set, so this block is skipped and the same profile
        // is used again. When UserInstallation comes from outside, no folder is made and none is
        // removed.
        static ProfileFolder profile;
        if (profile.dir.isValid())
            qputenv("UserInstallation", QUrl::fromLocalFile(profile.dir.path()).toString().toUtf8());
    }
    try {
        c = cppu::bootstrap();
    } catch (const cppu::BootstrapException& e) {
        // BootstrapException does not derive from the UNO exception class, so it needs a handler
        // of its own to reach callers as EOleError too.
        throw EOleError(qs(e.getMessage()).toStdString());
    } catch (const css::uno::Exception& e) {
        raise(e);
    }
    return c;
}

Reference<css::uno::XInterface> createService(const char* name)
{
    // This may start the suite, so even a call that needs no document can take the time of a full
    // start.
    const auto c = context();
    OO_CALL(return c->getServiceManager()->createInstanceWithContext(ou(name), c);)
    return {};
}

css::beans::PropertyValue MakePropertyValue(const char* name, const Any& value)
{
    css::beans::PropertyValue p;
    p.Name = ou(name);
    p.Value = value;
    return p;
}

// The suite takes its arguments as a UNO sequence; the order of the vector is kept, and an empty
// vector gives an empty sequence.
Sequence<css::beans::PropertyValue> PropertyValues(const std::vector<css::beans::PropertyValue>& values)
{
    Sequence<css::beans::PropertyValue> s(static_cast<sal_Int32>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        s.getArray()[i] = values[i];
    return s;
}

// Chooses the UNO type by the type stored in the variant, not by what the target property expects;
// SetOOProperty does that second conversion.
Any toAny(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Any(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Any(static_cast<sal_Int32>(v.toInt()));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Any(static_cast<sal_Int64>(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Any(v.toDouble());
    default:
        // An invalid variant becomes an Any without a value. Every type not listed above travels
        // as its text.
        if (!v.isValid() || v.isNull())
            return Any();
        return Any(ou(v.toString()));
    }
}

// The reverse of toAny, but with fewer types on the Qt side: the smaller integers all widen to
// int, and the unsigned long and hyper types to a 64-bit integer.
QVariant fromAny(const Any& a)
{
    switch (a.getValueTypeClass()) {
    case css::uno::TypeClass_BOOLEAN:
        return a.get<bool>();
    case css::uno::TypeClass_BYTE:
    case css::uno::TypeClass_SHORT:
    case css::uno::TypeClass_UNSIGNED_SHORT:
    case css::uno::TypeClass_LONG:
        return static_cast<int>(a.get<sal_Int32>());
    case css::uno::TypeClass_UNSIGNED_LONG:
    case css::uno::TypeClass_HYPER:
    case css::uno::TypeClass_UNSIGNED_HYPER:
        return static_cast<qlonglong>(a.get<sal_Int64>());
    case css::uno::TypeClass_FLOAT:
    case css::uno::TypeClass_DOUBLE:
        return a.get<double>();
    case css::uno::TypeClass_STRING:
        return qs(a.get<rtl::OUString>());
    case css::uno::TypeClass_ENUM:
        // A UNO enumeration is stored as a 32-bit value, but Any does not extract it as an
        // integer, so the ordinal is read straight from the stored memory.
        return *static_cast<const sal_Int32*>(a.getValue());
    default:
        // Structures, interfaces, sequences and empty values have no counterpart here and give an
        // invalid variant, which the typed shortcuts turn into 0, false or an empty text.
        // Structures must therefore be read from the Any itself, as PaperSize does.
        return QVariant();
    }
}

// Gives the value as the suite holds it, without the narrowing of fromAny, so structures and
// interfaces survive.
Any getAny(const OORef& object, const char* name)
{
    const auto ps = as<css::beans::XPropertySet>(object);
    OO_CALL(return ps->getPropertyValue(ou(name));)
    return {};
}

// Passes the value on unchanged: unlike SetOOProperty it does not convert to the property's type,
// so the caller must supply an Any of a type the property accepts.
void setAny(const OORef& object, const char* name, const Any& value)
{
    const auto ps = as<css::beans::XPropertySet>(object);
    OO_CALL(ps->setPropertyValue(ou(name), value);)
}

// Never returns: it always throws, so code after a call to it is not reached. An exception without
// a message gets a fixed text, so that the caller has something to show.
void raise(const css::uno::Exception& e)
{
    const QString text = qs(e.Message);
    throw EOleError((text.isEmpty() ? QStringLiteral("the office suite refused the call") : text).toStdString());
}

} // namespace uno_bridge

QVariant GetOOProperty(const OORef& object, const char* name)
{
    return fromAny(getAny(object, name));
}

void SetOOProperty(const OORef& object, const char* name, const QVariant& value)
{
    // Queried once and used for the type lookup as well as for the write, so both concern the same
    // object. A name the property info does not know skips the conversion, and the suite then
    // judges the raw value.
    const auto ps = as<css::beans::XPropertySet>(object);
    OO_CALL(
        Any v = toAny(value);
        // The value in the property's own type (a short, an enumeration by its ordinal, a
        // colour as a long): the automation bridge converts the same way.
        const Reference<css::beans::XPropertySetInfo> info = ps->getPropertySetInfo();
        if (info.is() && info->hasPropertyByName(ou(name))) {
            const css::uno::Type t = info->getPropertyByName(ou(name)).Type;
            // A converter is fetched only when the types differ, which saves calls to the suite
            // for the common case. A property of type ANY accepts the value as it is and has no
            // narrower type to convert to.
            if (t != v.getValueType() && t.getTypeClass() != css::uno::TypeClass_ANY) {
                const Reference<css::script::XTypeConverter> conv(createService("com.sun.star.script.Converter"),
                                                                  UNO_QUERY_THROW);
                // For example, an int 2 for a property of type short arrives as a 32-bit long and
                // leaves as a short 2; for an enumeration it becomes the member with ordinal 2.
                v = conv->convertTo(v, t);
            }
        }
        ps->setPropertyValue(ou(name), v);)
}

// ---- number formats

int TOONumberFormats::Add(const QString& format)
{
    // Asks for the key first and adds the format only when the answer is -1, so repeated calls
    // with one format return the same key. The empty Locale is used for both steps; a different
    // one in either would look in another set of formats.
    OO_CALL(
        const Reference<css::util::XNumberFormatsSupplier> s = as<css::util::XNumberFormatsSupplier>(FDocument);
        const Reference<css::util::XNumberFormats> f = s->getNumberFormats();
        const css::lang::Locale locale;
        sal_Int32 key = f->queryKey(ou(format), locale, false);
        if (key == -1)
            key = f->addNew(ou(format), locale);
        return key;)
    return -1;
}

int TOONumberFormats::Find(const QString& format)
{
    // Looks up with the same empty Locale as Add and adds nothing; -1 means the document has no
    // such format.
    OO_CALL(
        const Reference<css::util::XNumberFormatsSupplier> s = as<css::util::XNumberFormatsSupplier>(FDocument);
        return s->getNumberFormats()->queryKey(ou(format), css::lang::Locale(), false);)
    return -1;
}

// ---- printer

QVariant TOOPrinter::GetPrinterProperty(const char* name) const
{
    // The printer is described by a list of name and value pairs. The first name that matches,
    // ignoring case, is taken; without a match the result is an invalid variant, so Name() is then
    // empty and IsBusy() false.
    OO_CALL(
        const Sequence<css::beans::PropertyValue> d = as<css::view::XPrintable>(FDocument)->getPrinter();
        for (const css::beans::PropertyValue& p : d)
            if (qs(p.Name).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return fromAny(p.Value);)
    return {};
}

// Reads the whole description, changes the matching entry in the copy and hands all of it back, so
// the other settings keep the values just read. A name that is not in the list adds no entry.
void TOOPrinter::SetPrinterProperty(const char* name, const QVariant& value)
{
    OO_CALL(
        const Reference<css::view::XPrintable> pr = as<css::view::XPrintable>(FDocument);
        Sequence<css::beans::PropertyValue> d = pr->getPrinter();
        for (sal_Int32 i = 0; i < d.getLength(); ++i)
            if (css::beans::PropertyValue& p = d.getArray()[i]; qs(p.Name).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                const Reference<css::script::XTypeConverter> conv(createService("com.sun.star.script.Converter"),
                                                                  UNO_QUERY_THROW);
                // The new value takes the type of the one it replaces, so an ordinal becomes a
                // proper enumeration value again. An entry without a value has no type to follow
                // and takes the variant's own.
                p.Value = p.Value.hasValue() ? conv->convertTo(toAny(value), p.Value.getValueType()) : toAny(value);
            }
        pr->setPrinter(d);)
}

QString TOOPrinter::Name() const { return GetPrinterProperty("Name").toString(); }
void TOOPrinter::SetName(const QString& v) { SetPrinterProperty("Name", v); }
// The suite delivers an enumeration; fromAny reduces it to its ordinal, and the cast relies on
// TOpenPF numbering its members as the suite does.
TOpenPF TOOPrinter::PaperFormat() const { return static_cast<TOpenPF>(GetPrinterProperty("PaperFormat").toInt()); }
void TOOPrinter::SetPaperFormat(TOpenPF v) { SetPrinterProperty("PaperFormat", static_cast<int>(v)); }
TOpenPO TOOPrinter::PaperOrientation() const
{
    return static_cast<TOpenPO>(GetPrinterProperty("PaperOrientation").toInt());
}
void TOOPrinter::SetPaperOrientation(TOpenPO v) { SetPrinterProperty("PaperOrientation", static_cast<int>(v)); }
bool TOOPrinter::IsBusy() const { return GetPrinterProperty("IsBusy").toBool(); }

// Reads the list directly instead of through GetPrinterProperty, because fromAny cannot carry a
// Size structure and would give an invalid variant.
TOpenSize TOOPrinter::PaperSize() const
{
    OO_CALL(
        const Sequence<css::beans::PropertyValue> d = as<css::view::XPrintable>(FDocument)->getPrinter();
        for (const css::beans::PropertyValue& p : d)
            if (qs(p.Name).compare(QLatin1String("PaperSize"), Qt::CaseInsensitive) == 0) {
                css::awt::Size s;
                p.Value >>= s;
                return TOpenSize{s.Width, s.Height};
            })
    return {};
}

// Writes the structure straight into the Any for the same reason, then hands back the full list as
// SetPrinterProperty does.
void TOOPrinter::SetPaperSize(const TOpenSize& v)
{
    OO_CALL(
        const Reference<css::view::XPrintable> pr = as<css::view::XPrintable>(FDocument);
        Sequence<css::beans::PropertyValue> d = pr->getPrinter();
        for (sal_Int32 i = 0; i < d.getLength(); ++i)
            if (d[i].Name == "PaperSize")
                d.getArray()[i].Value <<= css::awt::Size(v.Width, v.Height);
        pr->setPrinter(d);)
}

void TOOPrinter::SetCopyCount(int v)
{
    // Rejected before the assignment, so the former count stays. The exception is
    // std::out_of_range, not EOleError, and a handler for suite errors will not catch it.
    if (v < 1)
        throw std::out_of_range("CopyCount property must be greater then 0.");
    FCopyCount = v;
}

// Only the settings whose bit is in options are sent. A count or page range stored earlier has no
// effect on the job without its bit, and options of 0 sends an empty list.
void TOOPrinter::Print(TOpenPT options)
{
    std::vector<css::beans::PropertyValue> list;
    if (options & optCopyCount)
        list.push_back(MakePropertyValue("CopyCount", Any(static_cast<sal_Int16>(FCopyCount))));
    if (options & optFileName)
        list.push_back(MakePropertyValue("FileName", Any(ou(FFileName))));
    if (options & optCollate)
        list.push_back(MakePropertyValue("Collate", Any(FCollate)));
    if (options & optPages)
        list.push_back(MakePropertyValue("Pages", Any(ou(FPages))));
    const auto pr = as<css::view::XPrintable>(FDocument);
    OO_CALL(pr->print(PropertyValues(list));)
}

// ---- the application

TOpenOffice::TOpenOffice() : FNumberFormats(new TOONumberFormats) {}

TOpenOffice::~TOpenOffice()
{
    // The base class owns this helper; the pointer handed out by NumberFormats() dies with the
    // application object.
    delete FNumberFormats;
}

// Lets go of the document and of everything derived from it, but not of FDesktop, so another
// document can be opened on the same connection.
void TOpenOffice::ClearReferences()
{
    FDocument.clear();
    FNumberFormats->ClearReferences();
    m_textCursor.ClearReferences();
    m_viewCursor.ClearReferences();
}

TOOModelCursor* TOpenOffice::TextCursor()
{
    // The same member object is returned every time, so a cursor pointer from an earlier call is
    // bound to the new cursor as well. Clearing first means that a failed call leaves it unbound
    // instead of pointing at the old place.
    m_textCursor.ClearReferences();
    OO_CALL(m_textCursor.FCursorObj = wrap(as<css::text::XTextDocument>(FDocument)->getText()->createTextCursor());)
    m_textCursor.FDocument = FDocument;
    m_textCursor.FCursorType = octWriter;
    return &m_textCursor;
}

TOOViewCursor* TOpenOffice::ViewCursor()
{
    // As with the text cursor, one shared object is bound anew. The cursor belongs to the view, so
    // the document needs a current controller that supplies one; the query throws for a view
    // without a text cursor.
    m_viewCursor.ClearReferences();
    OO_CALL(
        const Reference<css::text::XTextViewCursorSupplier> supplier(
            as<css::frame::XModel>(FDocument)->getCurrentController(), UNO_QUERY_THROW);
        m_viewCursor.FCursorObj = wrap(supplier->getViewCursor());)
    m_viewCursor.FDocument = FDocument;
    m_viewCursor.FCursorType = octWriter;
    return &m_viewCursor;
}

bool TOpenOffice::Connect() const
{
    // Tells whether a desktop reference is held, without asking the suite whether it still runs.
    return FDesktop.isSet();
}

void TOpenOffice::SetConnect(bool value)
{
    // Disconnecting drops the document references and keeps FDesktop, so Connect() still answers
    // true afterwards; CloseDocument clears the desktop itself when it ends the suite.
    if (!value) {
        ClearReferences();
        return;
    }
    try {
        const Reference<css::uno::XComponentContext> c = context();
        FDesktop = wrap(css::frame::Desktop::create(c));
    } catch (...) {
        // A failed start is not reported by an exception here. The caller learns of it by asking
        // Connect() after SetConnect(true).
        FDesktop.clear();
    }
}

namespace {

// The window is reached through the document's current controller and its frame, so it is the
// window of this document, whichever one is in front.
Reference<css::awt::XWindow> containerWindow(const OORef& document)
{
    const auto model = as<css::frame::XModel>(document);
    return model->getCurrentController()->getFrame()->getContainerWindow();
}

bool sameExtension(const QString& fileName, const QString& ext)
{
    // Compares the tail without regard to case, and ext must include its dot: "Report.pdf" matches
    // ".PDF", while a bare "pdf" is too short and does not.
    return fileName.right(ext.size()).toUpper() == ext.toUpper();
}

} // namespace

bool TOpenOffice::Visible() const
{
    OO_CALL(
        const css::awt::Rectangle r = containerWindow(FDocument)->getPosSize();
        return r.Width != 0 || r.Height != 0;)
    return false;
}

void TOpenOffice::SetVisible(bool value)
{
    OO_CALL(containerWindow(FDocument)->setVisible(value);)
}

bool TOpenOffice::Modified() const
{
    OO_CALL(return as<css::util::XModifiable>(FDocument)->isModified();)
    return false;
}

void TOpenOffice::SetModified(bool value)
{
    OO_CALL(as<css::util::XModifiable>(FDocument)->setModified(value);)
}

TOONumberFormats* TOpenOffice::NumberFormats()
{
    // The helper keeps its own copy of the reference, refreshed only here. After another document
    // is opened, ask for the helper again instead of using a stored pointer.
    FNumberFormats->FDocument = FDocument;
    return FNumberFormats;
}

void TOpenOffice::OpenDocument(const QString& fileName, TOpenOM openMode, TOpenMM macro)
{
    // A document already open in the suite is taken over as it is; openMode and macro then have no
    // effect. An empty name skips the search and creates a new document from FNewName.
    if (!fileName.isEmpty() && ConnectTo(fileName))
        return;
    const QString url = fileName.isEmpty() ? FNewName : FileNameToURL(fileName);
    const std::vector<css::beans::PropertyValue> args = {
        MakePropertyValue("Hidden", Any(bool(openMode & oomHidden))),
        MakePropertyValue("AsTemplate", Any(bool(openMode & oomAsTemplate))),
        MakePropertyValue("ReadOnly", Any(bool(openMode & oomReadOnly))),
        MakePropertyValue("MacroExecutionMode", Any(static_cast<sal_Int16>(macro)))};
    // Requires SetConnect(true) to have succeeded, as the desktop is the loader.
    const auto loader = as<css::frame::XComponentLoader>(FDesktop);
    OO_CALL(
        const Reference<css::lang::XComponent> doc = loader->loadComponentFromURL(ou(url), ou("_blank"), 0,
                                                                                  PropertyValues(args));
        if (!doc.is())
            throw EOleError(QStringLiteral("the suite could not open %1").arg(url).toStdString());
        FDocument = wrap(doc);)
}

// Looks through the open components for one of this application's kind with the wanted URL, and
// binds FDocument only on a match; otherwise FDocument stays as it was.
bool TOpenOffice::ConnectTo(const QString& fileName)
{
    const QString wanted = FileNameToURL(fileName).toUpper();
    OO_CALL(
        const Reference<css::frame::XDesktop> desktop = as<css::frame::XDesktop>(FDesktop);
        const Reference<css::container::XEnumeration> e = desktop->getComponents()->createEnumeration();
        while (e->hasMoreElements()) {
            // Queried without throwing, because the desktop may also list components that offer no
            // service information; they are passed over.
            const Reference<css::lang::XServiceInfo> info(e->nextElement(), UNO_QUERY);
            if (!info.is())
                continue;
            // The kind is tested along with the URL so that a spreadsheet object does not take
            // over a text document. With an FProgType other than "writer" or "calc" nothing
            // matches.
            const bool kind = (FProgType == QLatin1String("writer") && info->supportsService(ou("com.sun.star.text.TextDocument"))) ||
                              (FProgType == QLatin1String("calc") &&
                               info->supportsService(ou("com.sun.star.sheet.SpreadsheetDocument")));
            if (!kind)
                continue;
            const Reference<css::frame::XModel> model(info, UNO_QUERY);
            // A document not yet saved has an empty URL and so cannot match.
            if (model.is() && qs(model->getURL()).toUpper() == wanted) {
                FDocument = wrap(model);
                return true;
            }
        })
    return false;
}

void TOpenOffice::SaveDocument(const QString&, const QString&)
{
    // Stands in for a pure virtual method: each document kind supplies its own filters and
    // extensions.
    throw std::logic_error("Abstract Error");
}

void TOpenOffice::ExportToPDF(const QString& fileName)
{
    // The filter name is built from the program type, for example "calc" gives "calc_pdf_Export",
    // so FProgType must keep the suite's spelling.
    const QString filter = FProgType + QStringLiteral("_pdf_Export");
    QString name = fileName;
    if (!sameExtension(name, QStringLiteral(".PDF")))
        name += QStringLiteral(".pdf");
    // storeToURL writes a copy and leaves the document's own location alone, unlike the storeAsURL
    // used for saving. A name such as "report" is written as "report.pdf".
    const auto st = as<css::frame::XStorable>(FDocument);
    OO_CALL(st->storeToURL(ou(FileNameToURL(name)), PropertyValues({MakePropertyValue("FilterName", Any(ou(filter))),
                                                                     MakePropertyValue("Overwrite", Any(true))}));)
}

void TOpenOffice::CloseDocument()
{
    const auto closeable = as<css::util::XCloseable>(FDocument);
    // With true, whoever objects to the closing takes over the duty to close the document later.
    // The references are cleared only after this call, so a refused close that throws leaves them
    // bound.
    OO_CALL(closeable->close(true);)
    ClearReferences();
    OO_CALL(
        const Reference<css::frame::XFramesSupplier> frames = as<css::frame::XFramesSupplier>(FDesktop);
        if (frames->getFrames()->getCount() == 0) {
            as<css::frame::XDesktop>(FDesktop)->terminate();
            SetConnect(false);
            FDesktop.clear();
            heldContext().clear();
        })
}

// Sends a user interface command to one frame through the suite's dispatch helper, for functions
// reached by command URL. The command acts on the frame given, so the choice of frame decides
// which document is affected.
void TOpenOffice::dispatch(const OORef& frame, const QString& command)
{
    OO_CALL(
        const Reference<css::frame::XDispatchHelper> helper(createService("com.sun.star.frame.DispatchHelper"),
                                                            UNO_QUERY_THROW);
        const Reference<css::frame::XDispatchProvider> provider = as<css::frame::XDispatchProvider>(frame);
        helper->executeDispatch(provider, ou(command), ou(""), 0, PropertyValues({css::beans::PropertyValue()}));)
}

void TOpenOffice::ShowPreview()
{
    // Takes the frame from the document's own controller, so the preview opens for this document
    // even when another one is active.
    OO_CALL(dispatch(wrap(as<css::frame::XModel>(FDocument)->getCurrentController()->getFrame()),
                     QStringLiteral(".uno:PrintPreview"));)
}

void TOpenOffice::ClosePreview()
{
    OO_CALL(dispatch(wrap(as<css::frame::XModel>(FDocument)->getCurrentController()->getFrame()),
                     QStringLiteral(".uno:ClosePreview"));)
}

void TOpenOffice::ExecMacro(const QString& macroName)
{
    OO_CALL(dispatch(wrap(as<css::frame::XDesktop>(FDesktop)->getCurrentFrame()), QStringLiteral("macro:///") + macroName);)
}

// ---- the spreadsheet

TOOCalc::TOOCalc()
    : FCell(new TOOCalcCell), FSheets(new TOOCalcSheets), FPageStyles(new TOOCalcPageStyles),
      FPrinter(new TOOCalcPrinter)
{
    // These two texts steer the shared code of the base class: the URL for a new document, and the
    // kind used by ConnectTo and by the PDF filter name.
    FNewName = QStringLiteral("private:factory/scalc");
    FProgType = QStringLiteral("calc");
}

TOOCalc::~TOOCalc()
{
    // The four helpers belong to this object, and pointers returned by Sheets(), PageStyles() or
    // Printer() are invalid afterwards.
    delete FPrinter;
    delete FPageStyles;
    delete FCell;
    delete FSheets;
}

// Extends the base version, because each helper holds its own copy of the document reference and
// would otherwise keep the closed document.
void TOOCalc::ClearReferences()
{
    TOpenOffice::ClearReferences();
    FCell->ClearReferences();
    FSheets->ClearReferences();
    FPageStyles->ClearReferences();
    FPrinter->ClearReferences();
}

void TOOCalc::SaveDocument(const QString& fileName, const QString& fileType)
{
    // With neither a known type nor a known extension the result is the suite's own format. "a"
    // with "Excel97" is saved as "a.xls", and "a.xls" without a type keeps its name and gets the
    // Excel filter.
    QString filter = QStringLiteral("calc8"), ext = QStringLiteral(".ods");
    if (fileType == QLatin1String("Excel97") || sameExtension(fileName, QStringLiteral(".XLS"))) {
        filter = QStringLiteral("MS Excel 97");
        ext = QStringLiteral(".xls");
    }
    // Tested second, so it wins when both conditions hold: "a.ods" with "Excel97" is saved as
    // calc8, and "a.xls" with "Calc" becomes "a.xls.ods".
    if (fileType == QLatin1String("Calc") || sameExtension(fileName, QStringLiteral(".ODS"))) {
        filter = QStringLiteral("calc8");
        ext = QStringLiteral(".ods");
    }
    QString name = fileName;
    if (!sameExtension(name, ext))
        name += ext;
    const auto st = as<css::frame::XStorable>(FDocument);
    // storeAsURL makes the new file the document's location, so later saves and ConnectTo go by
    // this name.
    OO_CALL(st->storeAsURL(ou(FileNameToURL(name)), PropertyValues({MakePropertyValue("FilterName", Any(ou(filter))),
                                                                     MakePropertyValue("Overwrite", Any(true))}));)
}

// Both kinds of lock are taken and released together. The suite counts them, so every call with
// false needs its own call with true before the display updates again.
void TOOCalc::SetScreenUpdating(bool value)
{
    OO_CALL(
        const auto model = as<css::frame::XModel>(FDocument);
        const auto lock = as<css::document::XActionLockable>(FDocument);
        if (value) {
            model->unlockControllers();
            lock->removeActionLock();
        } else {
            model->lockControllers();
            lock->addActionLock();
        })
    FScreenUpdating = value;
}

TOOCalcSheets* TOOCalc::Sheets()
{
    // Binds the helper to the current document on each access, as NumberFormats() does;
    // PageStyles() and Printer() below follow the same rule.
    FSheets->FDocument = FDocument;
    return FSheets;
}

TOOCalcPageStyles* TOOCalc::PageStyles()
{
    FPageStyles->FDocument = FDocument;
    return FPageStyles;
}

TOOCalcPrinter* TOOCalc::Printer()
{
    FPrinter->FDocument = FDocument;
    return FPrinter;
}

// Replaces in all sheets of the document. The active sheet serves only to create the descriptor,
// which holds the texts and options and is then applied to one sheet after another.
void TOOCalc::ReplaceAll(const QString& searchString, const QString& replaceString, TOpenRP param)
{
    OO_CALL(
        const auto model = as<css::frame::XModel>(FDocument);
        const Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), UNO_QUERY_THROW);
        const Reference<css::util::XReplaceable> active(view->getActiveSheet(), UNO_QUERY_THROW);
        const Reference<css::util::XReplaceDescriptor> d = active->createReplaceDescriptor();
        d->setSearchString(ou(searchString));
        d->setReplaceString(ou(replaceString));
        d->setPropertyValue(ou("SearchWords"), Any(bool(param & orpWholeWords)));
        d->setPropertyValue(ou("SearchCaseSensitive"), Any(bool(param & orpCaseSensitive)));
        const int count = Sheets()->Count();
        const Reference<css::container::XIndexAccess> sheets(
            as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(), UNO_QUERY_THROW);
        for (int i = 0; i < count; ++i) {
            const Reference<css::util::XReplaceable> r(sheets->getByIndex(i), UNO_QUERY_THROW);
            // replaceAll takes the base interface of the descriptor, hence the reference built
            // from the derived pointer.
            r->replaceAll(Reference<css::util::XSearchDescriptor>(d.get()));
        })
}

void TOOCalc::FreezeAtCurrentSheet(int cols, int rows)
{
    OO_CALL(
        const Reference<css::sheet::XViewFreezable> f(as<css::frame::XModel>(FDocument)->getCurrentController(),
                                                      UNO_QUERY_THROW);
        f->freezeAtPosition(cols, rows);)
}

namespace {

// These settings belong to the suite as a whole and not to FDocument, so they can be used without
// an open document and affect other spreadsheets too. The service is fetched anew on each use,
// which starts the suite if it is not running.
OORef globalSheetSettings()
{
    return wrap(createService("com.sun.star.sheet.GlobalSheetSettings"));
}

} // namespace

bool TOOCalc::ExpandReferences() const { return GetOOBool(globalSheetSettings(), "ExpandReferences"); }
void TOOCalc::SetExpandReferences(bool v) { SetOOBool(globalSheetSettings(), "ExpandReferences", v); }
bool TOOCalc::ExtendFormat() const { return GetOOBool(globalSheetSettings(), "ExtendFormat"); }
void TOOCalc::SetExtendFormat(bool v) { SetOOBool(globalSheetSettings(), "ExtendFormat", v); }

bool IsProgIDRegistered(const QString& progId)
{
    // One name is recognised, ignoring case; any other is reported as not registered.
    if (progId.compare(QLatin1String("com.sun.star.ServiceManager"), Qt::CaseInsensitive) != 0)
        return false;
    // Looks in the same folder that context() would use, and only at the files, so the question
    // can be answered without starting the suite. Either of the two program names is enough if it
    // is executable.
    const QByteArray env = qgetenv("UNO_PATH");
    const QString folder = env.isEmpty() ? QStringLiteral(TARVIK_OFFICE_PROGRAM) : QString::fromLocal8Bit(env);
    return QFileInfo(QDir(folder).filePath(QStringLiteral("soffice.bin"))).isExecutable() ||
           QFileInfo(QDir(folder).filePath(QStringLiteral("soffice"))).isExecutable();
}

}  // namespace tarvik::reports
