#pragma once
// The catalogue of reports ("fREP_REPORTS"): report groups and their reports; for
// administrators also the designer, a search of the report bodies for a text and the
// exchange of a report through a report file.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

#include <QVariant>

class QLabel;
class QLineEdit;

namespace tarvik {

class TfREP_REPORTS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfREP_REPORTS(QWidget* owner = nullptr);

    QAction* acDesign = nullptr;
    QAction* acLoadFromXML = nullptr;
    QAction* acSaveToXML = nullptr;
    QAction* acFindRep = nullptr;

    // The CATEGORY of GET_REPORT_CATEGORY in a transaction of its own; empty on any error.
    static QString GetReportCategory(const QVariant& id);

    void FormCreate() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void acDesignExecute();
    void acFindRepExecute();
    void acSaveToXMLExecute();
    void acLoadFromXMLExecute();
    // IS_SYSTEM = 1 rows are drawn in bold.
    void frMasterGridOnDrawColumnCell(QStyleOptionViewItem& option, const QModelIndex& index);

    // The names the last search found, each after a "~", and whether the list shows only
    // them while it is opened.
    bool is_filter = false;
    QString repnames;

private:
    // The list's current row (Null without rows).
    QVariant currentId() const;
    void rereadRow();
};

// The search dialog of the catalogue: a phrase looked for in every report body.
class TfFIND_REP : public TfEditor {
    Q_OBJECT
public:
    explicit TfFIND_REP(QWidget* owner = nullptr);
    QLabel* lSearchPhrase = nullptr;
    QLineEdit* edFind = nullptr;
    // The names of the reports whose bodies hold the phrase, each after a "~"; filled when
    // the dialog closes with OK.
    QString repNames;

protected:
    void done(int r) override;
};

// The catalogue's table window and the per-form report selection of the print dialog.
void RegisterReportCatalogue();

} // namespace tarvik
