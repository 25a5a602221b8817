/*
 * Checks the sharing of icon textures between users and the counting that decides when they may be
 * freed. A request delivers a shared record and makes its receiver a user until Release is called.
 * DisposAll then sweeps the records without users. The widget tests use the same counts to show
 * that a widget holds just the texture it displays.
 */
#include "engine/render/texture.h"
#include "assets/textures/texture_slot.h"
#include "core/game_config.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/scene/node.h"
#include "support/assets.h"
#include "support/logs.h"
#include "widgets/texture_widget.h"

namespace jade::test {
namespace {

class Textures : public testing::Test {
protected:
    Textures() { startAssets(); }

    static void addIcon(const std::string& id) {
        // Every icon has the same picture, so tests tell them apart by their records and not by
        // their pixels.
        addBundle("items/" + id, {{id + ".png", files::readText(GameConfig::localStreamURL + "logo.png")}});
    }

    void request(const std::string& id) {
        manager.Load(unowned([this](const Ref<MyTexture>& texture) { received.push_back(texture); }), id,
                     TEXTURE_TYPE::ICON);
    }

    /// The shared record, without staying its user.
    Ref<MyTexture> peek(const std::string& id) {
        // Works only for a texture already loaded, as the record must arrive before the next line.
        // The request adds a user and Release takes it away, so the count read afterwards is that
        // of the others.
        request(id);
        received.back()->Release();
        return received.back();
    }

    TextureMgr& manager = TextureMgr::instance();
    std::vector<Ref<MyTexture>> received;
};

TEST_F(Textures, AreSharedCountedAndSwept) {
    addIcon("sword");
    addIcon("bow");
    // Nothing else in the test holds this handler's owner.
    manager.Load({make<Object>(), [] {}}, "sword", TEXTURE_TYPE::ICON);
    manager.Load(unowned([](const Ref<MyTexture>& texture) { throw Error("{} refused", texture->id); }), "sword",
                 TEXTURE_TYPE::ICON);
    request("sword");
    request("bow");
    finishLoads();
    EXPECT_TRUE(faulted("sword refused"));
    request("sword");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], received[2]);
    // Sword was asked for four times but has three users, so not every request counts.
    EXPECT_EQ(received[0]->count(), 3);

    received[1]->Release();
    // Sweeps bow, whose only user has just released it, and leaves sword alone.
    manager.DisposAll();
    EXPECT_TRUE(received[0]->texture());
    EXPECT_FALSE(received[1]->texture());
    // A count of zero can't be lowered further.
    EXPECT_THROW(received[1]->Release(), Error);
}

TEST_F(Textures, AFailureReachesEveryWaiterAndIsNotRemembered) {
    request("late");
    request("late");
    finishLoads();
    EXPECT_TRUE(faulted("items/late"));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[1]->isLoadError);
    received[1]->Release();
    EXPECT_THROW(received[1]->MinusOne(), Error);

    // The earlier failure must not be kept, or this request would get the failed record although
    // the icon now exists.
    addIcon("late");
    request("late");
    finishLoads();
    EXPECT_TRUE(received.at(2)->texture());
}

TEST_F(Textures, AWidgetShowsOnlyTheLastOneAskedForAndReleasesIt) {
    addIcon("slow");
    addIcon("quick");
    const auto widget = Node::create("icon")->add<TextureWidget>();
    showTexture(*widget, "quick", TEXTURE_TYPE::ICON);
    finishLoads();
    // Replaced by the next call before it has loaded, so its handler must never run.
    showTexture(*widget, "slow", TEXTURE_TYPE::ICON, unowned([] { ADD_FAILURE() << "superseded"; }));
    showTexture(*widget, "quick", TEXTURE_TYPE::ICON);
    finishLoads();
    EXPECT_EQ(widget->mainTexture(), peek("quick")->texture());
    EXPECT_EQ(peek("quick")->count(), 1);
    // The superseded texture was loaded and kept, but the widget didn't become its user.
    EXPECT_EQ(peek("slow")->count(), 0);

    // Already loaded, so the widget changes over without finishLoads and gives quick back at once.
    showTexture(*widget, "slow", TEXTURE_TYPE::ICON);
    EXPECT_EQ(peek("quick")->count(), 0);
    // Destroying the node must release the widget's texture as well.
    widget->node()->destroyNow();
    EXPECT_EQ(peek("slow")->count(), 0);
}

}  // namespace
}  // namespace jade::test
