/*
 * Walks the system's list of interface addresses and returns the last one of the wanted family as
 * numeric text.
 */
#include "net/ip_utils.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>

#include <memory>

namespace jade {

std::string IPUtils::GetIP(ADDRESSFAM family) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    // Frees the list on every way out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);

    const bool v6 = family == ADDRESSFAM::IPv6;
    std::string last;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may have no address, so the null test comes first.
        if (!each->ifa_addr || each->ifa_addr->sa_family != (v6 ? AF_INET6 : AF_INET)) continue;
        char text[NI_MAXHOST];
        const socklen_t size = v6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        // NI_NUMERICHOST avoids a name lookup. A failed conversion keeps the address found before.
        if (getnameinfo(each->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) last = text;
    }
    return last;
}

}  // namespace jade
