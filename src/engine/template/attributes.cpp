/*
 * Turns the text of XML attributes into layer masks, ranges, curves and lists of points.
 * `readBetween`, `readCurve` and `readPoints` each set a `Scanner` on one attribute, which eats
 * the text from the front as values and marks are read. An absent attribute gives the fallback in
 * the first and an empty result in the other two. Malformed text ends in `fail` of the element.
 * The templates are defined here, so a new value type needs its own instantiation at the end as
 * well as a branch in `Scanner::read`.
 */
#include "engine/template/attributes.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace jade {
namespace {

constexpr int LAYER_COUNT = 32;

/// Walks the text of one attribute.
class Scanner {
public:
    Scanner(const XmlNode& element, std::string_view name)
        : element_(element), name_(name), rest_(element.attribute(name).value_or("")) {}

    bool atEnd() {
        // With nothing but blanks left the search gives `npos`, which the minimum cuts to the
        // length of the text; removing more than that is undefined.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
        return rest_.empty();
    }

    bool skip(char mark) {
        if (atEnd() || rest_.front() != mark) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void expect(bool found, std::string_view what) const {
        if (!found) element_.fail(fmt::format("\"{}\": expected {} at \"{}\"", name_, what, rest_));
    }

    template <class T>
    T read() {
        if constexpr (std::is_same_v<T, float>) {
            return number();
        } else if constexpr (std::is_same_v<T, Vec3>) {
            // One number stands for all three.
            const float x = number();
            // Braces fix the order of evaluation, so y is read before z. A single number counts as
            // such only before a semicolon or the end: in a curve without semicolons the time of
            // the next key would be taken for y.
            return atEnd() || rest_.front() == ';' ? Vec3(x) : Vec3{x, number(), number()};
        } else {
            return color();
        }
    }

private:
    float number() {
        // Called only to pass over blanks, which `from_chars` does not do.
        atEnd();
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // `from_chars` also accepts "inf" and "nan", hence the second test.
        expect(error == std::errc() && std::isfinite(value), "a number");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    Color color() {
        skip('#');
        uint32_t bits = 0;
        const auto digits = std::from_chars(rest_.data(), rest_.data() + rest_.size(), bits, 16).ptr - rest_.data();
        // The count covers the whole run of hex digits, even one too long for 32 bits, so nine
        // digits are refused rather than cut.
        expect(digits == 6 || digits == 8, "a colour");
        rest_.remove_prefix(digits);
        // Six digits carry no alpha and become opaque: ff8000 turns into ff8000ff.
        if (digits == 6) bits = bits << 8 | 0xff;
        return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
    }

    const XmlNode& element_;
    std::string_view name_;
    std::string_view rest_;
};

}  // namespace

void allowAttributes(const XmlNode& element, std::initializer_list<std::string_view> names) {
    for (const XmlAttribute& attribute : element.attributes()) {
        if (std::find(names.begin(), names.end(), attribute.name) == names.end()) {
            element.fail(fmt::format("<{}> has no attribute \"{}\"", element.name(), attribute.name));
        }
    }
}

int toLayer(const XmlNode& element, float number) {
    // Written as a negation so that NaN is refused too, before the cast below, which would be
    // undefined for it.
    if (!(number >= 0 && number < LAYER_COUNT)) element.fail(fmt::format("there is no layer {}", number));
    return static_cast<int>(number);
}

uint32_t readLayers(const XmlNode& element) {
    if (!element.has("layers")) return ALL_LAYERS;
    uint32_t mask = 0;
    for (const float layer : element.numbers("layers")) mask |= layerMask(toLayer(element, layer));
    return mask;
}

template <class T>
Between<T> readBetween(const XmlNode& element, std::string_view name, Between<T> fallback) {
    if (!element.has(name)) return fallback;
    Scanner scanner(element, name);
    const T low = scanner.read<T>();
    // "2~5" gives 2 to 5, and "2" gives 2 to 2. The ends are not put in order.
    const T high = scanner.skip('~') ? scanner.read<T>() : low;
    scanner.expect(scanner.atEnd(), "the end");
    return {low, high};
}

template <class T>
Curve<T> readCurve(const XmlNode& element, std::string_view name) {
    Curve<T> curve;
    for (Scanner scanner(element, name); !scanner.atEnd(); scanner.skip(';')) {
        const float time = scanner.read<float>();
        // Equal times pass, so two keys at one moment can make a jump.
        scanner.expect(time >= curve.endTime(), "rising times");
        scanner.expect(scanner.skip(':'), "a colon");
        curve.keys.push_back({time, scanner.read<T>()});
    }
    return curve;
}

std::vector<Vec3> readPoints(const XmlNode& element, std::string_view name) {
    std::vector<Vec3> points;
    for (Scanner scanner(element, name); !scanner.atEnd(); scanner.skip(';')) points.push_back(scanner.read<Vec3>());
    return points;
}

template Between<float> readBetween(const XmlNode&, std::string_view, Between<float>);
template Between<Color> readBetween(const XmlNode&, std::string_view, Between<Color>);
template Curve<float> readCurve(const XmlNode&, std::string_view);
template Curve<Vec3> readCurve(const XmlNode&, std::string_view);
template Curve<Color> readCurve(const XmlNode&, std::string_view);

}  // namespace jade
