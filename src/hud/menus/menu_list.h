#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/sprite.h"

namespace jade {

/// Where the menu was opened from, which decides its entries.
enum MENULIST_MODE : int {
    MENULIST_MODE_NORMAL = 100,
    MENULIST_MODE_TEAM_OUT,
    MENULIST_MODE_TEAM_IN,
    MENULIST_MODE_XIANMENG,
    MENULIST_MODE_FRIEND,
    MENULIST_MODE_ITEM,
    MENULIST_MODE_BROTHER,
    MENULIST_MODE_CROSSSERVER,
};

struct MenuListFields : Fields {
    Field<Sprite> menuListBg{this, "menuListBg"};
    /// Its first child is the pattern of an entry.
    Field<Node> btnList{this, "btnList"};
    Field<Node> lockScene{this, "lockScene"};
};
JADE_FIELDS(MenuListFields, "MenuList");

/// The menu on another player's name or portrait.
class MenuList final : public PanelOf<MenuListFields>, public SingleUI<MenuList> {
public:
    enum MenuID {
        MENU_ID_CHECK_PROFILE = 1,
        MENU_ID_PRIVATE_CHAT,
        MENU_ID_ADD_FRIEND,
        MENU_ID_INVITE_TO_TEAM,
        MENU_ID_APPLY_TO_TEAM,
        MENU_ID_KICK_OUT_FROM_TEAM,
        MENU_ID_APPOINT_TEAM_LEADER,
        MENU_ID_APPOINT_CHAIR_ALLIANCE,
        MENU_ID_APPOINT_VICE_CHAIR_ALLIANCE,
        MENU_ID_APPOINT_ELDER,
        MENU_ID_APPOINT_ELITE,
        MENU_ID_APPOINT_MEMBER,
        MENU_ID_KICK_OUT_ALLIANCE,
        MENU_ID_SEND_FLOWERS = 16,
        MENU_ID_NAME_IN_BLACK_LIST,
        MENU_ID_CLEAR_RELATION,
    };

    /// How the hero stands to the player.
    struct Relation {
        bool isKnown = false;  ///< In the friend table, as whatever.
        bool isFriend = false;
        bool isBlacklisted = false;
        bool hasTeam = false;
        bool leadsTeam = false;
        bool leadsRoom = false;
        /// The posts in the hero's guild, from 1, the chairman; 0 for someone outside it.
        int heroPost = 0;
        int playerPost = 0;
    };

    /// At that point of the world of widgets or, for (0, 0), at the pointer. Nothing for the hero's own id.
    static void Show(int mode, uint64_t roleID, const std::string& roleName, float posX = 0, float posY = 0);

    static std::vector<MenuID> entriesFor(int mode, const Relation& relation);
    /// Draws the entries again for the hero's team and guild as they stand; closes on one no longer of them.
    void Update();

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void drawEntries();
    Ref<Node> buttonAt(size_t index);
    void onClickMenu(const Ref<Node>& button);

    int mode_ = MENULIST_MODE_NORMAL;
    uint64_t roleID_ = 0;
    std::string roleName_;
    Vec2 worldPoint_;
    std::vector<Ref<Node>> menuBtns_;
};

}  // namespace jade
