#include "widgets/text/markup.h"

#include <utf8.h>

#include <array>
#include <charconv>
#include <iterator>
#include <optional>

namespace jade {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr std::string_view LINK_TAG = "url=";
constexpr size_t RGB_DIGITS = 6;
constexpr size_t RGBA_DIGITS = 8;

char32_t readCodePoint(std::string_view text, size_t& at) {
    auto next = text.begin() + at;
    uint32_t code = 0;
    if (utf8::internal::validate_next(next, text.end(), code) != utf8::internal::UTF8_OK) {
        ++at;
        return REPLACEMENT_CHARACTER;
    }
    at = next - text.begin();
    return code;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(std::vector<std::string>& links) : links_(links) {}

    /// Applies what stands between a pair of brackets; false when it is no tag.
    bool apply(std::string_view tag) {
        if (const auto color = parseColor(tag)) {
            push(Color32::from(*color));
        } else if (tag == "-") {
            pop();
        } else if (tag == "u" || tag == "/u") {
            underlined_ = tag == "u";
        } else if (tag.starts_with(LINK_TAG)) {
            link_ = static_cast<int16_t>(links_.size());
            links_.emplace_back(tag.substr(LINK_TAG.size()));
        } else if (tag == "/url") {
            link_ = MarkedChar::NO_LINK;
        } else {
            // "[c]" asks that colours replace the label's own instead of tinting it, which they always do here.
            return tag == "c" || tag == "/c";
        }
        return true;
    }

    /// Applies what stands between angle brackets, the markup of many of the game's own texts: "font" with or
    /// without a colour ("color='#rrggbb'"), "u" and "b", each with its closing tag. False when it is none of these.
    bool applyHtml(std::string_view tag) {
        if (tag == "/font") {
            pop();
        } else if (tag == "font" || tag.starts_with("font ")) {
            push(htmlColor(tag));
        } else if (tag == "u" || tag == "/u") {
            underlined_ = tag == "u";
        } else {
            return tag == "b" || tag == "/b";
        }
        return true;
    }

    MarkedChar mark(char32_t code, size_t index) const {
        const std::optional<Color32> color = depth_ > 0 ? colors_[(depth_ - 1) % colors_.size()] : std::nullopt;
        return {.code = code,
                .index = static_cast<uint32_t>(index),
                .color = color.value_or(Color32()),
                .link = link_,
                .colored = color.has_value(),
                .underlined = underlined_};
    }

private:
    /// A "font" without a colour of its own keeps the one around it.
    void push(std::optional<Color32> color) {
        if (!color && depth_ > 0) color = colors_[(depth_ - 1) % colors_.size()];
        colors_[depth_++ % colors_.size()] = color;
    }
    void pop() { depth_ -= depth_ > 0 ? 1 : 0; }

    /// The "#rrggbb" after "color" and "=", quoted or not, with blanks around the "=".
    static std::optional<Color32> htmlColor(std::string_view tag) {
        const size_t name = tag.find("color");
        const size_t hash = name == std::string_view::npos ? name : tag.find('#', name);
        if (hash == std::string_view::npos) return std::nullopt;
        for (const char between : tag.substr(name + 5, hash - name - 5)) {
            if (between != ' ' && between != '=' && between != '\'' && between != '"') return std::nullopt;
        }
        const auto color = parseColor(tag.substr(hash + 1, RGB_DIGITS));
        return color ? std::optional(Color32::from(*color)) : std::nullopt;
    }

    std::vector<std::string>& links_;
    /// A ring: a text that never closes its colours forgets only the outermost. None: a "font" outside any colour.
    std::array<std::optional<Color32>, 32> colors_{};
    size_t depth_ = 0;
    int16_t link_ = MarkedChar::NO_LINK;
    bool underlined_ = false;
};

}  // namespace

std::optional<Color> parseColor(std::string_view digits) {
    if (digits.size() != RGB_DIGITS && digits.size() != RGBA_DIGITS) return std::nullopt;
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    if (digits.size() == RGB_DIGITS) rgba = rgba << 8 | 0xFF;
    return Color(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

void parseMarkup(std::string_view text, bool markup, MarkedText& out) {
    out.chars.clear();
    out.links.clear();
    OpenTags tags(out.links);
    for (size_t at = 0; at < text.size();) {
        if (markup && text[at] == '[') {
            const size_t close = text.find(']', at);
            if (close != std::string_view::npos && tags.apply(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        if (markup && text[at] == '<') {
            const size_t close = text.find('>', at);
            const std::string_view tag = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
            if (tag == "br" || tag == "br/" || tag == "br /") {
                out.chars.push_back(tags.mark(U'\n', at));
                at = close + 1;
                continue;
            }
            if (!tag.empty() && tags.applyHtml(tag)) {
                at = close + 1;
                continue;
            }
        }
        const size_t index = at;
        const char32_t code = readCodePoint(text, at);
        if (code >= U' ' || code == U'\n' || code == U'\t') {
            out.chars.push_back(tags.mark(code, index));
        }
    }
}

std::string stripMarkup(std::string_view text) {
    MarkedText marked;
    parseMarkup(text, true, marked);
    std::string plain;
    for (const MarkedChar& each : marked.chars) {
        utf8::append(each.code, std::back_inserter(plain));
    }
    return plain;
}

}  // namespace jade
