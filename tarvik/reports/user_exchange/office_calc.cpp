/*
 * Carries out the spreadsheet calls on a document held in memory: OpenDocument creates it and
 * needs the connection set first, GetSheets and SheetByIndex hand out wrappers around it, and
 * SaveDocument writes it to disk. The wrappers keep a plain pointer to the document, so they must
 * not be used after CloseDocument or a further OpenDocument.
 */
#include "tarvik/reports/user_exchange/office_calc.h"

#include <QFileInfo>

#include <stdexcept>

namespace tarvik::reports {

bool IsProgIDRegistered(const QString& progId)
{
    return progId.compare(QLatin1String("com.sun.star.ServiceManager"), Qt::CaseInsensitive) == 0;
}

TOOCalcSheet TOOCalcSheets::SheetByIndex(int index) const
{
    if (index < 0 || index >= m_doc->sheetCount())
        throw std::out_of_range("no such sheet");
    return TOOCalcSheet(m_doc, index);
}

void TOpenOffice::OpenDocument(const QString& fileName, bool, bool, bool, int)
{
    if (!m_connected)
        throw std::runtime_error("the spreadsheet is not connected");
    if (!fileName.isEmpty())
        throw std::runtime_error("opening a document from a file is not supported");
    m_doc = std::make_unique<ods::Spreadsheet>();
}

void TOpenOffice::CloseDocument()
{
    // Closing also drops the connection, so SetConnect(true) is needed again before the next
    // OpenDocument.
    m_doc.reset();
    m_connected = false;
}

TOOCalcSheets TOOCalc::GetSheets() const
{
    if (!m_doc)
        throw std::runtime_error("no document is open");
    return TOOCalcSheets(m_doc.get());
}

QString TOOCalc::SavedFileName(const QString& fileName)
{
    const QFileInfo fi(fileName);
    // "a.ODS" stays as it is, while "a.csv" becomes "a.csv.ods".
    if (fi.suffix().compare(QLatin1String("ods"), Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + QStringLiteral(".ods");
}

void TOOCalc::SaveDocument(const QString& fileName, const QString& fileType)
{
    if (!m_doc)
        throw std::runtime_error("no document is open");
    if (fileType.compare(QLatin1String("Excel97"), Qt::CaseInsensitive) == 0 ||
        fileName.endsWith(QLatin1String(".XLS"), Qt::CaseInsensitive))
        throw std::runtime_error("the spreadsheet format of the office program is not written here");
    QString error;
    if (!m_doc->save(SavedFileName(fileName), &error))
        throw std::runtime_error(error.toStdString());
}

}  // namespace tarvik::reports
