#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/time/timer_mgr.h"
#include "quests/guides/guide_const.h"

namespace jade {

class Widget;

/// A spot of the screen that a guide can point at.
class Hotspot final : public Object {
public:
    std::string id;
    std::string tips;
    Handle<Widget> target;
    /// The edge of the target that is aimed at, as it was at the registration; used with `isUseOriTarget`.
    Vec3 targetOriWorldPos;
    bool isUseOriTarget = false;
    /// Where the pointer stands when there is no target.
    Vec3 position;
    int layerType = 0;
    int dirType = 0;
    bool isCompleted = false;
    /// The arrow shows without its tip.
    bool isSingle = false;
};

/// Knows the hotspots that the panels have registered and which of them were done, and points at the first open one of
/// the running guide's steps. Ids, layers and directions are in `GuideConst`.
class HotspotMgr final : public Object {
public:
    static HotspotMgr& Instance();

    /// Of a known id, only the target and the position change. With `isCheckNow` a new one has the guides checked.
    Ref<Hotspot> RegisterHotspot(const std::string& id, const std::string& tips, const Ref<Widget>& target,
                                 Vec3 position, int layerType, int dirType, bool isCheckNow = false,
                                 bool isSingle = false, bool isUseOriTarget = false);
    /// The point of the target that an arrow of this direction touches; zero without a target.
    static Vec3 GetTargetOriWorldPos(const Ref<Widget>& target, int dirType);

    /// Makes these the current steps; the pointer follows in 200 ms. Steps that nobody has registered are passed over.
    void PointerToSpot(std::vector<std::string> ids);
    /// The same, with the ids joined by "|".
    void PointerToSpotLua(const std::string& ids);

    void SetHotspotCompleted(const std::string& id);
    bool IsHotspotCompleted(const std::string& id) const;
    /// Takes the completed mark off a registered hotspot: its step is to be done again.
    void reopen(const std::string& id);
    /// Makes the current steps open again.
    void ResetCurIDs() { markCurrentSteps(false); }
    /// Ends the running guide. With `isAutoTask` a hero who then stands idle for 10 s goes on with the main task.
    void ForceCompleteAllCurIDs(bool isAutoTask);
    /// While the step that is pointed at is open, this ends the guide.
    void CloseGuideHotspotPanel();
    /// Puts the pointer back over its target if it stands on this step: the target has moved since it opened.
    void RefreshPointer(const std::string& id);
    /// For the next character. The hotspots stay registered.
    void forgetProgress();
    /// Takes the pointer down and leaves its guide's steps as they are.
    void dropPointer();

private:
    Ref<Hotspot> find(const std::string& id) const;
    void markCurrentSteps(bool isCompleted);
    Ref<Hotspot> firstOpenStep() const;
    void delayCheck();
    void openPointer();
    static void resumeAutoTask();

    std::map<std::string, Ref<Hotspot>> hotspots_;
    std::vector<std::string> currentIDs_;
    Ref<Hotspot> currentHotspot_;
    Timer checkTimer_;
    Timer openTimer_;
    Timer autoTaskTimer_;
};

}  // namespace jade
