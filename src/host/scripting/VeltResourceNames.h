#pragma once

#include "hostlib/base/TyFile.h"
#include "libs/scripting_ui/ResourceNameService.h"

#include <optional>

/// The names by which scripts reach the reference host's resources: the words of its dialogs as texts, translated
/// through the string tables ("OK", "Cancel"), and its sample pictures as resources ("harbour"). Scripts and the
/// application may add tables of their own with Velt's addResourceNames; those come after the host's.
class VeltResourceNames final : public Velt::ResourceNameService {
public:
    /// The handle of the host's own table.
    static constexpr std::uint64_t kHostHandle = 1;
    /// The second id of a text, and of a picture file.
    static constexpr std::int32_t kText = 1;
    static constexpr std::int32_t kPicture = 2;

    VeltResourceNames();

    /// The translated text of a text of the host's table; false for any other location.
    bool loadText(const Velt::ResourceLocation& location, JqCore::String& outText) override;
    /// The file of a picture of the host's table, when it is there.
    [[nodiscard]] static std::optional<TyFile> pictureFile(const Velt::ResourceLocation& location);
};
