/*
 * Defines the library's error texts, registers two event classes for scripts while a Factory
 * exists, and forwards script dialogs to the core's Dialogs with a default title. The constructor
 * publishes the object through a file-local pointer, which getFactory answers and the destructor
 * clears. The search for windows is delegated to the derived class, while the two services handed
 * to the constructor are kept as plain pointers that this class does not delete.
 */
#include "libs/scripting_ui/Factory.h"

#include "libs/scripting_ui/VeEventObject.h"

#include "platform/jq/Dialogs.h"
#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Variant.h"

#include <array>
#include <utility>

namespace Velt {

namespace {

Factory* theFactory = nullptr;

// Constructor and destructor walk this same table, so a code added here is both defined and
// undefined again. The length is spelled out: a further entry needs a larger number to compile,
// while a number too large would leave entries of code 0 with a null text.
constexpr std::array<std::pair<int, const char*>, 16> kErrorTexts{{
    {ErrorCode::kNotInitialized, "Velt is not initialized"},
    {ErrorCode::kUnknownElementType, "UI element type '%1' is unknown or invalid in this context"},
    {ErrorCode::kElementTypeRequired, "UI element type is required"},
    {ErrorCode::kListItemTypeRequired, "List item type is required"},
    {ErrorCode::kBadSelectionTarget, "selection target '%1' is not a list index or ListItem"},
    {ErrorCode::kCannotCreateControl, "Error creating UI framework control for '%1'"},
    {ErrorCode::kCannotSetBounds, "Error setting initial bounds for '%1'"},
    {ErrorCode::kCannotSetText, "Error setting initial text for '%1'"},
    {ErrorCode::kInvalidImageData, "Invalid image data"},
    {ErrorCode::kInvalidFontName, "Invalid font name '%1'"},
    {ErrorCode::kInvalidFontStyle, "Invalid font style '%1'"},
    {ErrorCode::kUnsupportedElementType, "Element type '%1' is not supported by this application"},
    {ErrorCode::kUnknownAlignment, "Unknown alignment '%1'"},
    {ErrorCode::kInvalidAlignment, "Invalid alignment combination: offending value is '%1'"},
    {ErrorCode::kCannotSetProperty, "Cannot set %1 property for this element type"},
    {ErrorCode::kTypeAlreadyRegistered, "Cannot change registration of existing type '%1'"},
}};

// Returns a reference to one of its two arguments, so a fallback built in the call lives no longer
// than that statement. The callers therefore copy the result or use it within the same expression.
const JqCore::String& orDefault(const JqCore::String& title, const JqCore::String& fallback)
{
    return title.isEmpty() ? fallback : title;
}

} // namespace

Factory::Factory(ResourceNameService* resourceNameService, PlatformServices* platformServices,
                 std::uint32_t platformValue)
    : resourceNameService_(resourceNameService)
    , platformServices_(platformServices)
    , platformValue_(platformValue)
{
    // The class objects from which scripts make events; each becomes its class's factory.
    auto event = JqCore::RefPtr<VeEventObject>::make();
    event->initClass();
    auto uiEvent = JqCore::RefPtr<VeUIEventObject>::make();
    uiEvent->initClass();
    eventClass_ = event;
    uiEventClass_ = uiEvent;
    // Published after both event classes are set up. The pointer is overwritten without a check,
    // so getFactory answers the Factory built last.
    theFactory = this;
    for (const auto& [code, text] : kErrorTexts)
        JqCore::Error::defineError(code, JqCore::String(text));
}

Factory::~Factory()
{
    for (const auto& [code, text] : kErrorTexts)
        JqCore::Error::undefineError(code);
    // Scripts can no longer make events of the classes once they are no factories.
    for (auto* eventClass : {eventClass_.get(), uiEventClass_.get()}) {
        // Both calls need the class object alive, so the references are released after the loop
        // and not before it.
        JqCore::LiveObject::removeFactory(eventClass);
        JqScript::Engine::invalidateClassAll(eventClass->getClassName());
    }
    eventClass_.reset();
    uiEventClass_.reset();
    // A Factory that has since been replaced must not clear the pointer of its successor.
    if (theFactory == this)
        theFactory = nullptr;
}

Factory* Factory::getFactory()
{
    return theFactory;
}

JqCore::LiveObject* Factory::findWindow(const JqCore::String& type, const JqCore::String& title)
{
    return findPlatformWindow(type, title);
}

void Factory::alert(const JqCore::String& message, const JqCore::String& title, bool isError)
{
    const JqCore::String shown = orDefault(title, JqCore::String(u"Script Alert"));
    JqCore::Dialogs::alert(shown, message, isError);
}

bool Factory::confirm(const JqCore::String& message, const JqCore::String& title, bool noAsDefault)
{
    return JqCore::Dialogs::confirm(orDefault(title, JqCore::String(u"Script Alert")), message, noAsDefault);
}

bool Factory::prompt(const JqCore::String& message, JqCore::String& text, const JqCore::String& title)
{
    JqCore::Variant result;
    // The answer arrives in a Variant of its own, so `text` keeps the proposed text when the
    // person cancels. An empty entry is still an answer: it is neither null nor undefined, so it
    // yields true and an empty `text`.
    JqCore::Dialogs::prompt(orDefault(title, JqCore::String(u"Script Prompt")), message, text, result);
    // The result starts undefined, and stays so when no dialog answered (no handler is installed, or it gave
    // nothing back): that is no text the person typed, so it counts as the cancel that null is.
    if (result.isNull() || result.isUndefined())
        return false;
    text = result.getString();
    return true;
}

ResourceNameService* Factory::getResourceNameService() const
{
    return resourceNameService_;
}

PlatformServices* Factory::getPlatformServices() const
{
    return platformServices_;
}

} // namespace Velt
