#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "net/byte_array.h"
#include "net/transport/tcp_state.h"

namespace jade {

class TCPProcessor;

/// Sends single requests to other servers over side links. A target's requests wait for its address, go out together,
/// and are followed by an ending action; when the server has confirmed every ending, the link closes.
class CrossServerActionMgr {
public:
    static constexpr size_t MAX_CROSSSERVER_SOCKET = 5;

    static CrossServerActionMgr& Instance();

    /// Queue a copy of a finished request for the server that holds a player, or a cross-server activity.
    void SendByPlayerID(const ByteArray& request, uint64_t playerID);
    void SendByCrossServerActType(const ByteArray& request, int type);

    void OnUrlAndPortByPlayerID(const std::string& url, int port, uint64_t playerID);
    void OnUrlAndPortByCrossServerActType(const std::string& url, int port, int type);
    /// Some side link's state has changed.
    void OnStateChanged(TCP_STATE state);
    /// The server at that address has confirmed an ending action.
    void Close(const std::string& url, int port);

private:
    using Requests = std::vector<ByteArray>;

    struct CrossServerActionInfo {
        Requests bins;
        std::string url;
        int port;
    };
    struct Link {
        std::string url;
        int port;
        Ref<TCPProcessor> processor;
        int openExchanges;
    };
    using Links = std::vector<Link>;

    void onAddress(CrossServerActionInfo target);
    void send(CrossServerActionInfo target);
    Link& openLink(const std::string& url, int port);
    Links::iterator findLink(const std::string& url, int port);
    void removeLink(Links::iterator link);
    void flushFirstQueue();

    std::map<uint64_t, Requests> actionQueuesByPlayerID_;
    std::map<int, Requests> actionQueuesByCrossActType_;
    std::deque<CrossServerActionInfo> actionQueues_;  // the address is known, but no link is free
    Links crossServerClients_;
};

}  // namespace jade
