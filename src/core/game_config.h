#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace jade {

struct ConfigParam;

/// The client's folders and databases, and the scale at which it draws its 1920 x 1080 layouts.
struct GameConfig {
    static constexpr auto CLIENT_VERSION_TABLE = "t_res_version";
    static constexpr auto SERVER_VERSION_DB = "reslist_server_client.db";
    static constexpr auto CLIENT_VERSION_DB = "reslist_client.db";
    static constexpr auto CLIENT_RES_NAME_DB = "res_name.db";

    /// Where D::ReportLog() posts; nowhere when empty.
    static std::string logServer;
    /// What a resource's url is appended to, and the configured address that this was derived from.
    static std::string ResServerUrl;
    static std::string ResServerUrlBase;
    /// The writable folder and the folder of what ships with the app, each with a trailing slash.
    static std::string LocalURL;
    static std::string localStreamURL;
    /// What a database's path below LocalURL is appended to, to name it for a DBHelper.
    static std::string LocalDBConnectionURL;

    /// The screen's width when it is measured at the design height.
    static inline float PIXEL_DESIGN_WIDTH = 1920;
    static inline float PIXEL_DESIGN_HEIGHT = 1080;
    static inline int PIXEL_WIDTH = 1024;
    static inline int PIXEL_HEIGHT = 768;
    /// Screen size over design size, for each axis.
    static inline glm::vec3 UI_SCALE{0, 0, 0};
    /// The scale of the UI layers: the smaller of the two, so that a whole layout fits.
    static inline float REAL_UI_SCALE = 1;
    /// The scale of the models that are shown inside the UI.
    static inline float REAL_UI_ACTOR_SCALE = 1;

    /// The client's own channel id; -1 until it is known.
    static inline int channelID = -1;

    /// Sets the folders, the screen scales (REAL_UI_SCALE included) and the addresses of the first web requests.
    static void Init();
    /// The screen scales alone, for a window whose size has changed.
    static void setScreenSize(int width, int height);
    /// Sets the resource server's addresses once the server configuration has been read.
    static void InitConfig();

    /// Stores a parameter of the server configuration, replacing an earlier one.
    static void AddConfigParam(const std::string& key, ConfigParam itemParams);
    /// The test value when it is asked for and not empty, else the value.
    static std::string GetConfigValue(const ConfigParam& param, bool isUseTestValue);

    /// The memory that the process holds, in MiB.
    static int GameMemory();
};

}  // namespace jade
