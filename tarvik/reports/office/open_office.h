#pragma once
// The office suite at the application and document level: connecting to the suite,
// opening, saving, converting and closing documents, the number formats and the printer
// of a document. The suite runs headless, started on the first connection.
#include "tarvik/reports/office/oo_ref.h"
#include "tarvik/reports/office/text_format.h"

#include <QString>

namespace tarvik::reports {

// Sets of the library: one bit per member, in the members' order.
enum TOpenOMItem : unsigned { oomHidden = 1u << 0, oomAsTemplate = 1u << 1, oomReadOnly = 1u << 2 };
using TOpenOM = unsigned;
enum TOpenMM {
    ommNever,
    ommList,
    ommAlways,
    ommConfig,
    ommAlwaysNoWarn,
    ommConfigReject,
    ommConfigApprove,
    ommListNoWarn,
    ommListSignedWarn,
    ommListSignedNoWarn
};
enum TOpenRPItem : unsigned { orpWholeWords = 1u << 0, orpCaseSensitive = 1u << 1 };
using TOpenRP = unsigned;
enum TOpenPTItem : unsigned { optCopyCount = 1u << 0, optFileName = 1u << 1, optCollate = 1u << 2, optPages = 1u << 3 };
using TOpenPT = unsigned;
enum TOpenPF { opfA3, opfA4, opfA5, opfB4, opfB5, opfLetter, opfLegal, opfTabloid, opfUser };
enum TOpenPO { opoPortrait, opoLandscape };

struct TOpenSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TOpenSize&) const = default;
};

// The number-format table of a document.
class TOONumberFormats {
public:
    virtual ~TOONumberFormats() = default;
    virtual void ClearReferences() { FDocument.clear(); }
    // The key of the format, added to the document when it is not there yet.
    int Add(const QString& format);
    // The key of the format; -1 when the document does not have it.
    int Find(const QString& format);
    void NotifyChange() {}

    OORef FDocument;
};

// The printer descriptor of a document and one print job.
class TOOPrinter {
public:
    virtual ~TOOPrinter() = default;
    virtual void ClearReferences() { FDocument.clear(); }

    QString Name() const;
    void SetName(const QString& v);
    TOpenPF PaperFormat() const;
    void SetPaperFormat(TOpenPF v);
    TOpenPO PaperOrientation() const;
    void SetPaperOrientation(TOpenPO v);
    bool IsBusy() const;
    TOpenSize PaperSize() const;
    void SetPaperSize(const TOpenSize& v);

    int CopyCount() const { return FCopyCount; }
    // Below 1: std::out_of_range "CopyCount property must be greater then 0.", the old
    // value kept.
    void SetCopyCount(int v);
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& v) { FFileName = FileNameToURL(v); }
    bool Collate() const { return FCollate; }
    void SetCollate(bool v) { FCollate = v; }
    QString Pages() const { return FPages; }
    void SetPages(const QString& v) { FPages = v; }
    // Prints the document with the members named in Options.
    void Print(TOpenPT options);

    OORef FDocument;
    int FCopyCount = 1;
    QString FFileName;
    bool FCollate = false;
    QString FPages;

private:
    QVariant GetPrinterProperty(const char* name) const;
    void SetPrinterProperty(const char* name, const QVariant& value);
};

class TOOCalcPrinter : public TOOPrinter {};

// One connection to the suite and its current document.
class TOpenOffice {
public:
    TOpenOffice();
    virtual ~TOpenOffice();
    TOpenOffice(const TOpenOffice&) = delete;
    TOpenOffice& operator=(const TOpenOffice&) = delete;

    virtual void ClearReferences();
    // A new document (the name empty) or the file, made current. A file the suite already
    // shows is taken as it is.
    virtual void OpenDocument(const QString& fileName, TOpenOM openMode, TOpenMM macro);
    virtual void SaveDocument(const QString& fileName, const QString& fileType = QString());
    // Stores a PDF copy (".pdf" appended to a name without it).
    virtual void ExportToPDF(const QString& fileName);

    // True once the suite's desktop is held.
    bool Connect() const;
    // True starts the suite (a failure leaves it unconnected and raises nothing); false
    // drops the document references.
    void SetConnect(bool value);
    bool Visible() const;
    void SetVisible(bool value);
    bool Modified() const;
    void SetModified(bool value);
    TOONumberFormats* NumberFormats();
    // Makes the open document of that file current; false when the suite has none.
    bool ConnectTo(const QString& fileName);
    // Closes the document; the suite itself ends when it shows no other document.
    void CloseDocument();
    void ShowPreview();
    void ClosePreview();
    void ExecMacro(const QString& macroName);
    // The cursors of a text document (FProgType "writer"): one on the document's text
    // and the one of its view, both of the Writer kind.
    TOOModelCursor* TextCursor();
    TOOViewCursor* ViewCursor();

    QString FNewName;
    QString FProgType;
    TOONumberFormats* FNumberFormats;
    OORef FDesktop;
    OORef FDocument;

private:
    void dispatch(const OORef& frame, const QString& command);
    TOOModelCursor m_textCursor;
    TOOViewCursor m_viewCursor;
};

} // namespace tarvik::reports
