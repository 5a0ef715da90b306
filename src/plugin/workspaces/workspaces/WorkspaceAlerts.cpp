#include "plugin/workspaces/workspaces/WorkspaceAlerts.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Damage {
    ZqString workspace;
    TyFile file;
    std::optional<TyFile> setAside;
};

struct Batch {
    int depth = 0;
    std::vector<Damage> damage;
};

Batch& TheBatch()
{
    static Batch batch;
    return batch;
}

ZqString Literal(const std::string& text)
{
    ZqString literal = ZqString::Literal(text);
    literal.SetTranslatable(false);
    return literal;
}

/// What was met of one workspace.
struct Problem {
    ZqString workspace;
    std::optional<TyFile> setAside;
    bool notLoaded = false;
};

ZqString Sentence(const Problem& problem)
{
    if (!problem.setAside)
        return StringUtils::WithParameters(ZqString::Key("PW_InvalidPaletteWorkspaceFile"), {problem.workspace});
    const ZqString where = Literal(problem.setAside->GetFileName().GetUTF8String());
    return StringUtils::WithParameters(
        ZqString::Key(problem.notLoaded ? "PW_DamagedRunningStateAndWorkspace" : "PW_DamagedRunningState"),
        {problem.workspace, where});
}

/// One alert for all that was met: for each workspace, whether its kept arrangement was set aside and where, and
/// whether it could not be loaded at all.
void Tell(const std::vector<Damage>& damage)
{
    std::vector<Problem> problems;
    for (const Damage& each : damage) {
        auto found = std::ranges::find(problems, each.workspace, &Problem::workspace);
        if (found == problems.end())
            found = problems.insert(problems.end(), Problem{each.workspace});
        if (each.setAside && !found->setAside)
            found->setAside = each.setAside;
        else if (!each.setAside)
            found->notLoaded = true;
    }
    ZqString message;
    for (const Problem& problem : problems) {
        if (!message.IsEmpty())
            message.Append(ZqString::Literal(" "));
        message.Append(Sentence(problem).Translated());
    }
    if (!message.IsEmpty())
        (void)CAlert::WarningAlert(message);
}

} // namespace

WorkspaceAlertBatch::WorkspaceAlertBatch()
{
    ++TheBatch().depth;
}

WorkspaceAlertBatch::~WorkspaceAlertBatch()
{
    Batch& batch = TheBatch();
    if (--batch.depth > 0)
        return;
    Tell(std::exchange(batch.damage, {}));
}

void WorkspaceAlertBatch::NoteDamaged(const ZqString& workspace, const TyFile& file,
                                      const std::optional<TyFile>& setAside)
{
    Batch& batch = TheBatch();
    // The same file read again in the same batch (a fallback that tries it once more) is the same problem.
    if (std::ranges::any_of(batch.damage, [&file](const Damage& each) { return each.file == file; }))
        return;
    ZqString name = workspace;
    name.SetTranslatable(false);
    batch.damage.push_back({name, file, setAside});
    if (batch.depth == 0)
        Tell(std::exchange(batch.damage, {}));
}
