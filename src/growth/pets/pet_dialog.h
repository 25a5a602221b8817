#pragma once

#include <string>
#include <vector>

#include "core/lua/lua_hook.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

class EventDispatcher;
class PetInfomationPanel;
class RolePet;
class Tabbar;

struct PetPanelFields : Fields {
    Field<Label> txtEssence{this, "essenceGround/txtEssence"};
    Field<Node> dragModelPart{this, "dragModelPart"};
    Field<Button> btnOverview{this, "btnOverview"};
    Field<Toggle> togUpLevel{this, "togUpLevel"};
    Field<Toggle> togAwake{this, "awakeSpot/togAwake"};
    Field<Toggle> togTalent{this, "talentSpot/togTalent"};
    Field<Node> goCheckAwake{this, "awakeSpot/goCheckAwake"};
    Field<Node> goCheckTalent{this, "talentSpot/goCheckTalent"};
    Field<Node> ModelPos{this, "ModelPos"};
};
JADE_FIELDS(PetPanelFields, "PetPanel");

/// A sub-panel of the pet tab, as the tab sees it: the replies and red points that the tab passes to the one that is
/// open. The awake and talent panels derive from it (`PanelOf<Fields, PetSubPanel>`) and override what they show.
class PetSubPanel : public CoreUI {
public:
    virtual void refreshToggleRedPoint() {}
    virtual void OnAwake(int32_t /*petType*/) {}
    virtual void OnBreach(int32_t /*petType*/) {}
    virtual void OnUpTalentLevel(int32_t /*talentType*/) {}
    /// The talent panel's whole redraw.
    virtual void UpdatePetTalentPanel() {}
};

/// The pet tab of the god weapon dialog: three toggles for the up-star, awake and talent sub-panels, the one pet
/// model that they show over an anchor, the essence, the all-pets overview, and the locks over the awake and talent
/// toggles. The sub-panels find it by `PET_PANEL`; `PetLogic` tells it the pet replies, which it passes on to the
/// sub-panel that is open.
class PetDialog final : public PanelOf<PetPanelFields> {
public:
    /// Depth of the UI 3D camera while the tab is open.
    static constexpr float UI3D_CAMERA_Z = -8.0f;

    /// Null unless it is open.
    static Ref<PetDialog> opened();

    /// The pet type that the info sub-panel selects when it next opens; 0 for none.
    int32_t selectTargetID = 0;

    // For the sub-panels

    /// Shows the model of a pet type, tinted by `shaderName`; `onModelNodeLoadCallBack` gets its star nodes once
    /// it has loaded.
    void ChangePet(int32_t typeID, const std::string& shaderName,
                   Callback<void(const std::vector<Ref<Node>>&)> onModelNodeLoadCallBack = {});
    /// Puts the model over its anchor again.
    void ResetPetModelPos();
    void ShowModel();
    /// Gives the model back to its pool.
    void HideModel();
    void SetModelShader(const std::string& shaderName);
    /// The model's star nodes, in the order that its awake row names them; empty before it has loaded.
    std::vector<Ref<Node>> GetModelNodes() const;
    /// Where an object at the depth of `positionRole` stands over the widget point `positionUI`, with the camera
    /// as this tab holds it.
    static Vec3 GetCamera3DPositionNew(Vec3 positionRole, Vec3 positionUI);
    /// Moves the UI 3D camera to the tab's depth, or back to where it was.
    static void SetUI3DCameraZ(bool isPetDialog);

    /// The model's current type; 0 when none is shown.
    int32_t shownPetType() const { return curShowPetType; }
    const Ref<RolePet>& shownPet() const { return _pet; }

    // Replies, passed to the sub-panel that is open

    void OnActivePet(int32_t petType);
    void OnUpStar(int32_t petType);
    void OnFight(int32_t petType);
    void OnFeedPill(int32_t petType);
    void onPetMagicInfo(int32_t petType);
    void OnAwake(int32_t petType);
    void OnBreach(int32_t petType);
    void OnUpTalentLevel(int32_t talentType);
    /// The three toggles' red points, and those of the open sub-panel.
    void UpdatePanelRedPoints();

    /// Null unless open.
    Ref<PetInfomationPanel> infoPanel() const;
    Ref<PetSubPanel> awakePanel() const;
    Ref<PetSubPanel> talentPanel() const;

    void Close() override;

private:
    void init() override;
    void beforeUIReady() override;
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    void UpdatePetDialog();
    void onSelectedTab(const Ref<Toggle>& toggle);
    void setCaptions(const Ref<Toggle>& selected);
    void refreshLocks();
    void onCheckAwakeClick();
    void onCheckTalentClick();
    void unlockOrRefuse(const Ref<Toggle>& toggle, const char* refusal);
    void showSelfOverviewTip();
    void onDragModel(Vec2 delta);
    void onAttributeChanged();
    void placeModel();
    void releaseModel();
    void OnModelLoadedReady(const Ref<EventDispatcher>& payload);
    void closeSubPanels(bool info, bool awake, bool talent);

    Ref<Node> goRedPointUpLevel;
    Ref<Node> goRedPointAwake;
    Ref<Node> goRedPointTalent;
    Ref<Label> txtUpLevelTog;
    Ref<Label> txtAwakeTog;
    Ref<Label> txtTalentTog;
    Ref<Tabbar> mTopTabbar;
    Handle<PetInfomationPanel> mPetInfoPanel;
    Handle<PetSubPanel> mPetAwakePanel;
    Handle<PetSubPanel> mPetTalentPanel;
    Vec3 modelPos{};
    Ref<RolePet> _pet;
    int32_t curShowPetType = 0;
    float _curRotation = 0;
    static inline Vec3 _oriUI3DCameraVec{};
    static inline bool _hasOriUI3DCamera = false;
    LuaHook refreshBubbleTips{"luaui160200.refreshBubbleTips"};
    Handle<Node> mCurPetMesh;
    std::string mModelShaderName;
    Callback<void(const std::vector<Ref<Node>>&)> onModelNodeLoadCallBack;
};

}  // namespace jade
