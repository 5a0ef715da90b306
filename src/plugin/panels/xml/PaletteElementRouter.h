#pragma once

// Hands each palette element of a workspace file to the reader of its kind, with every element nested in it, as
// each reader registers the names it reads. Elements outside them reach no palette reader.

#include "hostlib/xml/SAXContentHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PaletteElementRouter final : public SAXContentHandler {
public:
    /// Gives `names` to `reader`, in addition to those already given.
    void Register(const std::shared_ptr<SAXContentHandler>& reader, const std::vector<std::string_view>& names);

    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;
    void Characters(std::string_view text) override;

private:
    std::vector<std::pair<std::string, std::shared_ptr<SAXContentHandler>>> names_;
    SAXContentHandler* current_ = nullptr;
    /// How deep the parse is inside the element that `current_` reads.
    std::size_t depth_ = 0;
};
