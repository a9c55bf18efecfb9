#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>

class QDialog;
class QWidget;

namespace dataset {
class Query;
}

namespace tarvik {

// How the touch number pad opens over a numeric field.
struct TTouchCalcRequest {
    QPoint pos;                  // its top left corner on the screen
    bool keyboardVisible = true; // its button to the full keyboard shows
    bool sendingEnter = false;   // Enter is passed on to the field
    bool hideOnEnter = true;
    bool canHide = true;
};

// Windows of later subsystems that the base forms open. Each registers itself at start;
// until then the base forms do nothing where they would open it.
struct FormServices {
    // Not built yet: the on-screen keyboard, typing into the target control.
    std::function<void(QWidget* target)> showTouchKeyboard;
    // Not built yet: the touch number pad, typing into the target field.
    std::function<void(QWidget* target, const TTouchCalcRequest& request)> showTouchCalc;
    // Not built yet: user functions, imports and exports of a grid frame (true when run),
    // and their list editors for the frame's form key (true when confirmed).
    std::function<bool(QWidget* gridFrame, std::int64_t id)> executeUserFunction;
    std::function<bool(QWidget* gridFrame, std::int64_t id)> executeUserImport;
    std::function<bool(QWidget* gridFrame, std::int64_t id)> executeUserExport;
    std::function<bool(QWidget* gridFrame)> openUserFunctionList;
    std::function<bool(QWidget* gridFrame)> openUserImportList;
    std::function<bool(QWidget* gridFrame)> openUserExportList;
    // The report cubes of a grid frame's form key (FAST_CUBE) and their
    // list editor (true when confirmed).
    std::function<bool(QWidget* gridFrame, std::int64_t id)> executeFastCube;
    std::function<bool(QWidget* gridFrame)> openFastCubeList;
    // Not built yet: the catalogue pickers, choosing rows (or groups) of the catalogue form
    // of this name; the chosen keys, none when nothing was chosen.
    std::function<QVariantList(QWidget* owner, const QString& catalogue, bool groups, bool multiSelect)> pickRecords;
    // The main window's record editing (TfMain.Add when append, else TfMain.Edit): the
    // editor shown modally over the record of ds until it is saved or cancelled; true when
    // saved. The editor is freed in every case.
    std::function<bool(QDialog* editor, dataset::Query* ds, bool append)> editRecord;
    // Not built yet: the help window, showing the page of this file.
    std::function<void(const QString& file)> showHelp;
    // Not built yet: the interface translator over the texts of these form names in the
    // language; true when the translator confirmed (its changes are then committed).
    std::function<bool(QWidget* owner, std::int64_t lngId, const QString& formName, const QStringList& formNames)>
        translateInterface;
    // The restaurant-front windows' translator over the texts of these forms in the front
    // language; true when it was confirmed (its changes are then committed).
    std::function<bool(QWidget* owner, std::int64_t lngId, const QStringList& formNames)> translateFront;
};
FormServices& formServices();

} // namespace tarvik
