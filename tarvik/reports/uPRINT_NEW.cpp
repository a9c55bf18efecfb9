/*
 * Carries one report body through loading, printing, previewing, designing and storing, with the
 * owner window as the source of its data. The constructor ties the report to the owner's
 * functions, values and dataset; each run then calls LoadReport, LoadValues and prepare in that
 * order. The designer gets this object and works on it while DesignReport waits. Whether a row id
 * was given decides where SaveReport puts the body.
 */
#include "tarvik/reports/uPRINT_NEW.h"

#include "common/report/page_output.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/reports/report_designer.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"
#include "tarvik/reports/report_owner.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace tarvik {

TdmPRINT_NEW::TdmPRINT_NEW(QWidget* AOwner, const QByteArray& REP_BLOB, const QVariant& rep_id,
                           const QVariant& rep_name)
    : m_owner(AOwner), MY_REP(REP_BLOB), f_id(rep_id), f_name(rep_name)
{
    PrepareMainReport(m_report);
    SetOwnerFunctionHook(m_report, m_owner);
    m_report.setValueHook([this](const QString& name, QVariant& value) { return valueHook(name, value); });
    AddOwnerDataset(m_report, m_owner);
}

TdmPRINT_NEW::~TdmPRINT_NEW() = default;

// Resolves a name the report asks for. OwnerValue comes before OwnerFieldValue, so it wins where
// both know the name; an exception from the field lookup counts as a name not found.
bool TdmPRINT_NEW::valueHook(const QString& name, QVariant& value)
{
    if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 && !ID.isNull()) {
        value = ID;
        return true;
    }
    if (OwnerValue(m_owner, name, value))
        return true;
    try {
        return OwnerFieldValue(m_owner, name, value);
    } catch (const std::exception&) {
        return false;
    }
}

bool TdmPRINT_NEW::LoadReport(const QByteArray& REP_BLOB)
{
    try {
        // An empty body is refused before parsing, with the same message as one that loadFromBytes
        // rejects.
        if (REP_BLOB.isEmpty() || !m_report.loadFromBytes(REP_BLOB)) {
            ShowInfoMessage(QStringLiteral("emptyreport"));
            m_report.clear();
            return false;
        }
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, f_name.toString(), QString::fromUtf8(e.what()));
        return false;
    }
    m_report.setFileName(f_name.toString());
    return true;
}

void TdmPRINT_NEW::LoadValues()
{
    LoadOwnerValues(m_report, m_owner);
}

void TdmPRINT_NEW::PrintReport()
{
    if (!LoadReport(MY_REP))
        return;
    LoadValues();
    // The pages are prepared before the printer is asked for, so the dialog appears only when
    // there is a prepared result. Cancelling prints nothing, yet the main transaction is still
    // committed.
    if (m_report.prepare(true)) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(f_name.toString());
        QPrintDialog dialog(&printer, m_owner);
        if (dialog.exec() == QDialog::Accepted) {
            QString error;
            if (!report::printPages(m_report.preparedPages(), printer, &error))
                QMessageBox::warning(m_owner, f_name.toString(), error);
        }
    }
    CommitMainTransaction();
}

void TdmPRINT_NEW::RepPreview()
{
    if (!LoadReport(MY_REP))
        return;
    LoadValues();
    // The window frees itself on close, so no pointer to it is kept. It is already visible while
    // the report is being prepared here.
    auto* w = new TfPREVIEW_REPORT(m_owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    if (m_report.prepare(true))
        w->ShowPrepared(m_report);
    CommitMainTransaction();
}

void TdmPRINT_NEW::DesignReport()
{
    LoadReport(MY_REP); // a failure leaves an empty report to design
    LoadValues();
    // exec() returns only when the designer closes, so this object may live on the caller's stack,
    // as it does in the print dialog and the catalogue.
    TReportDesigner designer(*this, m_owner);
    designer.exec();
}

bool TdmPRINT_NEW::SaveReport(report::Report& rep)
{
    if (f_id.isNull()) {
        if (!Edit_stream)
            return false;
        // QBuffer ignores setData while it is open, so it is closed first. It is then left open at
        // position 0, ready to be read from the start.
        Edit_stream->close();
        Edit_stream->setData(rep.saveToBytes());
        Edit_stream->open(QIODevice::ReadWrite);
        Edit_stream->seek(0);
        return true;
    }
    auto tr = CreateMainWriteTransaction();
    try {
        SqlExecValue(QStringLiteral("execute procedure SET_REPORT(:USER_ID, :REPORT_ID, :REPORT_BODY)"),
                     {QVariant::fromValue<qint64>(CurrentSession().UserID()), f_id, rep.saveToBytes()}, tr.get());
    } catch (const std::exception& e) {
        QMessageBox::critical(m_owner, f_name.toString(), QString::fromUtf8(e.what()));
    }
    if (tr->isActive())
        tr->commit();
    return true;
}

// The TEMPLATE_TYPE of the current group in the owner's tree; 0 when the owner is no TfDicEx, or
// its tree has no open query, current row or such field.
int TdmPRINT_NEW::ownerTemplateType() const
{
    auto* dic = qobject_cast<TfDicEx*>(m_owner.data());
    if (!dic || !dic->frTree || !dic->frTree->qr())
        return 0;
    dataset::Query* q = dic->frTree->qr();
    if (!q->isActive() || q->currentRow() < 0 || !q->hasField(QStringLiteral("TEMPLATE_TYPE")))
        return 0;
    return q->value(QStringLiteral("TEMPLATE_TYPE")).toInt();
}

QStringList TdmPRINT_NEW::DesignerGetTemplateList()
{
    QStringList list;
    auto* dic = qobject_cast<TfDicEx*>(m_owner.data());
    // Without the field the list stays empty and no query is run, unlike the fallback to type 0 in
    // ownerTemplateType().
    if (!dic || !dic->frTree || !dic->frTree->qr() || !dic->frTree->qr()->hasField(QStringLiteral("TEMPLATE_TYPE")))
        return list;
    TResults rows;
    SqlSelectRows(QStringLiteral("select REPORT_NAME from Z$GET_TEMPLATE_REPORTS(:TYPE_TEMPL)"), {ownerTemplateType()},
                  rows);
    for (const QVariantList& r : rows)
        list << r.value(0).toString();
    return list;
}

void TdmPRINT_NEW::ReportLoadTemplate(report::Report& rep, const QString& templateName)
{
    auto tr = CreateMainWriteTransaction();
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from Z$GET_TEMPLATE_REPORTS(:TYPE_TEMPL)"), {ownerTemplateType()}, rows,
                  tr.get());
    // Column 1 is the name and column 2 the body. The comparison is exact, case included, and
    // without a match the report stays as it was.
    for (const QVariantList& r : rows)
        if (r.value(1).toString() == templateName)
            rep.loadFromBytes(r.value(2).toByteArray());
    tr->commit();
}

} // namespace tarvik
