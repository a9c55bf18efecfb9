#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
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

// One parameter of a mailed report as its answer row shows it.
struct TReportParamAnswer {
    int type = 0; // 0 text, 1 number, 2 date, 3 date and time, 4 time, 5 catalogue pick, 6 list, 7 groups
    QString name;
    QString displayName;
    QString dicId;     // the catalogue of a pick or of a group list
    QString tableName; // the pick's table, key and shown column
    QString keyField;
    QString displayField;
    QString list;   // the choices of a list, "text->value" a line
    QVariant value; // the stored answer, as text
};

// Windows of later subsystems that the base forms open. Each registers itself at start;
// until then the base forms do nothing where they would open it.
struct FormServices {
    // The on-screen keyboard (touch_keyboard), typing into the target control.
    std::function<void(QWidget* target)> showTouchKeyboard;
    // The touch number pad (touch_calc), typing into the target field.
    std::function<void(QWidget* target, const TTouchCalcRequest& request)> showTouchCalc;
    // User functions, imports and exports of a grid frame (user_exchange; true when run),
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
    // The catalogue pickers (uLookupEdit), choosing rows (or groups) of the catalogue form
    // of this name; the chosen keys, none when nothing was chosen.
    std::function<QVariantList(QWidget* owner, const QString& catalogue, bool groups, bool multiSelect)> pickRecords;
    // The main window's record editing (TfMain.Add when append, else TfMain.Edit): the
    // editor shown modally over the record of ds until it is saved or cancelled; true when
    // saved. The editor is freed in every case.
    std::function<bool(QDialog* editor, dataset::Query* ds, bool append)> editRecord;
    // The help window (set by the main window), showing the page of this file.
    std::function<void(const QString& file)> showHelp;
    // The interface translator (settings_windows) over the texts of these form names in the
    // language; true when the translator confirmed (its changes are then committed).
    std::function<bool(QWidget* owner, std::int64_t lngId, const QString& formName, const QStringList& formNames)>
        translateInterface;
    // The restaurant-front windows' translator over the texts of these forms in the front
    // language; true when it was confirmed (its changes are then committed).
    std::function<bool(QWidget* owner, std::int64_t lngId, const QStringList& formNames)> translateFront;
    // The answer row of a mailed report's parameter (the reports' answer panels): 28 high,
    // the caption at (8, 7), the answer control of its kind 186 x 21 at left 145, starting
    // from the stored answer.
    std::function<QWidget*(QWidget* parent, const TReportParamAnswer& param)> createReportParamPanel;
    // The row's answer as the mailing stores it: the text, the number, the date
    // "dd.MM.yyyy", the date and time "dd.MM.yyyy hh:mm:ss", the time "hh:mm:ss" or the
    // chosen key or value; false for an empty date or time.
    std::function<bool(QWidget* panel, QString& text)> reportParamAnswer;
};
FormServices& formServices();

} // namespace tarvik
