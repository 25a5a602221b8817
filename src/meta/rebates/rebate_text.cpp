#include "meta/rebates/rebate_text.h"

#include "core/text/text.h"
#include "engine/base/log.h"

namespace jade::RebateText {
std::optional<std::vector<int>> numbers(const std::string& text, size_t least, bool exactly) {
    const std::vector<std::string> fields = split(text, '|');
    if (fields.size() < least || (exactly && fields.size() != least)) {
        logWarning("A rebate state has {} fields, not {}{}: \"{}\"", fields.size(), exactly ? "" : "at least ", least,
                   text);
        return std::nullopt;
    }
    std::vector<int> values;
    for (size_t i = 0; i < least; ++i) {
        const std::optional<int> value = tryParseNumber<int>(fields[i]);
        if (!value) {
            logWarning("A rebate state holds \"{}\", which is no number: \"{}\"", fields[i], text);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace jade::RebateText
