// Any text, read as a sheet or as a layout, is built, solved and laid out, or refused with a positioned error.

#include "libs/torv_layout/TorvLib.h"
#include "libs/torv_layout/UI_Plim.h"

#include <sstream>

namespace {

// A few cells of each kind, for layouts to bind to.
constexpr const char* kSheet = R"(
sheet fuzz {
    interface: on : true; off : false; count : 3; text : "100%";
    output: both <== on && !off;
}
)";

void FuzzSheet(const std::string& text)
{
    std::istringstream stream(text);
    const auto sheet = lumotorvplim::ParseTorvSheetScript(stream);
    lumotorvplim::UpdateSheet(*sheet);
}

void FuzzLayout(const std::string& text)
{
    std::istringstream sheetStream(kSheet);
    const auto sheet = lumotorvplim::ParseTorvSheetScript(sheetStream);
    lumotorvplim::UpdateSheet(*sheet);

    lumotorvplim::UI_Plim engine;
    std::istringstream stream(text);
    const auto root = engine.ParsePlimScript(stream, sheet);
    for (const int width : {0, 1, 300, 5000})
        root->PLIMAdjust(1, width, width / 10, false);
    lumotorvplim::SetSheetCellValue(*sheet, corvane::name_t("on"), false);
    lumotorvplim::UpdateSheet(*sheet);
    root->RunRootBehavior();
    root->Release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        if (data[0] % 2 == 0)
            FuzzSheet(text);
        else
            FuzzLayout(text);
    } catch (const corvane::stream_error_t&) {
        // A refused description is the expected outcome for most inputs.
    } catch (const std::logic_error&) {
        // The sheet refuses to monitor, set or solve what it does not hold.
    } catch (const std::runtime_error&) {
        // The machine refuses what it cannot evaluate, as a modulus by zero.
    } catch (const std::bad_cast&) {
        // A value of the wrong kind where a condition wants a boolean.
    }
    return 0;
}
