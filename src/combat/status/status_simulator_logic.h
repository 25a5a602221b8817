#pragma once

#include <cstdint>

/// The statuses that the client makes up. They reach StatusLogic as if the server had sent them, and end by themselves.
namespace jade::StatusSimulatorLogic {

/// Adds or refreshes a status that lasts `times` periods, but at least one, of `keep` milliseconds.
void AddStatus(uint64_t roleID, uint32_t type, uint64_t keep, uint32_t times = 1, uint32_t value = 0,
               uint32_t level = 0, uint32_t param = 0);
void RemoveStatus(uint32_t type, uint64_t roleID);

}  // namespace jade::StatusSimulatorLogic
