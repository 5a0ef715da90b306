#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

#include <memory>

namespace Velt {

/// The text of an element (static texts, buttons, edit fields, window captions): the text, its justification and
/// its width in characters. A text with a mnemonic ("&Open") gives an element that takes one its shortcut key.
class TextProperties : public SharedPropertyManager<TextProperties> {
public:
    VELT_MANAGER_MEMBERS;
};

/// The selected part of an editable text: reading it gives the selected characters, assigning it replaces them.
class TextSelectProperties : public SharedPropertyManager<TextSelectProperties> {
public:
    VELT_MANAGER_MEMBERS;
};

/// The title-layout objects, which are made where titles are laid out and drawn. Until those are installed, a
/// title layout is kept as it is given and has no justification.
struct TitleLayoutHooks {
    /// A new layout from `value`, the fields it does not give taken from `current`; raises the layout's errors.
    JqCore::RefPtr<JqCore::LiveObject> (*make)(const JqCore::Variant& value, ElementBase& element,
                                               const JqCore::Variant& current) = nullptr;
    /// A copy of a layout.
    JqCore::RefPtr<JqCore::LiveObject> (*copy)(JqCore::LiveObject& layout) = nullptr;
    /// The layout's justification as an alignment value (6 centre, 4 right), 0 for none.
    int (*justification)(JqCore::LiveObject& layout) = nullptr;
};
[[nodiscard]] TitleLayoutHooks& getTitleLayoutHooks();

/// The title that an element carries beside its content: its text (also under the name text), justification and
/// layout. Each element has its own manager and registry, since what it serves depends on the element's layout.
class TitleProperties : public UIElementProperties {
public:
    static const JqCore::LivePropertyInfo kTable[];
    static const JqCore::LivePropertyInfo kLayoutTable[];

    TitleProperties();
    ~TitleProperties() override;

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;

    /// Serves titleLayout, and justify when the layout has a justification, with the layout's defaults.
    virtual void attachTitleLayout(ElementBase& element, JqCore::LiveObject* layout);
    /// Gives the layout that a put stores the identity number of the stored one plus one.
    virtual void renumberValue(ElementBase& element, std::uint32_t id, JqCore::LiveObject& made);

private:
    std::unique_ptr<JqCore::LivePropertyManager> ownRegistry_;
};

/// Puts the mnemonic character of `text` to the element's shortcut key when the element takes mnemonics; the put's
/// own result does not matter to the text.
void putMnemonicShortcut(ElementBase& element, const JqCore::String& text);

} // namespace Velt
