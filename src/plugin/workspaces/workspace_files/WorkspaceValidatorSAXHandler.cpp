/*
 * Notes whether a document has an arrangement and gathers the text between the bookmark's tags,
 * with `inBookmark_` as the switch its callbacks share.
 */
#include "plugin/workspaces/workspace_files/WorkspaceValidatorSAXHandler.h"

#include "plugin/panels/api/PaletteWorkspaceDefs.h"

using namespace PaletteWorkspaceDefs;

void WorkspaceValidatorSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    (void)attributes;
    if (name == kPaletteWorkspaceXMLTag)
        hasLayout_ = true;
    if (name == kTARNWorkspaceBookmarkXMLTag) {
        hasBookmark_ = true;
        inBookmark_ = true;
        // If the element occurs again, the last one's text is kept.
        bookmark_.clear();
    }
}

void WorkspaceValidatorSAXHandler::EndElement(std::string_view name)
{
    if (name == kTARNWorkspaceBookmarkXMLTag)
        inBookmark_ = false;
}

void WorkspaceValidatorSAXHandler::Characters(std::string_view text)
{
    // A SAX parser may deliver one text in several pieces, so they are appended.
    if (inBookmark_)
        bookmark_ += text;
}
