/*
 * Sends a hang's beginning and end as telemetry groups of named text values. A stack goes out as
 * one group for each line, and an end goes through the same SendStackLine with a fixed number and
 * text. Both carry the begin time, by which the groups of one hang can be matched.
 */
#include "plugin/shell/hang_monitor/HangTelemetry.h"

#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"

namespace tessary::hang_telemetry {
namespace {

using namespace CorvaneQTLTyWrapper;

std::string Cut(const std::string& text)
{
    return text.substr(0, kMaxTextLength);
}

void SendStackLine(const std::string& typeName, const std::string& stackNumber, const std::string& line,
                   const std::string& subtype, const std::string& beginTime)
{
    QK_GroupEvent event;
    std::int32_t group = 0;
    // Without a group there is nothing to add to, so the line is dropped and the caller is not
    // told.
    if (!Ty_UTNewDataGroup("HangMonitor", "HangEvent", subtype, group, event))
        return;
    Ty_UTAddToGroup(group, "HangType", typeName, event);
    Ty_UTAddToGroup(group, "HangStackNumber", stackNumber, event);
    Ty_UTAddToGroup(group, "HangStack", line, event);
    Ty_UTAddToGroup(group, "HangBeginTimeStamp", beginTime, event);
}

} // namespace

std::string TypeName(HangType type)
{
    // Types other than kForceQuit, kNone included, are named "MainThread".
    return type == HangType::kForceQuit ? "ForceQuit" : "MainThread";
}

std::string BeginTimeText(std::int64_t timestamp)
{
    // The division drops the fraction: 25,000,000 units give "2".
    return std::to_string(timestamp / 10'000'000);
}

void SendStack(HangType type, const std::vector<std::string>& lines, const std::string& beginTime)
{
    const std::string typeName = TypeName(type);
    for (std::size_t number = 0; number < lines.size(); ++number)
        SendStackLine(typeName, std::to_string(number), Cut(lines[number]), typeName, beginTime);
}

void SendStackError(HangType type, const std::vector<std::string>& lines, const std::string& beginTime)
{
    const std::string typeName = TypeName(type);
    QK_GroupEvent event;
    std::int32_t group = 0;
    if (!Ty_UTNewDataGroup("HangMonitorError", "HangMonitorError", typeName, group, event))
        return;
    Ty_UTAddToGroup(group, "HangType", typeName, event);
    // An empty list gives an empty message, because front() on an empty vector is undefined.
    Ty_UTAddToGroup(group, "HangErrorMessage", lines.empty() ? std::string() : Cut(lines.front()), event);
    Ty_UTAddToGroup(group, "HangBeginTime", beginTime, event);
}

void SendHangEnd(HangType type, const std::string& beginTime)
{
    SendStackLine(TypeName(type), "2147483647", "HangEnd", "HangEvent", beginTime);
}

} // namespace tessary::hang_telemetry
