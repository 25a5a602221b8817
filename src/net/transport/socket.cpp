/*
 * Wraps a blocking TCP descriptor and turns failed system calls into exceptions. The constructor
 * resolves the host, opens the descriptor and connects, and the destructor closes it. Reads and
 * writes go through `checked`, which repeats interrupted calls.
 */
#include "net/transport/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/base/log.h"

namespace jade {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

[[noreturn]] void throwSocketError() {
    // An expired timeout shows as EAGAIN from a read or write and as EINPROGRESS from a connect;
    // callers see ETIMEDOUT for both.
    const bool timedOut = errno == EAGAIN || errno == EINPROGRESS;
    throw std::system_error(timedOut ? ETIMEDOUT : errno, std::generic_category());
}

/// Repeats a system call that a signal interrupted, and throws when it fails.
template <class Call>
size_t checked(Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0) return static_cast<size_t>(result);
        if (errno != EINTR) throwSocketError();
    }
}

AddressList resolve(const std::string& host, int port) {
    if (port <= 0 || port > UINT16_MAX) throw Error("port {} is out of range", port);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw Error("{}: {}", host, gai_strerror(status));
    }
    return {found, &freeaddrinfo};
}

}  // namespace

// Delegating makes the destructor run when the body throws.
Socket::Socket(const std::string& host, int port, std::chrono::milliseconds timeout) : Socket(-1) {
    const AddressList address = resolve(host, port);
    // SOCK_CLOEXEC keeps the descriptor from being inherited by programs that this process
    // executes.
    descriptor_ = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) throwSocketError();
    const int on = 1;
    // Sends small packets at once instead of letting the system gather them.
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Must come before the connect, which the send timeout limits as well.
    setTimeout(timeout);
    checked([&] { return ::connect(descriptor_, address->ai_addr, address->ai_addrlen); });
}

Socket::~Socket() {
    // The value is still -1 when resolving or opening failed, and then there is nothing to close.
    if (descriptor_ >= 0) ::close(descriptor_);
}

void Socket::setTimeout(std::chrono::milliseconds timeout) {
    // 1500 ms becomes 1 s and 500000 µs. Zero in both fields means waiting without limit.
    const timeval limit{.tv_sec = timeout.count() / 1000, .tv_usec = timeout.count() % 1000 * 1000};
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

std::span<uint8_t> Socket::read(std::span<uint8_t> buffer) {
    return buffer.first(checked([&] { return ::recv(descriptor_, buffer.data(), buffer.size(), 0); }));
}

void Socket::write(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        // One send may take only part: of 1000 bytes with 600 accepted, the next round offers 400.
        // When a later round throws, the earlier parts have already been handed over.
        bytes = bytes.subspan(checked([&] { return ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
    }
}

// The descriptor stays open until the destructor, so its number cannot be reused while another
// thread is still in a call on it.
void Socket::shutdown() {
    ::shutdown(descriptor_, SHUT_RDWR);
}

int Socket::localPort() const {
    sockaddr_in6 address{};  // the port lies at the same place in both families
    socklen_t size = sizeof address;
    // If this fails, the zeroed address gives port 0.
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

}  // namespace jade
