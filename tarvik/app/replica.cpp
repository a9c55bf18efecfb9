/*
 * Turns the rows of the central database into an SQL script that fills a remote site's database,
 * and packs that script into a zip for one workstation group. Control enters at
 * CreateReplicaDatabase, which silences background work, switches the database to central if
 * needed and opens the dialog. The dialog collects a folder and a password, opens its own
 * connection and hands it to generate, which marks the delivery point, has WriteReplicaData write
 * data.sql and zips the folder. The group id and name must be set on the dialog before it runs,
 * and the code after the constructor relies on fMain being there.
 */
#include "tarvik/app/replica.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sysproc/sysproc.h"
#include "tarvik/app/uMain.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/user_password.h"
#include "tarvik/core/db_helper.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/core/session.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Runs one query and reads its whole result into memory, with SQL nulls turned into invalid
// variants that literal() later writes as null. The statement is gone by the time the rows are
// returned, so callers can run further selects on the same transaction from inside a loop over
// them. Parameters are bound in the order of the list.
QList<QVariantList> select(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params = {})
{
    fbsql::Statement st(db, tr, sql);
    st.bindAll(params);
    st.execute();
    QList<QVariantList> rows;
    while (st.fetch()) {
        QVariantList row;
        for (int i = 0; i < st.columnCount(); ++i)
            row << (st.isNull(i) ? QVariant() : st.value(i));
        rows << row;
    }
    return rows;
}

// Quotes an identifier and doubles the quotes inside it, so A"B becomes "A""B". Quoted names are
// case sensitive in Firebird, so they have to be passed exactly as the catalogue spells them.
QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// A value as an SQL literal of the script.
QString literal(const QVariant& v)
{
    // Nulls go first, because the type switch below would write an invalid variant as an empty
    // string.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    switch (v.metaType().id()) {
    case QMetaType::QByteArray:
        // Bytes become a hex literal, so 01 FF is written as x'01ff' and no binary data enters the
        // text of the script.
        return QStringLiteral("x'") + QString::fromLatin1(v.toByteArray().toHex()) + QLatin1Char('\'');
    case QMetaType::QDate:
        return QLatin1Char('\'') + v.toDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
    case QMetaType::QDateTime:
        return QLatin1Char('\'') + v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz")) + QLatin1Char('\'');
    case QMetaType::QTime:
        return QLatin1Char('\'') + v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QLatin1Char('\'');
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits are enough to read the same double back; fewer could change
        // its last bits.
        return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        // Text and every type not listed above end here, with quotes doubled: O'Brien becomes
        // 'O''Brien'. Line breaks stay inside the quotes, so one statement may span several lines
        // of the script.
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

// What a remote site needs besides the replicated tables.
const char* const kFixedTables[] = {"JOR_SHIFTS", "REP_USER_REPORTS", "REP_FRONT", "REP_CUSTOM_REPORTS", "LNG_REP_MSG",
                                    "LNG_REPORTS", "LNG_MESSAGES", "LNG_INTERFACE", "LNG_FAST_REPORT", "LNG_DIALOGS",
                                    "LNG_COLUMNS", "INT_GRIDS", "INT_FRONT_GRIDS", "INT_FRONT_CONTROLS", "INT_FILTER",
                                    "INT_CONTROLS", "CFG_PRINT_SETTINGS", "JOR_CURRENCY_RATE"};

}  // namespace

