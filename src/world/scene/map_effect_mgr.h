#pragma once

#include <vector>

#include "core/value.h"

namespace jade {

class Effect;

/// The effects that the game data places on a map: fixed ones, those that begin when the hero comes near, those over
/// the screen, and those that a story situation ends.
class MapEffectMgr final : public Object {
public:
    static const Ref<MapEffectMgr>& instance();

    /// Replaces the effects of the map before with those of this table map.
    static void OnMapEffectLoad(int64_t pMapID);
    static void UnLoadMapEffect();
    /// Shows the effects that the hero has come near.
    static void PlayMapEffectWithDistance();
    /// By the id of its row.
    static void RemoveSceneEffect(int id);

    void SetScreenEffectOnDialogOpen() { showScreenEffects(false); }
    void SetScreenEffectOnDialogClose() { showScreenEffects(true); }

    /// Ingots fly across the screen to the purse.
    static void GetEmoney2EffectPlay();

private:
    struct Placed {
        Ref<Row> data;
        Handle<Effect> effect;
    };

    void place(const Ref<Row>& data);
    void showScreenEffects(bool shown);
    std::vector<Ref<Effect>> effectsWith(int type, std::string_view column = {}, int64_t value = 0) const;
    void onSituationStart(int64_t situationID);
    void onSituationEnd(int64_t situationID);

    std::vector<Placed> curMapEffects_;
};

}  // namespace jade
