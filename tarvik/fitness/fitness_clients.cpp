/*
 * Stores a client, counts whole years between two dates and finds clients by phone. Saving runs
 * all its statements in the transaction it is handed and leaves the commit to the caller, so the
 * client row and its picture are kept or dropped together. The phone search fills one select with
 * its parameters, runs it at once and hands both back, so that a list can repeat the same search.
 * Both paths look up DEF_CLIENT in the global options of the grid frame sources; saving can fall
 * back on the table.
 */
#include "tarvik/fitness/fitness_clients.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace tarvik {

namespace {

// Only a truly empty text becomes NULL; one made of blanks is kept, unlike in idOrNull, which
// trims first.
QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Example: " 42 " gives 42, blanks give NULL and "4a" throws. The throw comes while the parameters
// are being built, so the statement they belong to does not run.
QVariant idOrNull(const QString& s)
{
    if (s.trimmed().isEmpty())
        return {};
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument("not an id: " + s.toStdString());
    return QVariant::fromValue(v);
}

std::int64_t defaultClient(fbsql::Transaction& tr)
{
    // The options held in memory win; the table is read only when they are absent or carry no
    // DEF_CLIENT. The answer is 0 when neither has one.
    if (const auto& global = MainGridFrameSources().globalOptions) {
        const QVariantMap m = global();
        const QVariant v = m.value(QStringLiteral("DEF_CLIENT"));
        if (v.isValid() && !v.isNull())
            return v.toLongLong();
    }
    const QVariant v = SqlExecValue(QStringLiteral("select DEF_CLIENT from CFG_GLOBAL_OPTIONS where ID = 1"), {}, &tr);
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

std::int64_t SaveFitnessClient(fbsql::Transaction& tr, const QImage* photo, std::int64_t id,
                               const TFitnessClientTexts& t)
{
    QString surname = t.surname;
    // All four texts must be empty; a single blank in one of them counts as a name. Only the
    // surname is made up here, for example "GUEST" and "17" give "GUEST_17", and CODE_NAME is
    // still written empty.
    if (t.surname.isEmpty() && t.name.isEmpty() && t.secondName.isEmpty() && t.codeName.isEmpty()) {
        const QString code = SqlExecValue(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = :ID"),
                                          {id64(defaultClient(tr))}, &tr)
                                 .toString();
        const QString number =
            SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                         {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), QStringLiteral("DIC_CLIENT")},
                         &tr)
                .toString();
        surname = code + u'_' + number;
    }
    QVariant birthday;
    if (!t.birthday.trimmed().isEmpty()) {
        // The format is strict and the date must exist: "31.02.2001" throws here, before the
        // client row is touched.
        const QDate d = QDate::fromString(t.birthday.trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            throw std::invalid_argument("not a date: " + t.birthday.toStdString());
        birthday = d;
    }
    const QVariant sex = t.sex.isEmpty() || t.sex == QLatin1String("-1") ? QVariant() : QVariant(t.sex);
    // A negative id skips the lookup. An id that no row has is not inserted as given but replaced
    // from the generator: 500 may come back as 812, so the caller must go on with the returned id.
    if (id < 0 ||
        SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT where ID = :ID"), {id64(id)}, &tr).toInt() != 1)
        id =
            SqlExecValue(QStringLiteral("select gen_id(GEN_DIC_CLIENT_ID, 1) from RDB$DATABASE"), {}, &tr).toLongLong();
    // For an existing client this rewrites every listed column. A caller that changes one text
    // must pass the others too, since an empty addressId, for instance, sets ADDRESS_ID to NULL.
    SqlExecValue(QStringLiteral("update or insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, BIRTHDAY, "
                                "ADDRESS_ID, STATUS_ID, DOCUMENT, SERIA, NUM_DOC, UID, UID_TEMP, SEX) values (:ID, "
                                ":CODE_NAME, :SURNAME, :NAME, :SEC_NAME, :BIRTHDAY, :ADDRESS_ID, :STATUS_ID, "
                                ":DOCUMENT, :SERIA, :NUM_DOC, :UID, :UID_TEMP, :SEX) matching (ID)"),
                 {id64(id), t.codeName, surname, t.name, t.secondName, birthday, idOrNull(t.addressId),
                  idOrNull(t.statusId), t.document, t.series, t.documentNumber, textOrNull(t.uid),
                  textOrNull(t.uidTemp), sex},
                 &tr);
    // A null pointer leaves the stored PHOTO alone, while a null image overwrites it with no
    // bytes. This runs after the row is written, because for a new client there is nothing to
    // update earlier.
    if (photo) {
        QByteArray bytes;
        if (!photo->isNull()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            photo->save(&buffer, "PNG");
        }
        SqlExecValue(QStringLiteral("update DIC_CLIENT set PHOTO = :P where ID = :ID"), {bytes, id64(id)}, &tr);
    }
    return id;
}

int FullYearsBetween(const QDate& later, const QDate& earlier)
{
    if (later == earlier)
        return 0;
    int years = later.year() - earlier.year();
    // The year in progress counts only from the anniversary on. From 15.06.2000 to 14.06.2020 the
    // difference 20 drops to 19; one day later it stays 20.
    if (later.month() < earlier.month() || (later.month() == earlier.month() && later.day() < earlier.day()))
        --years;
    return years;
}

bool SearchClientsByPhone(QWidget* parent, std::int64_t currentClient, fbsql::Transaction* tr,
                          const std::function<int(QDialog&)>& exec, TClientPhoneSearch& found)
{
    auto text = [](const char* key) {
        TUDBDialogs* d = MainDialogs();
        return d ? d->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key);
    };
    QString phone;
    const QVariant def = MainGridFrameSources().globalOptions
                             ? MainGridFrameSources().globalOptions().value(QStringLiteral("DEF_CLIENT"))
                             : QVariant();
    // Without global options def is invalid and converts to 0, so any positive client gets its
    // phone with the highest ID as the starting text.
    if (currentClient > 0 && def.toLongLong() != currentClient)
        phone =
            SqlExecValue(QStringLiteral("select first 1 trim(coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '')) "
                                        "as PHONE from DIC_PHONE P where P.CLIENT_ID = :CLIENT_ID order by ID desc"),
                         {id64(currentClient)}, tr)
                .toString();
    QDialog d(parent);
    d.setObjectName(QStringLiteral("fPhone"));
    d.setWindowTitle(text("searphone"));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(text("inputphonenumber"), &d));
    auto* ed = new QLineEdit(phone, &d);
    ed->setObjectName(QStringLiteral("edPhone"));
    // Same limit as the varchar(255) that :PHONE is cast to in the select below.
    ed->setMaxLength(255);
    lay->addWidget(ed);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(box);
    // On cancel found has not been touched yet, so the caller keeps its earlier search.
    if (exec(d) != QDialog::Accepted)
        return false;
    QString clean = ed->text();
    // The typed text and the stored number lose the same four characters; change this list and the
    // SQL replaces together. Example: typed "+7 (912)" becomes "7912" and matches a stored "+7"
    // and "(912) 55", which compare as "791255".
    for (QChar c : {u' ', u'(', u')', u'+'})
        clean.remove(c);
    const QString strip = QStringLiteral("replace(replace(replace(replace(coalesce(P.COD_TEL, '') || "
                                         "coalesce(P.NUM_TEL, ''), ' ', ''), '(', ''), ')', ''), '+', '')");
    // A client with several matching phones is listed once, thanks to distinct.
    found.sql = QStringLiteral("select distinct C.ID, C.CODE_NAME from DIC_PHONE P join DIC_CLIENT C on C.ID = "
                               "P.CLIENT_ID where P.CLIENT_ID is not null and ") +
                strip + QStringLiteral(" like '%' || cast(:PHONE as varchar(255)) || '%' order by C.CODE_NAME");
    found.params = {clean};
    found.rows.clear();
    SqlSelectRows(found.sql, found.params, found.rows, tr);
    return true;
}

} // namespace tarvik
