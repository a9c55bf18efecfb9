#pragma once
#include "common/report/report.h"

#include <QBuffer>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QWidget;

namespace tarvik {

// One report with its owner's list data and selection: printed, previewed, designed and
// stored back. The print dialog, the report catalogue and the cube window use it.
class TdmPRINT_NEW : public QObject {
    Q_OBJECT
public:
    // REP_BLOB: the body; rep_id Null for a body that has no row of its own.
    TdmPRINT_NEW(QWidget* AOwner, const QByteArray& REP_BLOB, const QVariant& rep_id, const QVariant& rep_name);
    ~TdmPRINT_NEW() override;
    static TdmPRINT_NEW* CreateWithName(QWidget* AOwner, const QByteArray& REP_BLOB, const QVariant& rep_id,
                                        const QVariant& rep_name)
    {
        return new TdmPRINT_NEW(AOwner, REP_BLOB, rep_id, rep_name);
    }

    // Where a designed body without a row goes.
    void SetStream(QBuffer* stream) { Edit_stream = stream; }
    bool LoadReport(const QByteArray& REP_BLOB);
    void LoadValues();
    // Load, prepare and print (the print dialog asks for the printer).
    void PrintReport();
    // Load and show in a preview window of its own.
    void RepPreview();
    // Load and open the designer modally.
    void DesignReport();
    // Stores the report's body: into the stream without a row, else through SET_REPORT.
    bool SaveReport(report::Report& rep);
    // The template names the designer offers: those of the owner group's template type.
    QStringList DesignerGetTemplateList();
    // Loads the body of the template of that name.
    void ReportLoadTemplate(report::Report& rep, const QString& templateName);

    report::Report& Report() { return m_report; }
    QWidget* owner() const { return m_owner; }

private:
    bool valueHook(const QString& name, QVariant& value);
    int ownerTemplateType() const;

    report::Report m_report;
    QPointer<QWidget> m_owner;
    QPointer<QBuffer> Edit_stream;
    QByteArray MY_REP;
    QVariant ID;
    QVariant f_id;
    QVariant f_name;
};

} // namespace tarvik
