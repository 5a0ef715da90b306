#include "libs/scripting_ui/TextProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

/// The character count: a whole number from 0 within 32 bits.
double toCharacterCount(const Variant& value)
{
    const double count = value.getNumber();
    if (!(count >= 0) || count != std::floor(count) || count > std::numeric_limits<std::uint32_t>::max())
        throw RuntimeError(Code::kOutOfRange, value);
    return count;
}

String widgetText(UIWidget& widget)
{
    String text;
    return toScriptLineEnds(widget.getText(text));
}

} // namespace

void putMnemonicShortcut(ElementBase& element, const String& text)
{
    if (!(element.getKindFlags() & ElementKind::kMnemonic))
        return;
    const String mnemonic = getMnemonicChar(text);
    if (!mnemonic.isEmpty())
        (void)element.put(kVeProperty_ShortcutKey, Variant(mnemonic));
}

// --- text ---

const JqCore::LivePropertyInfo TextProperties::kTable[] = {
    {"characters", kVeProperty_Characters, kReadWrite, "number;0;;0"},
    {"justify", kVeProperty_Justify, kReadWrite, "string"},
    {"text", kVeProperty_Text, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

int TextProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        switch (id) {
        case kVeProperty_Characters:
            converted = Variant(toCharacterCount(converted));
            return;
        case kVeProperty_Justify:
            converted = Variant(converted.getString());
            return;
        case kVeProperty_Text:
            converted = Variant(converted.getString());
            if (ElementBase* element = elementOf(object))
                putMnemonicShortcut(*element, converted.getString());
            return;
        default:
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

void TextProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Justify, Variant(u"left"));
    setDefault(kVeProperty_Text, Variant(u""));
}

void TextProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return;
    String text;
    if (id == kVeProperty_Text)
        out = Variant(widgetText(*widget));
    else if (id == kVeProperty_Justify)
        out = Variant(widget->getJustify(text));
}

bool TextProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    if (id == kVeProperty_Text)
        widget->setText(value.getString());
    else if (id == kVeProperty_Justify)
        widget->setJustify(value.getString());
    return true;
}

// --- text selection ---

const JqCore::LivePropertyInfo TextSelectProperties::kTable[] = {
    {"textselection", kVeProperty_TextSelection, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

int TextSelectProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kVeProperty_TextSelection)
        return convertAndPut(object, id, value, error, [](Variant&) { throw RuntimeError(Code::kNotHandled); });
    const Variant inserted(value.getString());
    if (const int code = convertAndPut(object, id, inserted, error, [](Variant&) {}))
        return code;
    ElementBase* element = elementOf(object);
    if (element->isWidgetSynced(kVeProperty_TextSelection)) {
        // The widget replaced its selected text: both are read anew.
        element->pullFromWidget(kVeProperty_TextSelection);
        element->pullFromWidget(kVeProperty_Text);
        return 0;
    }
    // Without a widget the insertion point is the start of the text.
    Variant text;
    element->getProperty(kVeProperty_Text, text);
    element->setProperty(kVeProperty_Text, Variant(inserted.getString() + text.getString()), false);
    element->setProperty(kVeProperty_TextSelection, Variant(u""), false);
    return 0;
}

void TextSelectProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_TextSelection, Variant(u""));
}

void TextSelectProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (!widget || id != kVeProperty_TextSelection)
        return;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    widget->getTextSelection(start, end);
    out = Variant(u"");
    if (end <= start)
        return;
    String text;
    widget->getText(text);
    if (text.isEmpty() || start >= text.length())
        return;
    end = std::min<std::uint32_t>(end, std::uint32_t(text.length()));
    out = Variant(toScriptLineEnds(text.substr(start, end - start)));
}

bool TextSelectProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    if (id != kVeProperty_TextSelection)
        return true;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    widget->getTextSelection(start, end);
    if (end < start)
        return true;
    String text;
    widget->getText(text);
    if (start > text.length())
        return true;
    end = std::min<std::uint32_t>(end, std::uint32_t(text.length()));
    const String inserted = value.getString();
    widget->setText(text.substr(0, start) + inserted + text.substr(end));
    // The caret goes behind what was put in.
    const auto caret = std::uint32_t(start + inserted.length());
    widget->setTextSelection(caret, caret);
    element.pullFromWidget(kVeProperty_TextSelection);
    return true;
}

