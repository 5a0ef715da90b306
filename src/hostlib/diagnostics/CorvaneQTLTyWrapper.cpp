#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"

#include "platform/lumo/core/Trace.h"

#include <atomic>
#include <mutex>

namespace {

constexpr std::string_view kChannel = "telemetry";

std::mutex sinkMutex;
CorvaneQTLTyWrapper::Sink sink;
std::atomic<std::int32_t> nextGroupId = 1;

std::string Describe(const TelemetryRecord& record)
{
    std::string text = record.category + "/" + record.subcategory + "/" + record.subtype;
    for (const auto& [key, value] : record.data)
        text.append(" ").append(key).append("=").append(value);
    return text;
}

void Send(const TelemetryRecord& record)
{
    CorvaneQTLTyWrapper::Sink current;
    {
        const std::lock_guard lock(sinkMutex);
        current = sink;
    }
    if (current)
        current(record);
    else
        lumocore::debug::Trace(1, kChannel, Describe(record));
}

} // namespace

const std::string* TelemetryRecord::Find(std::string_view key) const
{
    for (const auto& [name, value] : data)
        if (name == key)
            return &value;
    return nullptr;
}

struct GroupEventAccess {
    static void End(QK_GroupEvent& event)
    {
        auto group = std::exchange(event.group_, std::nullopt);
        auto sendTo = std::exchange(event.sendTo_, {});
        if (group && sendTo)
            sendTo(*group);
        else if (group)
            Send(*group);
    }
    static void Open(QK_GroupEvent& event, std::int32_t id, TelemetryRecord group,
                     std::function<void(const TelemetryRecord&)> sendTo)
    {
        End(event);
        event.id_ = id;
        event.group_ = std::move(group);
        event.sendTo_ = std::move(sendTo);
    }
    static TelemetryRecord* Group(QK_GroupEvent& event, std::int32_t id)
    {
        return event.group_ && event.id_ == id ? &*event.group_ : nullptr;
    }
};

QK_GroupEvent::~QK_GroupEvent()
{
    GroupEventAccess::End(*this);
}

namespace CorvaneQTLTyWrapper {

bool Ty_UTNewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                       std::int32_t& groupId, QK_GroupEvent& event)
{
    return Ty_UTNewDataGroup(category, subcategory, subtype, groupId, event, {});
}

bool Ty_UTNewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                       std::int32_t& groupId, QK_GroupEvent& event, std::function<void(const TelemetryRecord&)> sendTo)
{
    if (category.empty())
        return false;
    groupId = nextGroupId++;
    GroupEventAccess::Open(
        event, groupId,
        {TelemetryRecord::Kind::kGroup, std::string(category), std::string(subcategory), std::string(subtype), {}},
        std::move(sendTo));
    return true;
}

bool Ty_UTAddToGroup(std::int32_t groupId, std::string_view key, std::string_view value, QK_GroupEvent& event)
{
    auto* group = GroupEventAccess::Group(event, groupId);
    if (group == nullptr)
        return false;
    group->data.emplace_back(key, value);
    return true;
}

void Ty_UTLogEvent(std::string_view category, std::string_view subcategory, std::string_view detail)
{
    Send({TelemetryRecord::Kind::kEvent, std::string(category), std::string(subcategory), std::string(detail), {}});
}

void SetTelemetrySink(Sink newSink)
{
    const std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}

} // namespace CorvaneQTLTyWrapper
