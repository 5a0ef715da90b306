#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

class IToolManager;
class IZqStream;

/// Makes the tools of the tool-definition resources and registers them with the tool manager, held from `Open` to
/// `Close`; `Close` has the manager sort them and choose the default tools. The touch workspace's tools, from their
/// own resources, go to the touch tool collector on the tool manager's object instead, whose setup `Close` runs.
///
/// An entry is, in stream order: the tool's class, a definition value, the parent tool's class (0 for a top-level
/// tool), the tool's number, its group, a further number, another definition value, the icon (int16) and its
/// plug-in, and, only for a tool that takes them, two numbers and a flag.
class ToolInitializer {
public:
    enum class Registry { kDesktop, kTouch };
    static constexpr double kPriority = 99.0;
    static constexpr double kTouchPriority = 101.0;

    explicit ToolInitializer(Registry registry = Registry::kDesktop);
    ~ToolInitializer();
    ToolInitializer(const ToolInitializer&) = delete;
    ToolInitializer& operator=(const ToolInitializer&) = delete;

    void Open(std::uint32_t locale);
    void Close(std::uint32_t locale);
    /// Reads and registers one entry.
    void Parse(IZqStream& stream);

    [[nodiscard]] double GetPriority() const { return registry_ == Registry::kTouch ? kTouchPriority : kPriority; }

private:
    [[nodiscard]] bool IsVetoed(ClassID toolClass) const;

    Registry registry_;
    InterfacePtr<IToolManager> manager_;
    std::uint32_t locale_ = 0;
};

/// Registers the tools of every tool-definition resource ("*.tldf") when some plug-in provides tools.
void RegisterResourceTools(std::uint32_t locale);
/// The same for the touch workspace's tools ("*.ttld"), into the touch tool collector.
void RegisterTouchResourceTools(std::uint32_t locale);
