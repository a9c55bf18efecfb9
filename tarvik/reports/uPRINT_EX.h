#pragma once
#include "tarvik/forms/uTemplate.h"

#include <QVariant>

#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tarvik {

// The print dialog of a catalogue or journal form: the reports offered to the user for
// that form, printed, previewed, saved to a file or (by an administrator) designed.
class TfPRINT_EX : public TfTemplate {
    Q_OBJECT
public:
    // owner: the calling form; none: the main window ("fMain").
    explicit TfPRINT_EX(QWidget* owner = nullptr);
    // Opens the dialog for a form: an MDI child of the main window, or a window of its
    // own under the inventory editor or without a main window. It frees itself on close.
    static TfPRINT_EX* Open(QWidget* owner);

    QTableWidget* dbgPrint = nullptr;
    QPushButton* btPrint = nullptr;
    QPushButton* btPreview = nullptr;
    QPushButton* btSelect = nullptr;
    QPushButton* btDesign = nullptr;
    QPushButton* btCancel = nullptr;
    QMenu* pmPrint = nullptr;
    QAction *acPrintReport, *acPreviewReport, *acSelectReport, *acDesignReport, *acSaveToFileReport;

    // The form name the reports are offered for.
    QString FormName() const;
    // Reads the list again (GET_AVALIBLE_REPORTS for the user and the form).
    void OpenList();
    int reportCount() const { return static_cast<int>(m_rows.size()); }

    void FormCreate() override;
    void FormShow() override;

    void acPrintReportExecute();
    void acPreviewReportExecute();
    void acDesignReportExecute();
    void acSelectReportExecute();
    // Save: the chosen file (a dialog asks without one).
    void acSaveToFileReportExecute(const QString& fileName = {});
    // What the save dialog proposes: the report's name with ".fr3".
    QString proposedFileName() const;

private:
    struct Row {
        qint64 id = 0;
        QString name;
        QByteArray body;
    };
    const Row* current() const;
    void updateActions();

    QWidget* m_owner = nullptr;
    std::vector<Row> m_rows;
    QVariant ID;
    QString rep_name;
};

} // namespace tarvik
