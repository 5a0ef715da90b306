#include "plugin/panels/xml/PalettePersistData.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/localization/ITranslationSwitch.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/xml/SAXServices.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteLeafSAXHandler.h"
#include "plugin/panels/xml/PaletteXMLGenerators.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <memory>

using namespace PaletteWorkspaceDefs;

std::u16string GeneratePalettePersistData(const PaletteRef& palette)
{
    XMLWriter stream(0);
    PaletteLeafXMLGenerator generator;
    generator.SetPaletteRef(palette);
    generator.Generate(stream);
    std::string_view text = stream.Finish();
    while (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return ZqString::Literal(text).GetWideString();
}

namespace {

/// Whether a palette restored under `parent` counts as closed: it is itself, or a palette or group above it is, up to
/// its dock.
bool IsClosedWhereRestored(void* parent, bool closed)
{
    if (closed)
        return true;
    for (void* widget = parent; widget;) {
        bool widgetClosed = false;
        TARN_CHECKRESULT(::TarnWidgetGetIsClosed(widget, &widgetClosed));
        if (widgetClosed)
            return true;
        if (PaletteRefUtils::GetPaletteRefFromTarnPalette(widget).type == PaletteRefType::kDock)
            return false;
        void* above = nullptr;
        if (::TarnWidgetGetParent(widget, &above) != kTarnNoError)
            return false;
        widget = above;
    }
    return false;
}

/// The saved data of a palette whose panel is made later: once it is, the data is read again for its state.
class SavedPaletteData final : public PaletteRestorationData {
public:
    explicit SavedPaletteData(std::string document)
        : document_(std::move(document))
    {
    }

    void Take(const std::string& document) { document_ = document; }

    void HandlePaletteRestore(PaletteRefType paletteType) override;

private:
    std::string document_;
};

/// The library's data of one palette, in a document of its own; read by a palette-leaf reader of `type`.
PaletteRestoreResult HandlePaletteRestore(const std::shared_ptr<std::string>& document, PaletteRefType type,
                                          bool closed, const PaletteRestoreParent* parent);

void SavedPaletteData::HandlePaletteRestore(PaletteRefType paletteType)
{
    (void)::HandlePaletteRestore(std::make_shared<std::string>(document_), paletteType, false, nullptr);
}

/// The name that the placeholder of the panel shows until the panel is made: its saved name, or a stand-in.
ZqString PlaceholderName(const std::string& name, WidgetID widget)
{
    if (name.empty())
        return ZqString::Literal("dummy" + std::to_string(ToNumber(widget)));
    const ScopedTranslationSwitchOff untracked;
    return ZqString::Literal(name).Translated();
}

/// A leaf under `parent` that holds the closed palette's place until its panel is made, and the record that the
/// panel manager makes the panel into it from.
PaletteRef PlacePlaceholder(PanelMgr& manager, const std::shared_ptr<std::string>& document, PaletteRefType type,
                            const PaletteRestoreParent& parent, WidgetID widget, const std::string& name)
{
    const auto records = FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
    if (!records)
        return {};
    DelayedPanelEntryData record;
    if (records->GetDelayedPanel(widget, record)) {
        if (auto* saved = dynamic_cast<SavedPaletteData*>(record.restoration.get()))
            saved->Take(*document);
        else
            record.restoration = std::make_shared<SavedPaletteData>(*document);
    } else {
        constexpr RECT kPlaceholderBounds{0, 0, 10, 10};
        record.fPaletteTarnLeafControlRef = manager.Internal_CreateTarnPaletteForPanel(
            parent.widget, 0, widget, PlaceholderName(name, widget), kPlaceholderBounds);
        if (!record.fPaletteTarnLeafControlRef)
            return {};
        record.restoration = std::make_shared<SavedPaletteData>(*document);
        record.paletteType = type;
    }
    const TarnSize preferred{parent.width, parent.height};
    TARN_CHECKRESULT(::TarnPaletteChangePreferredSizes(record.fPaletteTarnLeafControlRef, &preferred));
    records->AddDelayedPanel(widget, record);
    return {type, record.fPaletteTarnLeafControlRef};
}

PaletteRestoreResult HandlePaletteRestore(const std::shared_ptr<std::string>& document, PaletteRefType type,
                                          bool closed, const PaletteRestoreParent* parent)
{
    // Only a tab panel's palette restored into a place of the layout may wait for its panel: the reader is then in
    // restoration mode for this palette alone, and knows whether it is closed there.
    TessarySessionDataManager& session = TessarySessionDataManager::GetInstance();
    const bool placed = parent && type == PaletteRefType::kTabPanelContainer;
    bool closedThere = closed;
    if (placed) {
        session.Insert(kPanelRestorationModeKey, std::int16_t{1});
        closedThere = IsClosedWhereRestored(parent->widget, closed);
        session.Insert(kRestoringClosedPaletteKey, std::int16_t{closedThere});
    }
    PaletteLeafSAXHandler handler;
    handler.SetPaletteRef({type, nullptr});
    SAXContentHandler* const handlers[] = {&handler};
    const ErrorCode parsed = SAXServices::Parse(*document, "palette", handlers);
    if (placed) {
        session.Remove(kPanelRestorationModeKey);
        session.Remove(kRestoringClosedPaletteKey);
    }
    if (parsed != kSuccess) {
        ASSERT_FAIL("HandlePaletteRestore: validation parse failed!");
        return {};
    }

    const PaletteRef& restored = handler.GetPaletteRef();
    const WidgetID widget = handler.GetWidgetID();
    PanelMgr* manager = PaletteXML::ThePanelMgr();
    // A panel that is registered but not made yet, in a palette that is closed where it is restored, is made only
    // once it is first needed; a placeholder keeps its place meanwhile.
    const bool waits = placed && !restored.IsValid() && manager && manager->HasPanelEntryForWidgetID(widget)
                       && !manager->IsPanelInstantiated(widget) && closedThere;
    if (!waits)
        return restored.IsValid() ? PaletteRestoreResult{restored, false} : PaletteRestoreResult{};
    const PaletteRef placeholder = PlacePlaceholder(*manager, document, type, *parent, widget, handler.GetName());
    if (!placeholder.IsValid())
        return {};
    return {placeholder, true};
}

} // namespace

PaletteRestoreResult RestorePalettePersistData(std::u16string_view text, PaletteRefType type, bool closed,
                                               const PaletteRestoreParent* parent)
{
    // The data goes into a document as it stands: it is the element that the writer above made. A placeholder keeps
    // it until its panel is made.
    auto document = std::make_shared<std::string>("<?xml version=\"1.0\"?>");
    *document += "<" + std::string(kUserWorkspaceXMLTag) + " " + std::string(kUserWorkspaceAppVersionTag) + "=\""
                 + std::string(kCurrentApplicationVersion) + "\" " + std::string(kUserWorkspaceBuildNumberTag) + "=\""
                 + std::string(kCurrentBuildNumber) + "\">";
    *document += ZqString::Literal(text).GetUTF8String();
    *document += "</" + std::string(kUserWorkspaceXMLTag) + ">";
    return HandlePaletteRestore(document, type, closed, parent);
}
