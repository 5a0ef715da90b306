#pragma once

#include "hostlib/generative/IGeneratedImageData.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/streams/IZqStream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// On a frame: the pictures that a generative request made for it, one of which the frame shows, kept with the
/// document so that a saved document shows them again wherever it is opened.
class IGeneratedImageRecord : public IGeneratedImageData {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IGeneratedImageRecord");

    /// One variation: its id within the record, the URI that names it, and the picture, as PNG bytes.
    struct Picture {
        int32_t id = 0;
        std::string uri;
        std::string png;

        void ReadWrite(IZqStream& stream) { stream.Xfer(id, uri, png); }
        friend bool operator==(const Picture&, const Picture&) = default;
    };

    [[nodiscard]] virtual const std::string& GetPrompt() const = 0;
    [[nodiscard]] virtual const std::vector<Picture>& GetPictures() const = 0;
    /// The id of the picture that the frame shows.
    [[nodiscard]] virtual int32_t GetCurrentId() const = 0;
    /// Null when no picture of the record has that URI.
    [[nodiscard]] virtual const Picture* Find(std::string_view uri) const = 0;

    /// Replaces the record with the pictures of a new request; the first is shown. `storesPrompt` marks a request
    /// whose prompt is offered again with its pictures.
    virtual void SetPictures(std::string prompt, std::vector<Picture> pictures, bool storesPrompt) = 0;
    /// Shows the picture of that id; another id changes nothing.
    virtual void SetCurrent(int32_t id) = 0;
};
