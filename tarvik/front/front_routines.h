#pragma once
// Small services every restaurant-front window shares: keyboard shortcuts kept in an ini
// file, the login type of the workstation, another user's confirmation of an action, the
// last open shift of a subdivision, and the universal touch list launchers.
#include "common/fbsql/transaction.h"
#include "common/types/utypes.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class QWidget;

namespace tarvik {

// The subdivision the restaurant front works for (set at the front's start, changed by
// whoever opens a front window for a cheque of his own), and its service-charge goods.
std::int64_t& FrontSubdivisionID();
std::int64_t& FrontServiceGoodsID();

// The folder of the shortcut files: the folder the program started in.
QString FrontProgramFolder();

// Shortcut files "<program folder>/<name>.ini", section FRONT, key = action name, value =
// the shortcut text; only actions whose "Category" property is "Front" or "SHOP" take
// part. Loading gives every such action the file's shortcut (none when the key is
// missing) when the file exists; any error leaves the shortcuts as they are.
void LoadActionShortCuts(QWidget* window, const QString& fileName);
void SaveActionShortCuts(QWidget* window, const QString& fileName);
// Captions of such actions with a shortcut gain a line "(shortcut)".
void ShowActionShortCuts(QWidget* window);

// The hardware identifier with which the start-up identified this workstation.
QString WorkstationHardId();
void SetWorkstationHardId(const QString& hardId);
// The workstation's type as the start-up read it (GET_WS_TYPE; 1, 4 and 5 have touch
// screens); 0 until it is set.
int WorkstationType();
void SetWorkstationType(int type);

// LOGIN_TYPE of the workstation (0 login and password, 1 identification screen); -1 when
// it has none.
int GetWsLoginType();

// What another user's confirmation asks of the login dialogs: the typed login and
// password (false when cancelled; the program's login dialog when none is set), or the
// code of the identification screen.
struct AuthoriseDialogs {
    std::function<bool(QString& login, QString& password)> loginAndPassword;
    // The code and how it was given (1 a card, 2 a PIN; 1 unless the hook changes it).
    std::function<bool(QString& code, int& type)> identify;
};
AuthoriseDialogs& FrontAuthoriseDialogs();
// Another user confirms a step the way this workstation logs in (login and password
// asked again until they match or the dialog is cancelled, or the identification
// screen once), checked by the selectable procedure of checkSql: its parameters :UNAME,
// :UPASS (the password digested here for type 0) and :TYPE_, its rows the user and
// employee ids. True with his user and employee ids; a user with several employees
// picks one.
bool AuthoriseAnotherUser(const QString& checkSql, std::int64_t& userId, std::int64_t& employeeId);
bool CheckAnotherUser(const QString& checkSql, const QString& login, const QString& password, int type,
                      std::int64_t& userId, std::int64_t& employeeId);
// Another user confirms an action here: true with his user and employee ids.
bool AuthoriseForChange(std::int64_t& userId, std::int64_t& employeeId);
// The check itself: the user and employee for a login and password (type 0: the password
// is digested here) or a code (type 1 a card, 2 a PIN); false when nobody matches.
bool CheckAuthoriseForChange(const QString& login, const QString& password, int type, std::int64_t& userId,
                             std::int64_t& employeeId);

// The last open shift of the subdivision, 0 when none (with showError the database
// refuses instead).
std::int64_t GetLastOpenShift(int showError, std::int64_t subdivisionId);
inline std::int64_t GetLastOpenShiftID(int showError, std::int64_t subdivisionId)
{
    return GetLastOpenShift(showError, subdivisionId);
}

// The numeric pad for one number: value in and out (in currency units or a count),
// digits shown as "*" and no comma in password mode, in the middle of the screen or at
// the pointer (pulled inside the screen), a caption above the keys or, with showRest,
// the rest against the value given. decimals limits the decimals typed on a keyboard (0:
// none). True when confirmed; a confirmed text that is no number leaves the value as it was.
bool ShowFrontNumPad(double& value, bool password, bool centred, const QString& caption = {}, int decimals = 0,
                     bool showRest = false);
// Where the pad of that size opens: centred on the screen, or with its top left at the
// pointer and pulled back so that it lies inside the screen.
QPoint FrontNumPadPosition(const QSize& padSize, bool centred, const QPoint& pointer, const QSize& screen);

// The group statement of the modifier groups: with it the list is always shown.
inline constexpr const char* kModifierGroupStatement = "select ID, NAME from Z$DIC_MODIFIER_GRP_S where ID <> 0";

// Opens the statement in the universal touch list and answers the key field of the
// chosen row: the default without rows (unless a group can be picked), the only row
// without showing the list (unless it lists modifier groups), Null after Clear, the
// default when cancelled. Without a transaction the list's own one is committed on OK and
// rolled back otherwise; a given one is left to the caller.
QVariant FrontUniversalSelect(const QVariant& defaultValue, const QString& sql, const TParams& params,
                              const QString& keyField, const QString& gridName, bool showClear = false,
                              const QString& groupSql = {}, fbsql::Transaction* tr = nullptr,
                              bool showEmptyGroup = false, std::int64_t lineId = -1);
// The same with a Skip button; the answer is the list's result (1 OK, 2 cancelled, 3
// cleared, 11 skipped, 0 nothing to choose), the key in result.
int FrontUniversalSelectEx(QVariant& result, const QString& sql, const TParams& params, const QString& keyField,
                           const QString& gridName, bool showSkip = false, bool showClear = false,
                           const QString& groupSql = {}, fbsql::Transaction* tr = nullptr, bool int64Params = false);

}  // namespace tarvik
