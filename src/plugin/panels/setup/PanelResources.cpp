#include "plugin/panels/setup/PanelResources.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/session/IServiceRegistry.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/IPanelMgr.h"
#include "hostlib/widgets/IPanelProvider.h"
#include "hostlib/widgets/PaletteRef.h"
#include "platform/lumo/core/Assertions.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

constexpr std::int16_t kToolbarKit = 1;
constexpr std::int16_t kControlBarKit = 2;
constexpr std::int16_t kTabPanelKit = 4;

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
        stream.Xfer(view, viewPlugin, resizable, action, name, menuPath, menuPosition, icon, iconPlugin, panelKind);
    }
};

template <class Number>
bool WriteNumber(MemoryWriteStream& stream, std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    stream.Xfer(value);
    return true;
}

bool WriteValue(MemoryWriteStream& stream, std::string_view type, std::string_view value)
{
    if (type == "int16" || type == "bool16")
        return WriteNumber<std::int16_t>(stream, value);
    if (type == "int32")
        return WriteNumber<std::int32_t>(stream, value);
    if (type == "id")
        return WriteNumber<std::uint32_t>(stream, value);
    if (type == "real")
        return WriteNumber<double>(stream, value);
    if (type == "key") {
        ZqString key = ZqString::Key(value);
        stream.Xfer(key);
        return true;
    }
    return false;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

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
    if (kind_ == Kind::kKits) {
        std::int16_t kit = 0;
        stream.Xfer(kit);
        type = PaletteTypeOfKit(kit);
    }
    std::int32_t count = 0;
    stream.Xfer(count);
    for (std::int32_t i = 0; i < count && stream.IsGood(); ++i) {
        ResourceEntry entry;
        entry.ReadWrite(stream);
        if (!stream.IsGood() || !manager_)
            return;
        const InterfacePtr<IControlView> view =
            manager_->CreateControlView(locale_, ResourceID{std::uint32_t(entry.view)}, PluginID{entry.viewPlugin});
        if (!view) {
            ASSERT_FAIL(kind_ == Kind::kPanels ? "Could not create panel from Panel resource"
                                               : "Could not create panel from Kit resource");
            continue;
        }
        manager_->AdoptPanel(type, view.get(), entry.resizable != 0, entry.name.Translated(), ActionID{entry.action},
                             entry.menuPath, entry.menuPosition, entry.panelKind, PluginID{entry.iconPlugin},
                             ResourceID{std::uint32_t(entry.icon)});
    }
}

std::optional<std::string> CompileResourceText(std::string_view text, std::string& problem)
{
    MemoryWriteStream stream;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string_view rest = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (rest.empty())
            continue;
        const auto space = rest.find_first_of(" \t");
        const std::string_view type = rest.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view{} : Trimmed(rest.substr(space));
        if (!WriteValue(stream, type, value)) {
            problem = "line " + std::to_string(number) + ": cannot read '" + std::string(rest) + "'";
            return std::nullopt;
        }
    }
    return stream.GetBytes();
}

void RegisterResourcePanels(std::uint32_t locale)
{
    for (const auto kind : {PanelResourceInitializer::Kind::kKits, PanelResourceInitializer::Kind::kPanels}) {
        const bool kits = kind == PanelResourceInitializer::Kind::kKits;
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
                continue;
            }
            MemoryReadStream stream(*bytes);
            initializer.ParseResource(stream);
        }
        initializer.Close();
    }
}
