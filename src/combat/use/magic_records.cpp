/*
 * Turns skill actions, casts and their hits into packet bytes and back, and recycles casts and
 * hits through two pools. A reader takes its fields in the order its writer puts them, so the two
 * must change together. A cast owns the hits in its list, and resetting it sends them back to
 * their own pool. Leases count the users of a cast under way, and the last one to go releases it.
 */
#include "combat/use/magic_records.h"

#include "core/map/map_node.h"
#include "core/pool/object_pool.h"
#include "net/byte_array.h"

namespace jade {
namespace {

ObjectPool<MagicEffectInfo> effectPool(30);
ObjectPool<MagicDamageInfo> damagePool(50);

}  // namespace

PackedNode PackedNode::take(const Ref<MapNode>& node) {
    // Both coordinates are copied out first, as the node belongs to its pool again after the
    // release.
    const PackedNode result{node->column(), node->row()};
    MapNode::release(node);
    return result;
}

MagicActionInfo MagicActionInfo::fromBytes(ByteArray& data) {
    // Braced initialisers run from left to right, which keeps these reads in wire order.
    return {.action = data.readByte(),
            .userID = data.readObjectId(),
            .type = data.readUShort(),
            .targetID = data.readObjectId(),
            .param1 = data.readInt(),
            .param2 = data.readInt()};
}

ByteArray& MagicActionInfo::toBytes(ByteArray& data) const {
    data.writeByte(action).writeObjectId(userID).writeUShort(type).writeObjectId(targetID);
    return data.writeInt(param1).writeInt(param2);
}

Ref<MagicDamageInfo> MagicDamageInfo::Request() {
    return damagePool.request();
}

void MagicDamageInfo::Release(const Ref<MagicDamageInfo>& item) {
    if (damagePool.Push(item) != PoolPushRet::STATUS_ERROR) item->Reset();
}

std::string MagicDamageInfo::EffectCount() {
    return damagePool.EffectCount();
}

Ref<MagicDamageInfo> MagicDamageInfo::fromBytes(ByteArray& data) {
    const Ref<MagicDamageInfo> item = Request();
    item->type = data.readShort();
    item->userID = data.readObjectId();
    item->data1 = data.readInt();
    if (data.bytesAvailable() >= static_cast<int>(sizeof(int32_t))) {
        // For example 12034 gives column 12 and row 34.
        const auto node = PackedNode::unpack(data.readInt());
        item->nodeX = node.x;
        item->nodeY = node.y;
    }
    return item;
}

void MagicDamageInfo::toByte(ByteArray& data) const {
    data.writeShort(type).writeObjectId(userID).writeInt(data1).writeInt(PackedNode{nodeX, nodeY}.packed());
}

Ref<MagicEffectInfo> MagicEffectInfo::Request() {
    return effectPool.request();
}

void MagicEffectInfo::Release(const Ref<MagicEffectInfo>& effect) {
    // Reset is what releases the hits, so a push that the pool refuses leaves them attached.
    if (effectPool.Push(effect) != PoolPushRet::STATUS_ERROR) effect->Reset();
}

std::string MagicEffectInfo::EffectCount() {
    return effectPool.EffectCount();
}

Ref<MagicEffectInfo> MagicEffectInfo::fromBytes(ByteArray& data) {
    const Ref<MagicEffectInfo> effect = Request();
    effect->userID = data.readObjectId();
    effect->targetID = data.readObjectId();
    effect->nodeX = data.readUShort();
    effect->nodeY = data.readUShort();
    effect->type = data.readUShort();
    effect->level = data.readUShort();
    effect->param = data.readUInt();
    for (int left = data.readByte(); left > 0; --left) effect->AddDamageInfo(MagicDamageInfo::fromBytes(data));
    return effect;
}

ByteArray& MagicEffectInfo::toBytes(ByteArray& data) const {
    data.writeObjectId(userID).writeObjectId(targetID).writeUShort(nodeX).writeUShort(nodeY);
    data.writeUShort(type).writeUShort(level).writeUInt(param).writeByte(effectNum());
    // The bound is the same one-byte count written above, so the reader finds as many items as it
    // was told to expect.
    for (size_t i = 0; i < effectNum(); ++i) effects[i]->toByte(data);
    return data;
}

void MagicEffectInfo::Reset() {
    // The hits must go back before clear() drops the references to them.
    for (const Ref<MagicDamageInfo>& item : effects) MagicDamageInfo::Release(item);
    effects.clear();
    userID = targetID = 0;
    nodeX = nodeY = type = level = 0;
    param = 0;
    isClientEffect = false;
    leases_ = 0;
}

void MagicEffectInfo::addDamage(int32_t flags, uint64_t actorID, int32_t amount) {
    const Ref<MagicDamageInfo> item = MagicDamageInfo::Request();
    item->type = static_cast<int16_t>(flags);
    item->userID = actorID;
    item->data1 = amount;
    AddDamageInfo(item);
}

MagicEffectLease::MagicEffectLease(const Ref<MagicEffectInfo>& effect) : keep_(effect), effect_(effect) {
    if (effect_) ++effect_->leases_;
}

MagicEffectLease& MagicEffectLease::operator=(MagicEffectLease other) {
    // The parameter already holds its own share, so after the swap its destructor gives up the old
    // one.
    std::swap(keep_, other.keep_);
    std::swap(effect_, other.effect_);
    return *this;
}

MagicEffectLease::~MagicEffectLease() {
    // With two shares the first to end brings the count to 1, and the second to 0, which releases
    // the record.
    if (effect_ && --effect_->leases_ == 0) MagicEffectInfo::Release(keep_);
}

}  // namespace jade
