#pragma once
// The report chooser: the reports the user has for the form that opened it, previewed
// (again while a report sets "show_again" to 1), printed, designed by administrators,
// saved to a file, or chosen anew. The reports see the opening form's current row, its
// group and its rows as "CurrentDataset".
#include "common/report/report.h"
#include "tarvik/forms/uTemplate.h"

#include <QVariant>

#include <memory>
#include <vector>

class QAction;
class QPushButton;
class QTableWidget;

namespace tarvik {

class TfPRINT : public TfTemplate {
    Q_OBJECT
public:
    // owner: the opening form; none stands for the main window ("fMain").
    explicit TfPRINT(QWidget* owner = nullptr);
    ~TfPRINT() override;

    // The document the report variable "id" answers when set (Null: the owner's row).
    QVariant id;
    // The report the designer stores when the dialog belongs to the main window.
    qint64 rep_id = 0;

    QTableWidget* dbgPrint = nullptr;
    QAction *acSelect, *acPreview, *acPrint, *acDesign, *acSaveToFile;
    QPushButton* btCancel = nullptr;
    report::Report Report;

    QString FormName() const;
    int reportCount() const { return static_cast<int>(m_rows.size()); }

    void FormCreate() override;
    void FormShow() override;

    // Reads the current row's body into Report; an empty one shows "emptyreport".
    bool LoadSelectedReport();
    void acPreviewExecute();
    void acPrintExecute();
    void acDesignExecute();
    void acSelectExecute();
    void acSaveToFileExecute(const QString& fileName = {});
    bool ReportGetValue(const QString& name, QVariant& value);
    bool ReportUserFunction(const QString& name, const QVariantList& args, QVariant& result);

private:
    struct Row {
        qint64 id = 0;
        QString name;
        QByteArray body;
    };
    void openList();
    void updateActions();
    const Row* current() const;
    QWidget* m_owner;
    std::vector<Row> m_rows;
};

}  // namespace tarvik
