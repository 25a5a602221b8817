#pragma once

#include <map>
#include <vector>

#include "core/logic/logic_base.h"
#include "meta/titles/title_info.h"

namespace jade {

class ProfileTitlePanel;
class TitleAttribute;

/// The titles that the hero holds, the one worn, and the lists by group that the title panel shows.
class ProfileTitleLogic final : public LogicBase {
public:
    /// Listed even when not held.
    static constexpr int SHOWTYPE_NONE = 1;
    /// Listed when not held only between the two dates of "param".
    static constexpr int SHOWTYPE_TIMESLOT = 2;

    /// Raised by the name "1029" with the granted title.
    static constexpr Event<int32_t> TITLE_AWARD{"1029"};

    static inline Handle<ProfileTitleLogic> Instance;

    Ref<TitleAttribute> titleAttribute;

    const std::map<int32_t, TitleInfo>& activeTitleInfos() const { return _DictActiveTitleInfos; }
    const std::map<int32_t, std::vector<int32_t>>& titleForDialog() const { return _DictTitleForDialog; }
    int32_t equipedTitleID() const { return _equipedTitleID; }
    const TitleInfo* titleInfo(int32_t titleID) const;

    void EquipTitle(int32_t titleID);
    /// Named as the scripts know it.
    void UnEquipTtile(int32_t titleID);
    bool CheckIsActiveTitle(int32_t titleID) const { return _DictActiveTitleInfos.contains(titleID); }
    bool CheckIsEquipTitle(int32_t titleID) const { return titleID != 0 && titleID == _equipedTitleID; }
    /// The group's first title, or 1.
    int32_t GetSortDefalutShowTitileID(int32_t sort) const;
    void OnTitleAction(ByteArray& data);
    void updateDialogTitle();

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void onRelogin() override;
    void MidNight() override;
    void LoginOK() override;

    /// The title panel while it is open.
    static Ref<ProfileTitlePanel> mTitlePanel();
    void OnTitleInfo(const TitleInteractiveAction& record);
    void OnTitleAward(int32_t titleID);
    void OnTitleOver();
    void OnTitleAdorn(int32_t titleID);
    void OnTitleDischarge(int32_t titleID);
    void setHeroTitle(int32_t titleID);
    void refreshPanel(bool whole);

    int32_t _equipedTitleID = 0;
    std::map<int32_t, TitleInfo> _DictActiveTitleInfos;
    std::map<int32_t, std::vector<int32_t>> _DictTitleForDialog;
};

}  // namespace jade
