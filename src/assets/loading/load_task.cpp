#include "assets/loading/load_task.h"

#include "core/pool/object_pool.h"
#include "engine/base/log.h"

namespace jade {
namespace {

ObjectPool<LoadTask> pools(1000);

}  // namespace

Ref<LoadTask> LoadTask::Request() {
    return pools.request();
}

void LoadTask::Release(const Ref<LoadTask>& task) {
    const PoolPushRet result = pools.Push(task);
    if (result == PoolPushRet::STATUS_ERROR) return logError("LoadTask归还错误");
    if (result == PoolPushRet::FULL) logError("队列已满，LoadTask被销毁");
    *task = LoadTask();
}

std::string LoadTask::EffectCount() {
    return pools.EffectCount();
}

Ref<Object> LoadTask::decodeAsset(std::string_view asset, Decode decode) const {
    Ref<Object> decoded;
    if (assetBundle) guarded(rurl, [&] { decoded = decode(*assetBundle, asset.empty() ? name : asset); });
    return decoded;
}

std::optional<Bytes> LoadTask::getBytes(std::string_view asset) const {
    if (asset.empty()) asset = name;
    std::optional<Bytes> bytes;
    if (assetBundle && assetBundle->contains(asset)) guarded(rurl, [&] { bytes = assetBundle->bytes(asset); });
    return bytes;
}

std::optional<std::string> LoadTask::getText(std::string_view asset) const {
    const std::optional<Bytes> bytes = getBytes(asset);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

}  // namespace jade
