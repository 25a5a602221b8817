#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace jade {

struct Settings;

/// The constants of this build.
namespace Version {

/// The resource version of everything that ships in the app.
inline constexpr int VERSION = 24258;
/// The platform id of a build without a channel SDK.
inline constexpr int64_t PLATFORM = 2;
/// The channel id of such a build, and of a channel that the channel list does not know.
inline constexpr int CHANNEL = 10;

inline constexpr auto URL_PREFIX = "http://{0}";
/// The address of `path` on one of the hosts of the settings. A host without a scheme gets URL_PREFIX.
std::string addressOf(std::string_view host, std::string_view path);

std::string SERVER_CHANNELS_URL();
/// {0} is the client's channel id.
std::string GAME_RES_CONFIG_URL();

}  // namespace Version

/// One game server of the server list.
struct ServerInfo {
    std::string serverName;
    int serverID = 0;
    int status = 0;  ///< 3 is open to the public; any other server shows to test users only.
    int ServerState_isRun = 0;
    int ServerState_isNew = 0;
    int ServerState_isHot = 0;
    std::string openDate;  ///< "yyyy-MM-dd"
    std::string openTime;  ///< "HH:mm:ss"
    std::string loginUrl;
    std::string lastLoginTime;  ///< "yyyy-MM-dd HH:mm:ss"
};

/// One parameter of the server configuration. An empty id means every platform or every channel.
struct ConfigParam {
    std::string value;
    std::string test;  ///< The value for an app version that is under test.
    std::string platformId;
    std::string channelId;
};

/// The web service's addresses, the server configuration, and who is logged in where.
struct WebParam {
    // Values of remote()
    static constexpr int GAMESERVER_TAG = 0;
    static constexpr int CROSSSERVER_TAG = 1;
    static constexpr int CROSSING_TAG = -1;

    // Codes of the login file, and values of roleCode
    static constexpr int ROLE_ONLINE = -21;
    static constexpr int ROLE_CODE_NOT_EXIST = -20;
    static constexpr int ROLE_CODE_FORBINDDEN = -11;
    static constexpr int ROLE_CODE_SERVER_BUSY = -10;
    static constexpr int ROLE_CODE_DEBUG = -1;  ///< No login file has been read yet.
    static constexpr int ROLE_CODE_SUCCESS = 0;
    static constexpr int ROLE_CODE_CREATE = 1;  ///< The login file was good; the client goes on to connect.

    // Endpoints: from the settings at first, then from the server configuration
    static std::string serverListURL;
    static std::string appleReviewServerListURL;
    static std::string gameResConfigURL;
    static std::string serverChannelIDsURL;
    static std::string recentServerListURL;
    static std::string loginServerStatusURL;
    static std::string SDKLoginCheckURL;
    static std::string iAppPayRequestURL;
    static std::string reportPlayerActionPointURL;
    static std::string reportLoginSuccessURL;
    static std::string reportCreateRoleSuccessURL;
    static std::string CDKeyURL;
    static std::string shareAppURL;
    static std::string shareAppQRCodeImageURL;
    static std::string appURL;
    static std::string resBaseUrl;
    /// Addresses that only scripts read (single channels' payments, further resource servers), by member name.
    static std::map<std::string, std::string, std::less<>> scriptURLs;

    // The server configuration
    static std::map<std::string, ConfigParam, std::less<>> serverConfigParams;
    static inline int serverResVersion = -1;
    static std::string serverAppVersion;
    static inline uint32_t channelPayWay = 2;  ///< 2 pays through the payment service, 4 through the channel SDK.
    static inline bool isAppleReviewVersion = false;

    // Build, channel and account
    static std::string sdkName;
    static inline int platform = -1;
    static inline int channel = -1;      ///< The client's own channel id.
    static inline int sdkChannel = -1;   ///< The channel SDK's id for it.
    static inline int roleChannel = -1;  ///< The channel of the role that logs in.
    static inline int appID = -1;
    static std::string productCode;
    static std::string IAppPaySchemesURL;
    static std::string accountID;
    static std::string uid;
    static std::string userToken;  ///< A secret, like `pass` and `loginkey`: never logged.
    static std::string pass;
    static std::string checktime;
    static std::string loginTime;
    static std::string loginkey;
    static inline bool isTestUser = false;
    static inline bool isLoadReconectServersByRemote = false;
    static inline bool hasChannelServerList = false;

    // The chosen game server
    static ServerInfo serverInfo;
    static std::string host;
    static inline int port = 0;
    static inline uint32_t verifyId = 0;
    static inline int roleCode = ROLE_CODE_DEBUG;
    static inline bool loginFailed = false;

    // The cross server
    static std::string remotehost;
    static inline int remoteport = 0;
    static inline int remoteverifyId = 0;
    static inline int crossaction = 0;  ///< The action that took the player there.

    static int remote();
    static void setRemote(int tag);
    static bool isRemoted() { return remote() == CROSSSERVER_TAG; }
    static bool isRemoting() { return remote() == CROSSING_TAG; }
    static bool isNotRemote() { return remote() == GAMESERVER_TAG; }
    /// The server time at which remote() last changed; -1 when it never has.
    static double lastCrossserverTagChangeTime();

    /// Sets the endpoints and the identity of the build.
    static void setDefaults(const Settings& settings);

    /// Fills the members above from serverConfigParams. A key without an entry leaves its member as it is, and so
    /// does a number that cannot be read. "appversion" and "applereviewversion" are the caller's.
    static void readServerConfig(bool useTestValues);
};

}  // namespace jade
