#pragma once

#include "host/documents/IGeneratedImageRecord.h"
#include "hostlib/object_model/CZqUnknown.h"

/// A frame's record of generated pictures, saved with the document. A frame that no request filled has an empty one,
/// as has every frame of a document from before generated pictures.
class GeneratedImageRecord final : public CZqUnknown<IGeneratedImageRecord> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsGenerated() const override { return !pictures_.empty(); }
    [[nodiscard]] bool HasStoredPrompt() const override { return storesPrompt_; }
    [[nodiscard]] std::string GetStoredPrompt(std::string_view uri) const override
    {
        return Find(uri) ? prompt_ : std::string();
    }
    [[nodiscard]] const std::string& GetPrompt() const override { return prompt_; }
    [[nodiscard]] const std::vector<Picture>& GetPictures() const override { return pictures_; }
    [[nodiscard]] int32_t GetCurrentId() const override { return currentId_; }
    [[nodiscard]] const Picture* Find(std::string_view uri) const override;

    void SetPictures(std::string prompt, std::vector<Picture> pictures, bool storesPrompt) override;
    void SetCurrent(int32_t id) override;

    void ReadWrite(IZqStream& stream);

private:
    std::string prompt_;
    std::vector<Picture> pictures_;
    int32_t currentId_ = 0;
    bool storesPrompt_ = false;
};
