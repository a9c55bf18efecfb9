#include "common/fbsql/prepared.h"

#include "common/fbsql/client.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace fbsql {

namespace {

std::atomic<std::chrono::milliseconds::rep> g_idleMs{
    std::chrono::duration_cast<std::chrono::milliseconds>(kDefaultStatementIdleTime).count()};

// A moment after the oldest statement's time is up, so that one firing frees it.
constexpr std::chrono::milliseconds kTimerSlack{20};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The text's words, numbers and signs, without literals, quoted names and comments.
QStringList sqlTokens(const QString& sql)
{
    QStringList tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            tokens << QStringLiteral("?");
            i = end < 0 ? n : end + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (isWordChar(c) || c == u':') {
            qsizetype j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            tokens << sql.mid(i, j - i).toLower();
            i = j;
        } else {
            tokens << QString(c);
            ++i;
        }
    }
    return tokens;
}

}  // namespace

void setStatementIdleTime(std::chrono::milliseconds idle)
{
    g_idleMs.store(idle.count());
}

std::chrono::milliseconds statementIdleTime()
{
    return std::chrono::milliseconds(g_idleMs.load());
}

bool selectsEveryColumn(const QString& sql)
{
    if (!sql.contains(u'*'))
        return false;
    const QStringList t = sqlTokens(sql);
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (t[i] != QStringLiteral("*"))
            continue;
        const QString& prev = t[i - 1];
        if (prev == QStringLiteral("select") || prev == QStringLiteral("distinct") || prev == QStringLiteral("all") ||
            prev == QStringLiteral(",") || prev == QStringLiteral("."))
            return true;
        // "first n *", "skip n *"
        if (i >= 2 && (t[i - 2] == QStringLiteral("first") || t[i - 2] == QStringLiteral("skip")))
            return true;
    }
    return false;
}

StatementCache::StatementCache(std::size_t capacity) : m_capacity(capacity), m_idle(statementIdleTime()) {}

StatementCache::~StatementCache()
{
    clear();
    if (!m_timer)
        return;
    // A timer is stopped and deleted on its own thread; one that fires before then
    // finds no cache behind its handle.
    if (m_timer->thread() == QThread::currentThread())
        delete m_timer;
    else
        m_timer->deleteLater();
}

void StatementCache::takeIdle(Clock::time_point now, List& out)
{
    if (m_idle.count() <= 0)
        return;
    const Clock::time_point limit = now - m_idle;
    while (!m_lru.empty() && m_lru.back()->lastUsed <= limit) {
        m_index.remove(m_lru.back()->key);
        out.splice(out.end(), m_lru, std::prev(m_lru.end()));
    }
}

std::unique_ptr<Prepared> StatementCache::take(const QString& key)
{
    List idle;
    std::lock_guard lock(m_mutex);
    takeIdle(Clock::now(), idle);
    const auto it = m_index.constFind(key);
    if (it == m_index.cend())
        return nullptr;
    const List::iterator node = it.value();
    std::unique_ptr<Prepared> p = std::move(*node);
    m_index.erase(it);
    m_spare.splice(m_spare.begin(), m_lru, node);
    return p;
}

void StatementCache::put(std::unique_ptr<Prepared> p)
{
    if (!p || m_capacity == 0)
        return;
    List dropped;  // freed after the lock is let go
    std::unique_lock lock(m_mutex);
    keep(lock, p, dropped);
}

void StatementCache::giveBack(std::unique_ptr<Prepared> p)
{
    if (!p || m_capacity == 0)
        return;
    List dropped;
    std::unique_lock lock(m_mutex);
    if (!m_open || p->generation != m_generation) {
        lock.unlock();
        return;  // freed with p
    }
    keep(lock, p, dropped);
}

