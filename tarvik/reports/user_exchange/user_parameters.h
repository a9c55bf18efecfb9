#pragma once
// The parameters of the stored statements of user exports, functions and cubes: their
// descriptions, the answer panels of the run dialogs and how the answers are bound.
#include "tarvik/controls/UPanel.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

class QWidget;

namespace dataset {
class Query;
}

namespace tarvik {
class TUComboBoxEx;
namespace UfrGrid {
class TfrGrid;
}
}  // namespace tarvik

namespace tarvik::reports {

// The answer kinds of a parameter, as PARAM_TYPE stores them.
enum TUserParamType { uptText = 0, uptNumeric, uptDate, uptDateTime, uptTime, uptDic, uptList, uptGroups };

// One parameter description, read by the table's own column names.
struct UserParameterDefinition {
    std::int64_t ID = 0;
    QString NAME;
    QString DISPLAY_NAME;
    int PARAM_TYPE = uptText;
    int IS_ASK_USER = 0;
    QVariant DEFAULT_SOURCE;
    QString DIC_ID;
    QString TABLE_NAME;
    QString KEY_FIELD;
    QString DISPLAY_FIELD;
    QString LIST_;
    int ORDER_IDX = 1;
};

// The rows of "select * from <table> where <owner column> = :ID".
std::vector<UserParameterDefinition> ReadParameterDefinitions(const QString& table, const QString& ownerColumn,
                                                              std::int64_t ownerId);
// The description whose NAME equals the name without regard to letter case; none when absent.
const UserParameterDefinition* FindDefinition(const std::vector<UserParameterDefinition>& defs, const QString& name);

// The items of the type combo boxes: "Text->0" ... "Groups->7".
const QStringList& ParameterTypeItems();

// Fills the box with the groups of a catalogue (its table name + "_GRP": value ID, text
// NAME); empty for an empty name or a catalogue without group table. The variant of the
// mailed-report parameters puts an empty Null item first when groups are loaded.
void LoadGroupTableList(TUComboBoxEx* box, const QVariant& tableName, bool withNullItem);

// One asked parameter of a run dialog.
class TfSOURCE_PANEL_EDIT : public TUPanel {
    Q_OBJECT
public:
    explicit TfSOURCE_PANEL_EDIT(QWidget* parent = nullptr);

    int type_comp = uptText;
    // The import window's first panel: its editor takes the input focus when shown.
    bool focus = false;
    QString param_name;
    QWidget* Editor = nullptr;
    TULabel* Label_ = nullptr;
    QVariant Value;

    // Builds the answer control of the description at the given left edge, preset with
    // its default.
    void BuildEditor(const UserParameterDefinition& def, int left, int top, int width, int height);
    // The answer: false when the editor is an empty date or time (the parameter stays unbound).
    bool Answer(QVariant& value) const;
};

// The group id of the frame's master row, or of the selected node of the catalogue's group
// tree the frame lists (the selected group of a catalogue); Null when
// there is no master or reading it fails.
QVariant MasterRowId(UfrGrid::TfrGrid* frame);
// The value of the field of that name in the frame's current row; false without such a field.
bool FrameFieldValue(UfrGrid::TfrGrid* frame, const QString& name, QVariant& value);

// The panels of an export or cube run over its statement (qrExec): built for the asked
// parameters, the others bound at once (CreatePanels); after OK every parameter is bound
// from its panel or the owning frame (ReadParameters).
class ExportParameterPanels {
public:
    // Builds into the dialog, which grows by each panel's height; returns the panels in
    // the order they read, top to bottom.
    QList<TfSOURCE_PANEL_EDIT*> CreatePanels(QWidget* dialog, dataset::Query& qrExec,
                                             const std::vector<UserParameterDefinition>& defs,
                                             UfrGrid::TfrGrid* owner);
    void ReadParameters(dataset::Query& qrExec, UfrGrid::TfrGrid* owner) const;

private:
    QList<TfSOURCE_PANEL_EDIT*> m_panels;
};

// The panels of a user function's dialog: in statement order, one per distinct name,
// named "pp" + the parameter name; unasked described parameters keep their defaults. The
// values go into a map by upper-cased parameter name.
class FunctionParameterPanels {
public:
    QList<TfSOURCE_PANEL_EDIT*> CreatePanels(QWidget* dialog, const QStringList& paramNames,
                                             const std::vector<UserParameterDefinition>& defs,
                                             UfrGrid::TfrGrid* owner, QHash<QString, QVariant>& values);
    // The answers of the panels after OK.
    void ReadParameters(QHash<QString, QVariant>& values) const;

private:
    QList<TfSOURCE_PANEL_EDIT*> m_panels;
};

}  // namespace tarvik::reports
