#pragma once

#include "engine/base/log.h"
#include "engine/data/xml.h"
#include "net/http/http_request.h"

namespace jade {

/// Hands a reply of the web service to `read` as XML. False when the request failed, the text is not XML, or `read`
/// throws because something is missing; the log then says which, and never quotes the reply as a whole.
template <class Reader>
bool readWebReply(const std::string& reply, const char* what, Reader read) {
    if (reply == HTTPRequest::FAILED) return false;
    try {
        read(XmlDocument::parse(reply, what));
        return true;
    } catch (const Error& error) {
        logError("cannot read {}: {}", what, error.what());
        return false;
    }
}

}  // namespace jade
