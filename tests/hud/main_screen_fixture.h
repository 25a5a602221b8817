/*
 * Puts the world logic and the function gate on a test world whose `client_distribute` table
 * starts empty. A case adds its rows first, then calls `enter`, and from there moves the game on
 * by letting time pass or by raising the hero's level. The hero's record is the global one, so the
 * level a case writes is the level the game reads.
 */
#pragma once

#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "support/world.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {

/// The main screen over a small map, with a gate that has only the rows that a case adds before `enter`.
class MainScreenTest : public WorldTest, public Object {
protected:
    using Lines = std::vector<std::string>;

    MainScreenTest() {
        clearTable("client_distribute");
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
    }

    /// A function that opens at `level`. Further cells are added to its row.
    static void addFunction(int id, int field, const char* sort, int level,
                            std::initializer_list<Row::Entry> cells = {}) {
        const Ref<Row> row = Row::of({{"id", id},
                                      {"name", "功能" + std::to_string(id)},
                                      {"field", field},
                                      {"sort", sort},
                                      {"opentype", 1},
                                      {"level", level},
                                      {"iconid", "fun_settings"}});
        // A cell given here replaces the default of the same column, such as `iconid`.
        for (const auto& [column, value] : cells) row->set(column, value);
        addRow("client_distribute", row);
    }

    void enter(int level = 50) {
        // A hero that the case has already made is kept, and `level` then goes to `enterWorld`
        // alone.
        if (!GameMain::playerInfo) createHero(level);
        record().SetIdealItemCount(PlayerInfo::ATTRIB_LIFE, record().life());
        enterWorld(level);
        GameMain::isLoginOK = true;
        wait(1200);
        // What was sent on entering is dropped, so a case sees its own messages.
        net.takeSent();
    }

    static void wait(int milliseconds) {
        finishLoads();
        FrameLoop::advance(milliseconds);
        settle();
    }

    static void reach(uint16_t level) {
        record().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
        // The record is written before the event goes out, so a listener that reads it finds the
        // new level.
        GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 0, level);
        settle();
    }

    static PlayerInfo& record() { return *GameMain::playerInfo; }
    static Vec2 placeOf(std::string_view path) { return find(path)->localPosition(); }
};

}  // namespace jade::test
