#pragma once

#include "hostlib/xml/SAXContentHandler.h"
#include "plugin/workspaces/suppression/SuppressedUIEntries.h"

/// Reads a suppressed-UI file into its entries:
///
///     <SuppressedUI>
///         <SuppressedWidget widgetID="5" ancestorWidgetID="9" restrictionType="hide"/>
///         <SuppressedDragDrop widgetID="5"/>
///         <SuppressedAction actionID="257" restrictionType="hide"/>
///         <SuppressedMenu menuName="Main:&amp;File" restrictionType="hide"/>
///         <SuppressedPlatformDialogControl PlatformDialogControlIdentifier="SaveDocPreviewImages"/>
///     </SuppressedUI>
///
/// The five elements count at any depth; anything but "hide" disables. A wrong root sets the global error but keeps
/// the entries, and an element without its required attribute is reported and passed over.
class SuppressedUISAXHandler final : public SAXContentHandler {
public:
    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view) override { }

    [[nodiscard]] const SuppressedUIEntries& Entries() const { return entries_; }

private:
    void CheckRoot(std::string_view name);

    SuppressedUIEntries entries_;
    bool rootSeen_ = false;
};
