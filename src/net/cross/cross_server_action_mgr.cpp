/*
 * Delivers requests to other servers through two waits: first for the target's address, keyed by
 * player id or activity type, then for one of a limited number of side links. When an address
 * arrives, the whole batch goes out on the ordinary connection if isGameAddress accepts the
 * address, and otherwise over a side link with an ending action behind it. Each confirmed ending
 * lowers that link's count, and at zero the link is removed. Removing a link lets the oldest batch
 * in the overflow queue try again.
 */
#include "net/cross/cross_server_action_mgr.h"

#include <algorithm>

#include "core/d.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/scene/node.h"
#include "net/cross/msg_cross_server.h"
#include "net/tcp_processor.h"

namespace jade {

CrossServerActionMgr& CrossServerActionMgr::Instance() {
    static CrossServerActionMgr instance;
    return instance;
}

void CrossServerActionMgr::SendByPlayerID(const ByteArray& request, uint64_t playerID) {
    Requests& waiting = actionQueuesByPlayerID_[playerID];
    waiting.push_back(request);
    // Only the first request of a fresh queue asks for the address. Three requests for one player
    // before the answer make one query and leave as one batch.
    if (waiting.size() == 1) MsgCrossServer::ToQueryServerUrlAndPortByPlayerID(playerID);
}

void CrossServerActionMgr::SendByCrossServerActType(const ByteArray& request, int type) {
    Requests& waiting = actionQueuesByCrossActType_[type];
    waiting.push_back(request);
    if (waiting.size() == 1) MsgCrossServer::ToQueryServerUrlAndPortByCrossServerActType(type);
}

void CrossServerActionMgr::OnUrlAndPortByPlayerID(const std::string& url, int port, uint64_t playerID) {
    // Extracting the entry also resets the query rule, so the next request for this player asks
    // again. An answer that nobody waits for yields an empty node and is ignored.
    if (auto waiting = actionQueuesByPlayerID_.extract(playerID)) onAddress({std::move(waiting.mapped()), url, port});
}

void CrossServerActionMgr::OnUrlAndPortByCrossServerActType(const std::string& url, int port, int type) {
    if (auto waiting = actionQueuesByCrossActType_.extract(type)) onAddress({std::move(waiting.mapped()), url, port});
}

void CrossServerActionMgr::onAddress(CrossServerActionInfo target) {
    if (!isGameAddress(target.url, target.port)) return send(std::move(target));
    for (ByteArray& request : target.bins) MsgBase::send(request);
}

void CrossServerActionMgr::send(CrossServerActionInfo target) {
    // An open link to the same address is shared even at the limit, so only a batch for a new
    // address ever has to wait.
    const auto existing = findLink(target.url, target.port);
    const bool isOpen = existing != crossServerClients_.end();
    if (!isOpen && crossServerClients_.size() >= MAX_CROSSSERVER_SOCKET) {
        actionQueues_.push_back(std::move(target));
        return;
    }
    // The reference points into a vector, so it must not be kept across adding or removing a link.
    Link& link = isOpen ? *existing : openLink(target.url, target.port);
    for (ByteArray& request : target.bins) link.processor->sendData(request);
    link.processor->sendData(MsgCrossServerUtil::endingAction(link.url, link.port));
    // Counts batches, not requests. Two batches on one link make 2, and the link stays until both
    // endings are confirmed.
    ++link.openExchanges;
}

CrossServerActionMgr::Link& CrossServerActionMgr::openLink(const std::string& url, int port) {
    Link& link = crossServerClients_.emplace_back(Link{url, port, TCPProcessor::CreateCrossServerProcessor(), 0});
    link.processor->connetServer(
        {.host = url, .port = port, .channel = WebParam::roleChannel, .connetType = ConnetType::CROSS_SERVER});
    return link;
}

void CrossServerActionMgr::Close(const std::string& url, int port) {
    const auto link = findLink(url, port);
    // The count drops only when the link was found, so a confirmation for an unknown address
    // changes nothing here.
    if (link != crossServerClients_.end() && --link->openExchanges == 0) {
        link->processor->CloseServer();
        D::L(formatText("CrossServerActionMgr.Close() : [CrossServer Action][DEL][path:{0} , port: {1}]", url, port));
        removeLink(link);
    }
    // Runs even when no link was freed. The batch may share an open link; if not, send puts it
    // back at the end of the queue.
    flushFirstQueue();
}

void CrossServerActionMgr::OnStateChanged(TCP_STATE state) {
    if (!isBroken(state)) return;
    // The state doesn't say which link it belongs to, so the processors are searched. One call
    // removes at most one link.
    const auto broken = std::find_if(crossServerClients_.begin(), crossServerClients_.end(),
                                     [](const Link& link) { return isBroken(link.processor->state()); });
    if (broken == crossServerClients_.end()) return;
    removeLink(broken);
    flushFirstQueue();
}

CrossServerActionMgr::Links::iterator CrossServerActionMgr::findLink(const std::string& url, int port) {
    return std::find_if(crossServerClients_.begin(), crossServerClients_.end(),
                        [&](const Link& link) { return link.url == url && link.port == port; });
}

void CrossServerActionMgr::removeLink(Links::iterator link) {
    // The node is reached through the link, so it has to be destroyed before the erase. After
    // that, iterators to this link or later ones are invalid.
    link->processor->node()->destroy();
    crossServerClients_.erase(link);
}

void CrossServerActionMgr::flushFirstQueue() {
    if (actionQueues_.empty()) return;
    // Taken off the queue before sending, because send may append to the same queue.
    CrossServerActionInfo target = std::move(actionQueues_.front());
    actionQueues_.pop_front();
    send(std::move(target));
}

}  // namespace jade
