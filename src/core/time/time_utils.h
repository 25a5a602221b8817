#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

/// Durations and server times as the panels show them. A timestamp counts milliseconds on the server's wall clock,
/// like TimerMgr::serverTime(). Whatever parses a text throws when the text does not fit its format.
namespace jade::TimeUtils {

// How packets and tables write dates. The same key selects the form in which TimestampToString() shows one.
inline constexpr auto FORMAT_YYMMDD = "yyMMdd";
inline constexpr auto FORMAT_YYYYMMDD = "yyyyMMdd";
inline constexpr auto FORMAT_HHmmSS = "HHmmss";
inline constexpr auto FORMAT_YYMMDDHH = "yyMMddHH";
inline constexpr auto FORMAT_YYMMDDHHmm = "yyMMddHHmm";
inline constexpr auto FORMAT_YYYYMMDDHHmmSS = "yyyyMMddHHmmss";
inline constexpr auto FORMAT_MMDD = "MMdd";
inline constexpr auto FORMAT_HHmm = "HHmm";
inline constexpr auto FORMAT_SERVER_TIME = "yyyy-MM-dd HH:mm:ss";

/// "1天1小时1分钟1秒" without the parts that are zero; "0秒" for 0 or less.
std::string TimeSecToString(int64_t sec);
/// "HH:mm:ss"; the hours wrap at 24.
std::string TimeMSToString(int64_t ms);
/// "mm:ss"; the minutes wrap at 100.
std::string FormatTimeSec(int64_t sec);
/// "mm:ss" with as many digits as the minutes need.
std::string FormatTimeSec2(int64_t sec);

/// "--:--:--" for a timestamp of 0.
std::string TimestampToString(int64_t time, std::string_view format);
std::string TimestampToStringLua(double serverTime, std::string_view format);

/// A date the servers wrote in their own zone, on the server clock; 0 for the text "0".
double MillSecondByTimeString(std::string_view timeString, std::string_view format);
/// Shows a date that travels as the decimal digits of `time`.
std::string TimeToString(uint32_t time, std::string_view format);
/// Reads such a date without regard to zones.
DateTime TimeToDate(uint32_t time, std::string_view format);

/// Whole periods of 24 hours from `time2` to `time1`, not midnights crossed.
int GetBetweenDays(int64_t time1, int64_t time2);
/// Milliseconds from `sTime2` to `sTime1`, both "HH:mm:ss" of the same day.
double GetBetweenMS(std::string_view sTime1, std::string_view sTime2);

}  // namespace jade::TimeUtils
