#include "plugin/utilities/page_sizes/PageSizePresetFile.h"

#include "hostlib/streams/StreamUtil.h"
#include "hostlib/xml/XMLWriter.h"
#include "plugin/interface_bus/api/YLT8ContentHandler.h"

#include <optional>
#include <utility>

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
    XMLWriter writer;
    writer.Declaration("1.0", true);
    writer.BeginElement("PageSizes");
    // The names drive the loop; a name without a size has no preset to write.
    for (size_t i = 0; i < names.size() && i < sizes.size(); ++i) {
        writer.BeginElement("PageSize");
        writer.TextElement("Name", names[i].GetUTF8String());
        writer.TextElement("Width", AsText(sizes[i].width));
        writer.TextElement("Height", AsText(sizes[i].height));
        writer.TextElement("Ppi", AsText(sizes[i].WidthPPI()));
        writer.TextElement("Intent", "kAll");
        writer.EndElement();
    }
    return writer.Finish() + "\n";
}

ErrorCode PageSizePresetFile::Write(const TyFile& file, const std::vector<ZqString>& names,
                                    const std::vector<ZqPageSize>& sizes)
{
    return StreamUtil::WriteFile(file, Format(names, sizes));
}