// Works in three stages: choose the tables, order them by their foreign keys, then write the rows
// followed by the closing settings. Problems found in the first two stages return before the file
// is opened. A database exception is turned into the returned text; when it comes after the file
// was opened, the script stays on disk without its final commit.
QString WriteReplicaData(fbsql::Connection& db, std::int64_t groupId, const QString& file,
                         const std::function<void(const QString&)>& progress)
{
    try {
        // One snapshot: every table as of the same moment.
        fbsql::Transaction tr(db, fbsql::TransactionSet::Snapshot);
        const auto offsetRows = select(db, tr, QStringLiteral("select REMOTE_OFFSET from SEC_WORKSTATIONS_GRP where ID = :ID"),
                                       {static_cast<qlonglong>(groupId)});
        // A missing group and a null offset are treated alike. Without the number neither
        // DB_OFFSET nor the generator values at the end of the script could be worked out.
        if (offsetRows.isEmpty() || offsetRows.first().value(0).isNull())
            return QStringLiteral("The workstation group %1 has no remote offset.").arg(groupId);
        const int offset = offsetRows.first().value(0).toInt();

        // Two lists come from one query: replicated holds every listed table, tables only those
        // whose SEND_TYPE has its lowest bit set. A value of 3 puts a table in both, a value of 2
        // in replicated alone; such a table sends no rows on its own account but still gets its
        // generator moved. The trim is needed because the catalogue pads its names with blanks.
        QStringList tables;
        QSet<QString> replicated;
        for (const QVariantList& r : select(db, tr, QStringLiteral("select trim(TABLE_NAME), SEND_TYPE from RPL_REPLICATION_TABLES order by TABLE_NAME"))) {
            replicated.insert(r.value(0).toString());
            if (r.value(1).toInt() & 1)
                tables << r.value(0).toString();
        }
        for (const char* t : kFixedTables)
            if (!tables.contains(QString::fromLatin1(t)))
                tables << QString::fromLatin1(t);
        // Names in secret are kept out twice: when the list is filtered and again when referenced
        // tables are added. A new table that must not leave the central has to be in this set
        // before either step.
        QSet<QString> existing, secret;
        for (const QVariantList& r : select(db, tr, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0")))
            existing.insert(r.value(0).toString());
        if (existing.contains(QStringLiteral("SYS_PRIVATE_OBJECTS")))
            for (const QVariantList& r : select(db, tr, QStringLiteral("select trim(NAME) from SYS_PRIVATE_OBJECTS")))
                secret.insert(r.value(0).toString());
        for (const char* t : {"SDL_SERVICE_OPTIONS", "RPL_SERVICE_OPTIONS", "SEC_USER_CREDENTIALS", "SEC_DB_ACCOUNTS"})
            secret.insert(QString::fromLatin1(t));
        // A table that is marked for sending but does not exist stops the run, since the remote
        // would lack data it expects. A name that comes only from the fixed list is dropped
        // quietly by the filter that follows.
        for (const QString& t : tables)
            if (replicated.contains(t) && !existing.contains(t))
                return QStringLiteral("The replicated table %1 does not exist.").arg(t);
        tables.removeIf([&](const QString& t) { return !existing.contains(t) || secret.contains(t); });

        // Referenced tables first, so every row finds what it points at.
        QMap<QString, QSet<QString>> parents;
        // Maps each table to the tables its foreign keys refer to. A reference of a table to
        // itself is left out, as it says nothing about the order of tables. The loop after it goes
        // by index because it extends the list while reading it: if A refers to B and B to C,
        // having A in the list brings in both B and C.
        for (const QVariantList& r : select(db, tr, QStringLiteral(
                 "select trim(c.RDB$RELATION_NAME), trim(p.RDB$RELATION_NAME) from RDB$REF_CONSTRAINTS r "
                 "join RDB$RELATION_CONSTRAINTS c on c.RDB$CONSTRAINT_NAME = r.RDB$CONSTRAINT_NAME "
                 "join RDB$RELATION_CONSTRAINTS p on p.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ")))
            if (r.value(0) != r.value(1))
                parents[r.value(0).toString()].insert(r.value(1).toString());
        // What the rows point at travels with them.
        for (int i = 0; i < tables.size(); ++i)
            for (const QString& p : parents.value(tables[i]))
                if (existing.contains(p) && !secret.contains(p) && !tables.contains(p))
                    tables << p;
        QStringList ordered;
        QSet<QString> placed;
        // Depth-first placement: a table is appended only after the tables it refers to. If lines
        // refer to orders and orders to clients, the result is clients, orders, lines. Two tables
        // that refer to each other would recurse without end, as neither is marked as placed on
        // the way down, so the depth limit cuts the circle and one of them simply goes first.
        std::function<void(const QString&, int)> place = [&](const QString& t, int depth) {
            if (placed.contains(t) || depth > 64)
                return;
            for (const QString& p : parents.value(t))
                if (tables.contains(p))
                    place(p, depth + 1);
            // Asked again because, in a circle, a deeper call may have placed this same table
            // meanwhile; without the test it would be written twice.
            if (!placed.contains(t)) {
                placed.insert(t);
                ordered << t;
            }
        };
        for (const QString& t : tables)
            place(t, 0);

        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("Cannot write %1.").arg(file);
        const auto line = [&out](const QString& s) { out.write(s.toUtf8() + "\n"); };
        // The rows arrive from the central: the change log of the remote does not send them back.
        line(QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE;"));
        int done = 0;
        for (const QString& t : ordered) {
            // Computed columns are left out, since Firebird accepts no value for them in an
            // insert.
            QStringList columns;
            for (const QVariantList& r : select(db, tr, QStringLiteral(
                     "select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = "
                     "rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = :T and f.RDB$COMPUTED_BLR is null "
                     "order by rf.RDB$FIELD_POSITION"), {t}))
                columns << r.value(0).toString();
            // The primary key columns in key order. They decide both the sort order of the rows
            // and which form of insert is written.
            QStringList keys;
            for (const QVariantList& r : select(db, tr, QStringLiteral(
                     "select trim(s.RDB$FIELD_NAME) from RDB$RELATION_CONSTRAINTS c join RDB$INDEX_SEGMENTS s on "
                     "s.RDB$INDEX_NAME = c.RDB$INDEX_NAME where c.RDB$RELATION_NAME = :T and c.RDB$CONSTRAINT_TYPE = "
                     "'PRIMARY KEY' order by s.RDB$FIELD_POSITION"), {t}))
                keys << r.value(0).toString();
            if (columns.isEmpty())
                continue;
            QStringList q;
            for (const QString& c : columns)
                q << quoted(c);
            QString sql = QStringLiteral("select ") + q.join(QStringLiteral(", ")) + QStringLiteral(" from ") + quoted(t);
            // Of the shifts, the open ones only.
            if (t == QLatin1String("JOR_SHIFTS") && columns.contains(QStringLiteral("DT_STOP")))
                sql += QStringLiteral(" where DT_STOP is null");
            // Sorting by the key gives the rows a fixed order, so scripts made from the same data
            // can be compared.
            if (!keys.isEmpty()) {
                QStringList k;
                for (const QString& c : keys)
                    k << quoted(c);
                sql += QStringLiteral(" order by ") + k.join(QStringLiteral(", "));
            }
            QStringList kq;
            for (const QString& c : keys)
                kq << quoted(c);
            // With a primary key a row becomes: update or insert into "T" ("ID", "NAME") values
            // (1, 'x') matching ("ID"); so a row the new database already has is overwritten
            // instead of breaking on the key. Without a key there is nothing to match, so a plain
            // insert is written, and running the script twice would add such rows twice.
            const QString head = (keys.isEmpty() ? QStringLiteral("insert into ") : QStringLiteral("update or insert into ")) +
                                 quoted(t) + QStringLiteral(" (") + q.join(QStringLiteral(", ")) + QStringLiteral(") values (");
            const QString tail = keys.isEmpty() ? QStringLiteral(");") : QStringLiteral(") matching (") + kq.join(QStringLiteral(", ")) + QStringLiteral(");");
            for (const QVariantList& row : select(db, tr, sql)) {
                QStringList values;
                for (const QVariant& v : row)
                    values << literal(v);
                line(head + values.join(QStringLiteral(", ")) + tail);
            }
            if (progress)
                progress(QStringLiteral("%1 (%2/%3)").arg(t).arg(++done).arg(ordered.size()));
        }
        // These two lines follow the table rows on purpose: should the list include either table,
        // the copied central values would otherwise overwrite the remote's own. Neither statement
        // has a condition, so they act on all rows.
        line(QStringLiteral("update CFG_GLOBAL_OPTIONS set DB_OFFSET = %1, IS_CENTRAL_DB = 2;").arg(offset));
        line(QStringLiteral("delete from RPL_LAST_ID;"));
        // Each replicated table's generator past the ids the group's database already made.
        for (const QString& t : QStringList(replicated.begin(), replicated.end())) {
            if (!existing.contains(t))
                continue;
            if (select(db, tr, QStringLiteral("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = 'ID'"), {t}).isEmpty())
                continue;
            // Ids are built as a counter times 1000 plus the offset of the database that made
            // them, so the remainder picks out those of this group. A null maximum means the group
            // has made none, and the generator is left alone.
            const auto maxRows = select(db, tr, QStringLiteral("select max(ID) from ") + quoted(t) + QStringLiteral(" where mod(ID, 1000) = :O"), {offset});
            if (maxRows.isEmpty() || maxRows.first().value(0).isNull())
                continue;
            // Integer division recovers the counter and 2 is added to step beyond it. With offset
            // 7 and a highest id of 42007 this gives 42 + 2 = 44.
            const qlonglong n = maxRows.first().value(0).toLongLong() / 1000 + 2;
            const QString generator = QStringLiteral("GEN_") + t + QStringLiteral("_ID");
            // gen_id adds to the current value of the generator rather than setting it, so a
            // generator standing at 0 moves to 44 in the example. A table without a generator of
            // the expected name is passed over, as the statement would fail in the script.
            if (n > 0 && !select(db, tr, QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :G"), {generator}).isEmpty())
                line(QStringLiteral("select gen_id(%1, %2) from RDB$DATABASE;").arg(quoted(generator)).arg(n));
        }
        const auto version = select(db, tr, QStringLiteral("select RESULT from SP_GET_VERSION"));
        // If the procedure returns no row, both value(0) calls fall back to an empty default and
        // the argument is written as null.
        line(QStringLiteral("execute procedure DB_SET_VERSION2(%1);").arg(literal(version.value(0).value(0))));
        line(QStringLiteral("commit work;"));
        out.close();
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

namespace {
// Kept for the life of the process, so the next dialog opens with the folder used last.
QString g_lastFolder;
}

// Can be built without a main window: captions then fall back to the message keys and to plain OK
// and Cancel. The layout puts the path row between its label and the status line that later shows
// the progress.
TfGenReplDB::TfGenReplDB(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fGenReplDB"));
    TUDBDialogs* dlg = fMain ? fMain->dlg : nullptr;
    const auto text = [dlg](const char* key) { return dlg ? dlg->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key); };
    setWindowTitle(text("setremotedbpath"));
    lPath = new QLabel(text("filepath"), this);
    lPath->setObjectName(QStringLiteral("lPath"));
    edPath = new QLineEdit(g_lastFolder, this);
    edPath->setObjectName(QStringLiteral("edPath"));
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("btPath"));
    pick->setText(QStringLiteral("…"));
    connect(pick, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, lPath->text(), edPath->text());
        // An empty result means the folder dialog was cancelled; the path already entered is kept.
        if (!folder.isEmpty()) {
            edPath->setText(folder);
            g_lastFolder = folder;
        }
    });
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(dlg ? dlg->GetMsg(QStringLiteral("SMsgDlgOK")) : QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    buttons->addButton(dlg ? dlg->GetMsg(QStringLiteral("SMsgDlgCancel")) : QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    // OK is wired to Generate and not to accept, so the dialog stays open when the input is
    // refused or a question is answered with no. Generate calls accept itself once the work has
    // been tried.
    connect(ok, &QPushButton::clicked, this, &TfGenReplDB::Generate);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(edPath, 1);
    row->addWidget(pick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lPath);
    layout->addLayout(row);
    layout->addWidget(StatusBar1);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

// Takes over an open connection and closes it before packing. A failure of the script is not
// thrown but logged into the folder and reported at the end, while exceptions from the first
// transaction pass to Generate.
void TfGenReplDB::generate(fbsql::Connection& source, const QString& dir, const QString& zip)
{
    TUDBDialogs& dlg = *fMain->dlg;
    const bool serviceRan = GetServiceState(QStringLiteral("ReplicatorService")) == 2;
    if (serviceRan)
        ControlService(QStringLiteral("ReplicatorService"), false);
    // Starts the service again however this method is left, also by an exception, and only if it
    // was running at the start.
    struct Restart {
        bool ran;
        ~Restart()
        {
            if (ran)
                ControlService(QStringLiteral("ReplicatorService"), true);
        }
    } restart{serviceRan};

    // Everything made so far counts as delivered to the group's new database.
    {
        // Committed in its own transaction before WriteReplicaData opens its snapshot. In this
        // order a change made between the two is in the snapshot and also lies after the mark; the
        // other way round it could be missing from both.
        fbsql::Transaction tr(source, fbsql::TransactionSet::Write);
        fbsql::Statement st(source, tr, QStringLiteral("execute procedure RPL_SET_LAST_ID(:ID)"));
        st.bind(0, static_cast<qlonglong>(WorkstationsGrpID));
        st.execute();
        tr.commit();
    }
    QDir().mkpath(dir);
    const QString error = WriteReplicaData(source, WorkstationsGrpID, QDir(dir).filePath(QStringLiteral("data.sql")),
                                           [this](const QString& step) {
                                               StatusBar1->setText(step);
                                               // The work runs on the interface thread, so the
                                               // label would not be repainted without this call. It
                                               // also delivers clicks, which is why Generate
                                               // disables the push buttons first.
                                               QApplication::processEvents();
                                           });
    source.close();
    if (!error.isEmpty()) {
        // The archive keeps what went wrong.
        QFile log(QDir(dir).filePath(QStringLiteral("Error.log")));
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write(error.toUtf8() + "\n");
    }
    // Packed after a failure too, so that Error.log reaches the user inside the archive. Success
    // needs both an empty error text and a result of 0 here.
    const int zipped = ZipFilesAndFolders({dir}, zip, true);
    if (!error.isEmpty() || zipped != 0)
        dlg.Error(dlg.GetMessage(QStringLiteral("dbgeneratederrors")) + QStringLiteral(" ") + zip, error);
    else
        dlg.Information(dlg.GetMessage(QStringLiteral("dbgenerated")));
}

// Every early return leaves the dialog open for another try: no path, no consent to overwrite, a
// cancelled password or a failed login. With the folder /srv/out and a group named North, the
// working folder is /srv/out/North and the archive /srv/out/North.zip.
void TfGenReplDB::Generate()
{
    TUDBDialogs& dlg = *fMain->dlg;
    QString path = edPath->text();
    if (path.isEmpty())
        return;
    g_lastFolder = path;
    const QString zip = QDir(path).filePath(WorkstationsGrpName + QStringLiteral(".zip"));
    if (QFileInfo::exists(zip)) {
        if (!dlg.Confirm(dlg.GetMessage(QStringLiteral("generatedfileexist1")) + QStringLiteral(" \"") + zip + QStringLiteral("\" ") +
                         dlg.GetMessage(QStringLiteral("generatedfileexist2"))))
            return;
        QFile::remove(zip);
    }
    const QString dir = QDir(path).filePath(WorkstationsGrpName);
    QString user = QStringLiteral("SYSDBA"), password;
    if (!TfUserPassword::GetUserAndPassword(dlg.GetMessage(QStringLiteral("getsysdbapass")), user, password, false, QString(),
                                            QString(), this))
        return;
    // The account is fixed: whatever name the password window handed back is replaced before
    // connecting.
    user = QStringLiteral("SYSDBA");
    auto source = TuDBHelper::GetDBFromIni(fMain->settingsPath(), user, password, QString(), false);
    password.fill(QLatin1Char(' '));
    if (!source) {
        dlg.Information(dlg.GetMessage(QStringLiteral("wronglogpass")));
        return;
    }
    // Without this, a second click on OK, delivered while the progress is being shown, would start
    // another generation inside the running one.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(false);
    // From here the dialog ends whatever happens; an error reaches the program's handler.
    try {
        generate(*source, dir, zip);
    } catch (const std::exception& e) {
        fMain->AppException(e);
    }
    accept();
}

// Runs on the interface thread from start to end and returns when the dialog is closed. The checks
// for a main window and a workstation id come before anything is stopped, so a refusal there
// changes nothing.
void CreateReplicaDatabase(QWidget* owner, std::int64_t groupId, const QString& groupName)
{
    TfMain* m = fMain;
    if (!m)
        return;
    TUDBDialogs& dlg = *m->dlg;
    if (CurrentSession().WSID() <= 0) {
        dlg.Error(dlg.GetMessage(QStringLiteral("undefinedcurrwsid")), dlg.GetMessage(QStringLiteral("selectwsandrestart")));
        return;
    }
    // Nothing polls the database in the background meanwhile.
    const bool messages = m->tMessages->isActive();
    const bool sync = m->tSyncInfo->isActive();
    m->tMessages->stop();
    m->tSyncInfo->stop();
    m->StopLoyalThread();
    m->StopTravelLineThread();
    // Undoes the pause on each return below, including a cancelled question. The exceptions of the
    // thread starts are swallowed because one leaving a destructor would end the program.
    struct Resume {
        TfMain* m;
        bool messages, sync;
        ~Resume()
        {
            if (messages)
                m->tMessages->start();
            if (sync)
                m->tSyncInfo->start();
            try {
                m->StartLoyalThread();
                m->StartTravelLineThread();
            } catch (const std::exception&) {
            }
        }
    } resume{m, messages, sync};
    // The window that asked is closed unless it is the main window itself. It is not used after
    // this; the dialogs that follow belong to the main window.
    if (owner && owner->isWindow() && owner != m)
        owner->close();

    // An options table without rows, or with a null in the field, counts as not central.
    bool central = false;
    {
        fbsql::Transaction tr(m->DB, fbsql::TransactionSet::Read);
        const auto rows = select(m->DB, tr, QStringLiteral("select first 1 IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS"));
        central = !rows.isEmpty() && rows.first().value(0).toInt() > 0;
    }
    std::int64_t id = groupId;
    if (!central) {
        if (!dlg.Confirm(dlg.GetMessage(QStringLiteral("dbisnotcentralmakec"))))
            return;
        bool switched = false;
        // Two tries at the password: a failed login shows the error and asks once more, a
        // cancelled window leaves at once. A database error during the switch is not caught here
        // and goes to the caller.
        for (int attempt = 0; attempt < 2 && !switched; ++attempt) {
            QString user = QStringLiteral("U_REPL"), password;
            if (!TfUserPassword::GetUserAndPassword(dlg.GetMessage(QStringLiteral("getrplpass")), user, password, false,
                                                    dlg.GetMessage(QStringLiteral("usercaption")),
                                                    dlg.GetMessage(QStringLiteral("userpasscaption")), m))
                return;
            auto repl = TuDBHelper::GetDBFromIni(m->settingsPath(), QStringLiteral("U_REPL"), password, QStringLiteral("R_REPL"), false);
            if (!repl) {
                dlg.Error(dlg.GetMessage(QStringLiteral("wronglogpass")));
                continue;
            }
            {
                fbsql::Transaction tr(*repl, fbsql::TransactionSet::Write);
                fbsql::Statement st(*repl, tr, QStringLiteral("execute procedure RPL_SWITCH_TO_CENTRAL"));
                st.execute();
                tr.commit();
            }
            repl->close();
            switched = true;
        }
        if (!switched)
            return;
        // Every id of the database was renumbered by the switch.
        m->RefreshAfterCentralSwitch();
        // The id passed in was read before the switch and no longer matches: group 12 is now
        // 12000.
        id = groupId * 1000;
        dlg.Information(dlg.GetMessage(QStringLiteral("dbsuccescentral")));
    }
    // Generate reads both fields when OK is pressed, so they are filled in before exec.
    TfGenReplDB d(m);
    d.WorkstationsGrpID = id;
    d.WorkstationsGrpName = groupName;
    d.exec();
}

}  // namespace tarvik
