#pragma once
// The list windows of the user exports, functions and imports: the definitions of one form
// key above, the parameter rows of the current definition below, both edited in one
// transaction of the window that OK commits and any other close rolls back.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/UfrData.h"

#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class QSplitter;

namespace tarvik {
namespace uGeoGrid {
class TfrGrid;
}
}  // namespace tarvik

namespace tarvik::reports {

// The form key of the user menus: "fMain" without a grid, else the grid's owner form name
// without its copy index followed by the grid frame's name.
QString UserExchangeFormKey(const QWidget* gridFrame);

struct DefinitionListShape {
    QString formName;        // "fUSER_EXPORT_EX"
    QString caption;
    QString masterFrame;     // "frUSER_EXPORT_EX"
    QString masterGenerator;
    QString detailFrame;     // "frUSER_EXPORT_EX_PARAMS"
    QString detailGenerator;
    QString detailLink;      // the detail's owner column
    TEditorClass masterEditor;
    TEditorClass detailEditor;
    // Values of a new definition besides its form key, and of a new parameter row.
    std::vector<std::pair<QString, QVariant>> masterDefaults;
    std::vector<std::pair<QString, QVariant>> detailDefaults;
};

class TfUserDefinitionList : public TfTemplateEx {
    Q_OBJECT
public:
    TfUserDefinitionList(DefinitionListShape shape, const QString& formKey, QWidget* owner = nullptr);
    ~TfUserDefinitionList() override;

    const QString& FormKey() const { return m_formKey; }
    fbsql::Transaction* transaction() const { return m_tr.get(); }
    uGeoGrid::TfrGrid* frMaster = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;

    void FormCreate() override;
    void FormShow() override;

    // Shows the window modally: true when it was closed with OK and its changes committed.
    bool Run();

private:
    void updateDetailAdd();

    DefinitionListShape m_shape;
    QString m_formKey;
    std::unique_ptr<fbsql::Transaction> m_tr;
    QSplitter* m_splitter = nullptr;
};

}  // namespace tarvik::reports
