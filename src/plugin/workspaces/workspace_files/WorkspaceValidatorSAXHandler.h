#pragma once

// The first reading of a workspace file: whether it holds an arrangement of the palettes, and the bookmark text,
// so that a layout the library cannot read is refused before anything is applied.

#include "hostlib/xml/SAXContentHandler.h"

#include <string>

class WorkspaceValidatorSAXHandler final : public SAXContentHandler {
public:
    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;
    void Characters(std::string_view text) override;

    [[nodiscard]] bool HasLayout() const { return hasLayout_; }
    [[nodiscard]] bool HasBookmark() const { return hasBookmark_; }
    [[nodiscard]] const std::string& GetBookmark() const { return bookmark_; }

private:
    bool hasLayout_ = false;
    bool hasBookmark_ = false;
    bool inBookmark_ = false;
    std::string bookmark_;
};