void StatementCache::keep(std::unique_lock<std::mutex>& lock, std::unique_ptr<Prepared>& p, List& dropped)
{
    const Clock::time_point now = Clock::now();
    takeIdle(now, dropped);
    // One lookup: a text kept already (a second user's copy) is not kept twice.
    const qsizetype before = m_index.size();
    List::iterator& slot = m_index[p->key];
    if (m_index.size() == before) {
        lock.unlock();
        return;
    }
    if (m_spare.empty()) {
        try {
            m_spare.emplace_front();
        } catch (const std::bad_alloc&) {
            m_index.remove(p->key);
            return;  // not kept: freed with p
        }
    }
    p->lastUsed = now;
    m_spare.front() = std::move(p);
    m_lru.splice(m_lru.begin(), m_spare, m_spare.begin());
    slot = m_lru.begin();
    while (m_lru.size() > m_capacity) {
        m_index.remove(m_lru.back()->key);
        dropped.splice(dropped.end(), m_lru, std::prev(m_lru.end()));
    }
    if (!m_timerArmed)
        armTimer();
}

void StatementCache::armTimer()
{
    if (m_idle.count() <= 0 || m_lru.empty())
        return;
    if (!m_timer) {
        // Only a thread with an event loop can run a timer; a cache without one frees
        // its idle statements at its next use.
        const std::weak_ptr<StatementCache> self = weak_from_this();
        if (self.expired() || !QAbstractEventDispatcher::instance())
            return;
        m_timer = new QTimer;
        m_timer->setSingleShot(true);
        m_timer->callOnTimeout([self] {
            if (const auto cache = self.lock())
                cache->onTimer();
        });
    }
    const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(m_lru.back()->lastUsed + m_idle -
                                                                           Clock::now()) +
                     kTimerSlack;
    const auto wait = std::max(due, kTimerSlack);
    m_timerArmed = true;
    QTimer* timer = m_timer;
    if (timer->thread() == QThread::currentThread())
        timer->start(wait);
    else
        QMetaObject::invokeMethod(timer, [timer, wait] { timer->start(wait); }, Qt::QueuedConnection);
}

void StatementCache::onTimer()
{
    std::lock_guard lock(m_mutex);
    m_timerArmed = false;
    List idle;
    takeIdle(Clock::now(), idle);
    if (!idle.empty()) {
        idle.clear();
        // Over the network the client holds a statement's release back until the next
        // packet: one goes now, or the server would keep the statement in use while this
        // attachment stays quiet. The attachment is still open: a detach waits for the lock.
        if (m_attachment) {
            try {
                Status st;
                m_attachment->ping(st.get());
            } catch (...) {
                // A lost connection shows at its next real use.
            }
        }
    }
    armTimer();
}

std::size_t StatementCache::releaseIdle(Clock::time_point now)
{
    List idle;
    std::lock_guard lock(m_mutex);
    takeIdle(now, idle);
    return idle.size();
}

void StatementCache::clear()
{
    List all;
    std::lock_guard lock(m_mutex);
    m_index.clear();
    all.splice(all.end(), m_lru);
    m_spare.clear();
}

std::vector<std::unique_ptr<Prepared>> StatementCache::takeAll()
{
    std::vector<std::unique_ptr<Prepared>> all;
    std::lock_guard lock(m_mutex);
    all.reserve(m_lru.size());
    for (auto& p : m_lru)
        all.push_back(std::move(p));
    m_index.clear();
    m_lru.clear();
    return all;
}

std::size_t StatementCache::size() const
{
    std::lock_guard lock(m_mutex);
    return m_lru.size();
}

void StatementCache::attached(std::uint64_t generation, Firebird::IAttachment* attachment)
{
    std::lock_guard lock(m_mutex);
    m_generation = generation;
    m_open = true;
    m_attachment = attachment;
}

void StatementCache::detached()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
        m_attachment = nullptr;
    }
    clear();
}

void StatementCache::setIdleTime(std::chrono::milliseconds idle)
{
    List idleNow;
    std::lock_guard lock(m_mutex);
    m_idle = idle;
    takeIdle(Clock::now(), idleNow);
    armTimer();
}

std::chrono::milliseconds StatementCache::idleTime() const
{
    std::lock_guard lock(m_mutex);
    return m_idle;
}

}  // namespace fbsql
