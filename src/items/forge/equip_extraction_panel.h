#pragma once

#include <array>
#include <map>

#include "core/lua/lua_hook.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ItemInfo;

struct EquipExtranctionPanelFields : Fields {
    Field<Toggle> checkBoxEquipGreen{this, "checkBoxEquipGreen"};
    Field<Toggle> checkBoxEquipBlue{this, "checkBoxEquipBlue"};
    Field<Toggle> checkBoxEquipPurple{this, "checkBoxEquipPurple"};
    Field<Toggle> checkBoxRideEquipGreen{this, "checkBoxRideEquipGreen"};
    Field<Toggle> checkBoxRideEquipBlue{this, "checkBoxRideEquipBlue"};
    Field<Toggle> checkBoxRideEquipPurple{this, "checkBoxRideEquipPurple"};
    Field<Node> gainPanel{this, "gainPanel"};
    Field<Label> txtGainNum{this, "gainPanel/txtGainNum"};
    Field<Node> btnExtranction{this, "btnExtranction"};
    Field<Node> btnDisabledExtranction{this, "btnDisabledExtranction"};
    Field<Node> btnExtranctionSet{this, "btnExtranctionSet"};
    /// Where the extracted pieces fly.
    Field<TextureWidget> bgUvEffect{this, "bgUvEffect"};
};
JADE_FIELDS(EquipExtranctionPanelFields, "equipExtranctionPanle");

/// The forge's extraction page: turns marked bag equipment into essence, one request every 100 ms. Its boxes choose
/// what the picker marks by colour and kind, and are the settings of the automatic extraction too. Pieces better
/// than the worn ones, and those that the scripts hold back, are asked about first.
class EquipExtractionPanel final : public PanelOf<EquipExtranctionPanelFields> {
public:
    /// The colours that can be extracted, in the order of the settings: green, blue, purple, orange.
    static constexpr std::array<uint32_t, 4> COLORS{1, 2, 3, 4};
    /// Essence of one piece, by colour and then by required level / 20.
    static constexpr std::array<std::array<int, 7>, 5> EXTRACTIONS{{
        {},
        {1, 2, 4, 6, 8, 10, 12},
        {2, 4, 8, 12, 16, 20, 24},
        {20, 40, 80, 120, 160, 200, 240},
        {100, 200, 400, 600, 800, 1000, 1200},
    }};
    static constexpr int EXTRACT_STEP_MS = 100;

    /// The picker's marking by colour and kind.
    Callback<void(const std::map<uint32_t, std::vector<uint32_t>>&)> updatePackageEquipSelectStateCallback;
    bool isExtraction = false;
    bool isNeedShowConfirmOfExtraction = true;
    bool isExtractionButHoldBetterEquip = false;

    static int essenceOf(const ItemInfo& piece);
    /// The extraction's own rule of a better piece, beside the item logic's.
    static bool checkMeetBatterEquip(const ItemInfo& piece);

    Vec3 flyTargetPos() const;
    /// Hands the boxes' marking to the picker, which may have opened after the page.
    void applyMarks();
    void OnEquipSelectStateChanged(const std::vector<uint64_t>& ids);
    void RefreshPackageItems();
    void onCheckBox(bool isChecked) { isNeedShowConfirmOfExtraction = !isChecked; }
    void OpenDiscriptionTips();

private:
    void init() override;
    void beforeUIReady() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void updateEquipPackageSelectState();
    void updateGainNum();
    void onExtranction();
    void onConfirm(bool keep);
    void onClosePanel();
    void extract(std::vector<Ref<ItemInfo>> queue);
    void onTimer();
    void showButton(bool enabled);

    std::map<uint32_t, std::vector<uint32_t>> selectEquipTypeDatas_;
    std::vector<uint64_t> selectEquips_;
    /// Null entries stand for pieces that left the bag; they take a step without a request.
    std::vector<Ref<ItemInfo>> extractionArr_, directExtractionArr_, confirmExtractionArr_;
    Timer timer_;
    int unanswered_ = 0;
    LuaHook luaUpdateGainNum_{"EquipExtractionPanel_UpdateGainNum"};
};

}  // namespace jade
