/*
 * Holds the one SVG handler of the process, null until set and not owned here.
 */
#include "platform/lumo/scrivet/SVGHandler.h"

namespace lumoui::svg {
namespace {

ISVGHandler* installedHandler = nullptr;

} // namespace

void SetHandler(ISVGHandler* handler)
{
    installedHandler = handler;
}

ISVGHandler* GetHandler()
{
    return installedHandler;
}

} // namespace lumoui::svg
