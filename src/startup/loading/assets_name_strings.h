#pragma once

/// Files that ship in the app package.
namespace jade::AssetsNameStrings {

/// Behind the first loading screen and resource updates.
inline constexpr auto BG_NAME_UPDATE_RES = "first_load_bg.jpg";
/// Behind the login dialog, and what stands in when that is missing.
inline constexpr auto BG_NAME = "login_bg.jpg";
inline constexpr auto DEFAUT_BG_NAME = "dl_dbg.jpg";
inline constexpr auto LOGO_NAME = "logo.png";
/// The database of the packaged bundles' names.
inline constexpr auto RES_NAME = "res_name";

}  // namespace jade::AssetsNameStrings
