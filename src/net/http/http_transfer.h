#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

/// Form fields, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes a value for a URL's query or a form.
std::string escapeUrl(std::string_view text);

/// One HTTP request in flight, polled from the main thread. Any number run side by side; dropping one aborts it.
///
/// Only http and https are spoken, certificates are checked, and a status of 400 or more is an error.
class HttpTransfer {
public:
    /// A download may take any time as long as it keeps moving.
    static constexpr std::chrono::milliseconds NO_DEADLINE{0};

    /// Starts a GET, or a POST when the form has fields. The deadline is in real time.
    explicit HttpTransfer(const std::string& url, const HttpForm& form = {},
                          std::chrono::milliseconds deadline = NO_DEADLINE);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Once true, `error` and `body` are final.
    bool isDone() const;
    /// Valid once done: empty after a success. Never holds the URL's query.
    const std::string& error() const;
    /// The reply. Valid once done; it may be moved from.
    std::string& body();
    int64_t bytesReceived() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

/// The error of an ended transfer (empty after a success) and its body.
using HttpReply = Callback<void(const std::string& error, std::string& body)>;

/// Starts a transfer and answers in the frame in which it ends.
void requestOnce(const std::string& url, const HttpForm& form, std::chrono::milliseconds deadline,
                 const HttpReply& onReply);

}  // namespace jade
