#pragma once

#include "services/channel_sdk.h"

namespace jade {

struct RoleInfo;

/// The role records that channels ask for; some channel types want more fields than others.
namespace ChannelRoles {

ChannelRole ofNewRole(const RoleInfo& role, int channelType);
ChannelRole ofHero(int channelType);
ChannelRole ofPayer();

}  // namespace ChannelRoles
}  // namespace jade