// --- title ---

TitleLayoutHooks& getTitleLayoutHooks()
{
    static TitleLayoutHooks hooks;
    return hooks;
}

const JqCore::LivePropertyInfo TitleProperties::kTable[] = {
    {"text", kVeProperty_Text, kAlias, "string"},
    {"title", kVeProperty_Title, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

const JqCore::LivePropertyInfo TitleProperties::kLayoutTable[] = {
    {"titleLayout", kVeProperty_TitleLayout, kReadWrite, "Object"},
    {"justify", kVeProperty_Justify, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

TitleProperties::TitleProperties()
    : UIElementProperties(nullptr)
    , ownRegistry_(std::make_unique<JqCore::LivePropertyManager>(kTable))
{
    setRegistry(ownRegistry_.get());
}

TitleProperties::~TitleProperties() = default;

void TitleProperties::attachTitleLayout(ElementBase&, JqCore::LiveObject* layout)
{
    int justification = 0;
    if (layout) {
        ownRegistry_->registerProperty(kLayoutTable[0]);
        if (auto read = getTitleLayoutHooks().justification)
            justification = read(*layout);
        if (justification != 0)
            ownRegistry_->registerProperty(kLayoutTable[1]);
    }
    setDefault(kVeProperty_Title, Variant(u""));
    if (!layout)
        return;
    setDefault(kVeProperty_TitleLayout, Variant(layout));
    if (justification != 0) {
        constexpr int kCenter = 6;
        constexpr int kRight = 4;
        setDefault(kVeProperty_Justify, Variant(justification == kCenter  ? u"center"
                                                : justification == kRight ? u"right"
                                                                          : u"left"));
    }
}

void TitleProperties::renumberValue(ElementBase& element, std::uint32_t id, JqCore::LiveObject& made)
{
    followStoredIdentity(element, id, made);
}

int TitleProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    const int code = UIElementProperties::get(object, id, out, error);
    if (code != 0 || id != kVeProperty_TitleLayout)
        return code;
    // The default layout is shared; an element that reads it gets its own copy, which it may change.
    JqCore::LiveObject* shared = getDefault(kVeProperty_TitleLayout).getLiveObject();
    ElementBase* element = elementOf(object);
    if (shared && out.getLiveObject() == shared) {
        if (auto copy = getTitleLayoutHooks().copy) {
            out = Variant(copy(*shared));
            element->setProperty(kVeProperty_TitleLayout, out, false);
        }
    }
    if (out.isDefined())
        linkToProperty(object, kVeProperty_TitleLayout, out);
    return 0;
}

int TitleProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        ElementBase* element = elementOf(object);
        switch (id) {
        case kVeProperty_Justify:
            converted = Variant(converted.getString());
            return;
        case kVeProperty_Text:
        case kVeProperty_Title:
            converted = Variant(converted.getString());
            if (element)
                putMnemonicShortcut(*element, converted.getString());
            return;
        case kVeProperty_TitleLayout: {
            if (!element)
                return;
            Variant current;
            element->getProperty(kVeProperty_TitleLayout, current);
            JqCore::RefPtr<JqCore::LiveObject> made;
            if (auto make = getTitleLayoutHooks().make)
                made = make(converted, *element, current);
            else if (converted.getLiveObject())
                made = JqCore::RefPtr<JqCore::LiveObject>(converted.getLiveObject());
            if (!made)
                throw RuntimeError(Code::kObjectExpected, converted);
            renumberValue(*element, id, *made);
            converted = Variant(made);
            return;
        }
        default:
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

void TitleProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return;
    String text;
    if (id == kVeProperty_Title || id == kVeProperty_Text)
        out = Variant(toScriptLineEnds(widget->getTitle(text)));
    else if (id == kVeProperty_Justify)
        out = Variant(widget->getJustify(text));
}

bool TitleProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    if (id == kVeProperty_Title || id == kVeProperty_Text)
        widget->setTitle(value.getString());
    else if (id == kVeProperty_TitleLayout)
        widget->setTitleLayout(value.getLiveObject());
    else if (id == kVeProperty_Justify)
        widget->setJustify(value.getString());
    return true;
}

} // namespace Velt
