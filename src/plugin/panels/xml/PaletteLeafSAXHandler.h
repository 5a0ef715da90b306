#pragma once

// Reads the palette library's bookmark of a workspace file, which restores the whole layout, and the element of
// one palette leaf, which puts the panel it names into a container of the kind the library is restoring.
//
// Before a leaf is read the caller stores, in the palette reference, the type of the palette being restored; after
// it, the reference is the panel's container, and the widget ID and name on the reader's boss are the leaf's.

#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/panels/IPaletteLeafData.h"
#include "hostlib/xml/ISAXContentHandler.h"
#include "plugin/panels/xml/BasePaletteSAXHandler.h"

#include <string>

/// While a single palette is restored, its reader is in restoration mode: set around the restore by whoever restores
/// it, with whether that palette is closed. The reader keeps the closed state it reads from the palette's first leaf.
inline constexpr TessarySessionDataStoreKeyType kPanelRestorationModeKey{1};
inline constexpr TessarySessionDataStoreKeyType kRestoringClosedPaletteKey{2};

/// The class of the reader's boss, which carries the widget ID and name of the leaf read last.
inline constexpr ClassID kPaletteLeafBoss{91229};

class PaletteLeafSAXHandler : public BasePaletteSAXHandler {
public:
    /// The restoration mode and the closed state are the session's as the reader is made.
    PaletteLeafSAXHandler();

    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;
    void Characters(std::string_view text) override;

    [[nodiscard]] const PaletteRef& GetPaletteRef() const { return paletteRef_; }
    void SetPaletteRef(const PaletteRef& ref) { paletteRef_ = ref; }
    /// The boss with the leaf's widget ID (`IPaletteLeafWidgetID`) and name (`IPaletteLeafName`).
    [[nodiscard]] IZqUnknown* GetLeafData() const { return widgetData_.get(); }
    [[nodiscard]] WidgetID GetWidgetID() const;
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] bool IsClosed() const { return closed_; }
    /// Whether a bookmark was handed to the library, and whether it took it.
    [[nodiscard]] bool RestoredBookmark() const { return restoredBookmark_; }

private:
    void BeginBookmark();
    void EndBookmark();
    void BeginTarnPaletteLeaf(const SAXAttributes& attributes);
    void EndTarnPaletteLeaf();
    void RehomePanelsLeftOut();
    [[nodiscard]] PaletteRef ContainerOfExpectedType(IControlView* panel, PaletteRef current);
    /// The widget ID under which an extension platform knows the leaf's panel; `widget` when neither names it.
    [[nodiscard]] static WidgetID ExtensionPanelWidget(const SAXAttributes& attributes, WidgetID widget);

    bool inBookmark_ = false;
    std::string bookmark_;
    bool restoring_;
    bool closed_;
    bool panelInstantiated_ = true;
    bool restoredBookmark_ = false;
    PaletteRef paletteRef_;
    InterfacePtr<IPaletteLeafWidgetID> widgetData_;
    InterfacePtr<IPaletteLeafName> nameData_;
    /// While a leaf is read: the panel's own reader, told of the elements within the leaf, and how deep in it they are.
    SAXContentHandler* panelReader_ = nullptr;
    InterfacePtr<ISAXContentHandler> panelReaderOwner_;
    int panelReaderDepth_ = 0;
};
