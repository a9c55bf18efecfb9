/*
 * Holds the settings and small services that the front windows share. The settings live in
 * function-local statics, reached through accessors. Another user's confirmation runs from the
 * workstation's login type to a dialog and then to a database check in a write transaction of its
 * own. Both list launchers prepare one shared window, read the chosen key, and then close the
 * statement and end the window's own transaction before they return. The number pad is shared as
 * well, so its settings are made anew at each call.
 */
#include "tarvik/front/front_routines.h"

#include "common/digest/digest.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace tarvik {

using namespace front_values;

namespace {

// Searches the children at all depths. Actions without an object name are left out because that
// name is their key in the ini file.
QList<QAction*> frontActions(QWidget* window)
{
    QList<QAction*> list;
    if (!window)
        return list;
    for (QAction* a : window->findChildren<QAction*>()) {
        const QString c = a->property("Category").toString();
        if (!a->objectName().isEmpty() && (c == QLatin1String("Front") || c == QLatin1String("SHOP")))
            list << a;
    }
    return list;
}

QString shortcutFile(const QString& name)
{
    return QDir(FrontProgramFolder()).filePath(name + QStringLiteral(".ini"));
}

}  // namespace

// Returned by reference, so the same call reads the value and assigns it; 0 until somebody sets
// it.
std::int64_t& FrontSubdivisionID()
{
    static std::int64_t id = 0;
    return id;
}

std::int64_t& FrontServiceGoodsID()
{
    static std::int64_t id = 0;
    return id;
}

QString& hardIdHolder()
{
    static QString id;
    return id;
}

QString WorkstationHardId()
{
    return hardIdHolder();
}

void SetWorkstationHardId(const QString& hardId)
{
    hardIdHolder() = hardId;
}

namespace {

int& wsTypeHolder()
{
    static int type = 0;
    return type;
}

}  // namespace

int WorkstationType()
{
    return wsTypeHolder();
}

void SetWorkstationType(int type)
{
    wsTypeHolder() = type;
}

QString FrontProgramFolder()
{
    const QString w = MainGridFrameSources().workFolder;
    return w.isEmpty() ? QCoreApplication::applicationDirPath() : w;
}

void LoadActionShortCuts(QWidget* window, const QString& fileName)
{
    const QString path = shortcutFile(fileName);
    if (!QFileInfo::exists(path))
        return;
    QSettings ini(path, QSettings::IniFormat);
    // An unreadable file must stop here: below, each missing key would clear the shortcut of its
    // action.
    if (ini.status() != QSettings::NoError)
        return;
    ini.beginGroup(QStringLiteral("FRONT"));
    for (QAction* a : frontActions(window)) {
        const QString text = ini.value(a->objectName()).toString();
        a->setShortcut(QKeySequence::fromString(text, QKeySequence::PortableText));
        // A shortcut works only while its action belongs to a widget, so the action is added to
        // the window, once.
        if (!a->shortcut().isEmpty() && !window->actions().contains(a))
            window->addAction(a);
    }
}

void SaveActionShortCuts(QWidget* window, const QString& fileName)
{
    QSettings ini(shortcutFile(fileName), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("FRONT"));
    // Actions without a shortcut are written with an empty text, so the next load clears them
    // again. The portable form does not depend on the system's language; the native one is for
    // captions only.
    for (QAction* a : frontActions(window))
        ini.setValue(a->objectName(), a->shortcut().toString(QKeySequence::PortableText));
    ini.endGroup();
    ini.sync();
}

