/*
 * Checks how errors are built, chained, printed and recognised, and how the session base class
 * reports calls it does not support. Canned responses and a session that merely counts requests
 * stand in for the network, so status, headers and body are chosen by each test. Errors come back
 * either as a return value or through an optional slot, and many checks compare the complete
 * printed text, which makes spacing and line breaks part of the contract.
 */
#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/FailedComponentTaggedError.h"
#include "libs/rhm/core/HTTPError.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPSession.h"

#include <gtest/gtest.h>

using namespace CorvaneRHM;

namespace {

class CannedResponse : public HTTPResponse {
public:
    // With the defaults a response has a status but no body and no headers, which lets a test show
    // which fields are left out.
    CannedResponse(std::int32_t status, std::string body = {}, HeaderMap headers = {})
        : status_(status)
        , body_(std::move(body))
        , headers_(std::move(headers))
    {
    }

    Optional<std::string> getHeader(const std::string& name) const override
    {
        const auto found = headers_.find(name);
        return found == headers_.end() ? Optional<std::string>() : Optional<std::string>(found->second);
    }
    HeaderMap getHeaders() const override { return headers_; }
    std::int32_t getStatusCode() const override { return status_; }
    std::uint64_t getContentLength() const override { return body_.size(); }
    std::string getData() const override { return body_; }

private:
    std::int32_t status_;
    std::string body_;
    HeaderMap headers_;
};

std::shared_ptr<HTTPResponse> response(std::int32_t status, std::string body = {}, HeaderMap headers = {})
{
    return std::make_shared<CannedResponse>(status, std::move(body), std::move(headers));
}

} // namespace

TEST(Errors, NoErrorPrintsAsSuch)
{
    EXPECT_EQ(errorToString(nullptr), "[no error]");
}

TEST(Errors, PrintsItsFieldsInKeyOrder)
{
    EXPECT_EQ(errorToString(makeRHMError(63, "x", nullptr)),
              "Error with domain: CorvaneRHMErrorDomain\n  description: x\n  error code: 63");
    // An empty description drops its whole line instead of printing a blank one. Neither form ends
    // with a line break.
    EXPECT_EQ(errorToString(makeRHMError(-2, "", nullptr)),
              "Error with domain: CorvaneRHMErrorDomain\n  error code: -2");
}

TEST(Errors, IndentsEachLevelOfAChain)
{
    const auto inner = makeRHMError(76, "Timeout", nullptr);
    const auto middle = makeRHMError(47, "step", inner);
    const auto outer = makeRHMError(4, "", middle);
    // Each level shifts its text by two more spaces, so fields stand at 2, 4 and 6. A nested
    // heading lines up with its own fields, while the outermost heading has no indent.
    EXPECT_EQ(errorToString(outer), "Error with domain: CorvaneRHMErrorDomain\n"
                                    "  error code: 4\n"
                                    "  underlying error: [\n"
                                    "    Error with domain: CorvaneRHMErrorDomain\n"
                                    "    description: step\n"
                                    "    error code: 47\n"
                                    "    underlying error: [\n"
                                    "      Error with domain: CorvaneRHMErrorDomain\n"
                                    "      description: Timeout\n"
                                    "      error code: 76\n"
                                    "    ]\n"
                                    "  ]");
}

TEST(Errors, AnHTTPErrorDescribesItsResponse)
{
    const auto withId = makeHTTPError(nullptr, response(503, "busy", {{"x-request-id", "abc.1"}}), nullptr);
    EXPECT_EQ(withId->getCode(), 503);
    EXPECT_EQ(*withId->getDescriptionFields(),
              (Error::Fields{{"status", "503"}, {"request id", "abc.1"}, {"body", "busy"}}));

    // Status 0 means that no status arrived and prints as "[none]", and the missing id and empty
    // body add no field. Without a response there are no fields at all and the code is 0.
    EXPECT_EQ(*makeHTTPError(nullptr, response(0), nullptr)->getDescriptionFields(),
              (Error::Fields{{"status", "[none]"}}));
    EXPECT_TRUE(makeHTTPError(nullptr, nullptr, nullptr)->getDescriptionFields()->empty());
    EXPECT_EQ(makeHTTPError(nullptr, nullptr, nullptr)->getCode(), 0);
}

TEST(Errors, AnHTTPErrorShowsAtMostAThousandCharactersOfTheBody)
{
    const std::string whole(1000, 'a');
    EXPECT_EQ(makeHTTPError(nullptr, response(500, whole), nullptr)->getDescriptionFields()->at("body"), whole);
    // The limit is inclusive: 1000 characters pass unchanged, and of these 1500 the first 1000
    // remain, with no mark that the text was cut.
    const std::string longer = whole + std::string(500, 'b');
    EXPECT_EQ(makeHTTPError(nullptr, response(500, longer), nullptr)->getDescriptionFields()->at("body"), whole);
}

