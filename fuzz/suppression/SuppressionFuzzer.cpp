// Any bytes as the profile's suppressed-UI file are read without harm, and what is read keeps the file's rules: no
// action 0, no empty menu path or dialog control, and a missing file afterwards changes nothing.

#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/xml/SAXServices.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/suppression/SuppressedUISAXHandler.h"
#include "plugin/workspaces/suppression/api/SuppressedUIIds.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

void Require(bool condition)
{
    // Unlike assert, this also holds in builds that define NDEBUG, and libFuzzer records the abort
    // as a crash.
    if (!condition)
        std::abort();
}

// Members are initialised in the order they are declared, before the constructor body: folder must
// precede file, which is built from it, and both widgets exist by the time the body links them.
struct Scratch {
    Scratch()
    {
        // An existing directory is no error here, so a folder left by an aborted run with the same
        // process ID is simply reused.
        std::filesystem::create_directory(folder);
        FileUtils::SetProfileFolder(TyFile(folder));
        InterfacePtr<IPanelControlData>(panel.get())->AddWidget(widget);
    }
    ~Scratch() { std::filesystem::remove_all(folder); }

    // The process ID keeps fuzzing processes that run side by side from overwriting each other's
    // file.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("suppression-fuzz-" + std::to_string(getpid()));
    std::filesystem::path file = folder / "SuppressedUI.xml";
    // Reports of elements without their attributes are expected here.
    lumocore::debug::AssertionListener quiet{[](const lumocore::debug::Assertion&) {}};
    ExecutionContext context;
    // Widget 5 inside panel 9.
    InterfacePtr<IControlView> panel = MakeWidget(WidgetID{9});
    InterfacePtr<IControlView> widget = MakeWidget(WidgetID{5});

    static InterfacePtr<IControlView> MakeWidget(WidgetID id)
    {
        auto made = CreateObject<IControlView>(kPanelWidgetBoss);
        made->SetWidgetID(id);
        return made;
    }
};

// Parses the text straight from memory, without the service or the file. The parse result is
// ignored on purpose: whatever entries the handler holds after a malformed document must keep the
// same rules.
void CheckEntries(std::string_view document)
{
    SuppressedUISAXHandler handler;
    SAXContentHandler* const handlers[] = {&handler};
    (void)SAXServices::Parse(document, "SuppressedUI.xml", handlers);
    for (const auto& entry : handler.Entries().GetSuppressedActions())
        Require(entry.action != kInvalidActionID);
    for (const auto& entry : handler.Entries().GetSuppressedDragDrops())
        Require(entry.widget != kInvalidWidgetID);
    for (const auto& entry : handler.Entries().GetSuppressedMenus())
        Require(!entry.path.IsEmpty());
    for (const auto& identifier : handler.Entries().GetSuppressedPlatformDialogControls())
        Require(!identifier.IsEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and kept for all later ones, so state can carry over between inputs
    // unless it is reset below.
    static Scratch scratch;
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    CheckEntries(document);

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the service is asked about it. Opening it truncates what the previous input
    // left.
    std::ofstream(scratch.file, std::ios::binary) << document;
    const auto service = QueryService<ISuppressedUI>(kSuppressedUIService);
    Require(service != nullptr);
    service->Reset();
    const IControlView& place = *scratch.widget;
    // These answers are taken while the file exists, to be compared with those given after it is
    // removed.
    const bool hidden = service->IsActionHidden(ActionID{257});
    const bool widgetHidden = service->IsWidgetHidden(place);
    Require(!service->IsActionHidden(kInvalidActionID) && !service->IsActionDisabled(kInvalidActionID));

    std::filesystem::remove(scratch.file);
    service->Reset();
    // If action 257 was hidden by the file, it must still be hidden now; if it was not, the
    // missing file must not hide it. The same goes for widget 5.
    Require(service->IsActionHidden(ActionID{257}) == hidden && service->IsWidgetHidden(place) == widgetHidden);
    // The error code is global, so one set while reading this input would otherwise still be there
    // for the next.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return 0;
}
