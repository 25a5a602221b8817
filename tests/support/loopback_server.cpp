/*
 * Wraps a blocking TCP listener and at most one accepted connection over POSIX sockets. The
 * constructor binds, listens and sets the options; accept must come before read, write or abort,
 * which work on the connection. Results that pass through checked turn into a std::system_error
 * built from errno when they are negative.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace jade::test {
namespace {

constexpr timeval PATIENCE{.tv_sec = 60, .tv_usec = 0};

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "LoopbackServer");
    return result;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(checked(::socket(AF_INET, SOCK_STREAM, 0))) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    checked(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size));
    checked(::listen(listener_, SOMAXCONN));
    // The zeroed address asks for port 0, which lets the kernel pick a free one, so the real
    // number has to be read back.
    checked(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size));
    port_ = ntohs(address.sin_port);

    // Accepted connections inherit these.
    const int on = 1;
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    setsockopt(listener_, SOL_SOCKET, SO_SNDTIMEO, &PATIENCE, sizeof PATIENCE);
}

LoopbackServer::~LoopbackServer() {
    close();
    ::close(listener_);
}

void LoopbackServer::accept() {
    close();
    connection_ = checked(::accept(listener_, nullptr, nullptr));
}

std::vector<uint8_t> LoopbackServer::read(size_t count) {
    std::vector<uint8_t> bytes(count);
    // MSG_WAITALL waits for the full count. If the peer closes after 3 of 8 bytes, recv returns 3
    // and the vector shrinks to that.
    if (count > 0) bytes.resize(checked(::recv(connection_, bytes.data(), count, MSG_WAITALL)));
    return bytes;
}

void LoopbackServer::write(std::span<const uint8_t> bytes) {
    // send may take only a part, so the span moves on by what was taken. MSG_NOSIGNAL makes a
    // closed peer an error instead of a SIGPIPE that would end the process.
    while (!bytes.empty())
        bytes = bytes.subspan(checked(::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

// The -1 marks that there is no connection, so closing twice does nothing.
void LoopbackServer::close() {
    if (connection_ >= 0) ::close(connection_);
    connection_ = -1;
}

void LoopbackServer::abort() {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(connection_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close();
}

}  // namespace jade::test
