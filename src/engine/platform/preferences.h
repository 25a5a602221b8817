#pragma once

#include <string>

namespace jade {

/// Small values kept on the device between runs. Every change replaces the file as a whole at once, so a crash loses
/// nothing. Until `open` is called the values live in memory only.
///
/// A key holds a text or a number; reading it as the other kind gives the fallback.
class Preferences {
public:
    /// Replaces the values by those of the file, which need not exist. A broken file is reported by name and ignored.
    static void open(std::string path);

    static bool has(const std::string& key);
    static std::string getString(const std::string& key, const std::string& fallback = {});
    static int getInt(const std::string& key, int fallback = 0);

    static void setString(const std::string& key, const std::string& value);
    static void setInt(const std::string& key, int value);
    static void remove(const std::string& key);
};

}  // namespace jade
