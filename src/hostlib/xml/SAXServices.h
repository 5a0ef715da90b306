#pragma once

#include "hostlib/object_model/ErrorCode.h"

#include <span>
#include <string>
#include <string_view>

class SAXContentHandler;
class TyFile;

/// Where and why a parse failed.
struct SAXError {
    std::string file;
    /// From 1; 0 when the file could not be read at all.
    int line = 0;
    std::string reason;

    /// "file:line: reason", as a message names it.
    [[nodiscard]] std::string ToText() const;
};

/// Parses XML, giving each element to every handler of the parse. Documents that declare entities, and external
/// entities of any kind, are refused: settings files need neither, and they are how a file reaches outside itself.
namespace SAXServices {

ErrorCode Parse(std::string_view bytes, std::string_view fileName, std::span<SAXContentHandler* const> handlers,
                SAXError* error = nullptr);
ErrorCode ParseFile(const TyFile& file, std::span<SAXContentHandler* const> handlers, SAXError* error = nullptr);

} // namespace SAXServices
