#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Assertions report and carry on, in every build. All layers report here, so that one listener hears them all.
namespace lumocore::debug {

struct Assertion {
    std::string text;
    std::string file;
    int line = 0;
};

/// Tells the newest listener or, when there is none, standard error. Any thread may call it.
void ReportAssertion(std::string_view text, std::string_view file, int line);

/// Receives the assertions reported while it lives. Calls come one at a time, on the thread that reports.
class AssertionListener {
public:
    explicit AssertionListener(std::function<void(const Assertion&)> onAssertion);
    ~AssertionListener();

    AssertionListener(const AssertionListener&) = delete;
    AssertionListener& operator=(const AssertionListener&) = delete;

private:
    friend void ReportAssertion(std::string_view, std::string_view, int);

    std::function<void(const Assertion&)> onAssertion_;
};

} // namespace lumocore::debug

#define ASSERT_FAIL(text) ::lumocore::debug::ReportAssertion((text), __FILE__, __LINE__)
#define ASSERT_MSG(condition, text) ((condition) ? void() : ASSERT_FAIL(text))
#define ASSERT(condition) ASSERT_MSG(condition, #condition)
