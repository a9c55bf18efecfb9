#pragma once
#include "common/report/data_source.h"
#include "common/report/prepared.h"
#include "common/report/report_body.h"
#include "common/report/script.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace report {

// A function offered to scripts: how the designer lists it.
struct FunctionInfo {
    QString name; // taken from the declaration
    QString declaration;
    QString category;
    QString description;
};

// The name a declaration such as "function GetVar(name: String):String" declares;
// empty when the text declares nothing.
QString declaredName(const QString& declaration);

// The program-wide parent of every report's script: the standard library and the
// functions the program registers once for all reports. Registration happens at start;
// reports on any thread read it.
class GlobalScript {
public:
    using Function = std::function<QVariant(const QVariantList&)>;
    static GlobalScript& instance();

    void registerFunction(const QString& declaration, const QString& category, const QString& description, Function fn);
    bool call(const QString& name, const QVariantList& args, QVariant& result) const;
    std::vector<FunctionInfo> functions() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<FunctionInfo, Function>> m_functions;
};

// Options of one preparation. The callbacks run on the preparing thread; without a
// display nothing else is needed.
struct PrepareOptions {
    bool clearLast = true;
    std::function<void(int pagesDone)> progress;
    std::function<void()> finished;
};

// A report: its body, variables, data sets and hooks, and the pages of its last
// preparation. Nothing here needs a display, so Brastel's console and Mirellon's
// worker threads use it as the windows do.
class Report : public QObject {
    Q_OBJECT
public:
    // The value hook: a name the body asks for and its value; false leaves the name
    // unanswered.
    using ValueHook = std::function<bool(const QString& name, QVariant& value)>;
    // The function hook: a function name, its arguments and the result; false when the
    // host does not answer that name.
    using FunctionHook = std::function<bool(const QString& name, const QVariantList& args, QVariant& result)>;

    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // Body. loadFromBytes gives false for an empty body and raises BodyError for one
    // that cannot be read.
    bool loadFromBytes(const QByteArray& bytes);
    QByteArray saveToBytes() const;
    bool loadFromFile(const QString& path);
    void saveToFile(const QString& path) const;
    void setBody(ReportBody body);
    const ReportBody& body() const { return m_body; }
    void clear();
    bool isEmpty() const { return m_body.isEmpty(); }
    // The report's name: caption, help page and export title.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }

    // Variables. A value is an expression: a text is set as a quoted literal (see
    // quoted()). The body's own variables come with the body; setting one that does not
    // exist adds it.
    void setVariable(const QString& name, const QString& expression);
    void setVariableValue(const QString& name, const QVariant& value);
    bool hasVariable(const QString& name) const;
    // The variable's value; raises ScriptError for an expression that does not evaluate
    // and for an unknown name.
    QVariant variable(const QString& name);
    // The value as a number; 0 when it cannot be read as one.
    double numberVariable(const QString& name);
    QStringList variableNames() const;
    static QString quoted(const QString& text);

    void setValueHook(ValueHook hook) { m_valueHook = std::move(hook); }
    void setFunctionHook(FunctionHook hook) { m_functionHook = std::move(hook); }
    // Shows the body's dialog pages before preparation. Without one (a program without a
    // display) each control's first value goes to its variables.
    void setDialogHook(DialogHook hook) { m_dialogHook = hook; }
    // Declares a function the host answers through the function hook.
    void addFunction(const QString& declaration, const QString& category, const QString& description);
    const std::vector<FunctionInfo>& functions() const { return m_functions; }
    bool hasFunction(const QString& name) const;

    // Data. The body's data sets run through the link; a host adds data sets of its own
    // (for example "CurrentDataset").
    void setDatabase(DatabaseLink* link) { m_link = link; }
    DatabaseLink* database() const { return m_link; }
    void addDataSource(const QString& name, std::shared_ptr<DataSource> source);
    DataSource* dataSource(const QString& name) const;

    // Evaluates an expression with the report's names (variables, data sets, hooks).
    QVariant evaluate(const QString& expression);

    // Prepares the pages: opens the data sets, runs the body's script, lays out the bands.
    // False when there is nothing to prepare or terminate() stopped it. Script and
    // database errors are raised.
    bool prepare(const PrepareOptions& options = {});
    bool prepare(bool clearLast) { return prepare(PrepareOptions{clearLast, {}, {}}); }
    // Stops a running preparation at the next band or script step (from any thread).
    void terminate()
    {
        m_terminate = true;
        m_budget.stop();
    }
    // The steps the scripts of one preparation may take (ScriptBudget).
    void setScriptSteps(qint64 steps) { m_budget.setSteps(steps); }
    bool terminated() const { return m_terminate; }
    const std::vector<PreparedPage>& preparedPages() const { return m_pages; }
    // Pages of a prepared report read back from a file.
    void setPreparedPages(std::vector<PreparedPage> pages) { m_pages = std::move(pages); }

private:
    friend class ReportContext;
    friend class Layout;
    struct VariableSlot {
        QString name;
        QString expression;
        std::optional<QVariant> value;
        bool evaluating = false;
    };
    VariableSlot* findVariable(const QString& name);
    const Expression& compiled(const QString& expression);
    QString evaluateText(const QString& text, int decimals);
    void openDataSets();

    ReportBody m_body;
    QString m_fileName;
    std::vector<VariableSlot> m_variables;
    std::vector<FunctionInfo> m_functions;
    ValueHook m_valueHook;
    FunctionHook m_functionHook;
    DialogHook m_dialogHook = nullptr;
    DatabaseLink* m_link = nullptr;
    std::map<QString, std::shared_ptr<DataSource>> m_hostSources; // upper-case names
    std::map<QString, std::shared_ptr<SqlDataSource>> m_bodySources;
    Script m_script;
    bool m_scriptCompiled = false;
    QHash<QString, std::shared_ptr<Expression>> m_expressions;
    std::vector<PreparedPage> m_pages;
    std::atomic<bool> m_terminate{false};
    ScriptBudget m_budget;
    bool m_preparing = false;
    int m_pageNo = 0;
    int m_lineNo = 0;
};

} // namespace report
