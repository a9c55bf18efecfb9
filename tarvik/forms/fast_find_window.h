#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TFastFindTarget;
namespace UfrGrid {
class TfrGrid;
}

// The fast-find box: a small borderless window at the lower left corner of a list's grid,
// opened by the first character typed into the grid; it searches the list frame (FType 0)
// or the front's selection window (FType 1) and closes when it loses activation.
class TfFastFindWindow : public QWidget {
    Q_OBJECT
public:
    explicit TfFastFindWindow(QWidget* owner);

    static TfFastFindWindow* ExecFastFind(const QString& caption, QChar key, UfrGrid::TfrGrid* grid);
    // The front selection window: form owns the box, grid places it, target is searched.
    static TfFastFindWindow* ExecFastFindGrid(const QString& caption, QChar key, QWidget* form, QWidget* grid,
                                              TFastFindTarget* target);

    QPointer<UfrGrid::TfrGrid> FGrid;
    QLabel* lCaption = nullptr;
    QLineEdit* edText = nullptr;
    QPushButton* btClear = nullptr;
    quint8 FType = 0;

    virtual void btClearClick();
    virtual void edTextKeyUp(QKeyEvent* e);
    virtual void edTextChange(const QString& text);
    void edTextKeyPress(QKeyEvent* e);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    static TfFastFindWindow* open(const QString& caption, QChar key, QWidget* owner, QWidget* grid,
                                  TFastFindTarget* target, quint8 type);
    void fitWidth();
    TFastFindTarget* m_target = nullptr;
    QPointer<QObject> m_targetGuard;
};

// Makes the list frames open the fast-find box when the user types into their grid.
void RegisterFastFindWindow();

} // namespace tarvik
