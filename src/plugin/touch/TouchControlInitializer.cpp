/*
 * Turns compiled ".tocl" resources into touch controls when a session starts. The startup service
 * packs the current locale into one word and hands it to `RegisterTouchControlResources`, which
 * opens an initializer on the control manager, feeds it one resource after another as a memory
 * stream and closes it with the same word. A flag set between `Open` and the first resource picks
 * the path for the entries: an empty manager gets new controls, while a manager that already lists
 * some only has the matching ones renamed and moved to the new locale.
 */
#include "plugin/touch/TouchControlInitializer.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/streams/ResourceText.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/touch/TouchControlMgr.h"

namespace {

// Undoes `LocaleWord`: 0x00020009 gives feature set 2 and language 9.
ZqLocaleId LocaleOf(std::uint32_t word)
{
    return {static_cast<std::uint16_t>(word >> 16), static_cast<UILanguage>(word & 0xFFFF)};
}

std::uint32_t LocaleWord()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    // The cast to 16 bits keeps the language from spilling into the feature set's half of the
    // word.
    return std::uint32_t(locale.featureSet) << 16 | std::uint16_t(locale.language);
}

/// The control that the manager lists for that view, made by an earlier start; null when there is none.
InterfacePtr<ITouchControl> ListedControl(ITouchControlMgr& manager, const ITouchControl::ViewResource& view)
{
    // The walk needs the stored UIDs, which are read through the concrete class; another
    // implementation of the interface gives null.
    const auto* listed = dynamic_cast<const TouchControlMgr*>(&manager);
    IDataBase* dataBase = GetDataBase(&manager);
    if (!listed || !dataBase)
        return {};
    // Goes by UID and not by `entry.instance`, which is filled only between `InstantiateControls`
    // and `ReleaseControls`.
    for (const TouchControlMgr::Entry& entry : listed->GetEntries()) {
        if (!dataBase->IsValidUID(entry.uid))
            continue;
        InterfacePtr<ITouchControl> control(dataBase->Instantiate(entry.uid).get());
        if (control && control->GetViewResource() == view)
            return control;
    }
    return {};
}

/// One entry of a touch-control list resource.
struct TouchControlEntry {
    std::int16_t viewResource = 0;
    PluginID viewPlugIn{};
    ZqString name;
    std::int16_t iconResource = 0;
    PluginID iconPlugIn{};
    std::int32_t panelKind = 0;
    ZqReal order = 0;

    void ReadWrite(IZqStream& stream)
    {
        // The argument order is the layout of the resource; `kSmallestEntry` has to change along
        // with it.
        stream.Xfer(viewResource, viewPlugIn, name, iconResource, iconPlugIn, panelKind, order);
    }
};

/// The smallest entry: two int16, two ids, an empty key's count, an int32 and a real.
constexpr std::size_t kSmallestEntry = 2 + 4 + 4 + 2 + 4 + 4 + 8;

/// A new session makes its touch controls from their resources.
class TouchControlStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { RegisterTouchControlResources(LocaleWord()); }
    void Shutdown() override { }
};

} // namespace

constexpr ImplementationOf<IStartupShutdownService> kTouchControlStartupImpl{"TouchControlStartup"};
REGISTER_IMPLEMENTATION(TouchControlStartup, kTouchControlStartupImpl);
const BossClass kTouchControlStartupClass{IdFromName<ClassID>("TouchControlStartupBoss"),
                                          {Provides<kStartupShutdownService>(), kTouchControlStartupImpl}};

TouchControlInitializer::~TouchControlInitializer() = default;

void TouchControlInitializer::Open(std::uint32_t locale)
{
    if (manager_)
        ASSERT_FAIL("PanelInitializer::Open called while previous session still open");
    manager_ = FromSingleton<ITouchControlMgr>(kPanelMgrBoss);
    locale_ = locale;
    // Kept apart from `manager_`, so that `Close` still finds its `Open` when the lookup gave no
    // manager.
    open_ = true;
}

void TouchControlInitializer::Close(std::uint32_t locale)
{
    // The word must be the one given to `Open`, since every control parsed in between took its
    // locale from it.
    if (!open_ || locale_ != locale)
        ASSERT_FAIL("GetLocale() not set up correctly!");
    open_ = false;
    manager_ = {};
}

void TouchControlInitializer::ParseEntry(IZqStream& stream)
{
    if (!manager_)
        ASSERT_FAIL("TouchControlInitializer used before Open called");
    TouchControlEntry entry;
    // Read ahead of the checks below, so that an entry that makes no control is still consumed and
    // the stream stands at the next one.
    entry.ReadWrite(stream);
    if (!stream.IsGood() || !manager_)
        return;
    entry.name.Translate();
    // Tested before the listed path, so the marker also keeps existing controls from being
    // renamed.
    if (InterfacePtr<IZqUnknown>(GetExecutionContextSession(), kNoTouchControlsIID))
        return;

    // Panel kind, order and resource ids stay as they were stored. An entry without a listed match
    // is dropped here and makes no control.
    if (listed_) {
        if (const auto control = ListedControl(*manager_, {entry.viewResource, entry.viewPlugIn})) {
            control->SetName(entry.name);
            control->SetLocale(LocaleOf(locale_));
        }
        return;
    }

    IDataBase* dataBase = GetDataBase(FromApplication<IControllingUnknown>().get());
    if (!dataBase)
        return;
    const InterfacePtr<ITouchControl> control(dataBase->Instantiate(dataBase->NewUID(kTouchControlBoss)).get());
    if (!control)
        return;
    control->SetName(entry.name);
    control->SetLocale(LocaleOf(locale_));
    control->SetPanelKind(entry.panelKind);
    control->SetOrder(entry.order);
    control->SetResourceIDs(entry.iconResource, entry.iconPlugIn, entry.viewResource, entry.viewPlugIn);
    // Comes last because `AddControl` copies the control's order into its own entry and compares
    // it with the context menu's order; an order set afterwards would not reach the list.
    manager_->AddControl(control.get());
}

void TouchControlInitializer::ParseResource(IZqStream& stream)
{
    std::int32_t count = 0;
    stream.Xfer(count);
    // An entry takes at least 28 bytes, so 60 remaining bytes admit a count of 2 and refuse 3
    // before anything is parsed.
    if (count < 0 || static_cast<std::size_t>(count) > stream.GetRemaining() / kSmallestEntry) {
        ASSERT_FAIL("Damaged touch-control list: bad entry count");
        return;
    }
    // Passing the count check does not prove that all entries fit, since names make them longer
    // than the minimum; the stream is therefore tested on each round.
    for (std::int32_t i = 0; i < count && stream.IsGood(); ++i)
        ParseEntry(stream);
}

void RegisterTouchControlResources(std::uint32_t locale)
{
    const auto manager = FromSingleton<ITouchControlMgr>(kPanelMgrBoss);
    if (!manager)
        return;
    TouchControlInitializer initializer;
    initializer.Open(locale);
    // Taken once, before the first file. Asked again inside the loop, it would turn true after the
    // first file's controls were added, and the entries of later files would make none.
    initializer.SetControlsListed(manager->GetControlCount() > 0);
    for (const TyFile& file : Resources::FindAll(".tocl")) {
        std::string problem;
        const auto bytes = CompileResourceFile(file.GetPath().string(), problem);
        // A file that does not compile is passed over, and the remaining ones are still read.
        if (!bytes) {
            ASSERT_FAIL("Cannot read " + file.GetPath().string() + ": " + problem);
            continue;
        }
        MemoryReadStream stream(*bytes);
        initializer.ParseResource(stream);
    }
    initializer.Close(locale);
}
