/*
 * Turns a typed tax number or phone into a client id through the shared selection routine, with 0
 * meaning that no client was obtained. Both searches treat the routine's answer 2 as the end of
 * the search, and only then look at whether a client was given. They part when nothing is found:
 * the tax number may lead to a new client, the phone only to a message. The birthday notice is
 * separate and takes an id already found.
 */
#include "tarvik/front/client_lookup.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

std::int64_t FindClientByTaxNumber(const QString& typed)
{
    const QString nip = typed.trimmed();
    // Only the trimmed length is checked, so letters pass. Without main dialogs the warning is
    // skipped, but the answer is still 0.
    if (nip.length() != 10) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("wrongniplength")));
        return 0;
    }
    // Compared as the text it is stored as: a number would make the server convert every
    // client's number and fail on one that holds a letter.
    QVariant client;
    // Must be told apart from an empty result: a cancelled choice ends here instead of offering to
    // create a client.
    if (FrontUniversalSelectEx(client, QStringLiteral("select ID, CODE_NAME from DIC_CLIENT where IDN = :IDN"), {nip},
                               QStringLiteral("ID"), QStringLiteral("CLIENTS")) == 2)
        return 0;
    if (!given(client)) {
        if (!ShowConfirmMessage(QStringLiteral("createclient")))
            return 0;
        std::int64_t made = 0;
        // The window hook may be unset; that counts as not created, the same as a hook that
        // returns false.
        if (!frontWindows().createClientByTaxNumber || !frontWindows().createClientByTaxNumber(nip, made))
            return 0;
        return made;
    }
    return asId(client);
}

std::int64_t FindClientByPhone(const QString& typed)
{
    QVariant client;
    if (FrontUniversalSelectEx(client, QStringLiteral("select ID, CODE_NAME from FRONT_GET_CLIENT_BY_PHONE(:PHONE)"),
                               {typed.trimmed()}, QStringLiteral("ID"), QStringLiteral("CLIENTS")) == 2)
        return 0;
    if (!given(client)) {
        ShowErrorMessage(QStringLiteral("clientphonenotfound"));
        return 0;
    }
    return asId(client);
}

void TellClientBirthday(std::int64_t client)
{
    if (WsOptionInt(QStringLiteral("SHOW_BD_MSG")) == 0)
        return;
    // The day is the database server's. A client without a BIRTHDAY never matches, and one born on
    // 29 February matches only in leap years.
    if (given(SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT where extract(month from BIRTHDAY) = "
                                          "extract(month from current_date) and extract(day from BIRTHDAY) = "
                                          "extract(day from current_date) and ID = :CID"),
                           {id(client)})))
        ShowInfoMessage(QStringLiteral("currclientbirthday"));
}

} // namespace tarvik
