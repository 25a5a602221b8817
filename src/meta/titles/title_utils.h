#pragma once

#include "assets/textures/my_texture.h"
#include "core/value.h"
#include "engine/base/callback.h"

namespace jade::TitleUtils {

/// A miss is asked again.
Ref<Row> GetTitleData(int64_t titleID);
/// The whole table, in the query's order; read again while it is empty.
const std::vector<Ref<Row>>& GetAllTitleData();

using TextureHandler = Callback<void(const Ref<MyTexture>&)>;
/// Hands over the title's picture, or the default title's where the title has none of its own; null when the load
/// fails. The picture is kept under the title's id for the life of the process.
void LoadTitleIconTexture(int32_t titleID, const TextureHandler& loaded);
/// Keeps the first picture of a title.
void AddTitleTexture(int32_t titleID, const Ref<MyTexture>& texture);

}  // namespace jade::TitleUtils
