/*
 * Checks the form of gift codes, looks them up in the game database and asks the server for their
 * gift, for C++ and Lua callers alike. GaintGift stops at the first check that fails, so onSuccess
 * runs only after a request.
 */
#include "hud/settings/http_adapter.h"

#include <algorithm>

#include "assets/data/db_helper.h"
#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/lua/lua_binder.h"
#include "hud/settings/system_set_strings.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"

namespace jade {

// The length must be one of the five listed: "ABC123" passes, while "ABC-123" fails both for its
// seven characters and for the dash.
bool HTTPAdapter::isValidCDKey(std::string_view code) {
    constexpr std::array<size_t, 5> LENGTHS{6, 8, 16, 22, 32};
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return std::count(LENGTHS.begin(), LENGTHS.end(), code.size()) > 0 &&
           code.find_first_not_of(ALPHABET) == std::string_view::npos;
}

Ref<Row> HTTPAdapter::GetMixKeyData(const std::string& code) {
    // The code is bound as a parameter, so its text is not read as SQL.
    const RowList rows = GameDB::db->ExecuteQuery("select * from client_mixkey where [key] = ?", {code});
    return rows.empty() ? nullptr : rows.front();
}

void HTTPAdapter::GaintGift(const std::string& code, const Action& onSuccess) {
    if (!ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) {
        return MessageLogic::ShowErrorMessage(SystemSetStrings::NO_ROOM_FOR_GIFT);
    }
    const Ref<Row> row = GetMixKeyData(code);
    if (!row) return MessageLogic::ShowErrorMessage(SystemSetStrings::INVALID_CODE);
    // The server is sent the row's id, not the typed code.
    MsgAction::useCDKey(MyJson::GetLong(row, "id"));
    onSuccess();
}

LUA_NAMESPACE(HTTPAdapter) {
    LUA_MEMBER(isValidCDKey);
    LUA_MEMBER(GetMixKeyData);
    LUA_MEMBER(GaintGift);
}

}  // namespace jade
