#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/selection/extensions/SelectionExtentionInitializer.h"

#include <cstdint>
#include <utility>

namespace {

/// The suites of this plug-in that take part in the selection's life, each with the extension that serves it: the
/// highlighter of every abstract selection passes its concrete selections' highlight messages on to its observers.
constexpr std::pair<uint32_t, uint32_t> kAbstractSelectionExtensions[] = {{67362, 67453}};

/// The registration, laid out as the initializer reads one: the class, the count, then the pairs.
std::string AbstractSelectionRegistration()
{
    MemoryWriteStream stream;
    uint32_t bossClass = ToNumber(kAbstractSelectionExtensionClass);
    int32_t count = static_cast<int32_t>(std::size(kAbstractSelectionExtensions));
    stream.Xfer(bossClass, count);
    for (auto [suite, extension] : kAbstractSelectionExtensions)
        stream.Xfer(suite, extension);
    return stream.GetBytes();
}

/// Registers this plug-in's selection extensions in the session's suite database before any selection starts, so
/// that each abstract selection's registry finds them.
class SelectionExtentionStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        MemoryReadStream resource(AbstractSelectionRegistration());
        SelectionExtentionInitializer initializer;
        initializer.Open();
        initializer.ProcessResource(&resource);
        initializer.Close();
    }
    void Shutdown() override { }
};

} // namespace

const BossClass kSelectionExtentionStartup{
    IdFromName<ClassID>("SelectionExtentionStartupBoss"),
    {Provides<kStartupShutdownService>(), Implementation<SelectionExtentionStartup>()}};
