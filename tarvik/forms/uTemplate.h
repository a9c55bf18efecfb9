#pragma once
#include "common/dataset/query.h"
#include "tarvik/forms/base_form.h"

#include <QList>

class QAction;

namespace tarvik {

class TUDBGrid;

// The placement of a form in the user's settings ("tar-vik"/"tarvik", group = the
// stored form name without its first letter; Maximized, Top, Left, Height, Width).
// Reading stops at the first value that is missing and never raises.
void LoadFormPlacement(QWidget* form);
// Writes the normal bounds of a normal window, only Maximized for a maximised one (the
// last normal bounds stay), nothing for a minimised one.
void SaveFormPlacement(QWidget* form);

// The older base form: its placement kept per user, its texts per user in the database,
// the bounds of its controls, the layouts and column titles of its grids, a stack of
// grid bookmarks, and the help, translation and layout-clearing keys.
class TfTemplate : public TBaseForm {
    Q_OBJECT
public:
    explicit TfTemplate(QWidget* owner = nullptr);
    ~TfTemplate() override;

    // Bookmarks of the grids' current rows (Push and Pop).
    QList<dataset::Bookmark> BookmarksList;
    // False after a clearing action, so that the layout just cleared is not written back.
    bool NeedToSave = true;

    void FormCreate() override;
    // The form's texts in the user's language, over everything its creation made.
    void FormCreated() override;
    void FormShow() override;
    virtual void FormClose();

    void LoadParams();
    void SaveParams();
    void LoadControls(QObject* control);
    void SaveControls(QObject* control);
    void SaveControlInterface(QObject* control);
    void LoadControlLocalize(QObject* control);
    void SaveControlLocalize(QObject* control);
    void LoadGrids();
    void SaveGrids();
    void LoadGrid(TUDBGrid* grid);
    void SaveGrid(TUDBGrid* grid);
    void LoadColumns(TUDBGrid* grid);
    void SaveColumns(TUDBGrid* grid);
    void DeleteSystemColumns(TUDBGrid* grid);
    void Push();
    void Pop();

    void acHelpShowExecute();
    void acTranslateExecute();
    void acClearInterfaceExecute();
    void acClearGridsExecute();

    QAction* acHelpShow = nullptr;
    QAction* acTranslate = nullptr;
    QAction* acClearInterface = nullptr;
    QAction* acClearGrids = nullptr;

protected:
    void done(int r) override;

private:
    QList<TUDBGrid*> grids(bool exactClass) const;
};

} // namespace tarvik
