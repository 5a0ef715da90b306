#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/URI.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <string>

class IZqStream;

// What the host knows of the pictures that page items show, and of the files and assets behind their links.

/// A utility: the colour space and resolution of the picture that an item shows.
class IImageColorUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{6001};

    enum ColorSpace : int32_t { kIndexed = 1, kRGB = 2, kGray = 3, kCMYK = 4 };

    /// kFailure for an item that shows no picture that can be read.
    virtual ErrorCode GetColorSpace(const UIDRef& image, int32_t& colorSpace) const = 0;
    /// Pixels to the inch, in 16.16 fixed point: what the picture's file says, else 72.
    virtual ErrorCode GetResolution(const UIDRef& image, int32_t& resolution) const = 0;
};

/// On a frame that shows a picture: its attributes by number.
class IImageProperties : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5895};

    static constexpr uint32_t kPixelWidth = 100;
    static constexpr uint32_t kPixelHeight = 101;

    [[nodiscard]] virtual bool HasAttribute(uint32_t attribute) const = 0;
    /// 0 for an attribute that it does not have.
    [[nodiscard]] virtual uint32_t GetAttribute(uint32_t attribute) const = 0;
};

/// On a frame that shows a picture: the format of the content that the document keeps for it.
class IImageStoredFormat : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5899};

    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kJPEG = 7425;
    static constexpr uint32_t kPNG = 80897;
    /// Layered raster documents, and vector drawings: shown from a flattened picture.
    static constexpr uint32_t kLayered = 37377;
    static constexpr uint32_t kVector = 26118;

    [[nodiscard]] virtual uint32_t GetStoredFormat() const = 0;
};

/// A utility: links to the cloud's assets, which the asset panel offers, and the link texts that panels hand over.
class ICloudLinkUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35944};

    [[nodiscard]] virtual bool IsCloudURI(const URI& uri) const = 0;
    /// The asset's own name, for the path of its URI; false when it has none.
    [[nodiscard]] virtual bool GetAssetName(const std::string& path, std::string& name) const = 0;
    /// The local copy of the asset, for the path of its URI; false when there is none.
    [[nodiscard]] virtual bool ResolveLocalPath(const std::string& path, TyFile& file) const = 0;
    /// A panel hands over the text of a link; the session's value 49 marks that one was handed over.
    virtual void ReceivePanelLinkText(const std::string& text) = 0;
};

/// A utility: local files as URIs, and back.
class IUriFileConverter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90628};

    /// kFailure for a URI that names no local file.
    virtual ErrorCode URIToFile(const URI& uri, TyFile& file) const = 0;
    virtual ErrorCode FileToURI(const TyFile& file, URI& uri) const = 0;
};

/// A utility: an item drawn alone into a picture.
class IItemSnapshotUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IItemSnapshotUtils");

    /// Draws the item as it shows on the page, `xScale` and `yScale` times its size at `resolution` pixels to the
    /// inch, and writes the picture to the stream as PNG.
    virtual ErrorCode DrawToPNG(const UIDRef& item, double xScale, double yScale, double resolution,
                                IZqStream& out) const = 0;
};
