#pragma once

#include "core/lua/lua_hook.h"
#include "hud/notices/notice_support.h"

namespace jade {

class HintMiniInfo;
struct HintMiniPanelFields;

/// Draws the first hints of those that are due. The last of them stands leftmost.
class HintMiniPanel final : public YieldsToDialogs {
public:
    static constexpr int MAX_SHOW_HINT_MINI_COUNT = 5;

    void UpdateHintMiniPanel(std::vector<Ref<HintMiniInfo>> hints);

private:
    void init() override;
    std::string getUIResource() override { return "HintMiniPanel"; }
    void onUIReady() override;
    void onOpened() override;

    void redraw();
    void onHintMiniClickHandler(size_t index);

    Ref<HintMiniPanelFields> fields_;
    std::vector<Ref<HintMiniInfo>> hintInfos_;
    /// Where the leftmost icon stands.
    float baseX_ = 0;
    LuaHook luaUpdateRender_{"ItemLogic_UpdateHintMiniRender"};
};

}  // namespace jade
