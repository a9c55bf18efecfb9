/*
 * Sends one message over SMTP through libcurl, with settings filled in by the caller or read from
 * a database row. A send checks the recipients and the server, builds the whole message in memory,
 * then runs one blocking transfer during which libcurl pulls the bytes through a read callback.
 * The options are one shared object, made on first use if the caller gave none, so they must be
 * filled before sending. A failed send leaves its reason in the sender, and the job wrapper copies
 * it out before freeing the sender.
 */
#include "common/mail/uUniversalMail.h"

#include "common/mail/curl_global.h"
#include "common/mail/mail_mime.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace tarvik {

TMailTls MailTlsFromSetting(int value)
{
    switch (value) {
    case 1:
        return TMailTls::Implicit;
    case 2:
        return TMailTls::StartTls;
    default:
        return TMailTls::Opportunistic;
    }
}

void TuEMailOptions::LoadWSEMailOptions(fbsql::Connection& db, std::int64_t sdlId)
{
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    fbsql::Statement st(db, tr, QStringLiteral("select * from SDL_MAIL_REPORT where ID = :ID"));
    st.bind(0, QVariant::fromValue<qlonglong>(sdlId));
    st.execute();
    const bool found = st.fetch();
    // Without a row this yields null variants, which turn into empty texts and zeros. Port then
    // becomes 0 rather than its default 25, so a later send stops at the server check. It reads
    // through the open cursor, so call it before closeCursor.
    auto v = [&](const char* c) { return found ? st.value(QLatin1String(c)) : QVariant(); };
    Host = v("SMTP_HOST").toString();
    Port = v("SMTP_PORT").toInt();
    User = v("SMTP_LOGIN").toString();
    Password = v("SMTP_PASSWORD").toString();
    MailFrom = v("EMAIL_FROM").toString();
    TimeOut = v("EMAIL_TIMEOUT").toInt();
    UseSSL = v("USE_SSL").toInt() == 1;
    // UseSSL is true only for 1, while Tls also tells 2 apart: a stored 2 gives UseSSL false and
    // Tls StartTls.
    Tls = MailTlsFromSetting(v("USE_SSL").toInt());
    MailSubject = v("MAIL_THEME").toString();
    MailBody.clear();
    st.closeCursor();
    tr.commit();
}

// The pointer is kept, not owned, so the caller's options must outlive this sender.
TuEMail::TuEMail(TuEMailOptions* options) : FEMailOptions(options)
{
}

TuEMail::~TuEMail() = default;

TuEMailOptions& TuEMail::GetEMailOptions()
{
    // Runs at most once per sender: afterwards the pointer is set and later calls return the same
    // object.
    if (!FEMailOptions) {
        m_ownOptions = std::make_unique<TuEMailOptions>();
        FEMailOptions = m_ownOptions.get();
    }
    return *FEMailOptions;
}

void TuEMail::LoadWSEMailOptions(fbsql::Connection& db, std::int64_t sdlId)
{
    GetEMailOptions().LoadWSEMailOptions(db, sdlId);
}

namespace {

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl calls this repeatedly until it returns 0, which happens once pos reaches the end of the
// data. With 100 bytes left and room for 64, two calls give 64 and 36, and the third ends the
// upload.
size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* u = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, static_cast<size_t>(u->data.size() - u->pos));
    std::memcpy(buffer, u->data.constData() + u->pos, n);
    u->pos += static_cast<qsizetype>(n);
    return n;
}

// A host name or address as it may stand in a URL; anything else is refused, so that no
// text of the settings can change what the URL means.
bool plainHost(const QString& host)
{
    // The loop below would let an empty name through, so it is refused here.
    if (host.isEmpty())
        return false;
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char(':') ||
              c == QLatin1Char('_')))
            return false;
    return true;
}

} // namespace

bool TuEMail::SendEmail(const QString& address)
{
    m_lastError.clear();
    const TuEMailOptions& o = GetEMailOptions();
    const QStringList recipients = ParseAddressList(address);
    if (recipients.isEmpty()) {
        m_lastError = QStringLiteral("no recipient address");
        return false;
    }
    if (!plainHost(o.Host) || o.Port <= 0 || o.Port > 65535) {
        m_lastError = QStringLiteral("no valid mail server: \"%1\" port %2").arg(o.Host).arg(o.Port);
        return false;
    }
    const QStringList senders = ParseAddressList(o.MailFrom);

    // Declared outside the try block because libcurl reads from it during the transfer, long after
    // the message object is gone.
    Upload upload;
    try {
        MimeMessage m;
        m.from = o.MailFrom;
        m.replyTo = o.MailFrom;
        m.to = recipients;
        m.subject = o.MailSubject;
        m.bodyLines = FMailMessage.Body;
        m.attachments = FMailMessage.Attachments;
        upload.data = BuildMimeMessage(m);
    } catch (const std::exception& e) {
        m_lastError = QString::fromUtf8(e.what());
        return false;
    }

    CurlGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        m_lastError = QStringLiteral("no mail client");
        return false;
    }
    const bool implicit = o.Tls == TMailTls::Implicit;
    const QString host = o.Host.contains(QLatin1Char(':')) ? QLatin1Char('[') + o.Host + QLatin1Char(']') : o.Host;
    const QByteArray url = (implicit ? "smtps://" : "smtp://") + host.toUtf8() + ':' + QByteArray::number(o.Port);
    const QByteArray user = o.User.toUtf8();
    const QByteArray pass = o.Password.toUtf8();
    // The envelope takes just the first parsed sender address, while the From header gets the
    // whole MailFrom text. Without a parsed address it is <>, the null sender of SMTP.
    const QByteArray from = '<' + (senders.isEmpty() ? QByteArray() : senders.first().toUtf8()) + '>';
    const QByteArray ca = o.CaFile.toLocal8Bit();
    // libcurl doesn't copy this list, so it is freed only after the transfer. Each append copies
    // its string, which lets the temporary go.
    curl_slist* rcpt = nullptr;
    for (const QString& r : recipients)
        rcpt = curl_slist_append(rcpt, ('<' + r.toUtf8() + '>').constData());
    char errbuf[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, implicit ? "smtps" : "smtp");
    if (o.Tls == TMailTls::Opportunistic) {
        // Encryption when the server offers it; the user chose no protection, so a
        // certificate of the server's own is accepted.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    } else {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    }
    // With no user name set, no login is attempted.
    if (!o.User.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.data.size()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const long timeoutMs = static_cast<long>(ReadTimeout.count());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This option and LOW_SPEED_TIME count whole seconds, and 0 would switch the limit off, so 500
    // ms is raised to 1 second. The default 30000 ms gives 30.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, timeoutMs / 1000));
    // Together with LOW_SPEED_TIME this aborts a transfer that stays below one byte per second for
    // the whole period; a slow but moving upload goes on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, timeoutMs / 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);

    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        // errbuf starts zeroed, so an empty one means libcurl wrote no detail and the general text
        // for the code is used.
        m_lastError = QString::fromUtf8(*errbuf ? errbuf : curl_easy_strerror(rc));
        return false;
    }
    return true;
}

bool TuSendEMail::Execute()
{
    m_lastError.clear();
    if (!fEmail)
        return false;
    const bool ok = fEmail->SendEmail(fAddress);
    // Copied before the reset, since LastError() returns a reference into the sender. A job runs
    // once: without a sender, Execute returns false with an empty error.
    m_lastError = fEmail->LastError();
    fEmail.reset();
    return ok;
}

} // namespace tarvik
