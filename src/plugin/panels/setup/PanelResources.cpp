/*
 * Creates panels from the resource lists on disk and hands them to the panel manager.
 * `RegisterResourcePanels` drives the work: for kits and then for panels it opens an initializer,
 * compiles each list from text to bytes, and lets `ParseResource` turn the entries into adopted
 * views. `Open` must come before `ParseResource`, since it supplies the manager and the locale
 * that views are created with, and `Close` ends the session by dropping the manager.
 */
#include "plugin/panels/setup/PanelResources.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/streams/ResourceText.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/IPanelProvider.h"
#include "hostlib/widgets/panels/PaletteRef.h"
#include "platform/lumo/core/Assertions.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::int16_t kToolbarKit = 1;
constexpr std::int16_t kControlBarKit = 2;
constexpr std::int16_t kTabPanelKit = 4;

// The kit numbers are 1, 2 and 4; another value, such as 3, asserts and is then treated as a tab
// panel container.
PaletteRefType PaletteTypeOfKit(std::int16_t kit)
{
    switch (kit) {
    case kToolbarKit:
        return PaletteRefType::kToolbar;
    case kControlBarKit:
        return PaletteRefType::kControlBar;
    case kTabPanelKit:
        return PaletteRefType::kTabPanelContainer;
    default:
        ASSERT_FAIL("Illegal kit type. See KitList.h");
        return PaletteRefType::kTabPanelContainer;
    }
}

struct ResourceEntry {
    std::int16_t view = 0;
    std::uint32_t viewPlugin = 0;
    std::int16_t resizable = 0;
    std::uint32_t action = 0;
    ZqString name;
    ZqString menuPath;
    double menuPosition = 0;
    std::int16_t icon = 0;
    std::uint32_t iconPlugin = 0;
    std::uint32_t panelKind = 0;

    void ReadWrite(IZqStream& stream)
    {
        // The order of the arguments is the order of the fields in the stream, so it has to match
        // the compiled resource; swapping two of them would misread the rest of the entry and
        // those after it.
        stream.Xfer(view, viewPlugin, resizable, action, name, menuPath, menuPosition, icon, iconPlugin, panelKind);
    }
};

} // namespace

void PanelResourceInitializer::Open(std::uint32_t locale)
{
    if (manager_)
        ASSERT_FAIL(kind_ == Kind::kPanels ? "PanelInitializer::Open called while previous session still open"
                                           : "KitInitializer::Open called while previous session still open");
    locale_ = locale;
    manager_ = FromSingleton<IPanelMgr>(kPanelMgrBoss).get();
}

void PanelResourceInitializer::Close()
{
    manager_ = nullptr;
}

void PanelResourceInitializer::ParseResource(IZqStream& stream)
{
    if (!manager_)
        ASSERT_FAIL(kind_ == Kind::kPanels ? "PanelInitializer used before Open called"
                                           : "KitInitializer used before Open called");
    PaletteRefType type = PaletteRefType::kTabPanelContainer;
    // Just the kit lists begin with a kit number, which sets the palette type for all entries of
    // that list. A panel list begins directly with its count and keeps the tab panel container
    // type.
    if (kind_ == Kind::kKits) {
        std::int16_t kit = 0;
        stream.Xfer(kit);
        type = PaletteTypeOfKit(kit);
    }
    std::int32_t count = 0;
    stream.Xfer(count);
    // The count comes from the resource, so the stream's state is tested too: a list that claims
    // ten entries but holds three ends when the data runs out.
    for (std::int32_t i = 0; i < count && stream.IsGood(); ++i) {
        ResourceEntry entry;
        entry.ReadWrite(stream);
        // Tested again after reading, because an entry cut short is incomplete and must not be
        // adopted. Entries adopted before it stay.
        if (!stream.IsGood() || !manager_)
            return;
        const InterfacePtr<IControlView> view =
            manager_->CreateControlView(locale_, ResourceID{std::uint32_t(entry.view)}, PluginID{entry.viewPlugin});
        if (!view) {
            ASSERT_FAIL(kind_ == Kind::kPanels ? "Could not create panel from Panel resource"
                                               : "Could not create panel from Kit resource");
            // The entry has been read in full by now, so skipping it leaves the stream at the next
            // one and costs a single panel.
            continue;
        }
        // The name is translated before it is handed over, while the menu path is passed as
        // stored.
        manager_->AdoptPanel(type, view.get(), entry.resizable != 0, entry.name.Translated(), ActionID{entry.action},
                             entry.menuPath, entry.menuPosition, entry.panelKind, PluginID{entry.iconPlugin},
                             ResourceID{std::uint32_t(entry.icon)});
    }
}

void RegisterResourcePanels(std::uint32_t locale)
{
    for (const auto kind : {PanelResourceInitializer::Kind::kKits, PanelResourceInitializer::Kind::kPanels}) {
        const bool kits = kind == PanelResourceInitializer::Kind::kKits;
        // The services are not called here; having none registered for a kind means that its lists
        // are not read at all.
        if (QueryServices<IQ7ServiceProvider>(kits ? kKitRegisterService : kPanelRegisterService).empty())
            continue;
        PanelResourceInitializer initializer(kind);
        initializer.Open(locale);
        for (const TyFile& file : Resources::FindAll(kits ? ".klst" : ".plst")) {
            std::ifstream input(file.GetPath());
            std::stringstream text;
            text << input.rdbuf();
            std::string problem;
            const auto bytes = CompileResourceText(text.str(), problem);
            if (!bytes) {
                ASSERT_FAIL(("Cannot read " + file.GetPath().string() + ": " + problem).c_str());
                // A list that does not compile is reported with its path and the reason, and the
                // remaining lists are still read.
                continue;
            }
            MemoryReadStream stream(*bytes);
            initializer.ParseResource(stream);
        }
        initializer.Close();
    }
}
