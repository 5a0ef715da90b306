#pragma once

// The second reading of a workspace file, beside the palette readers: the application version and build that wrote
// it, and, for a file of another version, build, feature set or arrangement format, the conversion providers. The
// version and build are read as the C library reads numbers: as far as the text holds one, and 0 where it holds none.

#include "hostlib/xml/SAXContentHandler.h"

#include <cstdint>

class PWDefaultSAXHandler final : public SAXContentHandler {
public:
    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;

    [[nodiscard]] double GetApplicationVersion() const { return applicationVersion_; }
    [[nodiscard]] std::int32_t GetBuildNumber() const { return buildNumber_; }
    /// Whether the conversion providers were asked.
    [[nodiscard]] bool AskedForConversion() const { return askedForConversion_; }

private:
    void StartArrangement(const SAXAttributes& attributes);
    void Convert();

    double applicationVersion_ = 21.4;
    std::int32_t buildNumber_ = 44;
    bool conversionWanted_ = false;
    bool askedForConversion_ = false;
};
