/*
 * Runs a purchase through the payment service in two steps. StartIAppPay posts the goods, hero and
 * price to the web service, and onTransDataLoaded takes the transaction id from the reply and
 * starts the payment with it. InitIAppPay has to come first, since it connects the result handler
 * and sets up the service.
 */
#include "startup/sdk/iapp_pay_platform.h"

#include "core/d.h"
#include "core/game_main.h"
#include "core/settings.h"
#include "core/text/pattern.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "net/http/http_request.h"
#include "services/payment_service.h"
#include "startup/sdk/platform_manager.h"

namespace jade {
namespace {

constexpr auto URL_SCHEME_PREFIX = "pay";
constexpr auto TRANSACTION_DATA = "transid={0}&appid={1}";

}  // namespace

const Ref<IAppPayPlatform>& IAppPayPlatform::instance() {
    static const Ref<IAppPayPlatform> platform = make<IAppPayPlatform>();
    return platform;
}

void IAppPayPlatform::InitIAppPay(const std::string& appId) {
    WebParam::IAppPaySchemesURL = formatText("{0}.{1}", URL_SCHEME_PREFIX, settings().payUrlScheme);
    PaymentService::instance->onResult.connect(this, &IAppPayPlatform::onPayResult);
    PaymentService::instance->init(appId);
}

void IAppPayPlatform::StartIAppPay(int goodsId, uint64_t playerId, double price) {
    // Escaped as a whole, because the text contains its own & and = signs, which would otherwise
    // split it into separate parameters of the request.
    const std::string extra = escapeUrl(payExtraParameters(WebParam::roleChannel, goodsId));
    GameMain::http->post(formatText(WebParam::iAppPayRequestURL, goodsId, playerId, extra, price),
                         {this, &IAppPayPlatform::onTransDataLoaded});
}

void IAppPayPlatform::onTransDataLoaded(const std::string& reply) {
    static const Pattern TRANSACTION(R"re(\{"transid":"([0-9]+)"\})re");
    logInfo("订单信息回传{}", reply);
    const std::optional<PatternMatch> match = TRANSACTION.find(reply);
    // A reply without the exact form {"transid":"123"}, even one with added spaces, ends the
    // purchase before the service is started.
    if (!match) return;
    const std::string& id = match->groups.at(1);
    logInfo("订单信息:{}", formatText(TRANSACTION_DATA, id, "***"));
    PaymentService::instance->start(formatText(TRANSACTION_DATA, id, GameMain::IAppPayAppID));
}

// What was bought reaches the hero through the game server.
void IAppPayPlatform::onPayResult(const std::string& result) {
    D::L("充值结果：" + result);
}

}  // namespace jade
