/*
 * Runs one request and answer with the server at a time, on the calling thread. A container method
 * stores its parameters in the container's fields and calls RunPPDRequest, whose thread object
 * does the whole run inside its constructor: build the request XML, encipher and post it, decipher
 * the answer and hand its lines to the reader. Request, address and answer pass through fields of
 * FPPDHttp, so the steps must keep their order. A flag shared by the process refuses a second
 * exchange while one runs.
 */
#include "tarvik/tax_ppd/uPPDExchange.h"

#include "common/logging/event_viewer.h"
#include "common/mail/curl_global.h"
#include "tarvik/tax_ppd/BTAES.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <curl/curl.h>

#include <stdexcept>

namespace tarvik::ppd {

namespace {
QString g_trusted;
bool g_running = false;

// The write callback of curl. Returning a count other than the bytes offered makes curl abort the
// transfer with a write error, which is how the 0 below stops an oversized answer.
size_t collect(char* data, size_t size, size_t n, void* user)
{
    auto* out = static_cast<QByteArray*>(user);
    // An answer beyond what the reader takes is cut off here rather than held whole.
    if (out->size() + qsizetype(size * n) > qsizetype(kMaxPPDAnswerBytes) * 2)
        return 0;
    out->append(data, qsizetype(size * n));
    return size * n;
}

void processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Clears the flag in its destructor, so an exception that leaves the run does not block later
// exchanges. The flag is a plain bool: it guards against re-entry on one thread, not against two
// threads.
struct RunningFlag {
    RunningFlag() { g_running = true; }
    ~RunningFlag() { g_running = false; }
};
} // namespace

void setPPDTrustedCertificates(const QString& pemFile)
{
    g_trusted = pemFile;
}

QString PPDTrustedCertificates()
{
    return g_trusted;
}

bool PPDExchangeRunning()
{
    return g_running;
}

TPPDHTTPClient::TPPDHTTPClient()
{
    CurlGlobalInit();
}

bool TPPDHTTPClient::Post()
{
    QString deciphered;
    bool result = false;
    try {
        const QString key = PPDKeyText();
        const QString plain = FRequest.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
        const QString body = EncryptPPDText(key, plain);
        SavePPDFile(QStringLiteral("test_req.xml"), body.toLatin1());
        SendToEventViewer(QStringLiteral("HTTP.Post"));

        QByteArray received;
        CURL* curl = curl_easy_init();
        if (!curl)
            throw std::runtime_error("no HTTP client");
        const QByteArray url = FURL.toUtf8();
        // CURLOPT_POSTFIELDS keeps the pointer and copies nothing, so this buffer has to live
        // until curl_easy_perform returns.
        const QByteArray payload = body.toLatin1();
        const QByteArray ca = g_trusted.toLocal8Bit();
        char errbuf[CURL_ERROR_SIZE] = {};
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml");
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
        // No bytes for the read time-out ends the transfer.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The option counts whole seconds: 60000 ms gives 60. Below 1000 ms the division gives 0,
        // which would switch the check off, hence the minimum of 1.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, readTimeoutMs / 1000));
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
        const CURLcode rc = curl_easy_perform(curl);
        // The header list is used during the transfer and may be freed only after it.
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        // curl may leave errbuf empty on a failure; the general text for the code is logged then.
        if (rc != CURLE_OK)
            LogPPDError(QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc)));

        SendToEventViewer(QStringLiteral("After HTTP.Post"));
        deciphered = DecryptPPDText(key, QString::fromLatin1(received));
        SavePPDFile(QStringLiteral("test_resp.xml"), received);
        SavePPDFile(QStringLiteral("x_file.xml"), deciphered.toLatin1());
        result = true;
    } catch (const std::exception& e) {
        LogPPDError(&e, QString());
    }
    const qsizetype zero = deciphered.indexOf(QChar(0));
    if (zero >= 0)
        deciphered.truncate(zero);
    // CR LF stands first in the pattern so that the pair counts as one break, not two. If an
    // exception came before deciphering, the text is empty and the split gives one empty line, so
    // nothing of an earlier answer remains.
    FResponse = deciphered.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    return result;
}

