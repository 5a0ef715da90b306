/*
 * Translates callback names such as onClose into event types through one table that all targets
 * share. Constructing a target takes a share in the table and destroying it gives the share back,
 * so lookups find names only while a target exists.
 */
#include "libs/scripting_ui/VeEventTarget.h"

#include "platform/jq/HashTable.h"

#include <memory>

namespace Velt {

namespace {

using JqCore::String;

/// The callback-name table, built by the first target and freed with the last.
struct CallbackNames {
    int targets = 0;
    std::unique_ptr<JqCore::HashTable<String>> table;

    void acquire()
    {
        // The count goes up even when the table is already there, so that each release has its
        // acquire.
        if (targets++ > 0)
            return;
        table = std::make_unique<JqCore::HashTable<String>>();
        const struct {
            const char16_t* callback;
            const char16_t* type;
        } entries[] = {{u"onChange", u"change"},     {u"onChanging", u"changing"}, {u"onClose", u"close"},
                       {u"onEnterKey", u"enterkey"}, {u"onMove", u"move"},         {u"onMoving", u"moving"},
                       {u"onResize", u"resize"},     {u"onResizing", u"resizing"}, {u"onShow", u"show"},
                       {u"onActivate", u"focus"},    {u"onDeactivate", u"blur"}};
        for (const auto& e : entries)
            table->put(String(e.callback), String(e.type));
    }
    void release()
    {
        if (targets > 0 && --targets == 0)
            table.reset();
    }
};

CallbackNames callbackNames;

} // namespace

VeEventTarget::VeEventTarget(std::uint32_t parentId)
    : JqObjects::EventTarget(parentId)
{
    setHoldReferences(false);
    callbackNames.acquire();
}

VeEventTarget::~VeEventTarget()
{
    callbackNames.release();
}

bool VeEventTarget::eventTypeForCallback(const String& name, String& type)
{
    // "onActivate" yields "focus", for example. An unknown name, or no table, answers false and
    // leaves `type` unchanged.
    const String* found = callbackNames.table ? callbackNames.table->get(name) : nullptr;
    if (!found)
        return false;
    type = *found;
    return true;
}

} // namespace Velt
