#pragma once

#include <array>
#include <optional>

#include "core/logic/logic_base.h"

namespace jade {

class ByteArray;

/// The levels of one equipment slot.
struct EquipPartInfo {
    uint8_t part = 0;
    uint8_t strength = 0;
    uint32_t addition = 0;
    uint8_t bless = 0;
    uint8_t togold = 0;  ///< The deification type, 1 to 4; 0 is none.
    uint8_t togoldLevel = 0;

    /// The slots of one message (command 1039), which need not name all of them.
    static std::vector<EquipPartInfo> FromBytes(ByteArray& data);
};

/// Levels belong to the hero's slots, not to the pieces: a piece has them only while it is worn. This keeps them as
/// the server reports them.
class EquipPartLogic final : public LogicBase {
public:
    /// The slots from here on carry no levels.
    static constexpr size_t SLOT_LIMIT = 20;

    static inline Handle<EquipPartLogic> instance;

    /// A slot's levels: all 0 for one that the server has not reported, or that has none.
    EquipPartInfo equipPart(uint32_t slot) const;

    // Sums over all slots
    int onBlessLevel() const;
    int equipAddLevel() const;

    /// What one addition god stone gives a slot.
    static int GetPartAdditionProperty(int slot);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void onRelogin() override;

    void onEquipPartInfo(const std::vector<EquipPartInfo>& parts);

    std::array<EquipPartInfo, SLOT_LIMIT> parts_{};
};

}  // namespace jade
