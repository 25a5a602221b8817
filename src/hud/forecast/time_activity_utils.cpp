/*
 * Looks up activities that keep hours, fetches their icons and turns clock texts into seconds
 * since midnight. Rows come from two table caches that live as long as the program. A picture that
 * has loaded once is kept by its id, so a later request is answered within the call itself, while
 * a first request is answered when the load ends.
 */
#include "hud/forecast/time_activity_utils.h"

#include <map>

#include "assets/data/table_cache.h"
#include "assets/loading/load_mgr.h"
#include "core/text/text.h"
#include "engine/render/texture.h"

namespace jade::TimeActivityUtils {
namespace {

KeyedTable timedSources{"select * from client_godexpsource where type=1"};
TableCache timeLimitedActivityData{"select * from client_dailyactivities where id = ?", TableCache::Misses::AskAgain};
std::map<int, Ref<Texture>> dicActivityImgTexture;

}  // namespace

const RowList& readAllActivityData() {
    return timedSources.all();
}

Ref<Row> GetOneActivityData(const Value& id) {
    return timedSources.row(id);
}

Ref<Row> GetOneTimeLimitedActivityData(const Value& id) {
    return timeLimitedActivityData.row(id);
}

void LoadActivityImgTexture(int imgId, const Callback<void(int, const Ref<Texture>&)>& onLoaded) {
    if (const auto known = dicActivityImgTexture.find(imgId); known != dicActivityImgTexture.end()) {
        return onLoaded(imgId, known->second);
    }
    const auto arrive = [imgId, onLoaded](LoadTask& task) {
        // A missing picture is passed on as null but not kept, so the next request for the same id
        // loads again.
        const Ref<Texture> picture = task.getResource<Texture>(formatText("xs_activity_icon{0}", imgId));
        if (picture) dicActivityImgTexture.emplace(imgId, picture);
        onLoaded(imgId, picture);
    };
    LoadMgr::instance->LoadResource(formatText("uitexture/timeLimitActivityIcon/{0}", imgId), LoadType::TEXTURE,
                                    unowned(arrive));
}

std::optional<int> secondsOfDay(std::string_view time) {
    std::vector<std::string> parts = split(time, ':');
    if (parts.size() == 2) parts.emplace_back("0");
    if (parts.size() != 3) return std::nullopt;
    int seconds = 0;
    for (const std::string& part : parts) {
        const std::optional<int> number = tryParseNumber(part);
        if (!number) return std::nullopt;
        // Each step shifts the sum by one base-60 place. "12:30" has become 12, 30, 0 and gives
        // 12, then 750, then 45000.
        seconds = seconds * 60 + *number;
    }
    return seconds;
}

}  // namespace jade::TimeActivityUtils
