/*
 * Fills and runs one goods cell. The constructor maps the cell number to a goods id, binds the
 * widgets and writes the texts; the dialog later calls LoadImgRes and InitEffect when it opens,
 * and ReleaseEffect when it closes. The review build takes its texts from fixed arrays, the normal
 * build from the goods table, and a click passes the same goods id to RechargeLogic.
 */
#include "meta/recharge/recharge_render.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "meta/recharge/recharge_logic.h"
#include "meta/recharge/recharge_string.h"
#include "meta/recharge/recharge_utils.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"

namespace jade {
namespace {

// Indexed by cell number from 0: cell 1 sells goods 30 and cell 8 sells goods 8.
constexpr std::array REVIEW_GOODS{1, 30, 2, 3, 31, 4, 5, 6, 8};
constexpr auto TEXTURE_FOLDER = "recharge/";
constexpr auto PRICE = "￥{0}";
constexpr float EFFECT_SCALE = 1.7f;

/// The glows of the dearer cells, by cell number from 4.
constexpr std::array CELL_EFFECTS{"fx_chongzhi_di", "fx_chongzhi_di", "fx_chongzhi_gao", "fx_chongzhi_gao"};
constexpr int FIRST_EFFECT_CELL = 4;

}  // namespace

int RechargeRender::goodsOf(int cellNumber) {
    // Both lookups give 0, which is no goods, for a cell outside their range. In the normal build
    // cell 7 pays for goods 8, so a cell number must not be used as a goods id.
    if (WebParam::isAppleReviewVersion)
        return cellNumber >= 0 && cellNumber < static_cast<int>(REVIEW_GOODS.size()) ? REVIEW_GOODS[cellNumber] : 0;
    return cellNumber >= 1 && cellNumber < static_cast<int>(RechargeLogic::RECHARGE_GOODS_ID.size())
               ? RechargeLogic::RECHARGE_GOODS_ID[cellNumber]
               : 0;
}

RechargeRender::RechargeRender(int cellNumber, const Ref<Node>& cell)
    : id(cellNumber), goodsID(goodsOf(cellNumber)), rechargeFields(bindFields<RechargeRenderFields>(cell)) {
    rechargeFields->btnRecharge->onClick.connect(this, &RechargeRender::onRecharge);
    Update();
}

void RechargeRender::onRecharge() {
    RechargeLogic::instance->GotoPay(goodsID);
}

void RechargeRender::Update() {
    RechargeRenderFields& f = *rechargeFields;
    if (WebParam::isAppleReviewVersion) {
        std::optional<RechargeString::FixedGoods> fixed;
        for (const RechargeString::FixedGoods& goods : {RechargeString::GOODS_18, RechargeString::GOODS_68})
            if (goods.id == goodsID) fixed = goods;
        const auto at = static_cast<size_t>(goodsID);
        // Goods 30 and 31 lie beyond the nine array entries, so they must be found in the fixed
        // list first: goods 30 shows 18, 180 and 18, while goods 4 reads entry 4 and shows 98, 980
        // and 128.
        const bool known = fixed || at < RechargeString::RECHARGE_MONEY.size();
        if (!known) return;
        f.txtRmb->setText(toText(fixed ? fixed->price : RechargeString::RECHARGE_MONEY[at]));
        f.txtGain->setText(toText(fixed ? fixed->ingots : RechargeString::RECHARGE_YUANBAO[at]));
        f.txtDonate->setText(toText(fixed ? fixed->bonus : RechargeString::RCHARGE_ZSYUANBAO[at]));
        return;
    }
    const Ref<Row> row = RechargeUtils::GetGoodsData(goodsID);
    // Without a row the cell keeps the texts it has.
    if (!row) return;
    f.txtRmb->setText(formatText(PRICE, MyJson::GetInt(row, "price")));
    f.txtGain->setText(toText(MyJson::GetInt(row, "money_num")));
    f.txtDonate->setText(toText(MyJson::GetInt(row, "money_donate_nofirst_num")));
    f.imgFirst->node()->setActive(false);
}

void RechargeRender::LoadImgRes() {
    // The picture goes by cell number, not goods id: cell 7 loads recharge/cz_icon7 though it
    // sells goods 8.
    iconRid = formatText(ICON_PATTERN, id);
    // The store-review build would read its pictures from the app's own folder; they ship in the bundle here.
    showTexture(*rechargeFields->imgYb, TEXTURE_FOLDER + iconRid, TEXTURE_TYPE::NORMAL,
                {this, [this] { rechargeFields->imgYb->makePixelPerfect(); }});
}

void RechargeRender::InitEffect() {
    // Cell 4 gives index 0 and cell 7 index 3; cells 1 to 3 come out negative and get no glow.
    const int index = id - FIRST_EFFECT_CELL;
    if (WebParam::isAppleReviewVersion || index < 0 || index >= static_cast<int>(CELL_EFFECTS.size())) return;
    // A repeated call gives back the earlier effect first, so the cell holds one at most.
    ReleaseEffect();
    effect_ = Effect::Request(CELL_EFFECTS[static_cast<size_t>(index)], true, false);
    effect_->isUI = true;
    effect_->isCoverUI = true;
    // Over the cell's picture, wherever the table has put the cell.
    effect_->setPosition(CoreUI::GetCamera3DPosition(effect_->position(), rechargeFields->imgYb->node()->position()));
    effect_->setScale(EFFECT_SCALE);
    effect_->doLoad();
}

void RechargeRender::ReleaseEffect() {
    Effect::Release(effect_);
    effect_ = nullptr;
}

}  // namespace jade
