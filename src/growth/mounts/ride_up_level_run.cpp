#include "growth/mounts/ride_up_level_panel.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_strings.h"
#include "growth/mounts/ride_utils.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tween_line.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

namespace {

constexpr float FILL_SECONDS = 0.15f, GROW_SECONDS = 0.08f;

RideLogic& ride() {
    return *RideLogic::instance;
}

}  // namespace

void RideUpLevelPanel::setProgress(double value) {
    const double needed = maxProgressRideUpLevel_;
    right_->sliderUpLevel->setValue(needed > 0 ? static_cast<float>(value / needed) : 0);
    right_->txtUpLevelSlider->setText(formatText("{0}/{1}", static_cast<int64_t>(value), maxProgressRideUpLevel_));
}

double RideUpLevelPanel::shownProgress() const {
    return right_->sliderUpLevel->value() * maxProgressRideUpLevel_;
}

bool RideUpLevelPanel::upLevel(bool isAutoBuy) {
    const int32_t stars = ride().mountAllStar();
    const Ref<Row> next = RideUtils::GetRideLevelAttrData(stars + 1);
    if (!next) return false;
    if (stars == RideConst::MOUNT_All_STAR) {
        MessageLogic::ShowErrorMessage(
            formatText(RideStrings::MESSAGE_STRINGS[3], RideConst::MAX_MOUNT_LEVEL, RideConst::SUPER_MOUNT_LEVEL_STAR));
        return false;
    }
    const auto bought = [this] {
        run_->resumed();
        ride().UpStar(true);
    };
    const GrowthCells::CostAnswer cost = GrowthCells::spendOrBuy(
        MyJson::GetInt(next, "needitem"), MyJson::GetInt(next, "needitemcount"), isAutoBuy,
        GameFunID::RIDE_PANEL_UPSTAR_AUTO_BUY, {this, bought}, {run_.get(), &GrowthUpRun::stop});
    if (cost != GrowthCells::CostAnswer::SPEND) return cost == GrowthCells::CostAnswer::BUYING;
    run_->resumed();
    ride().UpStar(false);
    return true;
}

void RideUpLevelPanel::OnUpStar(bool isLevelUp, bool isStarUp, int /*star*/, int progress, bool /*isDirect*/) {
    TweenLine::stop(tweenLine_);
    const Ref<TweenLine> line = TweenLine::Request({this, [this] { tweenLine_.reset(); }}, this);
    tweenLine_ = line;
    const Callback<double()> get{this, &RideUpLevelPanel::shownProgress};
    const Callback<void(double)> set{this, &RideUpLevelPanel::setProgress};
    if (isStarUp) {
        line->AddValueTween(get, set, maxProgressRideUpLevel_, FILL_SECONDS,
                            {this, [this] {
                                 const Ref<Row> next = RideUtils::GetRideLevelAttrData(ride().mountAllStar() + 1);
                                 curProgressRideUpLevel_ = 0;
                                 maxProgressRideUpLevel_ = MyJson::GetInt(next, "growth");
                                 setProgress(0);
                             }});
    }
    line->AddValueTween(get, set, progress, GROW_SECONDS, {this, [this, progress, isLevelUp, isStarUp] {
                                                               onProgressEnd(progress, isLevelUp, isStarUp);
                                                           }});
    line->start();
}

void RideUpLevelPanel::onProgressEnd(int progress, bool isLevelUp, bool isStarUp) {
    curProgressRideUpLevel_ = progress;
    refreshAttributes();
    RefreshCost();
    RideLogic& logic = ride();
    if (isLevelUp) {
        showModelPart(logic.mountLevel());
        refreshPills();
        refreshSkills();
        ActivityPreviewPanel::Show(ActivityPreviewPanel::RIDE, logic.mountLevel(), logic.rideAttribute->fightPower());
    }
    if (isStarUp) {
        showStars(true);
        if (logic.mountAllStar() >= RideConst::MOUNT_All_STAR) {
            right_->sliderUpLevel->setValue(1);
            right_->txtUpLevelSlider->setText("");
            checkFullLevel();
        }
    }
    run_->answered(isStarUp);
}

void RideUpLevelPanel::OnUpStarMulti(int multi) {
    const auto& texts = RideStrings::RIDE_UP_LEVEL_STRINGS;
    GrowthCells::sayStepMultiple(multi, texts, texts[4]);
}

void RideUpLevelPanel::onPellet() {
    refreshPills();
    refreshAttributes();
}

}  // namespace jade
