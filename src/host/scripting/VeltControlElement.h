#pragma once

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ListProperties.h"

struct VeltControlType;

/// An element of one of the reference host's control classes: it carries the managers its class names and is
/// shown by the control its class names. List items answer as list items; lists tell their widget when items come
/// and go.
class VeltControlElement : public Velt::ElementBase, public Velt::ListItemElement {
public:
    VeltControlElement(const VeltControlType& type, JqCore::String typeName, Velt::ElementBase* parent);

    [[nodiscard]] const VeltControlType& controlType() const { return type_; }

    JqCore::RefPtr<Velt::ElementBase> createElement(Velt::ElementBase* parent, const JqCore::String& type,
                                                    const JqCore::Array& args) override;
    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    using Velt::ElementBase::getAs;
    /// A panel is at least as wide as its caption, a tabbed panel as its strip of tabs.
    void adjustSize(std::uint32_t width, std::uint32_t height, std::uint32_t& outWidth,
                    std::uint32_t& outHeight) override;
    void insertChild(Velt::ElementBase* child, std::ptrdiff_t index) override;
    void removeChild(Velt::ElementBase* child) override;

    /// Empty: the widget set has no type of sub item, so that no script can give an item one, and a row is a single
    /// column.
    void getSubItems(JqCore::Variant& out) override;

private:
    void addManagers();
    /// What add's arguments after the type give the element, as its class says.
    void putCreationArguments(const JqCore::Array& args);
    /// The items of a list given as an array of their texts.
    void addItemTexts(std::size_t index, const JqCore::Array& args);
    void itemsChanged();

    const VeltControlType& type_;
};
