/*
 * Gives scripts the text, JSON, word filter, random number and time helpers, mostly as functions
 * of namespaces, with `DateTime` as a class. Most entries bind the C++ function directly; `Format`
 * and `formatText` need an adapter, because one takes a callback and the other a list of texts.
 */
#include "core/json.h"
#include "core/lua/lua_constants.h"
#include "core/numbers.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "core/text/word_filter.h"
#include "core/time/time_utils.h"

namespace jade {

LUA_NAMESPACE(StringUtils) {
    // `expand` is generic because `Format` decides how many pieces it passes; each call runs the
    // script's handler and turns the result into text. The outer lambda must stay without
    // captures, since the binder converts it to a function pointer.
    type.function("Format", [](std::string_view message, const Ref<Function>& handler, int channel) {
        const auto expand = [&](const auto&... span) { return toText(handler->call(span...)); };
        return Self::Format(message, expand, channel);
    });
    LUA_MEMBER(FormatNumber);
    LUA_MEMBER(matchString);
    LUA_MEMBER(Trim);
    LUA_MEMBER(CheckSpecialWord);
    LUA_MEMBER(GetColorString);
    // Arity 1 guarantees that `args.front()` exists, if only as nil. The rest become texts:
    // `formatText(t, 7, "x")` collects two, and `formatText(t)` none.
    type.variadic("formatText", 1, [](std::span<const Value> args) {
        std::vector<std::string> texts;
        for (const Value& argument : args.subspan(1)) texts.push_back(toText(argument));
        return Value(formatTexts(args.front().asText(), texts));
    });
    type.function("parseJson", &parseJson);
    type.function("toJson", &toJson);
}

LUA_NAMESPACE(StringsCommonUtils) {
    LUA_MEMBER(DigitToReferedMeasurement);
}

LUA_NAMESPACE(WordFilter) {
    LUA_MEMBER(Filter);
    LUA_MEMBER(HasDirtyWord);
    LUA_MEMBER(CheckDirtyWord);
}

LUA_NAMESPACE(MathUtils) {
    LUA_MEMBER(RandInt);
}

LUA_NAMESPACE(TimeUtils) {
    LUA_CONSTANTS(FORMAT_YYMMDD, FORMAT_YYYYMMDD, FORMAT_HHmmSS, FORMAT_YYMMDDHH, FORMAT_YYMMDDHHmm,
                  FORMAT_YYYYMMDDHHmmSS, FORMAT_MMDD, FORMAT_HHmm, FORMAT_SERVER_TIME);
    LUA_MEMBER(TimeSecToString);
    LUA_MEMBER(TimeMSToString);
    LUA_MEMBER(FormatTimeSec);
    LUA_MEMBER(FormatTimeSec2);
    LUA_MEMBER(TimestampToString);
    LUA_MEMBER(TimestampToStringLua);
    LUA_MEMBER(MillSecondByTimeString);
    LUA_MEMBER(TimeToString);
    LUA_MEMBER(TimeToDate);
    LUA_MEMBER(GetBetweenDays);
    LUA_MEMBER(GetBetweenMS);
}

LUA_CLASS(DateTime) {
    LUA_MEMBER(fromMilliseconds);
    // The last three parameters are 0 when a script leaves them out.
    LUA_MEMBER(of).defaults(0, 0, 0);
    LUA_MEMBER(now);
    LUA_MEMBER(tryParse);
    LUA_MEMBER(format);
    LUA_GETTER(milliseconds);
    LUA_GETTER(year);
    LUA_GETTER(month);
    LUA_GETTER(day);
    LUA_GETTER(dayOfWeek);
    LUA_GETTER(hour);
    LUA_GETTER(minute);
    LUA_GETTER(second);
    LUA_GETTER(timeOfDay);
    LUA_GETTER(date);
    LUA_MEMBER(addMilliseconds);
    LUA_MEMBER(addSeconds);
    LUA_MEMBER(addDays);
}

}  // namespace jade
