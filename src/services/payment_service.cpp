/*
 * Splits the transaction text into form fields, posts them through the injected web callback and
 * raises the reply through `onResult`. `init` must have been given a non-empty app id first;
 * without it `start` reports a failure and posts nothing.
 */
#include "services/payment_service.h"

#include "engine/loop/frame_loop.h"

namespace jade {
namespace {

/// "a=1&b=2" as its fields, in order; a piece without "=" is a field without a value.
DesktopPaymentService::Form fieldsOf(const std::string& data) {
    DesktopPaymentService::Form form;
    size_t start = 0;
    // After the last piece `end` is the size, so `start` becomes size + 1 and the loop ends; a
    // trailing "&" leaves one empty piece, which is dropped.
    while (start <= data.size()) {
        const size_t end = std::min(data.find('&', start), data.size());
        const std::string piece = data.substr(start, end - start);
        const size_t equals = piece.find('=');
        if (!piece.empty())
            form.emplace_back(piece.substr(0, equals), equals == std::string::npos ? "" : piece.substr(equals + 1));
        start = end + 1;
    }
    return form;
}

}  // namespace

void DesktopPaymentService::start(const std::string& transactionData) {
    if (!ready_) {
        // Deferred, so that a caller never gets the result from inside its own call to `start`.
        FrameLoop::nextFrame({this, [this] { onResult("failed: no app id"); }});
        return;
    }
    web_(address_ + PAY_PATH, fieldsOf(transactionData), {this, &DesktopPaymentService::onReply});
}

void DesktopPaymentService::onReply(const std::string& error, std::string& body) {
    onResult(error.empty() ? body : "failed: " + error);
}

}  // namespace jade
