#pragma once

#include <string_view>

#include "net/http/http_transfer.h"
#include "startup/telemetry/action_points.h"

/// Reports to the web service of how players move through the game. Nothing waits for one or repeats one that fails.
namespace jade::ReportPlayerActionPointUtils {

void ReportPlayerActionPoint(std::string_view point, std::string_view extension = {});
/// Measures the frame rate for five seconds, then reports it. A second call starts the measurement anew.
void ReportFPSInFiveScond();
void ReportFPS(int framesPerSecond);
void ReportLoginSuccess();
void ReportCreateRoleSuccess();
void ReportSystemInfo();

/// The fields of every action point, and those of the two success reports.
HttpForm getReportActionPointParam();
HttpForm getReportParam();

}  // namespace jade::ReportPlayerActionPointUtils
