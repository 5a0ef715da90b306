#pragma once

#include "platform/jq/String.h"

namespace JqCore {

class Variant;

/// The three dialogs that scripts may show. The application installs the handler that shows them; without one an
/// alert goes to standard error, a confirmation answers no and a prompt is cancelled.
class Dialogs {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void alert(const String& title, const String& message, bool isError) = 0;
        virtual bool confirm(const String& title, const String& message, bool noAsDefault) = 0;
        /// Sets `result` to the text entered, or to null when the person cancels.
        virtual void prompt(const String& title, const String& message, const String& text, Variant& result) = 0;
    };

    /// The handler stays the caller's; null goes back to the defaults.
    static void setHandler(Handler* handler);

    static void alert(const String& title, const String& message, bool isError);
    static bool confirm(const String& title, const String& message, bool noAsDefault);
    static void prompt(const String& title, const String& message, const String& text, Variant& result);
};

} // namespace JqCore
