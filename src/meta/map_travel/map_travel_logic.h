#pragma once

#include <map>

#include "core/logic/logic_base.h"

namespace jade {

class ByteArray;
class ItemInfo;
class MapTravelAttribute;
class MapTravelInfo;
class MapTravelPanel;

/// The map travel collections: the records the server reports, each collection's state, the red points of the gem
/// window's map travel tab and of the gem function, the hand-in, and what all collections grant the hero.
class MapTravelLogic final : public LogicBase {
public:
    /// Open and short, with no fragment of a short slot in the bag.
    static constexpr int STATE_TYPE_SUBMIT = 1;
    /// Every slot at or above its maximum.
    static constexpr int STATE_TYPE_FULL = 3;
    /// A short slot's fragment is in the bag: a hand-in is possible now.
    static constexpr int STATE_TYPE_HOVER_SUBMIT = 4;
    /// Below its level, the function closed, or no record from the server.
    static constexpr int STATE_TYPE_NOTOPEN = 5;
    /// Never worked out; the panel hides its state widgets for it.
    static constexpr int STATE_TYPE_HIDE = 6;

    static inline Handle<MapTravelLogic> instance;

    /// Only the collections reported since login.
    std::map<int32_t, Ref<MapTravelInfo>> mapTravelInfoDict;
    Ref<MapTravelAttribute> mapTravelAttribute;

    void QueryMapTravel();
    /// One hand-in for the whole collection: the server takes what its short slots can use.
    void SubmitTo(int64_t type);
    void OnResponse(ByteArray& data);
    void OnMapTravelQuery(const Ref<MapTravelInfo>& info);

    int CheckState(int32_t type) const;
    /// Whether slot `index` (from 0) can take a fragment now. The feature gate is not asked.
    bool CheckCanSubmit(int32_t mapTraType, int index) const;
    /// Works both red points out again, and tells whether any collection can take a fragment now.
    bool CheckNeedMapTravelNotify();
    /// The gem window's map travel page while it is open; null otherwise.
    Ref<MapTravelPanel> mMapTravelPanel() const;
    /// Null without a record.
    const MapTravelInfo* infoOf(int32_t type) const;

private:
    void init() override;
    void initReConnect() override;
    void onRelogin() override;
    void initLogin() override;

    void onItemChange(const Ref<ItemInfo>& item);
    void onLevelChanged();
};

}  // namespace jade
