#pragma once
#include "common/dataset/query.h"
#include "tarvik/forms/form_components.h"

#include <QDialog>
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
//
// The database work of creation (FormCreate) runs once, before the form is first
// polished or shown, after the descendant's constructor has built its controls.
class TfTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TfTemplate(QWidget* owner = nullptr);
    ~TfTemplate() override;

    // Runs FormCreate now when it has not run yet.
    void ensureCreated();

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(TFormBorderStyle style);

    // Bookmarks of the grids' current rows (Push and Pop).
    QList<dataset::Bookmark> BookmarksList;
    // False after a clearing action, so that the layout just cleared is not written back.
    bool NeedToSave = true;

    virtual void FormCreate();
    virtual void FormShow();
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
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    QString storedName() const;

private:
    QList<TUDBGrid*> grids(bool exactClass) const;
    bool m_created = false;
    bool m_creating = false;
    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
};

} // namespace tarvik
