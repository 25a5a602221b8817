#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

/// The payment service that some editions use in place of their channel's own.
class PaymentService : public Object {
public:
    /// Set once, before start-up.
    static inline Ref<PaymentService> instance;

    /// How a payment ended, in the service's words; raised in a later frame.
    Signal<std::string> onResult;

    virtual void init(const std::string& appId) = 0;
    /// Shows the service's screens for a transaction that the web service has opened.
    virtual void start(const std::string& transactionData) = 0;
};

/// Settles every transaction at once, without screens: the transaction data ("transid=...&appid=...") is posted as a
/// form to ADDRESS/iapppay/pay.php, and the host's answer is the result. Whatever was bought reaches the hero through
/// the game server, not through this service.
class DesktopPaymentService final : public PaymentService {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// The error of the request (empty after a success) and the reply's body.
    using ReplyHandler = Callback<void(const std::string& error, std::string& body)>;
    /// Posts a form, and answers in a later frame.
    using Web = Callback<void(const std::string& url, const Form& form, const ReplyHandler& onReply)>;

    static constexpr auto PAY_PATH = "/iapppay/pay.php";

    DesktopPaymentService(std::string address, Web web) : address_(std::move(address)), web_(std::move(web)) {}

    void init(const std::string& appId) override { ready_ = !appId.empty(); }
    void start(const std::string& transactionData) override;

private:
    void onReply(const std::string& error, std::string& body);

    std::string address_;
    Web web_;
    bool ready_ = false;
};

}  // namespace jade
