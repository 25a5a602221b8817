#pragma once

#include "core/logic/logic_base.h"

namespace jade {

/// Checks a new role's name and asks for the role: on the game connection, or through a login when there is none.
class CreateRoleLogic final : public LogicBase {
public:
    static inline Handle<CreateRoleLogic> instance;

    /// The last choice that passed the checks. It is sent when a game server reports that the account has no role.
    std::string roleName;
    int profession = 0;

    /// The text that says why a name is unfit; nothing when it will do.
    static std::optional<std::string_view> refusalOf(const std::string& name);

    void CreateRole(const std::string& name, int prof);

private:
    void init() override;
};

}  // namespace jade
