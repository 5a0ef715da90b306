#include "plugin/panels/xml/PalettePersistData.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/xml/SAXServices.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/xml/PaletteLeafSAXHandler.h"
#include "plugin/panels/xml/PaletteXMLGenerators.h"

using namespace PaletteWorkspaceDefs;

std::u16string GeneratePalettePersistData(const PaletteRef& palette)
{
    XMLWriter stream(0);
    PaletteLeafXMLGenerator generator;
    generator.SetPaletteRef(palette);
    generator.Generate(stream);
    std::string_view text = stream.Finish();
    while (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return ZqString::Literal(text).GetWideString();
}

PaletteRestoreResult RestorePalettePersistData(std::u16string_view text, PaletteRefType type, bool closed)
{
    // The data goes into a document as it stands: it is the element that the writer above made.
    std::string document = "<?xml version=\"1.0\"?>";
    document += "<" + std::string(kUserWorkspaceXMLTag) + " " + std::string(kUserWorkspaceAppVersionTag) + "=\""
                + std::string(kCurrentApplicationVersion) + "\" " + std::string(kUserWorkspaceBuildNumberTag) + "=\""
                + std::string(kCurrentBuildNumber) + "\">";
    document += ZqString::Literal(text).GetUTF8String();
    document += "</" + std::string(kUserWorkspaceXMLTag) + ">";

    // The reader is in restoration mode for this palette alone.
    TessarySessionDataManager& session = TessarySessionDataManager::GetInstance();
    session.Insert(kPanelRestorationModeKey, std::int16_t{1});
    session.Insert(kRestoringClosedPaletteKey, std::int16_t{closed});
    PaletteLeafSAXHandler handler;
    handler.SetPaletteRef({type, nullptr});
    SAXContentHandler* const handlers[] = {&handler};
    const ErrorCode parsed = SAXServices::Parse(document, "palette", handlers);
    session.Insert(kPanelRestorationModeKey, std::int16_t{0});
    session.Insert(kRestoringClosedPaletteKey, std::int16_t{0});
    if (parsed != kSuccess) {
        ASSERT_FAIL("HandlePaletteRestore: validation parse failed!");
        return {};
    }
    if (!handler.GetPaletteRef().IsValid())
        return {};
    return {handler.GetPaletteRef(), false};
}
