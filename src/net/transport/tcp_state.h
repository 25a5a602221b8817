#pragma once

#include <cstdint>
#include <string>

namespace jade {

enum class TCP_STATE : int32_t {
    NONE = 0,
    CONNECTED = 1,
    PAUSED = 2,
    CLOSED = 3,
    ERROR = 4,         ///< connecting failed
    READ_ZERO = 5,     ///< the server closed the connection
    PACK_ILLEGAL = 6,  ///< a header made no sense
    OUTER = 7,         ///< the owner closed it
    EXCEPTION = 8,     ///< a socket error or time-out
};

/// Whether a connection in this state has ended or failed.
constexpr bool isBroken(TCP_STATE state) {
    return state >= TCP_STATE::CLOSED;
}

enum class ConnetType : int32_t {
    NORMAL = 0,
    RECONNECT = 1,
    CROSS_SERVER = 2,  ///< a side link
    OTHER_TYPE_1 = 3,
    OTHER_TYPE_2 = 4,
    OTHER_TYPE_3 = 5,
    OTHER_TYPE_4 = 6,
    OTHER_TYPE_5 = 7,
};

/// Where to connect, and what the connect packet says.
struct ConnectParams {
    std::string host;
    int port = 0;
    std::string account{};
    uint32_t verify = 0;
    uint32_t serverID = 0;
    int32_t platform = 0;
    int32_t channel = 0;
    ConnetType connetType = ConnetType::NORMAL;

    /// The own game server, as the last login reply named it.
    static ConnectParams gameServer(ConnetType type = ConnetType::NORMAL);
};

/// Whether the game connection belongs at this address: the cross server's while playing there, else the own server's.
bool isGameAddress(const std::string& host, int port);

}  // namespace jade
