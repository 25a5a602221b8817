#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "net/http/http_transfer.h"

namespace jade {

class Function;

/// The queue of requests to the web service, worked one at a time in the order posted.
class HTTPRequest : public Component {
public:
    /// Gets the reply's text, or FAILED.
    using Handler = Callback<void(const std::string&)>;
    static constexpr std::string_view FAILED = "error";

    /// A form POST, or a GET when there are no fields. The handler runs in a later frame.
    void post(std::string url, Handler handler = {}, HttpForm param = {});
    void luaPost(std::string url, const Ref<Function>& luaHandler, HttpForm param = {});
    /// Requests whose handler has yet to run.
    size_t pending() const { return tasks_.size(); }

    /// How long one request may hold up the queue, in real time.
    std::chrono::milliseconds timeout{15'000};

protected:
    struct HttpTask {
        std::string url;
        Handler handler;
        HttpForm param;
    };

    void awake() override;
    /// Moves the first task on. Gives its reply once there is one. Tests replace the network here.
    virtual std::optional<std::string> poll(const HttpTask& task);

private:
    void update() override;

    std::deque<HttpTask> tasks_;
    std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace jade
