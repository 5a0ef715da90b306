/*
 * Names one fixed concrete selection class for each kind of abstract selection, or `kInvalidClass`
 * for none; `SelectionManager::SelectAll` reads it when its list of enabled selections is empty.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/manager/SelectionManagerIDs.h"

namespace {

/// Which concrete selection Select All goes to, for one kind of abstract selection, when nothing is selected.
template <ClassID kPrimary>
class PrimaryCSB final : public CZqUnknown<IPrimaryCSB> {
public:
    using CZqUnknown::CZqUnknown;

    // With `kInvalidClass`, Select All on an empty selection does nothing; with `kXMLCSBBoss`, the
    // manager looks that class up among its own concrete selections and does nothing if it is not
    // there.
    [[nodiscard]] ClassID GetPrimaryCSBClass() const override { return kPrimary; }
};

using PrimaryLayoutDocumentCSB = PrimaryCSB<kLayoutCSBBoss>;
using PrimaryWorkspaceCSB = PrimaryCSB<kInvalidClass>;
using PrimaryNoteTextCSB = PrimaryCSB<kInvalidClass>;
using PrimaryGalleyDocumentCSB = PrimaryCSB<kInvalidClass>;
using PrimaryStoryEditorCSB = PrimaryCSB<kInvalidClass>;
using PrimaryXMLDocumentCSB = PrimaryCSB<kXMLCSBBoss>;

REGISTER_IMPLEMENTATION(PrimaryLayoutDocumentCSB, kPrimaryLayoutDocumentCSBImpl);
REGISTER_IMPLEMENTATION(PrimaryWorkspaceCSB, kPrimaryWorkspaceCSBImpl);
REGISTER_IMPLEMENTATION(PrimaryNoteTextCSB, kPrimaryNoteTextCSBImpl);
REGISTER_IMPLEMENTATION(PrimaryGalleyDocumentCSB, kPrimaryGalleyDocumentCSBImpl);
REGISTER_IMPLEMENTATION(PrimaryStoryEditorCSB, kPrimaryStoryEditorCSBImpl);
REGISTER_IMPLEMENTATION(PrimaryXMLDocumentCSB, kPrimaryXMLDocumentCSBImpl);

} // namespace
