#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

class RolePlayer;

/// The low-life warning: the edges of the screen throb red, and the hero's life bar blinks.
class MainRedScenePanel final : public CoreUI {
public:
    void Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI) override;
    void ClosePanel();

private:
    void init() override;
    std::string getUIResource() override { return "MainRedScenePanel"; }
    void onOpened() override;
    void onClosed() override;
    void blink();

    Handle<RolePlayer> player_;
    /// What the next blink does with the life bar.
    bool lifeBarStatus_ = true;
};

}  // namespace jade
