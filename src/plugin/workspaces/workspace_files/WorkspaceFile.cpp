/*
 * Turns the palette arrangement and the menu set into an XML document, and reads such a document
 * back in two passes. `Save` puts on disk what `Write` builds, and the file form of `Load` reads
 * the text and hands it to the other form. That one runs `Check` first and parses again, with the
 * palette reader, only when the check succeeds. The caller's `menuSet` is therefore served by the
 * first pass and the palettes by the second.
 */
#include "plugin/workspaces/workspace_files/api/WorkspaceFile.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/tarn/bookmarks/BookmarkText.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/MenuSetSAXHandler.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/workspaces/workspace_files/PWDefaultSAXHandler.h"
#include "plugin/workspaces/workspace_files/WorkspaceValidatorSAXHandler.h"

#include <memory>
#include <vector>

using namespace PaletteWorkspaceDefs;

namespace WorkspaceFile {

namespace {

std::string CaptureBookmark()
{
    TarnBookmark bookmark = nullptr;
    TARN_CHECKRESULT(::TARNWorkspaceBookmarkCreate(&bookmark));
    // Without a bookmark the arrangement is still written, with empty text; `Check` lets an empty
    // bookmark pass, so such a file can be loaded again.
    if (!bookmark)
        return {};
    TARN_CHECKRESULT(::TARNWorkspaceBookmarkSnapshot(bookmark));
    std::uint32_t length = 0;
    // Called twice: with no buffer it gives only the length, which sizes `text`, and the second
    // call fills that.
    TARN_CHECKRESULT(::TARNWorkspaceBookmarkGetBuffer(bookmark, nullptr, 0, &length));
    std::string text(length, '\0');
    TARN_CHECKRESULT(::TARNWorkspaceBookmarkGetBuffer(bookmark, text.data(), length, &length));
    TARN_CHECKRESULT(::TARNWorkspaceBookmarkDestroy(bookmark));
    return text;
}

void WriteArrangement(XMLWriter& writer)
{
    writer.BeginElement(kPaletteWorkspaceXMLTag);
    // Written as a signed 16-bit number, and `PWDefaultSAXHandler` casts it back to unsigned
    // before comparing. A feature set of 32769 is written as -32767 and becomes 32769 again there.
    writer.Attribute(kPaletteWorkspaceFeatureSetTag,
                     static_cast<std::int32_t>(static_cast<std::int16_t>(WLocaleSetting::GetLocale().featureSet)));
    writer.Attribute(kPaletteWorkspaceVersionTag, kCurrentPaletteWorkspaceVersionStr);
    writer.BeginElement(kTARNWorkspaceBookmarkXMLTag);
    writer.Attribute(kTARNWorkspaceBookmarkDataXMLName, kTARNWorkspaceBookmarkDataXMLValue);
    writer.CData(CaptureBookmark());
    writer.EndElement();
    writer.EndElement();
}

/// The first pass: the document parses whole, its bookmark is one the library can read, and its menu set, when it
/// has one, goes into `menuSet`.
LoadResult Check(std::string_view document, std::string_view fileName, IMenuCustomizationData* menuSet)
{
    LoadResult checked;
    WorkspaceValidatorSAXHandler validator;
    std::vector<SAXContentHandler*> handlers{&validator};
    std::unique_ptr<MenuSetSAXHandler> menuSetReader;
    // Without a `menuSet` no reader joins the parse, and `hasMenuSet` ends up false even for a
    // document that holds one. `handlers` keeps bare pointers, so the reader is owned outside this
    // block to outlive the parse.
    if (menuSet) {
        menuSetReader = std::make_unique<MenuSetSAXHandler>(*menuSet);
        handlers.push_back(menuSetReader.get());
    }
    checked.result = SAXServices::Parse(document, fileName, handlers, &checked.error);
    if (checked.result != kSuccess)
        return checked;
    // A missing or empty bookmark passes; only text that cannot be read fails. The parse is over
    // by now, so `menuSet` may already have been changed when this failure is returned.
    if (validator.HasBookmark() && !validator.GetBookmark().empty()
        && !tarn::BookmarkText::Read(validator.GetBookmark())) {
        checked.result = kFailure;
        checked.error = {std::string(fileName), 0, "the palette layout is damaged"};
        return checked;
    }
    // Set only after the checks pass; the early returns leave both flags as `LoadResult` starts
    // them.
    checked.hasLayout = validator.HasLayout();
    checked.hasMenuSet = menuSetReader && menuSetReader->SawMenuSet();
    return checked;
}

} // namespace

std::string Write(bool layout, const IMenuCustomizationData* menuSet)
{
    XMLWriter writer;
    writer.Declaration("1.0");
    writer.BeginElement(kUserWorkspaceXMLTag);
    // On loading, `PWDefaultSAXHandler` compares these two attributes with its own version and
    // build to decide whether the conversion providers are asked.
    writer.Attribute(kUserWorkspaceAppVersionTag, kCurrentApplicationVersion);
    writer.Attribute(kUserWorkspaceBuildNumberTag, kCurrentBuildNumber);
    if (layout)
        WriteArrangement(writer);
    if (menuSet)
        menuSet->WriteXMLMenuFile(writer);
    writer.EndElement();
    return writer.Finish();
}

ErrorCode Save(const TyFile& file, bool layout, const IMenuCustomizationData* menuSet)
{
    const std::string document = Write(layout, menuSet);
    // The document is built once, so both attempts write the same text. The first error stands if
    // the file does not exist or cannot be made writable; otherwise the second attempt decides.
    ErrorCode result = StreamUtil::WriteFile(file, document);
    // The user saves over a workspace file that was left read-only: it is made writable and written once more.
    if (result != kSuccess && FileUtils::FileExists(file) && FileUtils::ClearReadOnly(file))
        result = StreamUtil::WriteFile(file, document);
    if (result != kSuccess) {
        ASSERT_FAIL("PaletteWorkspace::SaveWorkspace failed to create IXMLOutStream");
        return result;
    }
    return kSuccess;
}

LoadResult Load(std::string_view document, std::string_view fileName, IMenuCustomizationData* menuSet, Apply apply)
{
    // Returning here, before the palette reader exists, keeps a refused document from reaching the
    // palettes.
    LoadResult loaded = Check(document, fileName, menuSet);
    if (loaded.result != kSuccess)
        return loaded;

    PWDefaultSAXHandler versions;
    const std::unique_ptr<SAXContentHandler> palettes = CreatePaletteWorkspaceReader(apply == Apply::kAsExtension);
    SAXContentHandler* const handlers[] = {&versions, palettes.get()};
    // `loaded` still carries the flags from `Check`; this pass replaces the result and adds the
    // versions. Those are copied even when the parse fails, and then hold what was read so far, or
    // 21.4 and 44 if the root was never reached.
    loaded.result = SAXServices::Parse(document, fileName, handlers, &loaded.error);
    loaded.applicationVersion = versions.GetApplicationVersion();
    loaded.buildNumber = versions.GetBuildNumber();
    return loaded;
}

LoadResult Load(const TyFile& file, IMenuCustomizationData* menuSet, Apply apply)
{
    std::string document;
    // A file that cannot be read returns here, with `menuSet` untouched.
    if (const ErrorCode result = StreamUtil::ReadFile(file, document); result != kSuccess) {
        LoadResult failed;
        failed.result = result;
        failed.error = {file.GetPath().string(), 0, "the file cannot be read"};
        return failed;
    }
    return Load(document, file.GetPath().string(), menuSet, apply);
}

} // namespace WorkspaceFile
