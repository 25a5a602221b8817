#pragma once

#include <string>

#include "core/value.h"

/// The gift codes that the game database knows. Others are redeemed through the web service.
namespace jade::HTTPAdapter {

/// Whether a text has the length and the characters of a code.
bool isValidCDKey(std::string_view code);
/// Null for a code that the database does not know.
Ref<Row> GetMixKeyData(const std::string& code);
/// Asks the game server for the code's gift, or tells the player why not. `onSuccess` runs once it has asked.
void GaintGift(const std::string& code, const Action& onSuccess = {});

}  // namespace jade::HTTPAdapter
