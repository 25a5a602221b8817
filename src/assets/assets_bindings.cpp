/*
 * Exposes the game tables, the loader, the textures and the sound to Lua scripts. Most entries
 * bind a C++ member under its own name, so renaming such a member changes what scripts have to
 * call. Lambdas stand where the two sides differ: an empty list becomes nil through `orNil`, a
 * resource gets its C++ type from a `LoadType` through `resourceAs`, and separate script arguments
 * are gathered into an options struct.
 */
#include "assets/data/common_tables.h"
#include "assets/data/db_utils.h"
#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/loading/load_mgr.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "core/lua/lua_binder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "widgets/atlas.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

/// Scripts test for "no rows" with nil.
Value orNil(const RowList& rows) {
    // The conversion matters because an empty table counts as true in Lua: `if rows then` would
    // run for a query that found nothing.
    return rows.empty() ? Value() : toValue(rows);
}

// Scripts cannot name a template argument, so the `LoadType` picks the C++ type to look for. The
// overloads of `getResource` and `getAllAsset` go through here and so agree on what each kind
// yields.
Value resourceAs(const LoadTask& task, LoadType type, std::string_view name) {
    switch (type) {
        // Binary content travels as text too, since a Lua string can hold any bytes, zeros
        // included.
        case LoadType::BINARY:
        case LoadType::TEXT: return toValue(task.getText(name));
        case LoadType::TEXTURE: return task.getResource<Texture>(name);
        case LoadType::MP3: return task.getResource<AudioClip>(name);
        case LoadType::PREFAB: {
            // A prefab can be a scene node or an atlas. The node is tried first, and the atlas of
            // the same name only when there is no node, so a node hides an atlas. If neither is
            // found, the result wraps the null of the atlas lookup.
            const Ref<Node> node = task.getResource<Node>(name);
            return node ? Value(node) : Value(task.getResource<Atlas>(name));
        }
        // Kinds without a case, such as `MESH`, `EFFECT` or `MAP`, give an empty value, not an
        // error.
        default: return {};
    }
}

}  // namespace

// Game data

LUA_NAMESPACE(MyJson) {
    LUA_MEMBER(Get);
    LUA_MEMBER(Contains);
    LUA_MEMBER(GetLong);
    LUA_MEMBER(GetULong);
    LUA_MEMBER(GetInt);
    LUA_MEMBER(GetUInt);
    LUA_MEMBER(GetUShort);
    LUA_MEMBER(GetDouble);
    LUA_MEMBER(GetFloat);
    LUA_MEMBER(GetString);
    // A second name for a function bound above: `getLongValue` and `GetLong` run the same code, as
    // do `getDoubleValue` and `GetDouble`. Change both names together.
    type.function("getLongValue", &MyJson::GetLong);
    type.function("getDoubleValue", &MyJson::GetDouble);
}

LUA_CLASS(DBHelper) {
    // Gives nil when no row matches. `ExecuteQuery2` is bound directly, so its result does not
    // pass through `orNil`.
    type.function("ExecuteQuery", [](DBHelper& db, const std::string& sql, const ValueList& values) {
        return orNil(db.ExecuteQuery(sql, values));
    });
    LUA_MEMBER(ExecuteQuery2);
    LUA_MEMBER(Exist);
}

LUA_CLASS(GameDB) {
    LUA_READONLY(db);
    LUA_MEMBER(serverRow);
    LUA_MEMBER(isCurrent);
    LUA_MEMBER(GetServerVersionDataSize);
}

LUA_NAMESPACE(DBUtils) {
    LUA_MEMBER(GetPackageOpen);
    LUA_MEMBER(GetFlowLightData);
    LUA_MEMBER(GetWeaponData);
    LUA_MEMBER(GetOtherAttribData);
    LUA_MEMBER(GetDailyActivities);
    LUA_MEMBER(GetLuaUIByFunID);
    LUA_MEMBER(GetDBDataLua);
    // Wrapped for the sake of nil, whereas `GetDBDataLua` above is bound as it is.
    type.function("GetDBDataListLua", [](const std::string& sql) { return orNil(DBUtils::GetDBDataListLua(sql)); });
    LUA_MEMBER(HasUIRes);
}

