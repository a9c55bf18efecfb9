#pragma once
#include <QDialog>
#include <QString>

class QListWidget;
class QMenu;
class QAction;
class QPushButton;

namespace tarvik {

// The column settings dialog: shows, hides and renames the columns of a grid.
class TdlgColSett : public QDialog {
    Q_OBJECT
public:
    explicit TdlgColSett(QWidget* owner = nullptr);

    void SetSettingLocale(const QString& columnSettingCaption, const QString& columnSettingLabelCaption);
    void addColumn(const QString& title, bool visible);
    int count() const;
    bool isChecked(int i) const;
    QString text(int i) const;

    // Renames the selected entry through an input prompt; nothing without a selection.
    void clbColsDblClick();
    void miGangeClick() { clbColsDblClick(); }

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QListWidget* clbCols;
    QMenu* pm;
    QAction* miRename;

private:
    QString FColumnSettingCaption;
    QString FColumnSettingLabelCaption;
};

}  // namespace tarvik
