/*
 * Works through posted web requests one at a time, driven by the frame update. The front task owns
 * the single transfer, and its handler runs before the next transfer starts. A failed transfer
 * also counts as a reply, with the text FAILED, so it doesn't block the tasks behind it.
 */
#include "net/http/http_request.h"

#include "core/d.h"
#include "core/value.h"
#include "engine/base/log.h"

namespace jade {
namespace {

/// For the log: a query may hold a token.
std::string_view withoutQuery(std::string_view url) {
    // Without a '?' the find gives npos, and substr keeps the whole url.
    return url.substr(0, url.find('?'));
}

}  // namespace

void HTTPRequest::awake() {
    D::postReport = {this, [this](const std::string& url, const HttpForm& form) { post(url, {}, form); }};
}

void HTTPRequest::post(std::string url, Handler handler, HttpForm param) {
    tasks_.push_back({std::move(url), std::move(handler), std::move(param)});
}

void HTTPRequest::luaPost(std::string url, const Ref<Function>& luaHandler, HttpForm param) {
    post(std::move(url), fromValue<Handler>(luaHandler), std::move(param));
}

void HTTPRequest::update() {
    // After a reply the loop goes round again, so the next task's transfer starts in the same
    // frame. Starting one gives no reply, which ends the loop.
    while (!tasks_.empty()) {
        const std::optional<std::string> reply = poll(tasks_.front());
        if (!reply) return;
        // The task leaves the queue before its handler runs, so a handler may post more requests,
        // and pending no longer counts this one.
        const HttpTask task = std::move(tasks_.front());
        tasks_.pop_front();
        guarded(fmt::format("reply of {}", withoutQuery(task.url)), [&] { task.handler(*reply); });
    }
}

std::optional<std::string> HTTPRequest::poll(const HttpTask& task) {
    if (!transfer_) {
        transfer_ = std::make_unique<HttpTransfer>(task.url, task.param, timeout);
        return std::nullopt;
    }
    if (!transfer_->isDone()) return std::nullopt;

    // Moving the transfer out leaves the member null, which makes the next poll start a new one.
    const auto finished = std::move(transfer_);
    if (finished->error().empty()) return std::move(finished->body());
    logError("{}: {}", withoutQuery(task.url), finished->error());
    return std::string(FAILED);
}

}  // namespace jade
