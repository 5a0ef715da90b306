/*
 * Publishes the built-in suites into the registry on the first lookup, then answers each lookup by
 * interface, selector and procedure name. Errors that clients hand in become assertion failures.
 */
#include "platform/bus/Bus.h"

#include "platform/bus/core/Containers.h"
#include "platform/bus/core/Errors.h"
#include "platform/bus/core/Memory.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/core/SharedBuffers.h"
#include "platform/bus/core/StringAtoms.h"
#include "platform/bus/graphics/ColorSpace.h"
#include "platform/bus/graphics/ImagePort.h"
#include "platform/bus/xml/XmlEngine.h"
#include "platform/lumo/core/Assertions.h"

#include <mutex>
#include <string>

namespace bus {
namespace {

void PublishLibraries()
{
    PublishCoreProcs();
    PublishContainerSuite();
    PublishErrorSuite();
    PublishStringSuite();
    PublishMemorySuite();
    PublishSharedBufferSuite();

    ylt::PublishExpatSuite();
    ylt::PublishStringSuite();

    tqr::PublishColorSpaceSuites();
    tqr::PublishImageSuites();
    tqr::PublishPortSuites();
}

} // namespace

WOQProc ResolveProcAddress(const char* interfaceName, const char* selector, const char* procName)
{
    static std::once_flag published;
    // Threads that make their first lookup together wait here until one of them has finished
    // publishing, so none searches a half-filled registry.
    std::call_once(published, PublishLibraries);

    // A null name, such as the `kInterface` of a table of methods, answers null before the
    // registry is asked.
    if (!interfaceName || !selector || !procName)
        return nullptr;
    return Registry::Instance().Find(interfaceName, selector, procName);
}

} // namespace bus

void WOQHandleErrorPublic(const std::exception& error)
{
    ASSERT_FAIL(std::string("Interface bus error: ") + error.what());
}
