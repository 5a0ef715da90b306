#pragma once

// The plug-ins' panel and kit resources, from which panels are registered as the panel manager starts. A panel
// resource lists tab panels; a kit resource names the kind of bar its panels become first. Each entry names the view
// resource its panel is made from.
//
// A resource file holds the resource's stream form written out as text (see ResourceText.h).

#include "hostlib/object_model/Ids.h"
#include "hostlib/streams/ResourceText.h"

#include <optional>
#include <string>
#include <string_view>

class IPanelMgr;
class IZqStream;

/// Reads the entries of panel or kit resources and adopts one panel for each into the panel manager, held from
/// `Open` to `Close`.
class PanelResourceInitializer {
public:
    enum class Kind { kPanels, kKits };

    explicit PanelResourceInitializer(Kind kind)
        : kind_(kind)
    {
    }

    void Open(std::uint32_t locale);
    void Close();
    /// Kits are read before panels.
    [[nodiscard]] double GetPriority() const { return kind_ == Kind::kKits ? 199.0 : 250.0; }
    void ParseResource(IZqStream& stream);

private:
    Kind kind_;
    std::uint32_t locale_ = 0;
    IPanelMgr* manager_ = nullptr;
};

/// Registers the panels of every kit resource ("*.klst") and then of every panel resource ("*.plst").
void RegisterResourcePanels(std::uint32_t locale);
