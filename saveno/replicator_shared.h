#pragma once
// What the exchange halves and the two sides of the replication server share: the
// helpers of their log lines and the connections that build a batch beside the sender.
#include "saveno/all_options.h"
#include "saveno/uReplicatorServer.h"
#include "saveno/uScripter.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace saveno::replicator {


inline QString what(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Connections beside the builder's own that read and build parts of a large batch. Only
// a remote has them: the central serves many exchanges at once, and each holds its own
// connection and its builder's, no more.
inline constexpr int kBuildPartners = 2;

inline int buildPartners(const TAllOptions& options)
{
    return options.FServiceOptions.IsCentral ? 0 : kBuildPartners;
}

// How long the sender waits for a batch built ahead before it keeps the peer waiting.
inline constexpr std::chrono::milliseconds kAheadWait{1000};

// Keep-alives due within this much of the last send go out together (FrameSocket::sendSoon):
// a batch brings one before every tenth script, a hundred in a few milliseconds.
inline constexpr std::chrono::milliseconds kKeepAliveGather{100};

inline QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace saveno::replicator

namespace saveno {

using namespace replicator;

struct TReplicatorServer::BuildAids {
    BuildAids(const TAllOptions& options, TLogger& log, bool connectNow)
        : helper(std::make_unique<TScripter>(options, log))
    {
        const bool parts = options.FServiceOptions.ScriptSendCnt >= static_cast<int>(2 * TScripter::kMinPart);
        const int partnerCount = buildPartners(options);
        for (int i = 0; i < partnerCount; ++i) {
            partners.push_back(std::make_unique<TScripter>(options, log));
            partnerList.push_back(partners.back().get());
            if (connectNow && parts)
                partners.back()->ConnectAhead();
        }
        helper->SetBuildPartners(partnerList);
        if (connectNow)
            helper->ConnectAhead();
        early = connectNow;
    }
    // The helper's connection, opened now when it is not; false when it cannot be.
    bool helperReady(const std::function<void(const std::exception&)>& failed)
    {
        if (broken)
            return false;
        try {
            helper->AwaitConnected();
            return true;
        } catch (const std::exception& e) {
            broken = true;
            failed(e);
            return false;
        }
    }

    std::vector<std::unique_ptr<TScripter>> partners;
    std::vector<TScripter*> partnerList;
    std::unique_ptr<TScripter> helper;
    bool early = false, broken = false;
    // The acknowledgement after the last batch, committed by the helper while the
    // exchange goes on (last, so that it is waited for before the helper goes).
    std::future<void> pendingAck;
};

// An exchange's own scripter and its build aids, connected. Attaching and preparing
// takes tens of milliseconds on each of them, so the central keeps the set of the last
// exchange for the next one, for a while.
struct TReplicatorServer::Warm {
    Warm(const TAllOptions& options, TLogger& log)
        : aids(std::make_unique<BuildAids>(options, log, true)), scripter(std::make_unique<TScripter>(options, log))
    {
        scripter->ConnectAhead();
    }

    bool usable()
    {
        if (aids->broken || !scripter->Usable() || !aids->helper->Usable())
            return false;
        return std::all_of(aids->partners.begin(), aids->partners.end(), [](auto& p) { return p->Usable(); });
    }

    std::unique_ptr<BuildAids> aids;
    std::unique_ptr<TScripter> scripter;
    std::chrono::steady_clock::time_point parked = std::chrono::steady_clock::now();
};

} // namespace saveno
