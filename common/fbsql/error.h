#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace fbsql {

// A failure of the database layer: a server status (with SQL code and engine codes),
// a permission refusal (SQL code -551) or a failure of the client layer itself.
class Error : public std::runtime_error {
public:
    enum class Kind { Server, Permission, Client };

    Error(Kind kind, int sqlCode, std::vector<std::intptr_t> status, QString text);
    static Error client(const QString& text);

    Kind kind() const { return m_kind; }
    int sqlCode() const { return m_sqlCode; }
    // The first engine code of the status vector (isc_arg_gds), 0 for client errors.
    unsigned engineCode() const;
    // Every engine code in the vector, in order.
    std::vector<unsigned> engineCodes() const;
    const std::vector<std::intptr_t>& status() const { return m_status; }
    // The server's messages, one per line, CR LF between them, without a final full stop.
    const QString& text() const { return m_text; }
    // True when the process-wide hook saw this error and returned without raising its own.
    bool handled() const { return m_handled; }
    void setHandled(bool h) { m_handled = h; }
    // True when the error came from opening a connection: nothing was connected, so
    // nothing can have been lost.
    bool duringAttach() const { return m_duringAttach; }
    void setDuringAttach(bool a) { m_duringAttach = a; }

private:
    Kind m_kind;
    int m_sqlCode;
    std::vector<std::intptr_t> m_status;
    QString m_text;
    bool m_handled = false;
    bool m_duringAttach = false;
};

// The one handler slot of the database layer. Every error of every connection is handed
// to it before it is raised; a hook that throws replaces the error by its own exception.
using ErrorHook = std::function<void(const Error&)>;
void setErrorHook(ErrorHook hook);
const ErrorHook& errorHook();

// Passes the error through the hook and throws it (marked handled when the hook returned).
[[noreturn]] void raise(Error error);

// While one lives, errors of this thread that carry the engine code are thrown without
// the hook: the caller expects them and deals with them itself (nothing is shown or
// logged for them). Scopes nest.
class ExpectedError {
public:
    explicit ExpectedError(unsigned engineCode);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;
};

// While one lives, errors of this thread are thrown without the hook: a worker whose
// error is raised again (through raise) on the thread that takes its result. Scopes nest.
class HeldErrors {
public:
    HeldErrors();
    ~HeldErrors();
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;
};

// The engine's refusal of a write in a read-only transaction.
inline constexpr unsigned kReadOnlyTransaction = 335544361;

}  // namespace fbsql
