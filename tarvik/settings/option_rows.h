#pragma once
// The windows of the option rows: the global options of the installation and the
// personal options of one user. Each reads its row, edits it in its controls and stores
// it through its checked procedure on OK; Cancel stores nothing.
#include <QDialog>
#include <QVariantMap>

#include <cstdint>

class QTabWidget;

namespace fbsql {
class Connection;
}

namespace tarvik {

class TRowOptionsForm : public QDialog {
    Q_OBJECT
public:
    QTabWidget* pages() const { return m_tabs; }
    const QVariantMap& row() const { return m_row; }
    void accept() override;

protected:
    TRowOptionsForm(fbsql::Connection& db, const QString& name, const QString& caption, QWidget* parent);
    // Reads the row; the controls named like its fields show their values.
    void loadRow(const QString& select, const QVariantList& params);
    // The statement that stores the row, its fields as parameters in order.
    virtual QString storeSql() const = 0;
    virtual QStringList storeFields() const = 0;
    QWidget* addPage(const QString& caption);
    fbsql::Connection& m_db;
    QVariantMap m_row;

private:
    QTabWidget* m_tabs = nullptr;
};

class TfGLOBAL_OPTIONS : public TRowOptionsForm {
    Q_OBJECT
public:
    explicit TfGLOBAL_OPTIONS(fbsql::Connection& db, QWidget* parent = nullptr);

protected:
    QString storeSql() const override;
    QStringList storeFields() const override;
};

class TfUSER_OPTIONS : public TRowOptionsForm {
    Q_OBJECT
public:
    TfUSER_OPTIONS(fbsql::Connection& db, std::int64_t userId, QWidget* parent = nullptr);
    std::int64_t user_id() const { return m_userId; }

protected:
    QString storeSql() const override;
    QStringList storeFields() const override;

private:
    std::int64_t m_userId;
};

}  // namespace tarvik
