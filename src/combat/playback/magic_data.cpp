/*
 * Joins a skill's own row with the effect row of its type, in objects drawn from one shared pool.
 */
#include "combat/playback/magic_data.h"

#include "combat/skills/skill_utils.h"
#include "core/pool/object_pool.h"

namespace jade {
namespace {

ObjectPool<MagicData> pools(30);

}  // namespace

Ref<MagicData> MagicData::Request(const Ref<Row>& skill) {
    const Ref<MagicData> data = pools.request();
    data->Update(skill);
    return data;
}

void MagicData::Release(const Ref<MagicData>& data) {
    pools.Push(data);
}

std::string MagicData::EffectCount() {
    return pools.EffectCount();
}

void MagicData::Update(const Ref<Row>& skill) {
    skillData_ = skill;
    // type() reads skillData_, so the skill row has to be set first, or the effect row of the
    // previous skill's type would be fetched.
    magicData_ = SkillUtils::GetSkillEffectData(type());
}

Vec3 MagicData::effectOffset() const {
    return {MyJson::GetFloat(magicData_, "effectoffsetx"), MyJson::GetFloat(magicData_, "effectoffsety"),
            MyJson::GetFloat(magicData_, "effectoffsetz")};
}

}  // namespace jade
