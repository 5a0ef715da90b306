#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

/// Sharing as this machine knows it: the share sheet's mode and what its flows told the host. Nobody receives an
/// invitation and no page is opened: every request is only recorded, and no connection is ever made. Tests and the
/// driver set and read it.
class LocalSharing {
public:
    [[nodiscard]] static LocalSharing& Instance();

    /// The extension whose panel is the share sheet.
    static constexpr char kShareSheetExtension[] = "com.corvane.tessary.sharesheet";

    std::string mode = "artifact";
    bool sheetShown = false;
    int sheetOpenings = 0;
    int sheetClosings = 0;
    bool invitesSent = false;
    bool shareStateSet = false;

    /// Whether a copy of a document can be offered to edit, and whether copy collaboration applies at all.
    bool copyCollaborationAvailable = true;
    bool copyCollaborationApplies = false;
    /// Whether the share sheet warns of interactive elements.
    bool warnAboutInteractiveElements = false;

    /// The invitations that went through, and the others, as the sheet reported them last.
    std::vector<std::string> invited;
    std::vector<std::string> notInvited;
    std::vector<std::string> sharedWith;
    /// Names of the steps that the flows told the sharing utilities of, in order ("flow:copy-collaborate",
    /// "source:share-button", "report:user-save", "begin-review", ...).
    std::vector<std::string> steps;
    /// Messages to the cloud panels, and pages the user asked to see.
    std::vector<std::string> messages;
    std::vector<std::string> pagesOpened;
    /// Texts the sheet handed over, each with its mode.
    std::vector<std::pair<std::string, std::int32_t>> texts;
    /// When the user first invited others to edit a copy; 0 until then.
    std::time_t firstCopyInvite = 0;

    /// What the next save to the cloud calls when it ends, then forgets.
    std::function<void(std::int32_t)> saveCompletion;

    /// As at start.
    void Reset() { *this = LocalSharing(); }
};