TEST(Errors, MapsResponseStatusesToCodes)
{
    // Single statuses win over their range: 507 and 501 get codes of their own although other 5xx
    // values give 63, and 408 joins those while 423 and 404 give 47. Values outside the HTTP range
    // are mapped too: 5 gives 138, and 1, 20, 36 and 100001 give 137.
    const std::pair<std::int32_t, std::int32_t> table[] = {
        {507, 49}, {429, 134}, {500, 63}, {503, 63}, {599, 63}, {408, 63}, {501, 47},     {423, 47},
        {404, 47}, {200, 47},  {5, 138},  {1, 137},  {20, 137}, {36, 137}, {100001, 137},
    };
    for (const auto& [status, code] : table) {
        const auto error = makeRHMErrorForResponse(nullptr, response(status), {}, nullptr);
        EXPECT_EQ(error->getCode(), code) << status;
        EXPECT_EQ(error->getDescription(), "Unexpected HTTP status code: " + std::to_string(status));
        ASSERT_NE(error->getUnderlyingError(), nullptr);
        EXPECT_EQ(error->getUnderlyingError()->getDomain(), "CorvaneHTTPErrorDomain");
    }
}

TEST(Errors, WithoutAResponseThereIsNoHTTPResponse)
{
    // The caller's context is appended after the fixed sentence, separated by one space.
    const auto error = makeRHMErrorForResponse(nullptr, nullptr, std::string("while uploading"), nullptr);
    EXPECT_EQ(error->getCode(), 47);
    EXPECT_EQ(error->getDescription(), "No HTTP response. while uploading");
}

TEST(Errors, TellsTheLayersErrorsByDomainNotByNumber)
{
    EXPECT_TRUE(isRHMErrorWithCode(makeRHMError(77, "Connection lost", nullptr), 77));
    EXPECT_FALSE(isRHMErrorWithCode(makeRHMError(76, "", nullptr), 77));
    // This error really has the code 77, taken from its status, but belongs to the HTTP domain.
    // Matching on the number alone would mistake it for a lost connection.
    EXPECT_FALSE(isRHMErrorWithCode(makeHTTPError(nullptr, response(77), nullptr), 77));
    EXPECT_FALSE(isRHMError(std::make_shared<BasePlatformError>(77, "", nullptr)));
    EXPECT_FALSE(isRHMError(nullptr));
}

TEST(Errors, StoresIntoTheSlotOnlyWhenThereIsOne)
{
    std::shared_ptr<Error> error;
    setRHMError(&error, 58, nullptr);
    EXPECT_TRUE(isRHMErrorWithCode(error, 58));
    setRHMError(nullptr, 58, nullptr); // a caller that does not ask for the error
}

namespace {

class Component : public FailedComponent {
public:
    std::string getId() const override { return "c1"; }
    std::string getPath() const override { return "/pages/1"; }
};

} // namespace

TEST(Errors, ListsTheFailedComponentsOfACompositeError)
{
    FailedComponentTaggedError::Failures failures{{std::make_shared<Component>(), makeRHMError(5, "", nullptr)}};
    const auto error =
        std::make_shared<FailedComponentTaggedError>("CorvaneRHMErrorDomain", 41, "", nullptr, std::move(failures));
    // The list follows the error's own text and numbers its entries from 1. A component's error
    // starts at the left margin with its fields indented by seven spaces, and unlike a plain error
    // the text ends with a line break.
    EXPECT_EQ(errorToString(error), "Error with domain: CorvaneRHMErrorDomain\n  error code: 41"
                                    "\nThe following are the list of component failures:\n"
                                    "    1. Component Id:c1, Component Path: /pages/1, with error:\n"
                                    "Error with domain: CorvaneRHMErrorDomain\n       error code: 5\n");
}

namespace {

class NoRequests : public HTTPSession {
public:
    std::shared_ptr<HTTPRequest> request(const std::string&, const std::string&) override
    {
        // The result is null for accepted calls as well, so this counter is what tells a refused
        // call from one that was passed on.
        ++requests;
        return nullptr;
    }
    void setDefaultHeader(const std::string&, const std::string&) override { }
    void setAuthorizationToken(const std::string&) override { }
    void setAuthenticationHandler(const authenticationHandler&) override { }
    std::uint8_t sessionKind() const override { return 0; }

    int requests = 0;
};

} // namespace

TEST(HTTPSession, RefusesTheFlagAndOptionForms)
{
    NoRequests session;
    std::shared_ptr<Error> error;
    EXPECT_EQ(session.requestWithFlag("GET", "/", true, &error), nullptr);
    EXPECT_TRUE(isRHMErrorWithCode(error, 58));
    // Cleared so that the code left by the previous call cannot satisfy the next check.
    error.reset();
    // Options count as given even when default-constructed, and are refused with code 58. The
    // empty braces further down pass none, so that call reaches request() and leaves the error
    // slot untouched.
    EXPECT_EQ(session.requestWithOptions("GET", "/", false, RequestOptions{}, &error), nullptr);
    EXPECT_TRUE(isRHMErrorWithCode(error, 58));
    EXPECT_EQ(session.requests, 0);

    error.reset();
    (void)session.requestWithOptions("GET", "/", false, {}, &error);
    EXPECT_EQ(session.requests, 1);
    EXPECT_EQ(error, nullptr);
}

TEST(HTTPSession, GeneratesRandomVersion4Uuids)
{
    NoRequests session;
    const std::string uuid = session.generateUUID();
    ASSERT_EQ(uuid.size(), 36U);
    // In the 8-4-4-4-12 layout, position 14 opens the third group and holds the version. Position
    // 19 opens the fourth, whose top two bits are fixed to 10, leaving 8, 9, a or b.
    EXPECT_EQ(uuid[14], '4');
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos);
    EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_NE(session.generateUUID(), uuid);
}
