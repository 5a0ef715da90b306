#pragma once

#include "hostlib/object_model/ErrorCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TyFile;

/// Writes XML as it is built, element by element: texts escaped, children indented, and numbers always with "." as
/// the decimal point and as many digits as read back the same number, whatever the locale.
class XMLWriter {
public:
    /// Spaces for each level; 0 writes everything on one line.
    explicit XMLWriter(int indent = 2)
        : indent_(indent)
    {
    }

    /// `<?xml version="1.0" encoding="UTF-8"?>`, once, before the root; a standalone document says so.
    void Declaration(std::string_view version = "1.0", bool standalone = false);

    void BeginElement(std::string_view name);
    /// Only between BeginElement and the element's first content.
    void Attribute(std::string_view name, std::string_view value);
    void Attribute(std::string_view name, const char* value) { Attribute(name, std::string_view(value)); }
    void Attribute(std::string_view name, double value);
    void Attribute(std::string_view name, std::int64_t value);
    void Attribute(std::string_view name, int value) { Attribute(name, std::int64_t{value}); }
    void Text(std::string_view text);
    /// The text as it stands, in a CDATA section.
    void CData(std::string_view text);
    void Text(double value);
    void Text(std::int64_t value);
    void EndElement();
    /// `<name>text</name>`.
    void TextElement(std::string_view name, std::string_view text);
    void TextElement(std::string_view name, double value);

    /// Closes what is open and gives the document.
    [[nodiscard]] const std::string& Finish();
    /// Finishes and replaces the file whole, never leaving it half written.
    [[nodiscard]] ErrorCode WriteTo(const TyFile& file);

    /// The number as a file holds it.
    [[nodiscard]] static std::string FormatNumber(double value);

private:
    struct Open {
        std::string name;
        bool hasChildren = false;
        bool hasText = false;
    };

    void CloseStartTag();
    void NewLine(std::size_t depth);

    int indent_;
    std::string out_;
    std::vector<Open> open_;
    bool startTagOpen_ = false;
};
