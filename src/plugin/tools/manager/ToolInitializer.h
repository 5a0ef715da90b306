#pragma once

#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

class IToolManager;
class IZqStream;

/// Makes the tools of the tool-definition resources and registers them with the tool manager, held from `Open` to
/// `Close`; `Close` has the manager sort them and choose the default tools.
///
/// An entry is, in stream order: the tool's class, a definition value, the parent tool's class (0 for a top-level
/// tool), the tool's number, its group, a further number, another definition value, the icon (int16) and its
/// plug-in, and, only for a tool that takes them, two numbers and a flag.
class ToolInitializer {
public:
    static constexpr double kPriority = 99.0;

    ToolInitializer();
    ~ToolInitializer();
    ToolInitializer(const ToolInitializer&) = delete;
    ToolInitializer& operator=(const ToolInitializer&) = delete;

    void Open(std::uint32_t locale);
    void Close(std::uint32_t locale);
    /// Reads and registers one entry.
    void Parse(IZqStream& stream);

private:
    InterfacePtr<IToolManager> manager_;
    std::uint32_t locale_ = 0;
};

/// Registers the tools of every tool-definition resource ("*.tldf") when some plug-in provides tools.
void RegisterResourceTools(std::uint32_t locale);
