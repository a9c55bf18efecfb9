#pragma once
// The C interface of the script library "sql.dll" that runs the PPD import script: the
// program loads it by that name at each import, calls ExecScriptText once and unloads it.
#include <cstdint>

extern "C" {

// Each callback takes two values and returns 0. The error callback gets 0 and a
// zero-terminated text (the database's message, a line break at its end); the second
// gets the number of statements run and the number in the script; the third is unused.
typedef int (*PPDScriptCallback)(std::intptr_t, std::intptr_t);

// Runs the script text (zero-terminated UTF-8). Returns when done; a failure is reported
// through the error callback and nothing the script did before its "commit;" stays.
typedef void (*PPDExecScriptTextFn)(const char* script, PPDScriptCallback onError, PPDScriptCallback onProgress,
                                    PPDScriptCallback unused);
}
