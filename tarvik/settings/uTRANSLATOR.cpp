/*
 * Lists the interface texts of several forms for one fixed language, on top of the base
 * translator's editing and posting. The overrides supply the language, the statement and its
 * parameters whenever the base reloads the list or posts a row. The opener runs the dialog and
 * ends its transaction according to the result.
 */
#include "tarvik/settings/uTRANSLATOR.h"

#include "common/fbsql/transaction.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCheckBox>
#include <QTableWidget>

namespace tarvik {

TfTRANSLATOR::TfTRANSLATOR(fbsql::Connection& db, std::int64_t lngId, const QStringList& formNames, QWidget* owner)
    : TfTranslatorEx(db, lngId, formNames.value(0), owner), m_lngId(lngId), m_formNames(formNames)
{
    setObjectName(QStringLiteral("fTRANSLATOR"));
    setWindowTitle(QStringLiteral("Translator"));
    m_formNames.removeDuplicates();
    m_formNames.removeAll(QString());
    hideFormColumn();
    grid->setColumnWidth(1, 180);
    // The base constructor has already filled the list, but virtual calls made there reach the
    // base's own listSql; this second load is the one that uses the overrides and m_formNames.
    reopen();
}

int TfTRANSLATOR::languageId() const
{
    return static_cast<int>(m_lngId);
}

QString TfTRANSLATOR::listSql() const
{
    // One parameter per form name: the names never enter the statement's text.
    QStringList forms;
    // Two names give :form_name0 and :form_name1, so listParams must append the names in this same
    // order. With no names, 1 = 0 keeps the statement valid and the list empty.
    for (int i = 0; i < m_formNames.size(); ++i)
        forms << QStringLiteral("li.form_name = :form_name%1").arg(i);
    return QStringLiteral("select li.lng_id, li.form_name, li.control_name, li.caption, li.hint, li.items, "
                          "li.is_translated\n  from LNG_INTERFACE li\n  where li.lng_id = :in_lng_id\n"
                          "    and (is_translated = :is_tr or (not(is_translated = :is_not_tr)))\n") +
           QStringLiteral("    and (") +
           (forms.isEmpty() ? QStringLiteral("1 = 0") : forms.join(QStringLiteral(" or "))) + QStringLiteral(")");
}

QVariantList TfTRANSLATOR::listParams() const
{
    QVariantList p{languageId(), chbTraslated->isChecked() ? 1 : 0, chbNotTraslated->isChecked() ? 1 : 0};
    for (const QString& f : m_formNames)
        p << f;
    return p;
}

bool RunFrontTranslator(QWidget* owner, std::int64_t lngId, const QStringList& formNames)
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return false;
    TfTRANSLATOR form(*db, lngId, formNames, owner);
    if (form.exec() == QDialog::Accepted) {
        form.transaction().commit();
        return true;
    }
    form.transaction().rollback();
    return false;
}

} // namespace tarvik
