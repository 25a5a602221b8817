#pragma once

#include "widgets/controls/button.h"
#include "widgets/controls/text_input.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

/// The developers' scene before the game: it asks for an account and then starts the game as that one.
class GameLogin final : public Fields {
public:
    static void show();

private:
    void onBound() override;
    void onLogin();

    Field<Button> btnLogin_{this, "btnLogin"};
    Field<TextInput> txtAccount_{this, "txtAccount"};
    Field<Label> txtRefusal_{this, "txtRefusal"};
    Handle<Node> scene_;
};

}  // namespace jade
