/*
 * Looks up title rows and pictures and keeps both in maps shared by the whole process. Rows are
 * cached under their id, one by one or from a read of the whole table, and a row's "rid" names the
 * picture to load. A picture already in the map is handed over at once; otherwise TitlePictureLoad
 * waits for it, stores it and then calls back.
 */
#include "meta/titles/title_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_mgr.h"
#include "core/text/text.h"
#include "meta/titles/title_info.h"

namespace jade::TitleUtils {
namespace {

constexpr auto SQL_TITLE = "select * from client_zr_base_title where id = ?";
constexpr auto SQL_ALL_TITLE = "select * from client_zr_base_title";

// Keyed by the id as text, the form in which GetAllTitleData reads it from a row, so both lookups
// meet in the same entry.
std::unordered_map<std::string, Ref<Row>> dictTitle;
std::vector<Ref<Row>> listTitle;
std::unordered_map<int32_t, Ref<MyTexture>> dictTitleTexture;

bool hasPicture(const std::string& name) {
    return std::ranges::find(TitleConst::TEMP_HAS_TEXTURE, name) != TitleConst::TEMP_HAS_TEXTURE.end();
}

/// Takes the texture manager's reference and keeps it for good.
class TitlePictureLoad final : public Object {
public:
    TitlePictureLoad(int32_t titleID, TextureHandler loaded) : titleID_(titleID), loaded_(std::move(loaded)) {}

    void onLoaded(const Ref<MyTexture>& texture) {
        const Ref<MyTexture> usable = texture && !texture->isLoadError ? texture : nullptr;
        AddTitleTexture(titleID_, usable);
        const auto kept = dictTitleTexture.find(titleID_);
        // A picture that failed is not stored, and of two loads of one title only the first is;
        // the reference that came with an unkept texture is given back here.
        if (texture && (kept == dictTitleTexture.end() || kept->second != texture)) texture->Release();
        loaded_(usable);
    }

private:
    int32_t titleID_;
    TextureHandler loaded_;
};

}  // namespace

Ref<Row> GetTitleData(int64_t titleID) {
    // Id 0 means no title and costs no query.
    if (titleID == 0) return nullptr;
    const std::string key = toText(titleID);
    if (const auto cached = dictTitle.find(key); cached != dictTitle.end()) return cached->second;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_TITLE, {titleID});
    if (rows.empty()) return nullptr;
    return dictTitle[key] = rows.front();
}

const std::vector<Ref<Row>>& GetAllTitleData() {
    if (!listTitle.empty()) return listTitle;
    listTitle = GameDB::db->ExecuteQuery(SQL_ALL_TITLE);
    // A row cached earlier stays in the map, so for that id the list may hold a different Row
    // object.
    for (const Ref<Row>& row : listTitle) dictTitle.try_emplace(MyJson::GetString(row, "id"), row);
    return listTitle;
}

void LoadTitleIconTexture(int32_t titleID, const TextureHandler& loaded) {
    // The callback runs inside this call when the picture is known, so the caller must be ready
    // for it before asking.
    if (const auto kept = dictTitleTexture.find(titleID); kept != dictTitleTexture.end()) return loaded(kept->second);
    std::string name = MyJson::GetString(GetTitleData(titleID), "rid");
    if (!hasPicture(name)) {
        // This entry exists only once the default title itself has been loaded or added. Until
        // then the default picture is loaded by name and stored under the id that was asked for.
        const auto fallback = dictTitleTexture.find(TitleConst::TITLE_DEFAULT_TITLE_ID);
        if (fallback != dictTitleTexture.end()) return loaded(fallback->second);
        name = TitleConst::TITLE_DEFAULT_TEXTURE_NAME;
    }
    const Ref<TitlePictureLoad> load = make<TitlePictureLoad>(titleID, loaded);
    // The load outlives whoever asked; the receiver's own owner decides whether the callback still runs.
    TextureMgr::instance().Load(unowned([load](const Ref<MyTexture>& texture) { load->onLoaded(texture); }), name,
                                TEXTURE_TYPE::TITLE);
}

void AddTitleTexture(int32_t titleID, const Ref<MyTexture>& texture) {
    // A null is not stored, so a title whose load failed is tried again on the next request.
    if (texture) dictTitleTexture.try_emplace(titleID, texture);
}

}  // namespace jade::TitleUtils
