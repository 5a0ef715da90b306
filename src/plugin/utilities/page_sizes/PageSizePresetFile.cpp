#include "plugin/utilities/page_sizes/PageSizePresetFile.h"

#include "hostlib/streams/StreamUtil.h"
#include "plugin/interface_bus/api/YLT8ContentHandler.h"

#include <optional>

namespace {

using namespace lumocore::xml;

/// Gathers the presets while the file is parsed. Elements that it does not know are passed over.
class PresetReader final : public AbstractParseHandler {
public:
    void StartElement(const std::u16string& name, const AttributeMap&) override
    {
        if (name == u"PageSize") {
            current_.emplace();
            return;
        }
        field_ = current_ ? Field(name) : nullptr;
        if (field_)
            field_->clear();
    }

    void EndElement(const std::u16string& name) override
    {
        field_ = nullptr;
        if (name == u"PageSize" && current_)
            Finish(*std::exchange(current_, std::nullopt));
    }

    void CharacterData(const std::u16string& text) override
    {
        if (field_)
            *field_ += text;
    }

    PageSizePresetFile::Contents contents;

private:
    struct Preset {
        std::u16string name, width, height, ppi;
    };

    std::u16string* Field(const std::u16string& name)
    {
        if (name == u"Name")
            return &current_->name;
        if (name == u"Width")
            return &current_->width;
        if (name == u"Height")
            return &current_->height;
        if (name == u"Ppi")
            return &current_->ppi;
        return nullptr;
    }

    void Finish(const Preset& preset)
    {
        const auto width = ZqString::Literal(preset.width).GetAsDouble();
        const auto height = ZqString::Literal(preset.height).GetAsDouble();
        const auto ppi = preset.ppi.empty() ? std::optional<ZqReal>(72) : ZqString::Literal(preset.ppi).GetAsDouble();
        if (!width || !height || !ppi) {
            contents.damaged = true;
            return;
        }
        contents.presets.names.push_back(ZqString::Literal(preset.name));
        contents.presets.sizes.push_back({*width, *height, {*ppi, *ppi}});
    }

    std::optional<Preset> current_;
    std::u16string* field_ = nullptr;
};

void AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            // XML 1.0 has no way to write the other control characters; a file with one would not read back.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out += c;
        }
    }
}

void AppendElement(std::string& out, std::string_view name, std::string_view text)
{
    out += "    <";
    out += name;
    out += '>';
    AppendEscaped(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

std::string AsText(ZqReal number)
{
    return ZqString::AsNumber(number, ZqString::kFullPrecision, false, false).GetUTF8String();
}

} // namespace

PageSizePresetFile::Contents PageSizePresetFile::Read(const TyFile& file)
{
    if (!file.Exists())
        return {};
    std::string bytes;
    if (StreamUtil::ReadFile(file, bytes) != kSuccess)
        return {.damaged = true};

    const auto reader = std::make_shared<PresetReader>();
    if (GetParser(reader)->ParseMemory(bytes) != ParseResult::kSuccess)
        return {.damaged = true};
    return std::move(reader->contents);
}

std::string PageSizePresetFile::Format(const std::vector<ZqString>& names, const std::vector<ZqPageSize>& sizes)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<PageSizes>\n";
    // The names drive the loop; a name without a size has no preset to write.
    for (size_t i = 0; i < names.size() && i < sizes.size(); ++i) {
        out += "  <PageSize>\n";
        AppendElement(out, "Name", names[i].GetUTF8String());
        AppendElement(out, "Width", AsText(sizes[i].width));
        AppendElement(out, "Height", AsText(sizes[i].height));
        AppendElement(out, "Ppi", AsText(sizes[i].WidthPPI()));
        AppendElement(out, "Intent", "kAll");
        out += "  </PageSize>\n";
    }
    out += "</PageSizes>\n";
    return out;
}

ErrorCode PageSizePresetFile::Write(const TyFile& file, const std::vector<ZqString>& names,
                                    const std::vector<ZqPageSize>& sizes)
{
    return StreamUtil::WriteFile(file, Format(names, sizes));
}
