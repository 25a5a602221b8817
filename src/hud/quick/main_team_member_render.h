#pragma once

#include "widgets/controls/progress_bar.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// One member of the hero's team, on the main screen. A tap opens the menu on that player.
class MainTeamMemberRender final : public Fields {
public:
    struct Member {
        uint64_t id = 0;
        std::string name;
        int level = 0;
        uint32_t profession = 0;
        int64_t life = 0;
        int64_t maxLife = 0;
    };

    void SetData(const Member& member, bool isLeader);
    void releaseHead();

private:
    void onBound() override;
    void onClick() const;

    Field<Node> leaderTag_{this, "leaderIcon"};
    Field<TextureWidget> iconHead_{this, "playerlIcon"};
    Field<Label> txtName_{this, "txtPlayerName"};
    Field<Label> txtProfessionName_{this, "txtProfessionName"};
    Field<Label> txtLevel_{this, "levelBg/txtLevel"};
    Field<ProgressBar> lifeBar_{this, "lifebarBg"};
    uint64_t id_ = 0;
    std::string playName_;
};

}  // namespace jade
