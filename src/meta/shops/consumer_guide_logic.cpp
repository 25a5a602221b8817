#include "meta/shops/consumer_guide_logic.h"

#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/web_param.h"
#include "items/panels/item_guide_tips.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"

namespace jade {

void ConsumerGuideLogic::init() {
    instance = this;
    evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, this, &ConsumerGuideLogic::onItemresourceGuide);
}

void ConsumerGuideLogic::onItemresourceGuide(int itemTypeID) {
    showSources(ConsumerGuideUtils::GetItemResourceData(itemTypeID));
}

void ConsumerGuideLogic::showSources(const Ref<Row>& itemData) {
    if (!itemData) return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
    if (WebParam::isAppleReviewVersion) return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_NEED);
    ItemGuideTips::Instance()->Open(itemData);
}

}  // namespace jade
