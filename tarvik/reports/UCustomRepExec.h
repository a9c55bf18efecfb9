#pragma once
#include "common/fbsql/transaction.h"
#include "common/report/report.h"
#include "tarvik/reports/report_hosts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace tarvik {

// Prints a document of the database (cheque, pre-cheque, kitchen order, return cheque,
// sticker ...) with the reports the current workstation's print settings name for its
// type, without a window; shows one chosen report for a document; tells whether the
// printers of a type's settings are installed. Callers use the class functions; an
// executor lives for one of their calls.
class TUCustomRepExec : public QObject {
    Q_OBJECT
public:
    enum TPrintType { ptFrontRep = 0, ptCustomRep = 1 };

    explicit TUCustomRepExec(QObject* owner = nullptr);
    ~TUCustomRepExec() override;

    // Prints by the settings of the type, inside the work transaction (lines and data
    // sets of the bodies see its uncommitted changes). The outcome of the last report
    // preparation; false for an id that is not positive, without settings, or when no
    // row got as far as preparing.
    static bool ___PrintCheck(std::int64_t _id, quint8 _DocType, fbsql::Transaction* _workTr);
    static bool ___PrintCheck(std::int64_t _id, quint8 _DocType, fbsql::Transaction* _workTr, bool email);
    // Shows the report rep_id for the document, again while the report asks for it.
    static bool ___PrintCustomRep(std::int64_t rep_id, std::int64_t _id, fbsql::Transaction* _workTr);
    // True when the settings of the type exist and every printer they name is installed.
    static bool ___HavePrinter(quint8 docType);

    // The work transaction; setting it makes it the main database's default transaction
    // for the executor's life.
    fbsql::Transaction* WorkTransaction() const { return m_workTr; }
    void setWorkTransaction(fbsql::Transaction* tr);
    bool WithPreview() const { return m_withPreview; }
    void setWithPreview(bool v) { m_withPreview = v; }
    TPrintType PrintType() const { return m_printType; }
    void setPrintType(TPrintType t) { m_printType = t; }
    report::Report& Report() { return m_rep; }
    std::int64_t ID() const { return m_id; }
    void setID(std::int64_t id) { m_id = id; }
    std::int64_t rep_id() const { return m_repId; }
    void setrep_id(std::int64_t id) { m_repId = id; }
    quint8 DocType() const { return m_docType; }

    // Runs by the print type: the print loop or the custom report.
    bool Execute(bool email = false);

private:
    bool PrintFrontRep(bool email);
    void PrintCustomRep();
    bool NothingToPrint();
    std::int64_t UnrefusedLineCount();
    void CloseEmptyCheque();
    bool ValueHook(const QString& name, QVariant& value) const;

    std::unique_ptr<fbsql::Transaction> m_ownTr;
    fbsql::Transaction* m_workTr = nullptr;
    std::unique_ptr<MainDefaultTransaction> m_asDefault;
    bool m_withPreview = false;
    quint8 m_docType = 255;
    report::Report m_rep;
    std::int64_t m_id = 0;
    std::int64_t m_printSubdivision = 0;
    QStringList m_printers;
    TPrintType m_printType = ptFrontRep;
    std::int64_t m_repId = 0;
    bool m_emptyChequeClosed = false;
};

// The debt step of a call-centre cheque before it goes to its printer: by the
// workstation option CACE_DEBT the shipping agent (0) or the cheque's employee (1) owes
// it and MAKE_DEBT records that; true when the cheque may print. Cheques that are not
// from the call centre always may.
bool CallCentreDebtAllows(std::int64_t chequeId, const QVariant& userId, const QVariant& wsId);

// The text of "printernotfound" with the printer's name in double quotes.
QString PrinterNotFoundText(const QString& printerName);

// The folder where documents for a printer this computer lacks are written as PDF files
// (workstation option PRINT_TO_PDF_FOLDER, relative to the program's working folder);
// empty when such documents are not printed.
QString MissingPrinterFolder();
// Writes the pages to that folder instead of the missing printer, in a file named after
// the printer, the document type and id and the time; the first time in a session the
// user is told where they go.
bool PrintDocumentToFolder(const std::vector<report::PreparedPage>& pages, const QString& folder,
                           const QString& printer, quint8 docType, std::int64_t id, const QString& title,
                           QString* error);

} // namespace tarvik
