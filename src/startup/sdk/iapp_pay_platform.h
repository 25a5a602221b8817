#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {

/// Pays through the payment service, for editions whose pay way is 2.
class IAppPayPlatform final : public Object {
public:
    static const Ref<IAppPayPlatform>& instance();

    /// Also listens for the results of payments.
    void InitIAppPay(const std::string& appId);
    /// Has the web service open a transaction, and hands that to the payment service.
    void StartIAppPay(int goodsId, uint64_t playerId, double price);

private:
    void onTransDataLoaded(const std::string& reply);
    void onPayResult(const std::string& result);
};

}  // namespace jade
