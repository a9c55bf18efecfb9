#include "common/fbexception/fbexception.h"

#include <mutex>

namespace {
std::mutex g_providerMutex;
MessageTextProvider g_provider;
} // namespace

UFBException::UFBException(TUErrorCode code, QString nativMessage, QString msg, bool processed)
    : Code(code), NativMessage(std::move(nativMessage)), Processed(processed)
{
    setMessage(msg);
}

UFBException::UFBException(const QString& msg) : UFBException(ecPK, msg, msg, false)
{
}

void UFBException::setMessage(const QString& msg)
{
    m_message = msg;
    m_what = msg.toStdString();
}

void setMessageTextProvider(MessageTextProvider provider)
{
    std::lock_guard lock(g_providerMutex);
    g_provider = std::move(provider);
}

QString GetMessageText(const QString& key)
{
    MessageTextProvider provider;
    {
        std::lock_guard lock(g_providerMutex);
        provider = g_provider;
    }
    return provider ? provider(key) : key;
}

QString GetMessageTextOr(const QString& key, const QString& fallback)
{
    const QString text = GetMessageText(key);
    return text.isEmpty() || text == key ? fallback : text;
}

void RaiseFBError(const QString& msg, const QString& msgKey, const QString& detail, const QString& detailKey)
{
    UFBException x{QString()};
    x.Processed = true;
    x.setMessage(msg.isEmpty() && !msgKey.isEmpty() ? GetMessageText(msgKey) : msg);
    x.NativMessage = detail.isEmpty() && !detailKey.isEmpty() ? GetMessageText(detailKey) : detail;
    throw x;
}
