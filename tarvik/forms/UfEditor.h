#pragma once
#include "common/dataset/query.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/UfrData.h"

#include <QList>
#include <QPointer>

class QMenu;

namespace tarvik {

namespace UfrGrid {
class TfrGrid;
}

// The base of every modal record editor: it works in the write transaction and on the
// query of the frame that made it, hands its data source to every data-aware control,
// has the OK/Cancel panel, the workstation's toolbar settings for its frames, the user
// functions, imports and exports in a grid frame's pop-up menu, and the on-screen
// keyboard and number pad on touch workstations. It posts and commits nothing itself:
// the frame that showed it acts on OK and Cancel.
class TfEditor : public TfTemplateEx {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE setDataSource)
public:
    explicit TfEditor(QWidget* owner = nullptr);
    ~TfEditor() override;

    dataset::Query* DataSource() const { return FDataSource; }
    // Gives the data source to every component that has one; nullptr only forgets it.
    void setDataSource(dataset::Query* value);

    // Binds one component to the editor's data source (its "DataSource" property).
    virtual void BindDataSource(QObject* component);
    // The same for a "MasterSource" property.
    virtual void BindMasterSource(QObject* component);

    void FormCreate() override;
    void FormShow() override;

    void CreateUserFunction(UfrGrid::TfrGrid* grid);
    void SetGridDefColumnWidth(UfrGrid::TfrGrid* grid, const QList<double>& widths);
    void ShowTouchCalc(QObject* sender);
    void ShowTouchKeyboard(QObject* sender);

    void acInfluenceExecute();
    void acImportOptionsExecute();
    void acExportExOptionsExecute();

    QAction* acInfluence = nullptr;
    QAction* acImportOptions = nullptr;
    QAction* acExportExOptions = nullptr;
    // The grid frame the user menus act on, and its three submenus.
    QPointer<UfrGrid::TfrGrid> cufGrid;
    QPointer<QMenu> miUserExecutes;
    QPointer<QMenu> miUserImports;
    QPointer<QMenu> miUserExportsEx;

    // The key of the user menus: the stored editor name and the grid frame's name.
    QString userMenuKey() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Member { Functions, Imports, Exports };
    void fillUserMenu(Member member);
    void runUserEntry(Member member, std::int64_t id);
    void openUserList(Member member);
    dataset::Query* FDataSource = nullptr;
};

} // namespace tarvik
