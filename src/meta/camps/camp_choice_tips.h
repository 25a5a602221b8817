#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;
class Tween;

struct CampChoiceTipsFields : Fields {
    Field<Node> leftBg{this, "leftBg"};
    Field<Node> rightBg{this, "rightBg"};
    Field<Node> effectRoot{this, "effectRoot"};
    Field<Label> txtChoiceTime{this, "txtChoiceTime"};
    Field<TextureWidget> titleTexture{this, "titleTexture"};
    FieldList<Node> campChoiceRendersObj{this, "campChoice{}", 1, 3};
};
JADE_FIELDS(CampChoiceTipsFields, "CampChoiceTips");

/// One choice of the window: its picture and its button. Button k sends camp 1 for k = 1, leaves the choice to the
/// server for k = 2, and sends camp 2 otherwise.
class CampChoiceRender final : public Object {
public:
    using ChoiceCallback = Callback<void(int)>;

    Ref<TextureWidget> bgTexture;
    Ref<Button> btnChoice;
    int index = -1;
    ChoiceCallback btnChoiceCallBack;

    void InitFields(const Ref<Node>& root);
    void SetData(int index, ChoiceCallback callback);
    void refreshData();
    void onBtnClickChoice();
    void Dispose();
};

/// The camp choice: two camps and the server's pick, chosen for the player when the 60 seconds run out. It is made
/// anew at every opening and disposed at every close, which all go the one way: closing every dialog.
class CampChoiceTips final : public DialogOf<CampChoiceTipsFields> {
public:
    static constexpr int CHOICE_SECONDS = 60;
    static constexpr int TICK_MS = 1000;
    static constexpr int SLIDE_DELAY_MS = 800;
    static constexpr float SLIDE_SECONDS = 1.2f;
    static constexpr auto SOUND = "campchoose";

    int leftTime = CHOICE_SECONDS;
    Vec3 leftBgEndPos{0, -65, 0};
    Vec3 rightBgEndPos{1148, -22, 0};
    std::vector<Ref<CampChoiceRender>> campChoiceRenders;

    void choiceCamp(int id);
    void autoChooseCamp();
    void closeCampChoiceTips();
    void Close() override;
    void Dispose() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void cleanTask();
    void initRenders();
    void initEffect();
    void delayDoLocalMove();

    Timer timerID;
    Timer delayTimerId;
    Handle<Effect> effect;
    Ref<Tween> tweenerLeft, tweenerRight;
    bool isNormalClose = false;
};

}  // namespace jade
