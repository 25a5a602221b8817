/*
 * Shares loose textures under a key made of folder and id, such as "items/12" for the icon "12".
 * Load() hands over a texture that is in myTextures_ at once; otherwise the handler joins the list
 * in waiting_, and only the first one for a key starts a request. onTextureLoaded() then serves
 * the whole list through handOver(), which counts each receiver as a user. Entries stay until
 * DisposAll() finds them without users.
 */
#include "assets/textures/texture_mgr.h"

#include "assets/loading/load_mgr.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace jade {
namespace {

void handOver(const Ref<MyTexture>& texture, const TextureMgr::Handler& receiver) {
    if (!receiver) return;
    // Counted before the call, so a receiver that releases at once takes the count from 1 to 0
    // instead of making MinusOne() throw. A failed load is left uncounted, as MyTexture::Release()
    // expects.
    if (!texture->isLoadError) texture->AddOne();
    receiver(texture);
}

}  // namespace

TextureMgr& TextureMgr::instance() {
    static const Ref<TextureMgr> manager = make<TextureMgr>();
    return *manager;
}

std::string_view TextureMgr::getTextureFolderBy(TEXTURE_TYPE type) {
    switch (type) {
        case TEXTURE_TYPE::ICON: return "items/";
        case TEXTURE_TYPE::MAIN_UI_SKILL_ICON: return "uitexture/mainui/";
        case TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON: return "uitexture/skillicon/";
        case TEXTURE_TYPE::ACHIEVE_ICON: return "uitexture/achieve/";
        case TEXTURE_TYPE::TITLE: return "uitexture/title/";
        case TEXTURE_TYPE::FASHION_DRESS: return "uitexture/fashiondress/";
        case TEXTURE_TYPE::MONSTER_ICON: return "uitexture/monsterIcon/";
        case TEXTURE_TYPE::VERSION_NOTICE: return "uitexture/versionNotice/";
        case TEXTURE_TYPE::SEAL_MONSTER: return "uitexture/sealMonster/";
        case TEXTURE_TYPE::CROEE_BATTLE: return "uitexture/crossbattle/";
        case TEXTURE_TYPE::RIDE: return "uitexture/ride/";
        case TEXTURE_TYPE::GOD_WEAPON: return "uitexture/godWeapon/";
        case TEXTURE_TYPE::DUPLICATE_CHALLENGE: return "uitexture/duplicatechallenge/";
        default: return "uitexture/";
    }
}

void TextureMgr::Load(const Handler& loaded, const std::string& id, TEXTURE_TYPE type) {
    const std::string key = std::string(getTextureFolderBy(type)) + id;
    if (const auto shared = myTextures_.find(key); shared != myTextures_.end()) {
        // The copied reference keeps the record alive even if the receiver causes its entry to be
        // erased.
        handOver(Ref<MyTexture>(shared->second), loaded);
        return;
    }
    // A key in waiting_ means that its request is under way.
    if (!waiting_.contains(key)) {
        LoadMgr::instance->LoadResource(key, LoadType::TEXTURE, {this, &TextureMgr::onTextureLoaded}, {.purl = id});
    }
    waiting_[key].push_back(loaded);
}

void TextureMgr::DisposAll() {
    std::erase_if(myTextures_, [](const auto& entry) {
        if (!entry.second->CanDispose()) return false;
        entry.second->Dispose();
        return true;
    });
}

void TextureMgr::onTextureLoaded(LoadTask& task) {
    const auto texture = make<MyTexture>(task.purl, task.getResource<Texture>());
    // Only good textures are stored, so the next Load() after a failure makes a new request.
    if (!texture->isLoadError) myTextures_[task.rurl] = texture;
    // The list is taken out before anyone is called. A receiver that asks for the same key again
    // then cannot change the vector being walked.
    const auto waiters = waiting_.extract(task.rurl);
    for (const Handler& receiver : waiters.mapped()) {
        guarded(task.rurl, [&] { handOver(texture, receiver); });
    }
}

}  // namespace jade
