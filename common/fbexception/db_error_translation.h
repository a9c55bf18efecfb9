#pragma once
#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"

#include <QString>

// A database error read for the user.
struct TranslatedDbError {
    UFBException error;
    // The server is gone: nothing more can be done in this process.
    bool connectionLost = false;
};

// Chooses the kind and the user's message of a database error by its SQL code and engine
// code; the detail is always the server's own text. Message keys are looked up through
// GetMessageText. Never throws.
TranslatedDbError TranslateDbError(const fbsql::Error& e);

// The user text of a RAISE$ERROR error: plain words are message keys, "[%...%]" parts are
// taken as they stand.
QString RaisedErrorUserText(const QString& serverText);
