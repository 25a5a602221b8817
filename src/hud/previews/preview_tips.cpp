/*
 * Fills the tips for a gate row with its texts and its model, or its icon when there is no model,
 * and gives the forecast panel its two pictures. The tips read the row from `data` at each
 * opening, and closing gives back the model and the textures.
 */
#include "hud/previews/preview_tips.h"

#include "assets/data/my_json.h"
#include "hud/gate/distribute_const.h"
#include "hud/panels/hud_panel.h"
#include "hud/panels/module_icon_render.h"
#include "social/messages/message_utils.h"

namespace jade {

void DistributePreviewTips::onUIReady() {
    onTap(fields->btnClose, {this, &DistributePreviewTips::closeAll});
}

void DistributePreviewTips::onOpened() {
    const auto row = data.as<Ref<Row>>();
    fields->txtTitle->setText(MyJson::GetString(row, "name"));
    fields->txtContent->setText(MessageUtils::FormatString(MyJson::GetString(row, "desc")));
    showTexture(*fields->texModelBg, "preview_model_bg", TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    model_.showGoal(row, fields->modelPos,
                    PreviewModel::poseOf(row, DistributeConst::OPEN_MODEL_SCALE, DistributeConst::OPEN_MODEL_HEIGH));

    // Asked only after showGoal, which leaves no entity for a row that names no model. The icon
    // and the model share a place, so just one of them may show.
    fields->icon->setActive(!model_.entity());
    if (model_.entity()) return;
    FunctionIcon(MyJson::GetString(row, "iconid")).showOn(*fields->iconSprite, *fields->iconTexture);
}

void DistributePreviewTips::onClosed() {
    model_.release();
    clearTexture(*fields->texModelBg);
    clearTexture(*fields->iconTexture);
}

void DistributePredictTips::onUIReady() {
    onTap(fields->btnClose, {this, &DistributePredictTips::Close});
    // A tap beside the content closes the panel as the button does.
    onTap(fields->maskPanel, {this, &DistributePredictTips::Close});
}

void DistributePredictTips::onOpened() {
    showTexture(*fields->textureBg, "distributePredictTips/zqbg");
    showTexture(*fields->textureDz, "distributePredictTips/zqdz");
}

}  // namespace jade
