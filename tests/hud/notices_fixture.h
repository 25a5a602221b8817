#pragma once

#include "assets/loading/load_mgr.h"
#include "support/core.h"
#include "support/hero.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer.h"
#include "widgets/sprite.h"

namespace jade::test {

/// The notices over a bare UI, with a hero of level 50 in the game.
class Notices : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    Notices() {
        startUIWithPictures();
        hero = createHero(50);
        GameMain::isLoginOK = true;
    }

    static void withLayout(const std::string& name, void (*use)(const Ref<Node>&)) {
        LoadMgr::instance->LoadResource("ui/" + name, LoadType::PREFAB,
                                        unowned([use](LoadTask& task) { use(task.getResource<Node>()); }));
        settle();
    }

    /// The names of the pictures that show below a node.
    static std::string spritesIn(std::string_view path) {
        Lines names;
        for (const Ref<Sprite>& sprite : find(path)->getAllInChildren<Sprite>()) {
            if (sprite->running()) names.push_back(sprite->spriteName());
        }
        return join(names, " ");
    }

    static void tapBeside() {
        Pointer::click(HitArea::at({20, 20})->node());
        settle();
    }

    /// Notes the ids by which that family's dialog is asked for.
    void watchDialog(int funID) {
        DialogUtils::Register(funID, unowned([this](int id, const Value&, bool) { dialogs.push_back(id); }));
    }

    Ref<PlayerInfo> hero;
    std::vector<int> dialogs;
};

}  // namespace jade::test
