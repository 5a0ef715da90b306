#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/manager/SelBossControllingUnknown.h"
#include "plugin/selection/manager/SelectionManagerIDs.h"

namespace {

// What every abstract selection answers whatever is selected: these stay reachable through its gate.
const BossClass kAlwaysEnabled{
    kAlwaysEnabledSuitesClass,
    {kSelectionManagerImpl, kPrivateSelectionAccessImpl, kSubjectImpl, kPrimaryWorkspaceCSBImpl}};

// The suites of every abstract selection, added by each suite, below what is always enabled.
const BossClass kAbstractSelection{kAbstractSelectionBoss, kAlwaysEnabledSuitesClass, {}};

const BossClass kLayoutSelection{kLayoutSelectionBoss, kAbstractSelectionBoss, {kPrimaryLayoutDocumentCSBImpl}};
const BossClass kWorkspaceSelection{kWorkspaceSelectionBoss, kAbstractSelectionBoss, {kPrimaryWorkspaceCSBImpl}};
const BossClass kNoteViewSelection{kNoteViewSelectionBoss, kAbstractSelectionBoss, {kPrimaryNoteTextCSBImpl}};
const BossClass kStoryEditorSelection{kStoryEditorSelectionBoss, kAbstractSelectionBoss, {kPrimaryStoryEditorCSBImpl}};
const BossClass kStoryEditorGalleySelection{
    kStoryEditorGalleySelectionBoss, kAbstractSelectionBoss, {kPrimaryGalleyDocumentCSBImpl}};
const BossClass kXMLViewSelection{kXMLViewSelectionBoss, kAbstractSelectionBoss, {kPrimaryXMLDocumentCSBImpl}};
const BossClass kExtensionSelection{kAbstractSelectionExtensionClass, kAbstractSelectionBoss, {}};

// The default concrete selection; its implementations are added by the code that gives it its behaviour.
const BossClass kDefaultCSB{kDefaultCSBBoss, {kSubjectImpl}};

BossClassRecord gGateRecords[7];
const bool kGatesRegistered = [] {
    const ClassID classes[] = {kLayoutSelectionBoss,
                               kWorkspaceSelectionBoss,
                               kNoteViewSelectionBoss,
                               kStoryEditorSelectionBoss,
                               kStoryEditorGalleySelectionBoss,
                               kXMLViewSelectionBoss,
                               kAbstractSelectionExtensionClass};
    for (size_t i = 0; i < std::size(classes); ++i)
        RegisterIdRecord(gGateRecords[i], classes[i], &SelBossControllingUnknown::Create);
    return true;
}();

} // namespace
