#include "saveno/uReplicatorServer.h"

#include "saveno/all_options.h"
#include "saveno/refusal_log.h"
#include "saveno/replicator_shared.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <poll.h>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace saveno {

TRemoteConnections& TRemoteConnections::Instance()
{
    static TRemoteConnections instance;
    return instance;
}

bool TRemoteConnections::CheckAndAdd(std::int32_t offset)
{
    std::lock_guard lock(m_mutex);
    if (std::find(m_offsets.begin(), m_offsets.end(), offset) != m_offsets.end())
        return false;
    m_offsets.push_back(offset);
    return true;
}

void TRemoteConnections::RemoveOldConnect(std::int32_t offset)
{
    std::lock_guard lock(m_mutex);
    auto it = std::find(m_offsets.begin(), m_offsets.end(), offset);
    if (it != m_offsets.end())
        m_offsets.erase(it);
}

std::unique_ptr<TReplicatorServer::Warm> TReplicatorServer::takeWarm()
{
    std::unique_ptr<Warm> w;
    {
        std::lock_guard lock(m_warmMutex);
        w = std::move(m_warm);
    }
    // A kept connection the server has closed meanwhile would fail the exchange.
    if (w && std::chrono::steady_clock::now() - w->parked < kKeptFor && w->usable())
        return w;
    w.reset();
    return std::make_unique<Warm>(FAllOptions, m_log);
}

void TReplicatorServer::parkWarm(std::unique_ptr<Warm> warm)
{
    warm->parked = std::chrono::steady_clock::now();
    std::unique_ptr<Warm> closing;
    {
        std::lock_guard lock(m_warmMutex);
        if (m_listenStop || m_warm)
            closing = std::move(warm);
        else
            m_warm = std::move(warm);
    }
}

void TReplicatorServer::dropStaleWarm()
{
    std::unique_ptr<Warm> closing;
    {
        std::lock_guard lock(m_warmMutex);
        if (m_warm && std::chrono::steady_clock::now() - m_warm->parked >= kKeptFor)
            closing = std::move(m_warm);
    }
}

TReplicatorServer::TReplicatorServer(const TAllOptions& options, TLogger& logger, StopTest isStopped)
    : FAllOptions(options), m_log(logger), m_isStopped(std::move(isStopped)),
      FScripter(std::make_unique<TScripter>(options, logger)),
      m_refusals(std::make_unique<RefusalLog>([this](const QString& line) { m_log.AddToLog(line, lError); }))
{
    // A remote's first exchange finds its connection open.
    if (!options.FServiceOptions.IsCentral)
        FScripter->ConnectAhead();
}

TReplicatorServer::~TReplicatorServer()
{
    StopListnening();
}

bool TReplicatorServer::IsServiceStopped() const
{
    try {
        return m_listenStop || (m_isStopped && m_isStopped());
    } catch (...) {
        return true;
    }
}

void TReplicatorServer::SaveToLog(const QString& peerName, const QString& text, int step, TLogStrType level)
{
    m_log.AddToLog(text, level, true, FAllOptions.FServiceOptions.IsCentral ? LogPostfixFor(peerName) : QString(),
                   step);
}

void TReplicatorServer::UpdateConnect(const QString& peerName, FrameSocket& connection)
{
    connection.sendSoon(wire::encodeKeepAlive(), kKeepAliveGather);
    SaveToLog(peerName, QStringLiteral("Update connect during preparation script"));
}

wire::Message TReplicatorServer::ReadMessage(FrameSocket& connection)
{
    // A remote gives up after the Part's time-out; the central after its own setting, so
    // that a peer whose host or network died frees its offset.
    const std::chrono::milliseconds timeout = FAllOptions.FServiceOptions.IsCentral
                                                  ? std::chrono::milliseconds(FAllOptions.FServiceOptions.PeerTimeout)
                                                  : kReadTimeout;
    const QByteArray payload = connection.readFrame(timeout, [this] { return IsServiceStopped(); });
    try {
        return wire::decode(payload);
    } catch (const wire::FormatError& e) {
        throw TransportError(QStringLiteral("Malformed message refused: %1").arg(what(e)).toStdString());
    }
}

// ---- receiving half --------------------------------------------------------------------

