/*
 * Routes script dialogs to the installed handler, held in one atomic pointer for the whole
 * process, and answers with a default when there is none.
 */
#include "platform/jq/Dialogs.h"

#include "platform/jq/Variant.h"

#include <atomic>
#include <cstdio>

namespace JqCore {

namespace {
std::atomic<Dialogs::Handler*> handler{nullptr};
}

void Dialogs::setHandler(Handler* h)
{
    handler.store(h);
}

void Dialogs::alert(const String& title, const String& message, bool isError)
{
    // Loaded once, so that clearing the handler between the test and the call cannot make this
    // pointer null; the handler object must still outlive the call.
    if (auto* h = handler.load()) {
        h->alert(title, message, isError);
        return;
    }
    std::fprintf(stderr, "%s%s: %s\n", isError ? "Error: " : "", title.encode().c_str(), message.encode().c_str());
}

bool Dialogs::confirm(const String& title, const String& message, bool noAsDefault)
{
    auto* h = handler.load();
    return h ? h->confirm(title, message, noAsDefault) : false;
}

void Dialogs::prompt(const String& title, const String& message, const String& text, Variant& result)
{
    if (auto* h = handler.load()) {
        h->prompt(title, message, text, result);
        return;
    }
    result = Variant::null();
}

} // namespace JqCore
