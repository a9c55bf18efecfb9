#pragma once
// The interface translator of the restaurant-front windows ("fTRANSLATOR"): the texts of
// the window's forms in the front language, the form column hidden; the opener commits its
// transaction on OK and rolls it back otherwise.
#include "tarvik/settings/uTranslatorEx.h"

#include <QStringList>

namespace tarvik {

class TfTRANSLATOR : public TfTranslatorEx {
    Q_OBJECT
public:
    TfTRANSLATOR(fbsql::Connection& db, std::int64_t lngId, const QStringList& formNames, QWidget* owner = nullptr);

    const QStringList& FormNames() const { return m_formNames; }

protected:
    int languageId() const override;
    QString listSql() const override;
    QVariantList listParams() const override;

private:
    std::int64_t m_lngId;
    QStringList m_formNames;
};

// The front windows' opener: true when the translator was confirmed and its changes
// committed.
bool RunFrontTranslator(QWidget* owner, std::int64_t lngId, const QStringList& formNames);

} // namespace tarvik
