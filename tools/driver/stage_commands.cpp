// Starting the game, running scripts in it, and taking its picture.

#include "core/lua/lua_mgr.h"
#include "driver.h"
#include "engine/data/files.h"
#include "engine/render/renderer.h"

namespace jade::driver {
namespace {

Value start(Game& game, const Row&) {
    game.application.startGame();
    return {};
}

/// Opens a real window, which from then on is drawn and takes input in every frame.
Value show(Game& game, const Row&) {
    game.window.offscreen = false;
    game.application.openWindow(game.window);
    return {};
}

/// What JSON cannot hold is given by the name of its type.
Value plain(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::List: {
            ValueList items;
            for (const Value& item : value.asList()) items.push_back(plain(item));
            return items;
        }
        case Value::Kind::Row: {
            const Ref<Row> row = make<Row>();
            for (const auto& [name, cell] : *value.objectIf<Row>()) row->set(name, plain(cell));
            return row;
        }
        case Value::Kind::Object:
        case Value::Kind::Record:
        case Value::Kind::Function: return value.toString();
        default: return value;
    }
}

Value lua(Game&, const Row& request) {
    return plain(LuaMgr::DoString(request.get("code").asText(), "journey"));
}

/// Rendering stays off until the first picture.
Value picture(Game& game, const Row& request) {
    if (!game.application.window()) game.application.openWindow(game.window);
    const Image image = Renderer::capture();
    files::write(request.get("file").asText(), image.encodePng());
    return Row::of({{"drawCalls", Renderer::stats().drawCalls}, {"triangles", Renderer::stats().triangles}});
}

}  // namespace

void addStageCommands(Commands& commands) {
    commands.insert({{"start", &start}, {"show", &show}, {"lua", &lua}, {"picture", &picture}});
}

}  // namespace jade::driver
