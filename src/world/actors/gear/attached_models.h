#pragma once

#include "world/actors/role_base.h"

namespace jade {

/// A model that belongs to a player, or stands alone in a panel. It tells its observer when it is ready.
class AttachedModel : public RoleBase {
public:
    using RoleBase::RoleBase;

    void SetObserver(IEntityObserver observer) { observer_ = std::move(observer); }
    void Reset() override;

protected:
    void ready() override;

private:
    IEntityObserver observer_;
};

/// Its `typeID` is its row of the weapon types.
class Weapon final : public AttachedModel {
public:
    static Ref<Weapon> Request(IEntityObserver observer = {});
    static void Release(const Ref<Weapon>& weapon);
    static std::string EffectCount();

    Weapon() : AttachedModel(RoleType::WEAPON) {}

private:
    Ref<Row> getEffectData() const override;
};

/// Its `typeID` is its row of the ride types.
class Mount final : public AttachedModel {
public:
    static Ref<Mount> Request(IEntityObserver observer, std::string resID);
    static void Release(const Ref<Mount>& mount);
    static std::string EffectCount();

    Mount() : AttachedModel(RoleType::MOUNT) {}

private:
    Ref<Row> getEffectData() const override;
    std::string actionFilter(const std::string& action) const override;
};

/// Its `typeID` is its row of the wing skins.
class Wing final : public AttachedModel {
public:
    static Ref<Wing> Request(IEntityObserver observer = {});
    static void Release(const Ref<Wing>& wing);
    static std::string EffectCount();

    Wing() : AttachedModel(RoleType::WING) {}

private:
    void ready() override;
    Ref<Row> getEffectData() const override;
};

}  // namespace jade
