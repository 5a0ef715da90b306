#include "plugin/selection/observers/ContextBarLayoutSelectionObserver.h"

#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"
#include "plugin/selection/observers/ContextCodes.h"
#include "plugin/selection/observers/ObserverIDs.h"

#include <utility>

REGISTER_IMPLEMENTATION(ContextBarLayoutSelectionObserver, kContextBarLayoutSelectionObserverImpl);

namespace {

using ExistsKind = ISelectionManager::ExistsKind;

/// The selections of the other kinds that the bar knows.
constexpr ClassID kNoteTextCSB{119557};
constexpr ClassID kTableCellsCSB{66906};
constexpr ClassID kTableCellsSuiteClass{46617};
constexpr ClassID kPlacedContentCSB{118955};

/// The page items that the layout selection holds.
UIDList SelectedItems(const ISelectionManager& manager)
{
    UIDList items;
    const auto csb = manager.QueryCSB(kLayoutCSBBoss);
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()})
        data->GetItems(items);
    return items;
}

/// A text selection of `csb`. Without the text suites' answers it counts as text without its interface.
std::optional<ContextTextFacts> TextOf(const ISelectionManager& manager, ClassID csb, ExistsKind kind)
{
    if (!manager.SelectionExists(csb, kind))
        return std::nullopt;
    return ContextTextFacts{};
}

ContextSelectionFacts Gather(const ISelectionManager* manager, bool hasView)
{
    ContextSelectionFacts facts;
    facts.hasSelectionManager = manager != nullptr;
    facts.hasView = hasView;
    if (!manager)
        return facts;
    // Story text wins over page items that are selected at the same time.
    facts.storyText = TextOf(*manager, kTextCSBBoss, ExistsKind::kAny);
    facts.noteText = TextOf(*manager, kNoteTextCSB, ExistsKind::kExclusively);
    if (manager->SelectionExists(kLayoutCSBBoss, ExistsKind::kExclusively)) {
        facts.items = SelectedItems(*manager);
        for (const UID uid : facts.items)
            facts.itemFacts.push_back(ItemFactsFromDocument({facts.items.GetDataBase(), uid}));
    }
    if (manager->SelectionExists(kTableCellsCSB, ExistsKind::kExclusively)
        && manager->IsSuiteEnabled(static_cast<ZqIID>(ToNumber(kTableCellsSuiteClass))))
        facts.tableRange = ContextSelectionFacts::TableRange{};
    facts.otherSelection = manager->SelectionExists(kPlacedContentCSB, ExistsKind::kExclusively);
    return facts;
}

} // namespace

void ContextBarLayoutSelectionObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    // Only the layout view's selection messages concern the bar.
    if (protocol != kSelectionMessageProtocol || !changedBy || change != kLayoutSelectionBoss)
        return;
    const InterfacePtr<ISelectionManager> manager(subject);
    const auto* message = static_cast<const SelectionMessage*>(changedBy);
    if (message->GetMessageType() == SelectionMessage::Type::kSelectionAttributesChanged)
        HandleSelectionAttributeChanged(manager);
    else
        HandleSelectionChanged(manager, true);
}

void ContextBarLayoutSelectionObserver::HandleSelectionAttributeChanged(const ISelectionManager* manager)
{
    if (TessarySessionDataManager::GetInstance().GetValue(kSelectionIdleBroadcastKey))
        HandleSelectionChanged(manager, true);
}

void ContextBarLayoutSelectionObserver::HandleSelectionChanged(const ISelectionManager* manager, bool hasView)
{
    if (std::exchange(busy_, true))
        return;
    items_.Clear();
    const ContextSelectionFacts facts = Gather(manager, hasView);
    code_ = ClassifyContext(facts);
    items_ = facts.items;
    ++updates_;
    busy_ = false;
}