bool TReplicatorServer::GetChanges(TScripter& scripter, FrameSocket& connection, const QString& peerName,
                                   std::int32_t peerOffset, HeldResult* peerResult, HeldLocal* holdLocal)
{
    const bool central = FAllOptions.FServiceOptions.IsCentral;
    const std::int32_t ownOffset = FAllOptions.FServiceOptions.DBOffset;
    QString resultText = QStringLiteral("OK");
    std::uint8_t errorFlag = 0;
    std::uint8_t lastKind = wire::kAsk;
    int step = 1;
    // The ids of the last ask and of the one before. A sender answers an ask only after
    // it has taken in the ask before, so once an answer has come, the records the ask
    // before carried may go; those of the last ask stay until the next answer, as the
    // sender may still be committing them. A batch that comes again skips them.
    TIDs lastAsk, askBefore;
    bool answered = false;
    // Ids the sender sent again while they were on record: it lost their acknowledgement,
    // so no answer of this half shows them taken in, and their records stay for the next
    // exchange's first ask.
    std::unordered_set<std::int64_t> sentAgain;
    auto takenIn = [&](const TIDs& ids) {
        if (sentAgain.empty())
            return ids;
        TIDs out;
        for (std::int64_t id : ids)
            if (!sentAgain.count(id))
                out.push_back(id);
        return out;
    };
    // Whatever ends the half, its receiving transaction ends with it.
    struct EndReceiving {
        TScripter& s;
        ~EndReceiving() { s.EndReceiving(); }
    } endReceiving{scripter};
    try {
        for (;;) {
            if (IsServiceStopped())
                return false;
            if (lastKind != wire::kKeepAlive) {
                step = 2;
                TIDs ids = scripter.GetLastID(peerOffset);
                // An ask lists every id on record, thousands in a catch-up: its text is
                // built only for a log that is written.
                if (m_log.NeedLog())
                    SaveToLog(peerName, QStringLiteral("Ask changes=") + quoted(IDsToStr(ids)));
                step = 3;
                const QByteArray ask = wire::encodeAsk(ownOffset, ids);
                askBefore = std::move(lastAsk);
                lastAsk = std::move(ids);
                step = 4;
                connection.sendFrame(ask);
                step = 5;
                // The peer builds the batch meanwhile; a held result is written at the
                // end of the exchange, in a transaction started now.
                scripter.PrepareReceiving();
                if (holdLocal)
                    scripter.StartWriteAhead();
                SaveToLog(peerName, QStringLiteral("Read changes"));
            }
            step = 6;
            wire::Message m = ReadMessage(connection);
            step = 7;
            if (IsServiceStopped())
                return false;
            lastKind = m.kind;
            if (m.kind == wire::kScripts) {
                // The central knows whom it talks to: a batch claiming another database
                // is not executed.
                if (central && m.senderOffset != peerOffset)
                    throw TransportError(QStringLiteral("Scripts of offset %1 refused on the exchange of offset %2")
                                             .arg(m.senderOffset)
                                             .arg(peerOffset)
                                             .toStdString());
                peerOffset = m.senderOffset;
                if (m.scripts.empty()) {
                    answered = true;
                    break;
                }
                step = 8;
                SaveToLog(peerName, QStringLiteral("Begin read received scripts"));
                SaveToLog(peerName, QStringLiteral("End reading received scripts"));
                SaveToLog(peerName, QStringLiteral("Begin executing scripts"));
                step = 10;
                step = 11;
                const TScripter::BatchResult done = scripter.ExecBatch(
                    m.scripts, peerOffset,
                    [&](std::size_t i) {
                        if (i > 0 && i % 10 == 0)
                            UpdateConnect(peerName, connection);
                        const TScript& s = m.scripts[i];
                        if (m_log.NeedLog())
                            SaveToLog(peerName, QStringLiteral("Exec script: script id=") +
                                                    quoted(QString::number(s.ScriptID)) +
                                                    QStringLiteral(",scriptType=") + QString::number(s.ScriptType) +
                                                    QStringLiteral(",script=") + quoted(s.Script));
                    },
                    [this] { return IsServiceStopped(); }, lastAsk, takenIn(askBefore));
                sentAgain.insert(done.again.begin(), done.again.end());
                if (!done.again.empty())
                    SaveToLog(peerName, QStringLiteral("Scripts executed before and sent again: %1")
                                            .arg(done.again.size()));
                if (IsServiceStopped())
                    return false;
                if (done.error) {
                    const TScript& s = m.scripts[done.executed];
                    resultText = QStringLiteral("Script id=\"") + QString::number(s.ScriptID) +
                                 QStringLiteral("\r\n\",script=\"") + s.Script + QStringLiteral("\r\n\",error=\"") +
                                 *done.error + QLatin1Char('"');
                    errorFlag = 1;
                    SaveToLog(peerName, QStringLiteral("TReplicatorServer.GetChanges(ExecScript): ") + resultText, step,
                              lError);
                }
                SaveToLog(peerName, QStringLiteral("End exec scripts"));
                if (errorFlag)
                    break;
                continue;
            }
            if (m.kind == wire::kKeepAlive) {
                step = 9;
                SaveToLog(peerName, QStringLiteral("Remote service prepare scripts"));
                continue;
            }
            // An ask or a result here means that the peer's half ended without its last
            // answer (its sending failed): this half did not end either.
            throw TransportError(QStringLiteral("A message of kind %1 came where scripts were awaited")
                                     .arg(m.kind)
                                     .toStdString());
        }
        SaveToLog(peerName, QStringLiteral("Send result"));
        resultText = m_log.Redact(resultText);
        // The peer goes on while the result is stored: it is a report, not part of what
        // makes the exchange resumable.
        connection.sendFrame(wire::encodeResult(ownOffset, errorFlag, resultText));
        if (holdLocal) {
            *holdLocal = {resultText, peerOffset, answered ? takenIn(askBefore) : TIDs{}};
        } else {
            std::optional<QString> held;
            if (peerResult)
                held = std::exchange(peerResult->text, std::nullopt);
            scripter.SaveLocalResult(peerOffset, resultText, answered ? takenIn(askBefore) : TIDs{}, held);
        }
        SaveToLog(peerName, QStringLiteral("Result sended"));
        return true;
    } catch (const TransportError& e) {
        SaveToLog(peerName, QStringLiteral("EIdException TReplicatorServer.GetChanges: ") + what(e), step, lError);
        return false;
    } catch (const std::exception& e) {
        // The peer waits for this half's next ask or result, which never comes: the
        // exchange ends here, and the next one starts again from what is on record.
        SaveToLog(peerName, QStringLiteral("TReplicatorServer.GetChanges: ") + what(e), step, lError);
        return false;
    }
}

