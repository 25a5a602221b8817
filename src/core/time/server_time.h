#pragma once

namespace jade {

/// The server clock, as a connection sees it. Both operations may be called from any thread.
class IServerTime {
public:
    /// Takes the server's time in milliseconds since 1970, UTC.
    virtual void setServerTime(double utcMs) = 0;
    /// The server's wall clock in milliseconds since 1970: its zone is already added.
    virtual double serverTime() const = 0;

protected:
    ~IServerTime() = default;
};

}  // namespace jade
