#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tarvik::ppd {

// The block language of the import script: "execute ibeblock", "as", variables declared
// with a database domain, "begin", statements, "end". A statement is a variable set to
// null, a select into variables, an insert, update, delete or execute procedure, an
// "if (condition) then begin ... end [else begin ... end]", "commit" or one of the three
// connection calls. Variables enter statements as parameters typed by their domain,
// never as text. Everything the script does runs in one transaction of its own
// connection, committed at "commit"; a failure leaves nothing behind.
class PPDScript {
public:
    struct Statement;
    // Raises std::runtime_error for a text that is no such script.
    explicit PPDScript(const QString& text);
    ~PPDScript();

    // Runs the script; the error text (empty on success).
    QString run(const std::function<void(int done, int total)>& progress = {});

    int statementCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tarvik::ppd