// ---- sending half ----------------------------------------------------------------------

bool TReplicatorServer::SendChanges(TScripter& scripter, FrameSocket& connection,
                                    std::optional<QByteArray> firstMessage, QString& peerName, std::int32_t& peerOffset,
                                    BuildAids* aids, HeldResult* peerResult, HeldLocal* heldLocal)
{
    const bool central = FAllOptions.FServiceOptions.IsCentral;
    const std::int32_t ownOffset = FAllOptions.FServiceOptions.DBOffset;
    bool offsetKnown = false;
    int step = 1;
    std::vector<std::int64_t> oversized;
    // Without aids of the exchange, this half's own connect when first needed.
    std::unique_ptr<BuildAids> ownAids;
    if (!aids) {
        ownAids = std::make_unique<BuildAids>(FAllOptions, m_log, false);
        aids = ownAids.get();
    }
    scripter.SetBuildPartners(aids->partnerList);
    TScripter* const helper = aids->helper.get();
    // The helper builds with this exchange's own connection as one more partner: the
    // exchange waits for its peer meanwhile (see lend below).
    std::vector<TScripter*> withOwn = aids->partnerList;
    withOwn.push_back(&scripter);
    struct Unset {
        TScripter& s;
        TScripter& helper;
        const std::vector<TScripter*>& partners;
        ~Unset()
        {
            s.SetBuildPartners({});
            helper.SetBuildPartners(partners);
        }
    } unset{scripter, *helper, aids->partnerList};
    const auto helperFailed = [&](const std::exception& e) {
        // Without a second connection batches are built in turn on the exchange's own.
        SaveToLog(peerName, QStringLiteral("SendChanges: ") + what(e), 9, lError);
    };
    bool statementsReady = false;
    // A batch built ahead, with its message encoded there too.
    struct Built {
        std::optional<TScriptsList> batch;
        QByteArray message;
    };
    // The batch being built ahead and the ids of the batch last sent. The future is
    // declared after the scripters so that it is waited for before they go.
    std::future<Built> ahead;
    std::vector<std::int64_t> sentIds;
    // The ids of the batch sent before the last one, and of the last ask acknowledged.
    std::vector<std::int64_t> sentBefore;
    std::unordered_set<std::int64_t> takenIn;
    try {
        for (;;) {
            if (IsServiceStopped())
                return false;
            step = 1;
            wire::Message m;
            if (firstMessage) {
                try {
                    m = wire::decode(*firstMessage);
                } catch (const wire::FormatError& e) {
                    throw TransportError(QStringLiteral("Malformed message refused: %1").arg(what(e)).toStdString());
                }
                firstMessage.reset();
                step = 2;
            } else {
                m = ReadMessage(connection);
                step = 3;
            }
            if (IsServiceStopped())
                return false;
            switch (m.kind) {
            case wire::kAsk: {
                step = 4;
                if (central && offsetKnown && m.senderOffset != peerOffset)
                    throw TransportError(QStringLiteral("Ask of offset %1 refused on the exchange of offset %2")
                                             .arg(m.senderOffset)
                                             .arg(peerOffset)
                                             .toStdString());
                peerOffset = m.senderOffset;
                offsetKnown = true;
                if (peerName.isEmpty())
                    peerName = FAllOptions.FRemoteDBList.GetDBNameByOffset(peerOffset);
                if (m_log.NeedLog())
                    SaveToLog(peerName, QStringLiteral("Remote ask=") + quoted(IDsToStr(m.ids)));
                const std::unordered_set<std::int64_t> asked(m.ids.begin(), m.ids.end());
                // A receiver that still carries the batch before the last one keeps its
                // records until a later answer: the batch built ahead may go out before
                // this ask is committed (the commit then runs while the peer executes).
                // A receiver that clears its records when a batch comes has dropped them,
                // and its batch waits for the commit.
                const bool keepsRecords =
                    !sentBefore.empty() && std::all_of(sentBefore.begin(), sentBefore.end(),
                                                       [&](std::int64_t id) { return asked.count(id) > 0; });
                step = 9;
                std::optional<TScriptsList> batch;
                QByteArray out;
                bool prepared = false;
                if (ahead.valid()) {
                    // The batch after the last one was built while the peer executed; it
                    // holds only when the peer took the whole last batch.
                    while (ahead.wait_for(kAheadWait) != std::future_status::ready)
                        UpdateConnect(peerName, connection);
                    try {
                        Built next = ahead.get();
                        for (std::int64_t id : helper->OversizedScripts())
                            if (std::find(oversized.begin(), oversized.end(), id) == oversized.end())
                                oversized.push_back(id);
                        if (std::all_of(sentIds.begin(), sentIds.end(),
                                        [&](std::int64_t id) { return asked.count(id) > 0; })) {
                            batch = std::move(next.batch);
                            out = std::move(next.message);
                            prepared = true;
                        }
                    } catch (const std::exception& e) {
                        // Built again below on the exchange's own connection.
                        SaveToLog(peerName, QStringLiteral("SendChanges: ") + what(e), step, lError);
                    }
                }
                const bool ackAfterSending = prepared && keepsRecords;
                // Ids the last ask carried are in already.
                auto freshIds = [&] {
                    TIDs fresh;
                    for (std::int64_t id : m.ids)
                        if (!takenIn.count(id))
                            fresh.push_back(id);
                    takenIn = asked;
                    return fresh;
                };
                auto acknowledge = [&] {
                    step = 8;
                    scripter.DeleteScripts(freshIds(), peerOffset);
                    SaveToLog(peerName, QStringLiteral("Delete sended scripts"));
                };
                if (!ackAfterSending)
                    acknowledge();
                SaveToLog(peerName, QStringLiteral("Preparation scripts to send"));
                step = 9;
                TScripter* builder = &scripter;
                if (!prepared) {
                    // A helper that connected with the exchange has its statements ready;
                    // this connection is free for a part of the batch meanwhile.
                    if (aids->early && aids->helperReady(helperFailed)) {
                        builder = helper;
                        helper->SetBuildPartners(withOwn);
                    }
                    batch = builder->GetChanges(
                        peerOffset, peerName, [&] { UpdateConnect(peerName, connection); },
                        [this] { return IsServiceStopped(); });
                }
                step = 10;
                for (std::int64_t id : builder->OversizedScripts())
                    if (std::find(oversized.begin(), oversized.end(), id) == oversized.end())
                        oversized.push_back(id);
                SaveToLog(peerName, QStringLiteral("Scripts prepared"));
                if (IsServiceStopped())
                    return false;
                if (!prepared)
                    out = wire::encodeScripts(ownOffset, batch ? *batch : TScriptsList{});
                step = 11;
                SaveToLog(peerName, QStringLiteral("Send scripts"));
                connection.sendFrame(out);
                step = 12;
                SaveToLog(peerName, QStringLiteral("Scripts sended"));
                sentBefore = std::move(sentIds);
                sentIds.clear();
                // This connection is lent to the batch built ahead once the work below is
                // done with it, until the peer's next message (set when this case ends).
                struct Lend {
                    std::promise<void> done;
                    ~Lend() { done.set_value(); }
                } lend;
                if (batch && !batch->empty()) {
                    for (const TScript& s : *batch)
                        sentIds.push_back(s.ScriptID);
                    // Build the next batch on a connection of its own while the peer
                    // executes this one; it is sent only after the peer's next ask.
                    if (aids->helperReady(helperFailed)) {
                        try {
                            const std::int64_t after = batch->back().ScriptID;
                            const QString name = peerName;
                            const std::int32_t offset = peerOffset;
                            helper->SetBuildPartners(withOwn, lend.done.get_future().share());
                            ahead = std::async(std::launch::async, [this, helper, name, offset, after, ownOffset] {
                                Built b;
                                b.batch = helper->GetChanges(
                                    offset, name, {}, [this] { return IsServiceStopped(); }, after);
                                b.message = wire::encodeScripts(ownOffset, b.batch ? *b.batch : TScriptsList{});
                                return b;
                            });
                        } catch (const std::exception& e) {
                            // Without a thread batches are built in turn.
                            aids->broken = true;
                            helperFailed(e);
                        }
                    }
                    // While the peer executes, the next acknowledgement and the ask list
                    // of the half that follows are prepared on the exchange's connection;
                    // when a receiving half follows on it (its result is held for that),
                    // so is that half's transaction, so that its first ask goes at once.
                    if (!statementsReady) {
                        try {
                            scripter.PrepareExchangeStatements();
                        } catch (const std::exception&) {
                            // Prepared again when they run.
                        }
                        if (peerResult)
                            scripter.PrepareReceiving();
                        statementsReady = true;
                    }
                    // And the transaction of the acknowledgement that the next ask brings.
                    scripter.StartWriteAhead();
                }
                if (ackAfterSending) {
                    // After the last batch the peer ends its half at once, and this
                    // exchange goes on to the other: the idle helper commits the
                    // acknowledgement meanwhile (joined before the exchange ends). The
                    // peer keeps the records of these ids, so they are asked again if
                    // this commit is lost.
                    if ((!batch || batch->empty()) && aids != ownAids.get() && !aids->pendingAck.valid() &&
                        aids->helperReady(helperFailed)) {
                        step = 8;
                        const TIDs ids = freshIds();
                        try {
                            aids->pendingAck = std::async(std::launch::async, [helper, ids, peerOffset] {
                                helper->DeleteScripts(ids, peerOffset);
                            });
                        } catch (const std::system_error&) {
                            // Without a thread it is done here.
                            scripter.DeleteScripts(ids, peerOffset);
                        }
                        SaveToLog(peerName, QStringLiteral("Delete sended scripts"));
                    } else {
                        acknowledge();
                    }
                }
                // A script just sent was not marked when its batch was built: when the
                // peer asks with it, it is marked again, whatever an ask before carried.
                for (std::int64_t id : sentIds)
                    takenIn.erase(id);
                step = 14;
                continue;
            }
            case wire::kResult:
                step = 5;
                // A batch built ahead may still be using this connection.
                if (ahead.valid())
                    ahead.wait();
                SaveToLog(peerName, QStringLiteral("Result on remote service = ") + m.text, 0,
                          m.errorFlag != 0 ? lError : lInfo);
                {
                    // Scripts too large to send stay in the change log; the stored result
                    // names them until they are dealt with.
                    QString stored = m.text;
                    for (std::int64_t id : oversized)
                        stored += QStringLiteral("\r\nScript id=\"%1\" not sent: larger than a frame").arg(id);
                    if (peerResult) {
                        peerResult->text = m_log.Redact(stored);
                    } else if (heldLocal && heldLocal->text && heldLocal->peerOffset == peerOffset) {
                        scripter.SaveLocalResult(peerOffset, *heldLocal->text, heldLocal->acknowledged,
                                                 m_log.Redact(stored));
                        heldLocal->text.reset();
                    } else {
                        scripter.SaveRemoteResult(peerOffset, m_log.Redact(stored));
                    }
                }
                return true;
            case wire::kKeepAlive:
                step = 6;
                SaveToLog(peerName, QStringLiteral("Remote service execute scripts"));
                continue;
            default:
                step = 7;
                throw TransportError(QStringLiteral("A message of kind %1 came where an ask was awaited")
                                         .arg(m.kind)
                                         .toStdString());
            }
        }
    } catch (const TransportError& e) {
        SaveToLog(peerName, QStringLiteral("EIdException SendChanges: ") + what(e), step, lError);
        return false;
    } catch (const std::exception& e) {
        // The peer waits for the answer to its ask, which never comes: the exchange ends
        // here rather than going on to the other half out of step with the peer.
        SaveToLog(peerName, QStringLiteral("SendChanges: ") + what(e), step, lError);
        return false;
    }
}

} // namespace saveno