TPPDThread::TPPDThread(TPPDContainer& context, TRequestType type) : FContext(context), FRequestType(type)
{
    Execute();
}

// A std::exception from building, posting or parsing ends here in the log together with the
// address, so RunPPDRequest then returns normally to its caller.
void TPPDThread::Execute()
{
    TPPDContainer& c = FContext;
    try {
        PPDResultText().clear();
        processEvents();
        c.FGenRequest = std::make_unique<XML_Writer>();
        switch (FRequestType) {
        case TRequestType::rtSetGreenList:
            c.FGenRequest->CreateDeviceList(c.FConnectionData, c.FDevices);
            break;
        case TRequestType::rtSetGoodsList:
            // False ends the run before anything is posted, without an error.
            if (!c.FGenRequest->CreateGoodsList(c.FConnectionData, c.FDevices, c.FDate.toDateTime()))
                return;
            break;
        case TRequestType::rtGetGreenList:
            c.FGenRequest->GetChecks(QVariant(), QVariant(), true);
            break;
        case TRequestType::rtGetChecksFromDevices:
            c.FGenRequest->GetChecksFromDevices(c.FDate, c.FDate2, c.FDevices);
            break;
        case TRequestType::rtGetChecks:
        case TRequestType::rtDiagnostic:
            return;
        }
        processEvents();
        // The request's UTF-8 bytes as single-byte characters, so that the cipher sees
        // exactly the document's bytes.
        c.FPPDHttp.FRequest =
            QString::fromLatin1(c.FGenRequest->Request()).split(QRegularExpression(QStringLiteral("\r\n|\n")));
        // Post joins the lines with CR LF and adds one at the end. A request ending in a line
        // break splits into a last empty line, which would otherwise be sent as an extra blank
        // line.
        while (!c.FPPDHttp.FRequest.isEmpty() && c.FPPDHttp.FRequest.last().isEmpty())
            c.FPPDHttp.FRequest.removeLast();
        c.FPPDHttp.FURL = c.FURL;
        SendToEventViewer(QStringLiteral("Post request"));
        c.FPPDHttp.Post();
        SendToEventViewer(QStringLiteral("After post"));
        processEvents();
        SendToEventViewer(QStringLiteral("Get response"));
        XML_Reader reader(c.FPPDHttp.FResponse, c.FConnectionData);
        SendToEventViewer(QStringLiteral("Response received"));
        reader.Parse();
    } catch (const std::exception& e) {
        LogPPDError(PPDMessage(QStringLiteral("ppdconnecterror")) + QLatin1Char('"') + c.FURL + QLatin1String("\".\r\n") +
                    QString::fromUtf8(e.what()) + QLatin1String("\r\n"));
    }
}

TPPDContainer::TPPDContainer(const QString& serverAddress, const TConnData& connection)
    : FConnectionData(connection), FGenRequest(std::make_unique<XML_Writer>()), FURL(serverAddress)
{
    FPPDHttp.FURL = serverAddress;
}

// Throws instead of queueing. The test must come before the RunningFlag is made: a nested call
// that made one would clear the flag of the outer exchange on its way out.
void TPPDContainer::RunPPDRequest(TRequestType type)
{
    if (g_running)
        throw std::runtime_error("a PPD exchange is already running");
    RunningFlag running;
    TPPDThread run(*this, type);
}

void TPPDContainer::SendGreenList(const QList<TDevice>& devices)
{
    FDevices = devices;
    RunPPDRequest(TRequestType::rtSetGreenList);
}

void TPPDContainer::SendGoodsList(const QList<TDevice>& devices, const QDateTime& since)
{
    FDevices = devices;
    FDate = since;
    RunPPDRequest(TRequestType::rtSetGoodsList);
}

void TPPDContainer::GetGreenList()
{
    RunPPDRequest(TRequestType::rtGetGreenList);
}

void TPPDContainer::GetChecksFromDevices(const QVariant& dateFrom, const QVariant& dateTo,
                                         const QList<TDevice>& devices)
{
    FDate = dateFrom;
    FDate2 = dateTo;
    FDevices = devices;
    RunPPDRequest(TRequestType::rtGetChecksFromDevices);
}

} // namespace tarvik::ppd
