#pragma once

#include "scene/entity.h"

namespace jade {

class NamePanel;
class Tween;

/// An item, or money, on the ground. Its `resourceID` is an effect. It drops in when that has loaded.
class MapItem final : public Entity {
public:
    static Ref<MapItem> Request();
    static void Release(const Ref<MapItem>& item);
    static std::string EffectCount();

    MapItem() : Entity(RoleType::ITEM) {}

    int itemTypeID = 0;
    int amount = 0;
    uint64_t ownerID = 0;  ///< 0 for none.
    uint64_t gangID = 0;   ///< The owner's guild.
    /// The ids, in decimal, of the others who may pick it up.
    std::vector<std::string> ownerIDs;

    /// The seconds for which only its owners may pick it up. Setting it starts the countdown.
    int remain() const;
    void setRemain(int seconds);

    /// Whether the hero is entitled to it; and whether, besides, it has come to rest.
    bool IsSelfItem() const;
    bool CanDirectPick() const { return !drop_ && IsSelfItem(); }

    /// The name brings its own colour.
    void SetRoleName(std::string name);
    void ShowName(bool isShow);
    /// Null until the name is shown.
    const Ref<NamePanel>& namePanel() const { return namePanel_; }

    void Reset() override;
    void Dispose() override;

private:
    void load() override;
    void unLoad() override;
    void ready() override;

    void dropIn();
    void playSound();
    void releaseAll();

    std::string name_;
    Ref<NamePanel> namePanel_;
    Handle<Tween> drop_;
    int64_t remainMs_ = 0;
    Timer remainTimer_;
    Timer delayPlayEffectSoundTimer_;
};

/// Something to gather, shown only while the hero has a task for it. It is not pooled: `make` it, and `Dispose` of it.
class MapGatherItem final : public Entity {
public:
    MapGatherItem() : Entity(RoleType::MAP_GATHER) {}

    /// The task's row, or null.
    const Ref<Row>& GatherTask() const { return gatherTask_; }
    void setGatherTask(Ref<Row> task);

private:
    void load() override;
    void unLoad() override;

    Ref<Row> gatherTask_;
};

}  // namespace jade
