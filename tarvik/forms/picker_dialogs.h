#pragma once
#include "tarvik/forms/UfEditor.h"

#include <QDateTime>
#include <QVariant>

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace tarvik {

class TUDBCalcEdit;
class TUDBColorBox;
class TUDateTimeEditor;
namespace uLookup {
class TUButtonEdit;
}

// Asks a quantity; true only for OK with a number above 0, which then replaces value.
class TfCNT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfCNT_EDITOR(QWidget* owner = nullptr);
    static bool GetCount(double& value, const QString& newCaption = {}, const QString& newLabelCaption = {});

    TUDBCalcEdit* edCNT = nullptr;
    QLabel* lCNT = nullptr;
    QString NewCaption;
    QString NewLabelCaption;

    void FormShow() override;
};

// Asks a colour; true only for OK with a colour other than the one given.
class TfColorEditor : public TfEditor {
    Q_OBJECT
public:
    explicit TfColorEditor(QWidget* owner = nullptr);
    static bool GetColor(int& color);

    TUDBColorBox* clColor = nullptr;
    QLabel* lColor = nullptr;
};

// Asks an employee and a date: the id (Null when none was picked) and the date, or the
// server's date and time when the date was left empty. id is emptied first.
class TfGetEmployee : public TfEditor {
    Q_OBJECT
public:
    explicit TfGetEmployee(QWidget* owner = nullptr);
    static int GetEmployee(QVariant& id, QDateTime& date);

    uLookup::TUButtonEdit* edEmployee_ID = nullptr;
    QLabel* lEmployee = nullptr;
    TUDateTimeEditor* edDateTime = nullptr;
    QLabel* lDateTime = nullptr;
};

// The group choice of a catalogue: its group tree, OK only on a group without child groups;
// "chbSave" asks to remember the choice. The caller sets global_dic_id, opens the tree with
// OpenTree and shows it.
class TfGET_NODE : public TfEditor {
    Q_OBJECT
public:
    explicit TfGET_NODE(QWidget* owner = nullptr);

    QTreeWidget* Tree = nullptr;
    QCheckBox* checkbox = nullptr;
    QString global_dic_id;

    void FormCreate() override;
    // Reads the groups of global_dic_id + "_GRP" (a table that must exist).
    void OpenTree();
    // The chosen group's id; Null without one.
    QVariant SelectedID() const;

private:
    void rowChanged();
    QString groupTable() const;
};

} // namespace tarvik
