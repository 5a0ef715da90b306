#pragma once

class IDocument;

/// Asks the user, through the plug-in's missing plug-ins dialog, whether to open a document that holds data of
/// plug-ins this program does not have: the plug-ins the user asked not to hear of again are not named, and a
/// document that cannot be opened without one is refused whatever the answer. True to open it.
bool AcceptMissingPlugIns(IDocument& document);

/// Refuses a document whose data a later version of a plug-in wrote, which this program cannot convert back, and names
/// those plug-ins through the plug-in's missing conversions dialog. True when nothing needs converting.
bool AcceptMissingConversions(IDocument& document);
