#include "host/export/PdfExport.h"

#include "hostlib/tasks/TaskProgress.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <utility>

namespace {

/// Work's side of a task, without a monitor: it can be told to cancel after some pages.
class Progress final : public TaskProgress {
public:
    void SetCompletion(double fraction) override
    {
        completion = fraction;
        ++steps;
    }
    void RaiseAlert(AlertMessage alert) override { alerts.push_back(std::move(alert)); }
    // A negative cancelAfter never cancels, and 0 would ask before the first report. With 1, the
    // request appears once the first SetCompletion has raised steps to 1, and it stays on from
    // then.
    [[nodiscard]] bool IsCancelRequested() const override { return cancelAfter >= 0 && steps >= cancelAfter; }
    // Answers at once instead of sleeping, so a paced export here depends on the step count and
    // not on the clock.
    bool WaitForCancel(std::chrono::milliseconds) override { return IsCancelRequested(); }

    double completion = 0;
    int steps = 0;
    int cancelAfter = -1;
    std::vector<AlertMessage> alerts;
};

PdfExport::Snapshot ThreePages()
{
    PdfExport::Snapshot snapshot{.name = "Brochure"};
    for (int i = 0; i < 3; ++i)
        snapshot.pages.push_back({.bounds = {0, 0, 612, 792}, .items = {{{72, 72, 300, 200}, "Heading"}}});
    return snapshot;
}

// Counts page objects by their type entry in the raw bytes. The character after "Page" must not be
// an s, so the /Type /Pages node that groups the pages is left out of the count.
int CountPages(const std::string& pdf)
{
    const std::regex page(R"(/Type\s*/Page[^s])");
    return int(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(PdfExportTest, AnExportGoesBesideTheDocumentOrWhileItIsUntitledToTheDesktopsDocumentsFolder)
{
    const TempFolder home;
    // HOME becomes a fresh folder and neither XDG variable has a value, so the settings of whoever
    // runs the test cannot change the expected paths.
    const ScopedEnvironment homeVariable("HOME", home.Path().string());
    const ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    const ScopedEnvironment documents("XDG_DOCUMENTS_DIR", std::nullopt);

    // The target is worked out from the path alone: "work" is never created here. The document's
    // extension is replaced, while an untitled document has an empty path and gets .pdf added to
    // its name.
    EXPECT_EQ(PdfExport::TargetFor(home / "work" / "Brochure.tysd", "Brochure.tysd"), home / "work" / "Brochure.pdf");
    EXPECT_EQ(PdfExport::TargetFor({}, "Untitled-1"), home / "Untitled-1.pdf") << "no documents folder: home";

    std::filesystem::create_directories(home / "Documents");
    EXPECT_EQ(PdfExport::TargetFor({}, "Untitled-1"), home / "Documents" / "Untitled-1.pdf");

    // The desktop's own name for the folder wins, from its settings file or from the environment, where it is there.
    std::filesystem::create_directories(home / "Dokumente");
    home.Write(".config/user-dirs.dirs", "# written by the desktop\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(PdfExport::TargetFor({}, "Untitled-1"), home / "Dokumente" / "Untitled-1.pdf");
    {
        // The variable hides the settings file even while its folder is missing: the answer falls
        // back to Documents, not to Dokumente, although Dokumente exists and the file still names
        // it.
        const ScopedEnvironment named("XDG_DOCUMENTS_DIR", (home / "elsewhere").string());
        EXPECT_EQ(PdfExport::TargetFor({}, "Untitled-1"), home / "Documents" / "Untitled-1.pdf")
            << "a folder that is not there";
        std::filesystem::create_directories(home / "elsewhere");
        EXPECT_EQ(PdfExport::TargetFor({}, "Untitled-1"), home / "elsewhere" / "Untitled-1.pdf");
    }
    // "$HOME/" exists, yet it does not count as a documents folder, so the fallback to Documents
    // applies.
    home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
    EXPECT_EQ(PdfExport::TargetFor({}, "Untitled-1"), home / "Documents" / "Untitled-1.pdf")
        << "a desktop without a documents folder names the home folder";
}

TEST(PdfExportTest, WritesAPdfPageForEachPageAndNothingBesideIt)
{
    const TempFolder folder;
    Progress progress;
    EXPECT_EQ(PdfExport::WritePdf(ThreePages(), folder / "Brochure.pdf", progress), kSuccess);

    const std::string pdf = folder.Read("Brochure.pdf");
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(CountPages(pdf), 3);
    EXPECT_EQ(progress.completion, 1.0);
    EXPECT_TRUE(progress.alerts.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no partial file is left";
}

TEST(PdfExportTest, TwoExportsToOneNameAtOnceBothSucceed)
{
    const TempFolder folder;
    Progress first;
    Progress second;
    // Starts as a failure so that the check below also fails if the inner export never runs.
    ErrorCode secondResult = kFailure;
    // The second export runs from within the first's paced wait, while the first's pages are still being written.
    class Interleaved final : public TaskProgress {
    public:
        explicit Interleaved(std::function<void()> during)
            : during_(std::move(during))
        {
        }
        void SetCompletion(double) override { }
        void RaiseAlert(AlertMessage alert) override { alerts.push_back(std::move(alert)); }
        [[nodiscard]] bool IsCancelRequested() const override { return false; }
        bool WaitForCancel(std::chrono::milliseconds) override
        {
            // The callback is emptied before it is called, so the inner export runs at the first
            // wait only. Otherwise each later wait of the outer export would start another one.
            if (during_)
                std::exchange(during_, nullptr)();
            return false;
        }
        std::vector<AlertMessage> alerts;

    private:
        std::function<void()> during_;
    };
    Interleaved outer([&] { secondResult = PdfExport::WritePdf(ThreePages(), folder / "Brochure.pdf", second); });
    // The pace is what makes the outer export wait, and the inner one runs to its end inside that
    // wait.
    EXPECT_EQ(PdfExport::WritePdf(ThreePages(), folder / "Brochure.pdf", outer, std::chrono::milliseconds(10)),
              kSuccess);
    EXPECT_EQ(secondResult, kSuccess);
    EXPECT_TRUE(outer.alerts.empty());
    EXPECT_TRUE(second.alerts.empty());
    // Both exports wrote to this one name, so it must hold a single whole PDF, not a mix of the
    // two.
    EXPECT_EQ(CountPages(folder.Read("Brochure.pdf")), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no partial file is left";
}

TEST(PdfExportTest, AnUnwritableTargetFailsWithAnAlertThatNamesIt)
{
    const TempFolder folder;
    Progress progress;
    EXPECT_EQ(PdfExport::WritePdf(ThreePages(), folder / "missing" / "Brochure.pdf", progress),
              PdfExport::kExportWriteError);
    ASSERT_EQ(progress.alerts.size(), 1u);
    EXPECT_EQ(progress.alerts[0].kind, AlertMessage::kFailure);
    EXPECT_NE(progress.alerts[0].message.GetUTF8String().find("Brochure.pdf"), std::string::npos);
}

TEST(PdfExportTest, ACancelledExportLeavesNoFileAndKeepsAnOldOne)
{
    const TempFolder folder;
    folder.Write("Brochure.pdf", "old");
    Progress progress;
    progress.cancelAfter = 1;
    // A cancel is reported as kSuccess, so the result alone does not tell a cancelled export from
    // a finished one. The step count and the old contents do.
    EXPECT_EQ(PdfExport::WritePdf(ThreePages(), folder / "Brochure.pdf", progress), kSuccess);
    EXPECT_EQ(progress.steps, 1);
    EXPECT_EQ(folder.Read("Brochure.pdf"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(PdfExportTest, APacedExportReportsWithinEachPageAndACancelThereStopsIt)
{
    const TempFolder folder;
    Progress whole;
    EXPECT_EQ(PdfExport::WritePdf(ThreePages(), folder / "Brochure.pdf", whole, std::chrono::milliseconds(10)),
              kSuccess);
    // A paced page reports ten times, so three pages give 30 steps, where an unpaced page reports
    // once.
    EXPECT_EQ(whole.steps, 30);
    EXPECT_EQ(whole.completion, 1.0);
    EXPECT_EQ(CountPages(folder.Read("Brochure.pdf")), 3);

    folder.Write("Brochure.pdf", "old");
    Progress cancelled;
    cancelled.cancelAfter = 15;
    EXPECT_EQ(PdfExport::WritePdf(ThreePages(), folder / "Brochure.pdf", cancelled, std::chrono::milliseconds(10)),
              kSuccess);
    EXPECT_EQ(cancelled.steps, 15);
    // Fifteen steps are one whole page and five tenths of the second: 1.5 of 3 pages, or 0.5.
    EXPECT_DOUBLE_EQ(cancelled.completion, 1.5 / 3);
    EXPECT_EQ(folder.Read("Brochure.pdf"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
