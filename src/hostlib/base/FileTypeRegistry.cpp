/*
 * Maps file-type ids to extensions by switch. The outer list holds dialog filters and the inner
 * one the extensions of a filter; the first extension of the first filter also serves as the one
 * to write with, so the order matters.
 */
#include "hostlib/base/FileTypeRegistry.h"

namespace FileTypeRegistry {

std::vector<std::vector<std::string>> GetAllFileExtension(std::int32_t fileType, bool withVariants)
{
    switch (fileType) {
    case kJPEGFileType:
        if (withVariants)
            return {{".jpg", ".jpeg", ".jpe"}};
        return {{".jpg"}};
    case kPNGFileType:
        return {{".png"}};
    case kWebPFileType:
        return {{".webp"}};
    case kReadableFileType: {
        // Documents, and every picture that can be placed in one.
        std::vector<std::string> readable{".tysd", ".png", ".webp", ".svg", ".jpg"};
        if (withVariants)
            readable.insert(readable.end(), {".jpeg", ".jpe"});
        return {std::move(readable)};
    }
    default:
        return {};
    }
}

std::string GetCurrentFileExtension(std::int32_t fileType)
{
    switch (fileType) {
    // GetAllFileExtension has no entry for these two types, so they are answered here. Others go
    // through the list: kJPEGFileType gives {{".jpg"}}, hence ".jpg".
    case kDocumentFileType:
    case kEditorialDocumentFileType:
        return ".tysd";
    default: {
        const auto entries = GetAllFileExtension(fileType, false);
        return entries.empty() || entries.front().empty() ? std::string() : entries.front().front();
    }
    }
}

} // namespace FileTypeRegistry
