#pragma once

// Reads the palette library's bookmark of a workspace file, which restores the whole layout, and the element of
// one palette leaf, which puts the panel it names into a container of the kind the library is restoring.
//
// Before a leaf is read the caller stores, in the palette reference, the type of the palette being restored; after
// it, the reference is the panel's container, and the widget ID and name are the leaf's.

#include "hostlib/object_model/Ids.h"
#include "plugin/panels/xml/BasePaletteSAXHandler.h"

#include <string>

class PaletteLeafSAXHandler : public BasePaletteSAXHandler {
public:
    /// `restoring` while a single palette is restored, `closed` when that palette is closed.
    explicit PaletteLeafSAXHandler(bool restoring = false, bool closed = false)
        : restoring_(restoring)
        , closed_(closed)
    {
    }

    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;
    void Characters(std::string_view text) override;

    [[nodiscard]] const PaletteRef& GetPaletteRef() const { return paletteRef_; }
    void SetPaletteRef(const PaletteRef& ref) { paletteRef_ = ref; }
    [[nodiscard]] WidgetID GetWidgetID() const { return widget_; }
    [[nodiscard]] const std::string& GetName() const { return name_; }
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

    bool inBookmark_ = false;
    std::string bookmark_;
    bool restoring_;
    bool closed_;
    bool panelInstantiated_ = true;
    bool restoredBookmark_ = false;
    PaletteRef paletteRef_;
    WidgetID widget_{};
    std::string name_;
};
