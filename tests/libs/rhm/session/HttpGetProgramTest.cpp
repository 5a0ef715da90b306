// The http_get example, run as a program against a server on loopback.

#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

/// Runs the shell command, keeping its standard output and its standard error after it.
ProgramRun runCommand(const std::string& command)
{
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Runs http_get with the arguments.
ProgramRun httpGet(const std::string& arguments)
{
    // The program ends while the transfer thread may still hold its TLS state, which ThreadSanitizer's check at exit
    // reports against that thread; the layer's own races are checked in the tests' own processes.
    return runCommand(std::string("TSAN_OPTIONS=report_bugs=0 ") + HTTP_GET_PROGRAM + " " + arguments);
}

class HttpGetProgram : public testing::Test {
protected:
    HttpGetProgram()
    {
        setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1);
        server.on("/page", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "hello, loopback"}; });
        server.on("/gone", [](const ServerRequest&) { return ServerResponse{404, "Not Found", {}, "no such page"}; });
    }
    ~HttpGetProgram() override { unsetenv("SSL_CERT_FILE"); }

    TempFolder folder;
    TestCertificate certificate{folder.Path()};
    LoopbackServer server{&certificate};
};

} // namespace

TEST_F(HttpGetProgram, FetchesToStandardOutputOrToAFile)
{
    const ProgramRun toOutput = httpGet(server.url("/page"));
    EXPECT_EQ(toOutput.exitCode, 0) << toOutput.output;
    EXPECT_EQ(toOutput.output, "hello, loopback");

    const auto file = folder / "page.txt";
    const ProgramRun toFile = httpGet(server.url("/page") + " " + file.string());
    EXPECT_EQ(toFile.exitCode, 0) << toFile.output;
    EXPECT_EQ(toFile.output, "");
    EXPECT_EQ(folder.Read("page.txt"), "hello, loopback");
}

TEST_F(HttpGetProgram, TellsWhyItFailedAndExitsWithOne)
{
    folder.Write("kept.txt", "old contents");
    const ProgramRun missing = httpGet(server.url("/gone") + " " + (folder / "kept.txt").string());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("HTTP status 404"), std::string::npos) << missing.output;
    EXPECT_EQ(folder.Read("kept.txt"), "old contents");

    const ProgramRun untrusted = [&] {
        unsetenv("SSL_CERT_FILE");
        return httpGet(server.url("/page"));
    }();
    EXPECT_EQ(untrusted.exitCode, 1);
    EXPECT_NE(untrusted.output.find("Error with domain"), std::string::npos) << untrusted.output;

    const ProgramRun usage = httpGet("");
    EXPECT_EQ(usage.exitCode, 2);
}

// A fetch needs no display: the program loads neither the display's libraries nor the windows that stand on them.
TEST(HttpGetProgramLibraries, LeaveOutTheDisplayAndTheWindows)
{
    const ProgramRun listed = runCommand(std::string("LD_TRACE_LOADED_OBJECTS=1 ") + HTTP_GET_PROGRAM);
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    ASSERT_NE(listed.output.find("libplatform_windows_core.so"), std::string::npos) << listed.output;
    for (const char* library :
         {"libSDL2", "libX11", "libcairo", "libpango", "libplatform_display.so", "libplatform_windows.so"})
        EXPECT_EQ(listed.output.find(library), std::string::npos) << library << " in\n" << listed.output;
}
