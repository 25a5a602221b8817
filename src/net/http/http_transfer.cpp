/*
 * Runs HTTP transfers on one background thread with libcurl's multi interface, while the main
 * thread polls for the result. HttpTransfer sets up an easy handle and gives its State to the
 * worker, which fills in body and error and sets `done` last. Only then may the owner read them.
 * Both sides share the State, so dropping an HttpTransfer early just marks it abandoned and wakes
 * the worker, which takes the handle out.
 */
#include "net/http/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/loop/frame_loop.h"
#include "net/net_activity.h"

namespace jade {

/// Shared with the worker, which owns all but the atomics until it sets `done`.
struct HttpTransfer::State {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, &curl_easy_cleanup};
    std::string body;
    std::string error;
    std::atomic<int64_t> bytesReceived = 0;
    // Set after body and error are written; the atomic store makes those writes visible to a
    // thread that sees true.
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

namespace {

using State = HttpTransfer::State;

constexpr long CONNECT_SECONDS = 10;
constexpr long STALL_SECONDS = 20;
constexpr long MAX_REDIRECTS = 5;
// The longest single sleep of the worker. Socket activity, curl's own timers or a wake end it
// sooner.
constexpr int IDLE_POLL_MS = 60'000;
constexpr const char* PROTOCOLS = "http,https";

/// The one thread that moves all transfers.
class Worker {
public:
    static Worker& instance() {
        static Worker& worker = *new Worker;  // never destroyed: its thread runs until the process ends
        return worker;
    }

    void add(std::shared_ptr<State> transfer) {
        // Counted before the hand-over, so the matching transferEnded can't come first.
        NetActivity::transferStarted();
        const std::lock_guard guard(lock_);
        arrivals_.push_back(std::move(transfer));
        wake();
    }

    void wake() { curl_multi_wakeup(multi_); }

private:
    Worker() {
        // Global setup has to precede other curl use, and the thread may start only once the multi
        // handle exists.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        std::thread(&Worker::run, this).detach();
    }

    void run() {
        for (;;) {
            admitArrivals();
            int running = 0;
            curl_multi_perform(multi_, &running);
            collectFinished();
            // A wake that comes while the thread is busy makes the next poll return at once, so an
            // arrival just after admitArrivals doesn't wait out the full interval.
            curl_multi_poll(multi_, nullptr, 0, IDLE_POLL_MS, nullptr);
        }
    }

    void admitArrivals() {
        const std::lock_guard guard(lock_);
        for (auto& transfer : arrivals_) {
            curl_multi_add_handle(multi_, transfer->easy.get());
            active_.push_back(std::move(transfer));
        }
        arrivals_.clear();
    }

    void collectFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            // The search finds an entry, because each handle joins the multi together with its
            // active entry, and entries are erased only after `done`.
            const auto transfer = std::find_if(active_.begin(), active_.end(), [&](const auto& each) {
                return each->easy.get() == message->easy_handle;
            });
            finish(**transfer, message->data.result);
        }
        for (const auto& transfer : active_) {
            // The check of `done` skips transfers finished in the loop above. Finishing one twice
            // would use a freed handle and count its end twice.
            if (transfer->abandoned && !transfer->done) finish(*transfer, CURLE_ABORTED_BY_CALLBACK);
        }
        // Erased after both passes. For an abandoned transfer this drops the last share and frees
        // its State.
        std::erase_if(active_, [](const auto& transfer) { return transfer->done.load(); });
    }

    void finish(State& transfer, CURLcode result) {
        // The status must be read while the handle still exists. A 404 gives "HTTP status 404"
        // instead of curl's general text.
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            transfer.error = "HTTP status " + std::to_string(status);
        } else if (result != CURLE_OK) {
            transfer.error = curl_easy_strerror(result);
        }
        // The handle leaves the multi before it is cleaned up, as curl requires, and `done`
        // follows because the owner may read the results from then on.
        curl_multi_remove_handle(multi_, transfer.easy.get());
        transfer.easy.reset();
        transfer.done = true;
        NetActivity::transferEnded();
    }

    CURLM* multi_;
    std::mutex lock_;
    std::vector<std::shared_ptr<State>> arrivals_;
    // Touched by the worker thread alone, so it needs no lock; the lock is for the arrivals.
    std::vector<std::shared_ptr<State>> active_;
};

// Curl passes an element size of 1, so the count is already in bytes.
size_t onData(char* data, size_t, size_t count, void* context) {
    State& transfer = *static_cast<State*>(context);
    try {
        transfer.body.append(data, count);
    } catch (const std::bad_alloc&) {
        // An exception must not pass through curl's C code. Returning fewer bytes than were given
        // reports the failure instead.
        return 0;  // fails the transfer
    }
    transfer.bytesReceived += static_cast<int64_t>(count);
    return count;
}

std::string encodeForm(const HttpForm& form) {
    std::string text;
    // Fields a=1 and b="x y" become "a=1&b=x%20y".
    for (const auto& [name, value] : form) text += (text.empty() ? "" : "&") + escapeUrl(name) + '=' + escapeUrl(value);
    return text;
}

void configure(CURL* easy, const std::string& url, std::chrono::milliseconds deadline) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit of 1 byte per second, this ends a transfer that stalls for 20
    // seconds, even one without a deadline.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    // Curl reads 0 as no limit, which is the value of NO_DEADLINE.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    // Keeps curl from using signals for timeouts, which doesn't suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // a proxy has its own loopback
}

}  // namespace

std::string escapeUrl(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, and an empty view may have
    // no terminated text behind it.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

HttpTransfer::HttpTransfer(const std::string& url, const HttpForm& form, std::chrono::milliseconds deadline)
    : state_(std::make_shared<State>()) {
    // Fetched before curl_easy_init, because creating the worker performs curl's global setup.
    Worker& worker = Worker::instance();
    state_->easy.reset(curl_easy_init());
    CURL* easy = state_->easy.get();
    if (!easy) throw std::bad_alloc();
    configure(easy, url, deadline);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, state_.get());
    // Curl copies this text, so the temporary string may go. Setting it also turns the request
    // into a POST.
    if (!form.empty()) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(form).c_str());
    // Must come last: from here the worker may use the handle at any moment.
    worker.add(state_);
}

HttpTransfer::~HttpTransfer() {
    if (isDone()) return;
    // The flag is set before the wake so that the woken worker sees it. The destructor doesn't
    // wait for the transfer to end.
    state_->abandoned = true;
    Worker::instance().wake();
}

bool HttpTransfer::isDone() const {
    return state_->done;
}

const std::string& HttpTransfer::error() const {
    return state_->error;
}

std::string& HttpTransfer::body() {
    return state_->body;
}

int64_t HttpTransfer::bytesReceived() const {
    return state_->bytesReceived;
}

void requestOnce(const std::string& url, const HttpForm& form, std::chrono::milliseconds deadline,
                 const HttpReply& onReply) {
    // The task shares the transfer and keeps it alive between frames. Returning true asks for
    // another frame, and false ends the task after the reply.
    FrameLoop::addTask(unowned([transfer = std::make_shared<HttpTransfer>(url, form, deadline), onReply] {
        if (!transfer->isDone()) return true;
        onReply(transfer->error(), transfer->body());
        return false;
    }));
}

}  // namespace jade