LUA_NAMESPACE(Profession) {
    LUA_CONSTANT(PROF_BULLY_KNIFE);
    LUA_CONSTANT(PROF_FEATHER_BOW);
    LUA_CONSTANT(PROF_SPIRIT_SWORD);
    LUA_CONSTANT(PROF_ANGER_SPELL);
    LUA_CONSTANT(DRAGONBALL_RANGE_WARRIOR);
    LUA_CONSTANT(DRAGONBALL_RANGE_KNIGHT);
    LUA_CONSTANT(DRAGONBALL_RANGE_ARCHER);
    LUA_CONSTANT(DRAGONBALL_RANGE_ASSASSIN);
    LUA_MEMBER(MODEL_SCALE);
    LUA_MEMBER(SITUATION_MODEL_SCALE);
    LUA_MEMBER(GetProfData);
    LUA_MEMBER(matchAll);
    LUA_MEMBER(matchProfession);
    LUA_MEMBER(matchProfmask);
    LUA_MEMBER(getSex);
}

LUA_NAMESPACE(VirtualitemUtils) {
    LUA_MEMBER(IsSpecialID);
    LUA_MEMBER(GetVirtualitemData);
    LUA_MEMBER(FormatAmount);
}

LUA_NAMESPACE(UnitValueUtils) {
    LUA_MEMBER(GetUnitValeData);
}

LUA_NAMESPACE(LevelExpUtils) {
    LUA_MEMBER(GetLevelUpExpData);
}

LUA_NAMESPACE(HelpNoticeUtils) {
    LUA_MEMBER(GetData);
}

LUA_NAMESPACE(VersionNoticeUtils) {
    type.function("GetVersionNoticeDatas", [] { return orNil(VersionNoticeUtils::GetVersionNoticeDatas()); });
}

LUA_NAMESPACE(EffectSoundUtils) {
    LUA_MEMBER(GetDataByEffectName);
    LUA_MEMBER(CheckEffectSound);
    LUA_MEMBER(CheckSoundUrlIsEffectSound);
}

// Loading

LUA_ENUM(LoadType) {
    LUA_CONSTANT(NONE);
    LUA_CONSTANT(BINARY);
    LUA_CONSTANT(TEXT);
    LUA_CONSTANT(PREFAB);
    LUA_CONSTANT(MESH);
    LUA_CONSTANT(ANIMATION);
    LUA_CONSTANT(MESH_AND_ANIMATION);
    LUA_CONSTANT(TEXTURE);
    LUA_CONSTANT(EFFECT);
    LUA_CONSTANT(MANIFEST);
    LUA_CONSTANT(MAP);
    LUA_CONSTANT(MP3);
}

LUA_ENUM(LoadStatus) {
    LUA_CONSTANT(NONE);
    LUA_CONSTANT(LOADING);
    LUA_CONSTANT(DONE);
    LUA_CONSTANT(ERROR);
}

LUA_CLASS(LoadTask) {
    LUA_READONLY(url);
    LUA_READONLY(rurl);
    LUA_READONLY(purl);
    LUA_READONLY(rURI);
    LUA_READONLY(name);
    LUA_READONLY(status);
    LUA_READONLY(type);
    // The two overloads share one script name and differ in their arguments. With a name alone,
    // the task's own type decides what is looked for. With a kind in front, that kind decides: a
    // `PREFAB` task asked for `TEXTURE` looks for a texture.
    type.function("getResource",
                  [](LoadTask& task, std::string_view name) { return resourceAs(task, task.type, name); });
    type.function("getResource",
                  [](LoadTask& task, LoadType kind, std::string_view name) { return resourceAs(task, kind, name); });
    type.function("getAllAsset", [](LoadTask& task, LoadType kind, const Callback<void(std::string, Value)>& visit) {
        // Without a bundle, `visit` is not called at all, so a script cannot tell this from a
        // bundle that has no assets.
        if (!task.assetBundle) return;
        // Every name in the bundle is visited, whatever the kind. With `MESH`, for example,
        // `resourceAs` has no case, and each name comes with an empty value.
        for (const std::string& name : task.assetBundle->assetNames()) visit(name, resourceAs(task, kind, name));
    });
}

