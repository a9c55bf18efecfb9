/*
 * Carries database failures to the caller, with raise() as the point where the process-wide hook
 * gets to see them. The hook is shared by all threads under a mutex, while the expected codes and
 * the hold count that bypass it belong to one thread.
 */
#include "common/fbsql/error.h"

#include "common/fbsql/fb_api.h"

#include <algorithm>
#include <mutex>

namespace fbsql {

namespace {
std::mutex g_hookMutex;
ErrorHook g_hook;
// Used as a stack: the same code may be in it twice, and scopes must end in reverse order of their
// making.
thread_local std::vector<unsigned> t_expected;
thread_local int t_held = 0;

bool expected(const Error& e)
{
    if (t_expected.empty())
        return false;
    for (unsigned code : e.engineCodes()) {
        if (std::find(t_expected.begin(), t_expected.end(), code) != t_expected.end())
            return true;
    }
    return false;
}
}  // namespace

ExpectedError::ExpectedError(unsigned engineCode)
{
    t_expected.push_back(engineCode);
}

ExpectedError::~ExpectedError()
{
    t_expected.pop_back();
}

HeldErrors::HeldErrors()
{
    ++t_held;
}

HeldErrors::~HeldErrors()
{
    --t_held;
}

// The base is built before the members, so text is converted before it is moved from.
Error::Error(Kind kind, int sqlCode, std::vector<std::intptr_t> status, QString text)
    : std::runtime_error(text.toStdString()), m_kind(kind), m_sqlCode(sqlCode), m_status(std::move(status)),
      m_text(std::move(text))
{
}

Error Error::client(const QString& text)
{
    return Error(Kind::Client, 0, {}, text);
}

unsigned Error::engineCode() const
{
    auto codes = engineCodes();
    return codes.empty() ? 0u : codes.front();
}

std::vector<unsigned> Error::engineCodes() const
{
    std::vector<unsigned> codes;
    // Walks clusters of two cells, or three for isc_arg_cstring: {isc_arg_gds, 335544361,
    // isc_arg_string, 0, isc_arg_end} gives just 335544361.
    for (std::size_t i = 0; i < m_status.size() && m_status[i] != isc_arg_end;) {
        const auto arg = m_status[i];
        if (arg == isc_arg_gds && i + 1 < m_status.size())
            codes.push_back(static_cast<unsigned>(m_status[i + 1]));
        if (arg == isc_arg_cstring)
            i += 3;
        else
            i += 2;
    }
    return codes;
}

void setErrorHook(ErrorHook hook)
{
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

const ErrorHook& errorHook()
{
    return g_hook;
}

void raise(Error error)
{
    if (t_held > 0 || expected(error))
        throw error;
    // The hook is copied and then called unlocked, so it may itself call setErrorHook or raise
    // another error without a deadlock.
    ErrorHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook) {
        hook(error);
        error.setHandled(true);
    }
    throw error;
}

}  // namespace fbsql
