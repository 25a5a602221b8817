/*
 * Declares the pet message handler, its action numbers and a thin helper for each request. The
 * helpers all go through sendAction, which packs them into one layout, so what the two values mean
 * depends on the action. Replies come back under the same action numbers and are sorted out in
 * onMsgPet.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

class PetInfoAction;

namespace PetEvents {
inline constexpr Event<Ref<PetInfoAction>> PET_INFO{"pet_info"};
}  // namespace PetEvents

/// Commands 1064, every pet request and its reply, and 1063, the pet records, which become PetEvents::PET_INFO.
class MsgPet final : public MsgBase {
public:
    // These numbers travel as a single byte in requests and are matched against the byte read from
    // replies, so they must agree with the server and stay within 0 to 255.
    static constexpr int PET_ACT_ACTIVATE = 1;
    static constexpr int PET_ACT_TOFIGHT = 2;
    static constexpr int PET_ACT_TOPACK = 3;
    static constexpr int PET_ACT_UPSTAR = 4;
    static constexpr int PET_ACT_UPORDER = 5;
    static constexpr int PET_ACT_UPEQUIP = 6;
    static constexpr int PET_ACT_QUERYALLPET = 7;
    static constexpr int PET_ACT_BREAK = 8;
    static constexpr int PET_ACT_AWAKEN = 9;
    static constexpr int PET_ACT_QUERYTALENT = 10;
    static constexpr int PET_ACT_UPTALENTLEVEl = 11;
    static constexpr int PET_ACT_BREAKTALENT = 12;
    static constexpr int PET_ACT_RESETTALENT = 13;
    static constexpr int PET_ACT_FEEDPELLET = 14;

    MsgPet();

    /// The action, two 64-bit values and the text's bytes with no length before them.
    static void sendAction(int action, int64_t data1, int64_t data2, std::string_view text = {});

    // Activation names the pet by type, as there is no pet id to pass; requests that act on an
    // owned pet's record pass its 64-bit id.
    static void ActivePet(int32_t petType) { sendAction(PET_ACT_ACTIVATE, petType, 0); }
    static void FightPet(uint64_t petID) { sendAction(PET_ACT_TOFIGHT, static_cast<int64_t>(petID), 0); }
    static void PackPet(uint64_t petID) { sendAction(PET_ACT_TOPACK, static_cast<int64_t>(petID), 0); }
    static void UpStar(uint64_t petID) { sendAction(PET_ACT_UPSTAR, static_cast<int64_t>(petID), 0); }
    static void QueryAllPet() { sendAction(PET_ACT_QUERYALLPET, 0, 0); }
    // Sent by scripts alone
    static void UpPhase(uint64_t petID) { sendAction(PET_ACT_UPORDER, static_cast<int64_t>(petID), 0); }
    // The one helper that uses the second value; the others send 0 there.
    static void ActivePetEquip(uint64_t petID, int32_t position) {
        sendAction(PET_ACT_UPEQUIP, static_cast<int64_t>(petID), position);
    }
    static void BreakTalent(int32_t type) { sendAction(PET_ACT_BREAKTALENT, type, 0); }
    /// The automatic buying is the client's affair: the flag does not travel.
    static void QueryBreach(uint64_t petID, bool) { sendAction(PET_ACT_BREAK, static_cast<int64_t>(petID), 0); }
    static void QueryAwake(uint64_t petID, bool) { sendAction(PET_ACT_AWAKEN, static_cast<int64_t>(petID), 0); }
    // Concerns no single pet or talent, so both values are 0.
    static void QueryTalent() { sendAction(PET_ACT_QUERYTALENT, 0, 0); }
    static void UpTalentLevel(int32_t type) { sendAction(PET_ACT_UPTALENTLEVEl, type, 0); }
    static void ResetTalent() { sendAction(PET_ACT_RESETTALENT, 0, 0); }
    static void FeedPet(int32_t petType) { sendAction(PET_ACT_FEEDPELLET, petType, 0); }

private:
    // The first value of a reply is read as a pet id for fight, pack, star, breach and awake
    // actions, and as a 32-bit number for talents and feeding.
    void onMsgPet(ByteArray& data);
};

}  // namespace jade