// Changes the captions in place: "Print" with F5 gains a second line "(F5)". Call it once per
// window, after the shortcuts are loaded, since a further call would add the line again.
void ShowActionShortCuts(QWidget* window)
{
    for (QAction* a : frontActions(window))
        if (!a->text().isEmpty() && !a->shortcut().isEmpty())
            a->setText(a->text() + QLatin1Char('\n') + QLatin1Char('(') +
                       a->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

int GetWsLoginType()
{
    // A Null login type becomes -1, which makes AuthoriseAnotherUser refuse without asking
    // anything.
    const QVariant v = SqlExecValue(QStringLiteral("select LOGIN_TYPE from GET_WS_BASIC_OPTIONS(:HARD_ID)"),
                                    {WorkstationHardId()});
    return given(v) ? v.toInt() : -1;
}

// Hooks that replace the built-in dialogs; an empty one falls back to askLoginAndPassword or
// identifyOnScreen.
AuthoriseDialogs& FrontAuthoriseDialogs()
{
    static AuthoriseDialogs d;
    return d;
}

namespace {

const QString& authoriseForChangeSql()
{
    static const QString sql = QStringLiteral("select * from AUTHORISE_FOR_CHANGE (:UNAME, :UPASS, :TYPE_)");
    return sql;
}

// The login dialog of the program, asked anew each time.
bool askLoginAndPassword(QString& login, QString& password)
{
    TPasswordDlg dlg(QApplication::activeWindow());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    login = dlg.edLogin->text();
    password = dlg.edPassword->text();
    return true;
}

// The identification screen of the workstation: the accepted code.
bool identifyOnScreen(QString& code, int& type)
{
    TfIDENTIFY_FORM f(QApplication::activeWindow());
    if (f.exec() != QDialog::Accepted)
        return false;
    code = f.Result;
    type = f.loginType;
    // An accepted screen with an empty code counts as not identified.
    return !code.isEmpty();
}

} // namespace

bool CheckAnotherUser(const QString& checkSql, const QString& login, const QString& password, int type,
                      std::int64_t& userId, std::int64_t& employeeId)
{
    TResults rows;
    // The check counts its failures (and may record the proof) in the database: a
    // transaction that writes.
    {
        const auto tr = CreateMainWriteTransaction();
        SqlSelectRows(checkSql, {login, type == 0 ? MD5HexUTF8(password) : password, type}, rows, tr.get());
        // Committed before the rows are looked at, so that what the check recorded about a failed
        // attempt stays. The block also ends the transaction before the user may be asked to pick
        // an employee.
        tr->commit();
    }
    if (rows.isEmpty())
        return false;
    // The user id is set before the employee is settled, so both ids count only when the answer is
    // true.
    userId = asId(rows[0].value(0));
    if (rows.size() == 1) {
        employeeId = rows[0].value(1).toLongLong();
        return true;
    }
    // Several employees: the user picks the one he acts as.
    employeeId = asId(CurrentSession().GetEmployeeIDFromDB(userId));
    return employeeId > 0;
}

bool AuthoriseAnotherUser(const QString& checkSql, std::int64_t& userId, std::int64_t& employeeId)
{
    employeeId = -1;
    const AuthoriseDialogs& d = FrontAuthoriseDialogs();
    switch (GetWsLoginType()) {
    case 0: {
        const auto ask = d.loginAndPassword ? d.loginAndPassword : askLoginAndPassword;
        QString login, password;
        // Only a match or a cancelled dialog ends the loop; each wrong attempt runs the check
        // again.
        while (ask(login, password))
            if (CheckAnotherUser(checkSql, login, password, 0, userId, employeeId))
                return true;
        return false;
    }
    case 1: {
        QString code;
        int type = 1;
        const auto identify = d.identify ? d.identify : identifyOnScreen;
        // One attempt only. The code goes in as both login and password, undigested unless the
        // hook sets type to 0.
        return identify(code, type) && CheckAnotherUser(checkSql, code, code, type, userId, employeeId);
    }
    default:
        return false;
    }
}

bool CheckAuthoriseForChange(const QString& login, const QString& password, int type, std::int64_t& userId,
                             std::int64_t& employeeId)
{
    return CheckAnotherUser(authoriseForChangeSql(), login, password, type, userId, employeeId);
}

bool AuthoriseForChange(std::int64_t& userId, std::int64_t& employeeId)
{
    return AuthoriseAnotherUser(authoriseForChangeSql(), userId, employeeId);
}

std::int64_t GetLastOpenShift(int showError, std::int64_t subdivisionId)
{
    return SqlExecValue(QStringLiteral("select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIVISION_ID, :SHOW_ERROR)"),
                        {id(subdivisionId), showError})
        .toLongLong();
}

namespace {

// Steps 1 and 2 of both launchers: the window prepared and the statement open.
TfFRONT_UNIVERSAL_SELECT& prepareList(const QString& sql, const TParams& params, const QString& gridName,
                                      bool showClear, const QString& groupSql, fbsql::Transaction* tr)
{
    TfFRONT_UNIVERSAL_SELECT& w = FrontUniversalSelectWindow();
    // The window keeps its members between calls, so each one is set every time, also when empty;
    // a group statement left from the last list would otherwise show up in this one.
    w.GridName = gridName;
    w.GroupStatement = groupSql;
    w.btClear->setVisible(showClear);
    w.OpenStatement(sql, params, tr);
    w.LoadGroups();
    return w;
}

void endOwnTransaction(TfFRONT_UNIVERSAL_SELECT& w, fbsql::Transaction* tr, bool ok)
{
    // A given transaction belongs to the caller and is neither committed nor rolled back; its
    // statement is then still open and the launcher closes it.
    if (tr)
        return;
    fbsql::Transaction& own = w.OwnTransaction();
    // The statement is closed before the transaction it reads in comes to an end.
    w.CloseStatement();
    if (ok)
        own.commit();
    else
        own.rollback();
}

}  // namespace

QVariant FrontUniversalSelect(const QVariant& defaultValue, const QString& sql, const TParams& params,
                              const QString& keyField, const QString& gridName, bool showClear,
                              const QString& groupSql, fbsql::Transaction* tr, bool showEmptyGroup,
                              std::int64_t lineId)
{
    TfFRONT_UNIVERSAL_SELECT& w = prepareList(sql, params, gridName, showClear, groupSql, tr);
    w.LineID = lineId;
    w.btSkip->hide();
    // Recognised by comparing the whole text, so callers must pass the constant itself and not a
    // reworded statement.
    const bool modifierGroups = groupSql == QLatin1String(kModifierGroupStatement);
    const int rows = w.query()->rowCount();
    QVariant result = defaultValue;
    bool show = true;
    // No rows open the list only when there is a group statement, showEmptyGroup is set and the
    // groups are not modifier groups. A single row is answered at once, except with modifier
    // groups, where the list still opens.
    if (rows == 0 && !(!groupSql.isEmpty() && showEmptyGroup && !modifierGroups))
        show = false;
    else if (rows == 1 && !modifierGroups) {
        result = w.ChosenKey(keyField);
        show = false;
    }
    if (!show) {
        // The list's own transaction ends also when the list was not needed: left open it
        // would hold an old view of the data for the rest of the program.
        endOwnTransaction(w, tr, true);
        w.CloseStatement();
        return result;
    }
    const int r = w.exec();
    // The key is taken from the window before the statement is closed below.
    if (r == TfFRONT_UNIVERSAL_SELECT::mrOk)
        result = w.ChosenKey(keyField);
    else if (r == TfFRONT_UNIVERSAL_SELECT::mrClear)
        result = QVariant();
    endOwnTransaction(w, tr, r == TfFRONT_UNIVERSAL_SELECT::mrOk);
    // Needed for a given transaction, where endOwnTransaction returns before closing the
    // statement.
    w.CloseStatement();
    return result;
}

// Unlike FrontUniversalSelect, a single row is taken even with modifier groups, and a group
// statement alone is enough to open an empty list. result changes only on OK or Clear, so the
// caller must preset it for the other answers.
int FrontUniversalSelectEx(QVariant& result, const QString& sql, const TParams& params, const QString& keyField,
                           const QString& gridName, bool showSkip, bool showClear, const QString& groupSql,
                           fbsql::Transaction* tr, bool int64Params)
{
    TParams bound = params;
    // Parameters that read as whole numbers are bound as 64-bit integers: the text "17" becomes
    // 17, while "abc" stays a text.
    if (int64Params)
        for (QVariant& p : bound) {
            bool ok = false;
            const qlonglong n = p.toLongLong(&ok);
            if (ok)
                p = n;
        }
    TfFRONT_UNIVERSAL_SELECT& w = prepareList(sql, bound, gridName, showClear, groupSql, tr);
    w.btSkip->setVisible(showSkip);
    const int rows = w.query()->rowCount();
    int r = 0;
    if (rows > 0 || !groupSql.isEmpty()) {
        if (rows == 1) {
            result = w.ChosenKey(keyField);
            r = TfFRONT_UNIVERSAL_SELECT::mrOk;
            endOwnTransaction(w, tr, true);
        } else {
            r = w.exec();
            if (r == TfFRONT_UNIVERSAL_SELECT::mrOk)
                result = w.ChosenKey(keyField);
            else if (r == TfFRONT_UNIVERSAL_SELECT::mrClear)
                result = QVariant();
            endOwnTransaction(w, tr, r == TfFRONT_UNIVERSAL_SELECT::mrOk);
        }
    }
    // The one case in which neither branch above has ended the list's own transaction.
    if (rows == 0 && groupSql.isEmpty())
        endOwnTransaction(w, tr, true);
    // Hidden again because the next caller gets the same window.
    w.btSkip->hide();
    w.CloseStatement();
    return r;
}

QPoint FrontNumPadPosition(const QSize& padSize, bool centred, const QPoint& pointer, const QSize& screen)
{
    if (centred)
        return {(screen.width() - padSize.width()) / 2, (screen.height() - padSize.height()) / 2};
    // A 300 by 400 pad at pointer (1000, 700) on a 1024 by 768 screen moves to (724, 368). The
    // lower bound of 0 keeps the top left corner visible when the pad is larger than the screen.
    QPoint p = pointer;
    if (p.x() + padSize.width() > screen.width())
        p.setX(screen.width() - padSize.width());
    if (p.y() + padSize.height() > screen.height())
        p.setY(screen.height() - padSize.height());
    return {std::max(0, p.x()), std::max(0, p.y())};
}

bool ShowFrontNumPad(double& value, bool password, bool centred, const QString& caption, int decimals,
                     bool showRest)
{
    TfNUM_PAD& pad = FrontNumPad();
    pad.ensureCreated();
    pad.edNum->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    pad.btComma->setVisible(!password);
    pad.FBaseSumm = value;
    pad.FShowRest = showRest;
    pad.Value = value;
    QFont f = pad.lCaption->font();
    if (showRest) {
        pad.pCaption->show();
        f.setPointSize(30);
        // The pad opens with the base sum itself as its text, so the rest starts at 0.
        pad.lCaption->setText(QStringLiteral("0"));
    } else if (!caption.isEmpty()) {
        pad.pCaption->show();
        f.setPointSize(17);
        pad.lCaption->setText(caption);
    } else {
        pad.pCaption->hide();
    }
    pad.lCaption->setFont(f);
    // The caption panel may just have appeared or gone, and the position below is worked out from
    // the pad's final size.
    pad.adjustSize();
    pad.resize(pad.sizeHint());
    QSize screen = FrontScreenSize();
    if (screen.isEmpty())
        screen = pad.screen() ? pad.screen()->geometry().size() : QSize(1024, 768);
    pad.move(FrontNumPadPosition(pad.frameGeometry().size(), centred, QCursor::pos(), screen));
    // Fifteen significant digits keep binary rounding out of sight, so 0.1 appears as 0.1. The dot
    // gives way to the pad's own separator, which TextValue reads back later.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), TfNUM_PAD::DecimalSeparator());
    pad.edNum->setText(text);
    // Selected so that the first typed digit replaces the old value.
    pad.edNum->selectAll();
    // DecSep carries the number of decimals allowed, not a separator.
    pad.DecSep = decimals;
    if (pad.exec() != TfNUM_PAD::mrOk)
        return false;
    bool ok = false;
    const double entered = TfNUM_PAD::TextValue(pad.edNum->text(), &ok);
    if (ok)
        value = entered;
    return true;
}

}  // namespace tarvik