LUA_CLASS(Session) {
    // Only the handler is required; a script may leave out either or both of the strings.
    type.constructor<Session::CompleteHandler, std::string, std::string>().defaults("", "");
    LUA_MEMBER(updateProgressHandler);
    LUA_GETTER(loadedProgress);
}

LUA_CLASS(LoadMgr) {
    LUA_READONLY(instance);
    // Takes the arguments in the order that scripts use, with `purl` ahead of the kind, and passes
    // them on in the order of `LoadResource`. `purl` and `rURI` are optional so that a script can
    // pass nil in the middle of the list; nil then becomes an empty string.
    type.function("LoadResourceLua",
                  [](LoadMgr& manager, const std::string& url, const std::optional<std::string>& purl, LoadType kind,
                     const LoadHandler& handler, const Ref<Session>& session, const std::optional<std::string>& rURI) {
                      return manager.LoadResource(
                          url, kind, handler,
                          {.session = session, .purl = purl.value_or(""), .rURI = rURI.value_or("")});
                  });
    LUA_MEMBER(RemoveTask);
}

// Textures

LUA_ENUM(TEXTURE_TYPE) {
    LUA_CONSTANT(NORMAL);
    LUA_CONSTANT(ICON);
    LUA_CONSTANT(MAIN_UI_SKILL_ICON);
    LUA_CONSTANT(PERSON_SKILL_PANEL_ICON);
    LUA_CONSTANT(ACHIEVE_ICON);
    LUA_CONSTANT(TITLE);
    LUA_CONSTANT(FASHION_DRESS);
    LUA_CONSTANT(MONSTER_ICON);
    LUA_CONSTANT(VERSION_NOTICE);
    LUA_CONSTANT(SEAL_MONSTER);
    LUA_CONSTANT(CROEE_BATTLE);
    LUA_CONSTANT(RIDE);
    LUA_CONSTANT(GOD_WEAPON);
    LUA_CONSTANT(DUPLICATE_CHALLENGE);
}

LUA_CLASS(MyTexture) {
    LUA_READONLY(id);
    LUA_READONLY(isLoadError);
    LUA_GETTER(texture);
    LUA_GETTER(count);
    LUA_MEMBER(AddOne);
    LUA_MEMBER(MinusOne);
    LUA_MEMBER(Release);
}

LUA_CLASS(TextureMgr) {
    // Here `instance` is a function that returns a reference, so a getter wraps it and scripts
    // still read it like a field. It hands out the address, so they work on the one manager and
    // not on a copy.
    type.property("instance", [] { return &TextureMgr::instance(); });
    type.function("LoadFromLua", &TextureMgr::Load).defaults(TEXTURE_TYPE::NORMAL);
    // The defaults belong to the last two parameters. `showTexture` and `clearTexture` are bound
    // here as functions of the class, though neither is named as a member of `TextureMgr`.
    type.function("showTexture", &showTexture).defaults(TEXTURE_TYPE::NORMAL, nullptr);
    type.function("clearTexture", &clearTexture);
    LUA_MEMBER(DisposAll);
}

// Sound

LUA_CLASS(SoundMgr) {
    LUA_READONLY(instance);
    LUA_READONLY(bgmPlayer);
    LUA_MEMBER(Play);
    LUA_MEMBER(PlayBGM);
    LUA_MEMBER(isPlaying);
    LUA_MEMBER(Load);
    LUA_PROPERTY(isPlayBGM, setPlayBGM);
    LUA_PROPERTY(isPlaySound, setPlaySound);
    LUA_MEMBER(StopAndDisposAllSounds);
    LUA_MEMBER(DisposAll);
}

}  // namespace jade
