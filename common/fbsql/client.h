#pragma once
#include "common/fbsql/fb_api.h"
#include "common/fbsql/error.h"

#include <QString>

namespace fbsql {

// The process-wide entry into the client library. On first use it points the library
// at the suite's own Firebird folder (unless FIREBIRD is already set) and leaves the lock
// folder to the engine's default, so that embedded attachments of every program and build
// on the machine share one database file safely.
class Client {
public:
    static Client& instance();

    Firebird::IMaster* master() const { return m_master; }
    Firebird::IProvider* provider() const { return m_provider; }
    Firebird::IUtil* util() const { return m_util; }

    // The Firebird root chosen for this process ("" when the library's default is used).
    static QString firebirdRoot();

    // Sets the engine up now, by an attachment to no database that fails: what the engine
    // does at its first attachment (it puts its own handlers of the stop signals in place,
    // which end every attachment) is then over before the program makes any.
    void startEngine();

private:
    Client();
    Firebird::IMaster* m_master = nullptr;
    Firebird::IProvider* m_provider = nullptr;
    Firebird::IUtil* m_util = nullptr;
};

// Status wrapper whose failures become fbsql::Error through the error hook.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::ThrowStatusWrapper* operator&() { return &m_wrapper; }
    Firebird::ThrowStatusWrapper* get() { return &m_wrapper; }

private:
    Firebird::IStatus* m_status;
    Firebird::ThrowStatusWrapper m_wrapper;
};

// Builds the layer's error from a raised client status (messages, SQL code, codes).
Error errorFromStatus(const Firebird::IStatus* status);

// Runs f; a Firebird failure inside it is raised as fbsql::Error through the hook.
template <class F>
decltype(auto) guarded(F&& f)
{
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        raise(errorFromStatus(e.getStatus()));
    }
}

}  // namespace fbsql
