#pragma once
// The interface translator of a back-office window: the interface texts of one form in a
// chosen language, edited in the translator's own transaction, which its opener commits
// on OK and rolls back otherwise; "Apply To All Windows" is committed at once.
#include "tarvik/forms/UfTemplateEx.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QTableWidget;

namespace fbsql {
class Connection;
class Transaction;
} // namespace fbsql

namespace tarvik {

class TfTranslatorEx : public TfTemplateEx {
    Q_OBJECT
public:
    TfTranslatorEx(fbsql::Connection& db, std::int64_t lngId, const QString& callFormName, QWidget* owner = nullptr);
    ~TfTranslatorEx() override;

    QString CallFormName;
    QComboBox* cbLanguage = nullptr;
    QCheckBox* chbTraslated = nullptr;
    QCheckBox* chbNotTraslated = nullptr;
    QTableWidget* grid = nullptr;
    QPlainTextEdit* mCaption = nullptr;
    QPlainTextEdit* mHint = nullptr;
    QPlainTextEdit* mItems = nullptr;
    QAction* acApplyToAllWindows = nullptr;

    fbsql::Transaction& transaction() { return *m_tr; }
    // Reopens the list for the chosen language and filter.
    void reopen();
    void acApplyToAllWindowsExecute();
    // Writes the current row when it was edited (inside the translator's transaction).
    void postRow();

protected:
    void done(int r) override;
    // The language whose texts are listed and written.
    virtual int languageId() const;
    // The list's statement and its parameters for the language and the filter boxes.
    virtual QString listSql() const;
    virtual QVariantList listParams() const;
    // Hides the columns and the language box a translator does not offer.
    void hideFormColumn();

private:
    void showRow();
    fbsql::Connection& m_db;
    std::unique_ptr<fbsql::Transaction> m_tr;
    int m_row = -1;
    bool m_dirty = false;
    bool m_showing = false;
};

// The opener of the interface translator: true when it was confirmed and its changes
// committed.
bool RunInterfaceTranslator(QWidget* owner, std::int64_t lngId, const QString& formName);

} // namespace tarvik
