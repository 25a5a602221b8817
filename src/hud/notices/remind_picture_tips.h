#pragma once

#include "hud/notices/remind_tip.h"

namespace jade {

enum class TEXTURE_TYPE;
struct RemindPictureFields;

/// A title, a picture with a name, and a button that leads there. While one shows, further requests are ignored.
class RemindPictureTip : public RemindTip {
protected:
    bool isBusy() const { return state != UIState::INIT; }
    void onUIReady() override;
    void show(const std::string& title, const std::string& name, const std::string& picture, TEXTURE_TYPE type);
    /// The button was tapped, and the tip has closed.
    virtual void go() = 0;

private:
    Ref<RemindPictureFields> fields_;
};

/// Points to something that can be activated.
class RemindImageTip final : public RemindPictureTip, public SingleUI<RemindImageTip> {
public:
    /// `imgUrl` is a texture of the normal kind.
    void Open(std::string strTitle, std::string imgUrl, std::string imgName, Callback<void(const ValueList&)> onGo,
              ValueList callbackParams = {});
    void LuaOpen(std::string strTitle, std::string imgUrl, std::string imgName, Action onGo);

private:
    using CoreUI::Open;
    std::string getUIResource() override { return "RemindImageTip"; }
    void onOpened() override;
    void go() override { onBtnGoHandler_(callbackParams_); }

    std::string title_;
    std::string imgUrl_;
    std::string imgName_;
    Callback<void(const ValueList&)> onBtnGoHandler_;
    ValueList callbackParams_;
};

/// Tells of a boss that has appeared, or is about to.
class RemindMonsterTip final : public RemindPictureTip, public SingleUI<RemindMonsterTip> {
public:
    /// Does nothing where the hero could not leave for the boss. `onGo` gets the monster type.
    void Open(std::string strTitle, int monsterType, Callback<void(int)> onGo);

private:
    using CoreUI::Open;
    std::string getUIResource() override { return "RemindMonsterTip"; }
    void onOpened() override;
    void go() override;

    std::string title_;
    int monsterType_ = 0;
    Callback<void(int)> onBtnGoHandler_;
};

}  // namespace jade
