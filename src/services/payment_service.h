#pragma once

#include <string>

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

/// Charges nobody: every payment ends with the reason why.
class DesktopPaymentService final : public PaymentService {
public:
    void init(const std::string& appId) override { ready_ = !appId.empty(); }
    void start(const std::string& transactionData) override;

private:
    bool ready_ = false;
};

}  // namespace jade
