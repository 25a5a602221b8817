#pragma once

#include "core/time/timer_mgr.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <string>

namespace jade {

class Texture;
class Tween;
class WaterWaveEffect;
struct LoadScenePanelFields;

enum class LOAD_SHOWTYPE {
    PreLoad,  ///< Only loads the background; the screen opens with the next mode.
    UpdateResource,
    UpdateApp,
    ChangeMap,
    ChangeMapByWaterWave,
    InitGameDB,
};

/// The full loading screen, made once during start-up. It is a picture with a progress bar, two halves that slide
/// apart (for dungeons), or a ripple over a still of the last frame.
class LoadScenePanel final : public Component {
public:
    /// What the screen has to know of the map change in hand.
    struct MapChange {
        /// The new map's "frontflag".
        int frontflag = 0;
        /// Whether the old and the new map have the same "mapdoc", and so look alike.
        bool sameScenery = true;
    };

    // The bits of a map's "frontflag"
    static constexpr int FRONTFLAG_SHOWMAPNAME = 1;
    static constexpr int FRONTFLAG_USE_SWORD_LOADING_PANEL = 2;
    static constexpr int FRONTFLAG_HIDE_CHL_SYSTEMBROADCAST = 4;
    static constexpr int FRONTFLAG_HIDE_CHL_SPECIALUSERINFO = 8;

    /// Dead until start-up has made the screen.
    static inline Handle<LoadScenePanel> Instance;
    /// Answered by the map logic.
    static inline Callback<MapChange()> mapChange;

    /// Runs just after a background has been set in any mode but `PreLoad`.
    Action onTextureBgLoadedCallback;
    /// The next ripple plays over the live scene, without a still. Every close resets it.
    bool IsShowWaterWaveNoScreenShot = false;

    LOAD_SHOWTYPE showType() const { return showType_; }
    /// Whether the caller reports the progress; otherwise the bar creeps along by itself.
    bool isRealProgress() const { return isRealProgress_; }
    /// Stays true for as long as a ripple plays out.
    bool isOpened() const;

    /// With `onConfirmUpdateResHandler`, a resource update first asks the player.
    void Show(LOAD_SHOWTYPE showType, int64_t totalProgress = 0, bool isRealProgress = false,
              Action loadOverCallBack = {}, Callback<void(bool)> onConfirmUpdateResHandler = {});
    void UpdateProgress(int64_t curProgress);
    void SetTotalProgress(int64_t totalProgress);
    void SetLoadOverCallBack(Action loadOverCallBack) { loadOverCallBack_ = std::move(loadOverCallBack); }
    /// Fills the bar, closes and calls back. The dungeon and ripple forms close at once instead, and give false.
    bool LoadOver();
    /// With `isRandom`, also picks and loads the background of the next opening.
    void Close(bool isRandom = false);

    /// Binds the sprites and labels to the shared atlases and font.
    void SetAtlas();

    /// "512B", "1.5KB", "4.77M".
    static std::string GetSizeStr(int64_t bytes);

private:
    void awake() override;

    void open();
    void openPlain();
    void answerBox(bool confirmed);
    static void setCovering(bool covering);

    void loadBackground();
    void setBackground(const Ref<Texture>& texture);
    void pickNextBackground();

    float progressShare() const;
    void simulateProgress();
    Ref<Tween> fillTo(double value, float seconds);
    void onFilled();
    void showProgressText();
    void measureSpeed();

    bool isDungeon() const;
    void openDungeon();
    void slideHalves();
    void placeHalves(double distance);
    void closeDungeon();

    bool isRippling() const;
    void openRipple();
    void closeRipple();

    Ref<LoadScenePanelFields> fields_;
    LOAD_SHOWTYPE showType_ = LOAD_SHOWTYPE::PreLoad;
    bool isRealProgress_ = false;
    Action loadOverCallBack_;
    Callback<void(bool)> onConfirmUpdateResHandler_;

    int64_t totalProgress_ = 1;
    int64_t curProgress_ = 0;
    Ref<Tween> progressTween_;
    Timer speedTimer_;
    int64_t prevLoadedValue_ = 0;
    int64_t downLoadSpeed_ = 0;

    std::string channelBgName_;
    std::string cacheBgName_;
    Ref<Texture> texCacheBg_;

    Vec3 oriLeftDupPos_;
    Vec3 oriRightDupPos_;
    Ref<Tween> slideTween_;

    Handle<WaterWaveEffect> waterWaveEffect_;
    Timer rippleTimer_;
};

}  // namespace jade
