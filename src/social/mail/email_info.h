#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ByteArray;

/// One mail. The logic and the panel share it, and see the server's replies change it.
class EmailInfo final : public Object {
public:
    /// Values of `readed`.
    static constexpr uint32_t UNREAD = 0, READ = 1, DELETED = 2;
    /// The bit of `flag` that makes the attached items bound.
    static constexpr int32_t EMAIL_FLAG = 1;

    enum Resource : uint32_t {
        MAILRESOURCE_EXP = 1,
        MAILRESOURCE_BATTLECOIN = 3,
        MAILRESOURCE_GANGCOIN = 4,
        MAILRESOURCE_TUISHENSCORE = 5,
        MAILRESOURCE_GANGCON = 6,
        MAILRESOURCE_ANIMALSPIRIT = 7,
        MAILRESOURCE_MONEY2 = 8,
        MAILRESOURCE_EMONEY = 9,
        MAILRESOURCE_EMONEY2 = 10,
        MAILRESOURCE_GLORY = 11,
        MAILRESOURCE_LOVEVALUE = 12,
        MAILRESOURCE_CROSSBATTLE_SINGLE = 13,
        MAILRESOURCE_SLIVER_COIN = 14,
        MAILRESOURCE_JINGHUA = 15,
        MAILRESOURCE_REIKI = 16,
        MAILRESOURCE_MEDAL = 17,
        MAILRESOURCE_GOD = 18,
        MAILRESOURCE_EXPLOIT = 19,
        MAILRESOURCE_CONQUERPOINT = 20,
        MAILRESOURCE_RIDESOULPOINT = 21,
        MAILRESOURCE_EQUIPJINGHUAPOINT = 22,
    };

    struct Attachment {
        uint32_t itemID = 0;
        std::array<uint32_t, 5> addProperty{};
        uint32_t itemCount = 0;
    };

    static Ref<EmailInfo> fromBytes(ByteArray& data);

    /// The attached items that the item table knows. Each needs a slot of the bag.
    std::vector<Attachment> knownItems() const;
    /// The attached currencies, each as the virtual item that stands for it, in the order in which they are shown.
    std::vector<Attachment> currencies() const;

    uint64_t id = 0;
    uint64_t sendID = 0;
    std::string sendName;
    uint64_t acceptID = 0;
    uint32_t readed = UNREAD;
    /// Its decimal digits are "yyMMddHHmm".
    uint32_t sendTime = 0;
    /// In seconds of the server's clock.
    uint32_t deleteTime = 0;
    /// Until they are taken.
    bool isHaveAttach = false;
    /// The ingots that the hero must hold to take them.
    int32_t needEMoney = 0;
    std::array<Attachment, 5> items;
    /// Amounts by `Resource`.
    std::map<uint32_t, uint32_t> resources;
    std::string title;
    int32_t flag = 0;
    std::string content;
};

}  // namespace jade
