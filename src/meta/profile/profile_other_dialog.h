#pragma once

#include "meta/profile/other_records.h"
#include "ui/framework/dialog_base.h"
#include "widgets/texture_widget.h"

namespace jade {

class ProfilePanel;

struct ProfileOtherDialogFields : Fields {
    Field<TextureWidget> texBg{this, "texBg"};
    Field<Node> dialogHeader{this, "header"};
    Field<Node> frontPanel{this, "frontPanel"};
    Field<Node> leftTab{this, "leftTab"};
    Field<Node> traModelPos{this, "traModelPos"};
};
JADE_FIELDS(ProfileOtherDialogFields, "profileotherdialog");

/// Another player's profile, in a dialog of its own. The server's answers about that player reach the page and its
/// parts through it; what they bring is forgotten when it closes.
class ProfileOtherDialog final : public DialogOf<ProfileOtherDialogFields> {
public:
    uint64_t otherPlayerID = 0;
    bool isCrossServer = false;

    /// An answer about someone else than the player shown is not drawn.
    void UpdateOtherPlayerInfo(const OtherBaseInfoAction& info);
    void UpdateOtherPlayerEquips(uint64_t playerID);
    // A part's record, and the player it belongs to.
    void UpdateOtherPlayerGodWeapon(uint64_t owner, const OtherGodWeapons& info);
    void UpdateOtherPlayerHallow(uint64_t owner, const OtherHallows& info);
    void UpdateOtherPlayerWings(uint64_t owner, const OtherWing& info);
    void UpdateOtherPlayerRides(uint64_t owner, const OtherRides& info);
    void UpdateOtherPlayerFashionDress(uint64_t owner, const OtherFashionDress& info);
    void UpdateOtherPlayerPet(uint64_t owner, const OtherPet& info);
    const Ref<ProfilePanel>& profilePanel() const { return mProfilePanel; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    bool shows(uint64_t playerID) const;

    Ref<ProfilePanel> mProfilePanel;
};

}  // namespace jade
