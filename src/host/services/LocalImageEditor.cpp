// The online image editor as this machine knows it: its panel is a supplied extension, and the pixel work that the
// maker's service does is done here. The panel asks for a preview of the image it was opened on, with an edit or
// without, and for the edited image, which is written into the editing folder for the panel to hand back. Only a
// picture that a document links, or one in the host's temporary folder, is read, and nothing is written elsewhere.
#include "host/documents/DocumentList.h"
#include "host/links/LinkFiles.h"
#include "hostlib/base/CoreFileUtils.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/scrivet/Image.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr char kEditorExtension[] = "com.corvane.tessary.briointessary";
constexpr char kPreviewEvent[] = "com.corvane.tessary.events.EditImageBrio.preview";
constexpr char kRenderEvent[] = "com.corvane.tessary.events.EditImageBrio.render";
constexpr char kEditingFolder[] = "EditImageBrioTemp";
constexpr int kPreviewSide = 64;

fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? fs::path() : resolved;
}

bool IsBelow(const fs::path& file, const fs::path& folder)
{
    if (file.empty() || folder.empty())
        return false;
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end() && file != folder;
}

/// A file that an open document links to.
bool IsLinkedByADocument(const fs::path& file)
{
    const DocumentList* documents = DocumentList::Get();
    for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i) {
        IDataBase* dataBase = DocumentList::DataBaseOf(*documents->GetNthDoc(i));
        const InterfacePtr<IDocumentLinks> links(UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
        for (const UID uid : links ? links->GetResources() : std::vector<UID>{}) {
            const InterfacePtr<ILinkedResource> resource(UIDRef(dataBase, uid));
            const auto linked = resource ? LinkFiles::Resolve(resource->GetURI()) : std::nullopt;
            if (linked && Resolved(*linked) == file)
                return true;
        }
    }
    return false;
}

/// The picture, when the editor may read it.
lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> ReadPicture(const std::string& path)
{
    const fs::path file = Resolved(fs::path(path));
    if (file.empty() || !(IsBelow(file, Resolved(CoreFileUtils::GetTempDir().GetPath())) || IsLinkedByADocument(file)))
        return nullptr;
    std::string bytes;
    if (StreamUtil::ReadFile(TyFile(file), bytes) != kSuccess)
        return nullptr;
    return lumoui::scrivet::DecodeImage(bytes);
}

/// Premultiplied pixels: inverting keeps the alpha, and a grey takes the luma of the colour.
void ApplyEdit(lumoui::scrivet::PixelView pixels, const std::string& edit)
{
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t& pixel = pixels.pixels[std::size_t(y) * pixels.pixelsPerRow + x];
            const uint32_t alpha = pixel >> 24;
            const uint32_t red = (pixel >> 16) & 0xFF;
            const uint32_t green = (pixel >> 8) & 0xFF;
            const uint32_t blue = pixel & 0xFF;
            if (edit == "invert")
                pixel = (alpha << 24) | ((alpha - red) << 16) | ((alpha - green) << 8) | (alpha - blue);
            else if (edit == "greyscale") {
                const uint32_t grey = (red * 299 + green * 587 + blue * 114 + 500) / 1000;
                pixel = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
            }
        }
}

void Answer(const std::string& command, const json& payload)
{
    if (const auto controller = FromApplication<IZekController>())
        controller->ExecuteCommand(kEditorExtension, command,
                                   payload.dump(-1, ' ', false, json::error_handler_t::replace));
}

json Request(const ZekEvent* event)
{
    const json request = event ? json::parse(event->data, nullptr, false) : json();
    return request.is_object() ? request : json::object();
}

std::string TextOf(const json& request, const char* key)
{
    const auto found = request.find(key);
    return found != request.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void OnPreview(const ZekEvent* event)
{
    const json request = Request(event);
    const auto picture = ReadPicture(TextOf(request, "imagePath"));
    if (!picture) {
        Answer("preview", json{{"error", "The image cannot be read."}});
        return;
    }
    const auto full = picture->GetPixels();
    const double scale = std::min(1.0, double(kPreviewSide) / std::max(full.width, full.height));
    const int width = std::max(1, int(full.width * scale));
    const int height = std::max(1, int(full.height * scale));
    const auto preview = lumoui::scrivet::RasterImage::Create(width, height);
    if (!preview)
        return;
    const auto small = preview->GetPixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            small.pixels[std::size_t(y) * small.pixelsPerRow + x] =
                full.pixels[std::size_t(std::min(full.height - 1, int(y / scale))) * full.pixelsPerRow
                            + std::size_t(std::min(full.width - 1, int(x / scale)))];
    ApplyEdit(small, TextOf(request, "edit"));
    json argb = json::array();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The panel takes colours as they are seen, not premultiplied.
            const uint32_t pixel = small.pixels[std::size_t(y) * small.pixelsPerRow + x];
            const uint32_t alpha = pixel >> 24;
            const auto channel = [&](int shift) {
                return alpha == 0 ? 0u : std::min(255u, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha) << shift;
            };
            argb.push_back((alpha << 24) | channel(16) | channel(8) | channel(0));
        }
    Answer("preview", json{{"width", width},
                           {"height", height},
                           {"argb", std::move(argb)},
                           {"pixelWidth", full.width},
                           {"pixelHeight", full.height}});
}

void OnRender(const ZekEvent* event)
{
    const json request = Request(event);
    const std::string path = TextOf(request, "imagePath");
    const auto picture = ReadPicture(path);
    const TyFile folder = FileUtils::Join(CoreFileUtils::GetTempDir(), ZqString::Literal(kEditingFolder));
    if (!picture || CoreFileUtils::GetTempDir().IsEmpty() || !FileUtils::CreateFolderIfNeeded(folder)) {
        Answer("rendered", json{{"error", "The edited image cannot be made."}});
        return;
    }
    ApplyEdit(picture->GetPixels(), TextOf(request, "edit"));
    const TyFile edited = FileUtils::Join(folder, ZqString::Literal(fs::path(path).stem().string() + "-edited.png"));
    if (StreamUtil::WriteFile(edited, lumoui::scrivet::EncodePNG(picture->GetPixels())) != kSuccess) {
        Answer("rendered", json{{"error", "The edited image cannot be written."}});
        return;
    }
    Answer("rendered", json{{"tempImagePath", edited.GetPath().string()}});
}

class LocalImageEditorStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto events = FromApplication<IZekEventManager>()) {
            events->AddEventListener(kPreviewEvent, OnPreview);
            events->AddEventListener(kRenderEvent, OnRender);
        }
    }
    void Shutdown() override
    {
        if (const auto events = FromApplication<IZekEventManager>()) {
            (void)events->RemoveEventListener(kPreviewEvent, OnPreview);
            (void)events->RemoveEventListener(kRenderEvent, OnRender);
        }
    }
};

const BossClass kLocalImageEditorStartupBoss{
    IdFromName<ClassID>("LocalImageEditorStartupBoss"),
    {Implementation<LocalImageEditorStartup>(), Provides<kLazyStartupShutdownService>()}};

} // namespace
