/*
 * Builds the select, insert and delete statements of a link table from names held in the frame's
 * fields. LoadSQL hands them to the query and its updater, and the insert and select share one
 * reading of AdditionalFields, so that extra columns agree in both. The fields have to be filled
 * before LoadSQL runs, because the statements are fixed text from then on.
 */
#include "tarvik/forms/UfrLinkGrid.h"

namespace tarvik::UfrLinkGrid {

TLinkDBGrid::TLinkDBGrid(QWidget* owner) : uGeoGrid::TfrGrid(owner)
{
}

// The two names have to stay the same: marks are kept by RemSelByField, and the link's list column
// is what tells one row from another.
void TLinkDBGrid::setLinkListField(const QString& field)
{
    m_linkListField = field;
    RemSelByField = field;
}

TLinkDBGrid::Extra TLinkDBGrid::extra() const
{
    Extra e;
    const QString text = AdditionalFields.join(QLatin1Char('\n')).trimmed();
    if (text.isEmpty())
        return e;
    // Without an arrow the text goes into the select as it stands, and the insert knows nothing of
    // it.
    if (!text.contains(QLatin1String("->"))) {
        e.select = QStringLiteral(", ") + text;
        return e;
    }
    // "SORT_NO->1, KIND->2" gives ", SORT_NO, KIND" for the select and the insert's columns, and
    // ", 1, 2" for its values. The text is cut at commas, so a value can't contain one.
    for (const QString& item : text.split(QLatin1Char(','))) {
        const qsizetype arrow = item.indexOf(QLatin1String("->"));
        const QString field = (arrow < 0 ? item : item.left(arrow)).trimmed();
        const QString value = arrow < 0 ? QString() : item.mid(arrow + 2).trimmed();
        e.select += QStringLiteral(", ") + field;
        e.insertColumns += QStringLiteral(", ") + field;
        e.insertValues += QStringLiteral(", ") + value;
    }
    return e;
}

// Table and field names come from the form's own code, never from what a user types.
QString TLinkDBGrid::selectSql() const
{
    const QString& LL = m_linkListField;
    // The name comes from a subselect and not a join, so a link whose list row is missing still
    // appears, with NULL as its name.
    return QStringLiteral("select lnk.") + LL + QStringLiteral(", (select lst.") + ListDataField +
           QStringLiteral(" from ") + ListTable + QStringLiteral(" lst where lst.") + ListKeyField +
           QStringLiteral(" = lnk.") + LL + QStringLiteral(") as ") + ListDataField + QStringLiteral(", lnk.") +
           LinkDataField + extra().select + QStringLiteral(" from ") + LinkTable + QStringLiteral(" lnk where lnk.") +
           LinkDataField + QStringLiteral(" = :") + DataField;
}

QString TLinkDBGrid::insertSql() const
{
    // The extra values are put in as SQL text, not as parameters. The matching list makes the pair
    // of ids the key, so linking the same pair twice updates the row instead of adding another.
    const Extra e = extra();
    return QStringLiteral("update or insert into ") + LinkTable + QStringLiteral(" (") + m_linkListField +
           QStringLiteral(", ") + LinkDataField + e.insertColumns + QStringLiteral(") values (:llf, :ldf") +
           e.insertValues + QStringLiteral(") matching ( ") + m_linkListField + QStringLiteral(", ") + LinkDataField +
           QStringLiteral(")");
}

QString TLinkDBGrid::deleteSql() const
{
    // The parameters bear the names of the two link columns, which selectSql returns under the
    // same names. Both are needed, as one of them alone would take in other links.
    return QStringLiteral("delete from ") + LinkTable + QStringLiteral(" where ") + m_linkListField +
           QStringLiteral(" = :") + m_linkListField + QStringLiteral(" and ") + LinkDataField + QStringLiteral(" = :") +
           LinkDataField;
}

void TLinkDBGrid::LoadSQL()
{
    if (!DataBase() || !qr())
        return;
    qr()->setSql(selectSql());
    upd().setModifySql(QString());
    upd().setDeleteSql(deleteSql());
    upd().setInsertSql(insertSql());
    upd().setRefreshSql(QString());
}

bool TLinkDBGrid::ExecuteGridAction(TEditAction action)
{
    if (GridOnAction) {
        GridOnAction(this, action);
        return false;
    }
    return uGeoGrid::TfrGrid::ExecuteGridAction(action);
}

} // namespace tarvik::UfrLinkGrid
