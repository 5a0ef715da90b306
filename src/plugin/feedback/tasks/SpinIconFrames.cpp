/*
 * Builds four tables of frame names during static initialization, then picks one by alert state
 * and interface brightness and indexes it with the wrapped counter.
 */
#include "plugin/feedback/tasks/SpinIconFrames.h"

#include <array>

namespace {

constexpr int kFrames = 12;
using FrameTable = std::array<std::string, kFrames>;

FrameTable MakeTable(const char* stem, const char* suffix)
{
    FrameTable table;
    // Index 0 gets number 12 and index 11 gets number 1.
    for (int i = 0; i < kFrames; ++i)
        table[std::size_t(i)] = std::string(stem) + std::to_string(kFrames - i) + suffix;
    return table;
}

const FrameTable kBrightAlert = MakeTable("S_ABBgActivityAnimation", "_Lg_N.png");
const FrameTable kBright = MakeTable("S_ABBgActivityAnimSansAlert", "_Lg_N.png");
const FrameTable kDarkAlert = MakeTable("S_ABBgActivityAnimation", "_Lg_N_D.png");
const FrameTable kDark = MakeTable("S_ABBgActivityAnimSansAlert", "_Lg_N_D.png");

} // namespace

std::string SpinIconFrameName(int counter, bool unseenAlerts, bool brightInterface)
{
    const FrameTable& table =
        brightInterface ? (unseenAlerts ? kBrightAlert : kBright) : (unseenAlerts ? kDarkAlert : kDark);
    // The remainder keeps the counter's sign, hence the second wrap: -1 gives -1, then 11, while
    // 12 gives 0.
    return table[std::size_t(((counter % kFrames) + kFrames) % kFrames)];
}
