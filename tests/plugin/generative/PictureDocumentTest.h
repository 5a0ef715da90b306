#pragma once
// What the generative tests on real host documents share: pictures made and written for them, and a document in a
// layout view whose frames show those pictures, placed and linked as File > Place does.

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/links/LinkFiles.h"
#include "host/links/LinkObjects.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace picture_document {

namespace fs = std::filesystem;

/// A PNG of one colour, given premultiplied.
inline std::string SolidPNG(int width, int height, uint32_t premultiplied = 0xFF3366CCu)
{
    const auto image = lumoui::scrivet::RasterImage::Create(width, height);
    const auto pixels = image->GetPixels();
    std::fill(pixels.pixels, pixels.pixels + std::size_t(width) * height, premultiplied);
    return lumoui::scrivet::EncodePNG(pixels);
}

inline fs::path WriteFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

/// A new document shown in a view of 600 x 400, with a profile folder of its own.
class PictureDocumentTest : public testing::Test {
protected:
    PictureDocumentTest()
    {
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        document_ = list_->New();
        view_->SetBounds({0, 0, 600, 400});
        view_->ShowDocument(document_);
    }
    ~PictureDocumentTest() override
    {
        view_.reset();
        list_->CloseAll();
        FileUtils::SetProfileFolder(TyFile());
    }

    IDataBase& DataBase() const { return *DocumentList::DataBaseOf(*document_); }
    UIDRef Layer() const { return DocumentModel::TargetLayer(DataBase()); }

    /// A frame that shows the picture, named as `file` and linked to it unless there is none; embedded keeps the
    /// picture in the document, with the link naming where it came from.
    UIDRef Place(const std::string& bytes, const fs::path& file, bool embedded = false,
                 const ZqRect& bounds = {20, 20, 140, 100}) const
    {
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Place"));
        const std::string name = file.empty() ? "picture" : file.filename().string();
        const UIDRef frame = FrameCommands::PlacePicture(Layer(), bounds, ZqString::Literal(name), bytes);
        if (file.empty())
            return frame;
        const UIDRef resource = Links::ResourceFor(DataBase(), LinkFiles::FileURI(file));
        Links::SetItemResource(frame, resource.GetUID());
        if (embedded)
            Links::SetEmbedded(resource, true);
        return frame;
    }
    void Select(const UIDRef& item) const
    {
        view_->Selection()->Select(UIDList(item), ILayoutSelection::Mode::kReplace);
    }

    TempFolder profile_;
    TempFolder files_;
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_ = lumoui::MakeRef<LayoutView>();
};

} // namespace picture_document
