#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "fixtures/ContentServer.h"
#include "fixtures/RawHttpServer.h"
#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/net/HttpClient.h"

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpSettings;
using engine::WebRequest;

namespace {

// Steps the client the way the frame loop does until the request ends (or 10 s pass).
void StepUntilDone(HttpClient& client, const WebRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        client.Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

std::string BodyOf(const WebRequest& request) {
    auto bytes = request.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

class HttpClientTest : public ::testing::Test {
  protected:
    ContentServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetsBodyAsBytesAndTextAndSendsTheQuery) {
    const std::string binary("\x00\x01\xFFz", 4);
    server.Put("/a/b.bytes", binary);
    server.Put("/a/AppInfo.html", "{\"Version\":\"1.0.3\"}");

    auto bin = client.Get(server.Url("/a/b.bytes"));
    auto html = client.Get(server.Url("/a/AppInfo.html?638000000000"));
    StepUntilDone(client, *bin);
    StepUntilDone(client, *html);

    EXPECT_FALSE(bin->IsHttpError() || bin->IsNetworkError()) << bin->Error();
    EXPECT_EQ(bin->Error(), "");
    EXPECT_EQ(bin->ResponseCode(), 200);
    EXPECT_EQ(BodyOf(*bin), binary);
    EXPECT_EQ(html->Text(), "{\"Version\":\"1.0.3\"}");
    EXPECT_EQ(html->ResponseHeader("content-type"), "text/html");

    // The two transfers run side by side, so the server may see them in either order.
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    if (requests[0].path != "/a/b.bytes") std::swap(requests[0], requests[1]);
    EXPECT_EQ(requests[0].path, "/a/b.bytes");
    EXPECT_FALSE(requests[0].hasQuery);
    EXPECT_EQ(requests[1].path, "/a/AppInfo.html");
    EXPECT_TRUE(requests[1].hasQuery);
    EXPECT_EQ(requests[1].query, "638000000000");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, FaultsSetTheFlagsAndAnErrorText) {
    struct Case {
        const char* name;
        ContentServer::Fault fault;
        bool httpError;
        bool networkError;
        long code;
        const char* error;  // expected exactly, or nullptr for "any non-empty text"
    };
    const Case cases[] = {
        {"404", ContentServer::Fault::NotFound(), true, false, 404, "HTTP/1.1 404 Not Found"},
        {"500", ContentServer::Fault::ServerError(), true, false, 500, "HTTP/1.1 500 Internal Server Error"},
        {"drop", ContentServer::Fault::DropConnection(), false, true, 200, nullptr},
        {"wrong body", ContentServer::Fault::WrongBody("nonsense"), false, false, 200, ""},
    };
    server.Put("/f", "the real content");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Fail("/f", c.fault);
        auto request = client.Get(server.Url("/f"));
        StepUntilDone(client, *request);
        EXPECT_EQ(request->IsHttpError(), c.httpError);
        EXPECT_EQ(request->IsNetworkError(), c.networkError);
        EXPECT_EQ(request->ResponseCode(), c.code);
        if (c.error) {
            EXPECT_EQ(request->Error(), c.error);
        } else {
            EXPECT_NE(request->Error(), "");
        }
        if (c.fault.kind == ContentServer::Fault::Kind::WrongBody) {
            EXPECT_EQ(request->Text(), "nonsense");
        }
        if (c.httpError) {
            EXPECT_FALSE(request->Bytes().empty()) << "the error body is kept";
        }
    }
}

TEST_F(HttpClientTest, MissingFileIs404AndRefusedConnectionIsANetworkError) {
    auto missing = client.Get(server.Url("/nothing/here"));
    StepUntilDone(client, *missing);
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_EQ(missing->ResponseCode(), 404);

    int closedPort = 0;
    {
        ContentServer gone;
        closedPort = gone.Port();
    }
    auto refused = client.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    StepUntilDone(client, *refused);
    EXPECT_TRUE(refused->IsNetworkError());
    EXPECT_FALSE(refused->IsHttpError());
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_NE(refused->Error(), "");
}

TEST_F(HttpClientTest, OverallTimeoutEndsASlowAnswerAndWithoutItTheAnswerArrives) {
    server.Put("/slow", "late");
    server.Fail("/slow", ContentServer::Fault::Slow(400ms));

    HttpClient patient;
    auto late = patient.Get(server.Url("/slow"));

    client.SetSettings(HttpSettings{.connectTimeout = 1000ms, .overallTimeout = 100ms});
    auto cut = client.Get(server.Url("/slow"));
    StepUntilDone(client, *cut);
    EXPECT_TRUE(cut->IsNetworkError());
    EXPECT_NE(cut->Error().find("imed out"), std::string::npos) << cut->Error();

    StepUntilDone(patient, *late);
    EXPECT_FALSE(late->IsNetworkError()) << late->Error();
    EXPECT_EQ(BodyOf(*late), "late");
}

TEST_F(HttpClientTest, BodyOverTheSizeCapFails) {
    server.Put("/big", std::string(1000, 'x'));
    server.Put("/small", std::string(100, 'x'));
    client.SetSettings(HttpSettings{.maxBodyBytes = 500});
    auto big = client.Get(server.Url("/big"));
    auto small = client.Get(server.Url("/small"));
    StepUntilDone(client, *big);
    StepUntilDone(client, *small);
    EXPECT_TRUE(big->IsNetworkError());
    EXPECT_NE(big->Error(), "");
    EXPECT_TRUE(big->Bytes().empty() || big->Bytes().size() <= 500);
    EXPECT_FALSE(small->IsNetworkError()) << small->Error();
    EXPECT_EQ(small->Bytes().size(), 100u);
}

// Answers that no well-behaved server gives, but anyone on the path of plain HTTP can.
TEST(HttpHostileServerTest, FinalAnswersOutside2xxAreHttpErrorsWithAPrintableStatusLine) {
    struct Case {
        const char* name;
        std::string answer;
        bool httpError;
        long code;
        std::string error;
        std::string body;
    };
    const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
    const Case cases[] = {
        {"302 without a location", "HTTP/1.1 302 Found\r\nContent-Length: 5\r\n\r\nstale", true, 302,
         "HTTP/1.1 302 Found", "stale"},
        {"304", "HTTP/1.1 304 Not Modified\r\n\r\n", true, 304, "HTTP/1.1 304 Not Modified", ""},
        {"300 without a location", "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 2\r\n\r\nab", true, 300,
         "HTTP/1.1 300 Multiple Choices", "ab"},
        {"terminal escapes in the reason",
         "HTTP/1.1 404 \x1B[2J\x1B]0;owned\x07Gone\xC2\x9B"
         "31m\x9B"
         "1m\x7F\r\nContent-Length: 0\r\n\r\n",
         true, 404,
         "HTTP/1.1 404 " + bad + "[2J" + bad + "]0;owned" + bad + "Gone" + bad + "31m" + bad + "1m" + bad,
         ""},
        {"non-ASCII reason kept", "HTTP/1.1 503 服务维护\r\nContent-Length: 0\r\n\r\n", true, 503,
         "HTTP/1.1 503 服务维护", ""},
        {"204", "HTTP/1.1 204 No Content\r\n\r\n", false, 204, "", ""},
        {"200 with escapes in the reason", "HTTP/1.1 200 \x1B[31mOK\r\nContent-Length: 2\r\n\r\nok", false,
         200, "", "ok"},
    };
    RawHttpServer server;
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.answer);
        auto request = client.Get(server.Url("/AppInfo.html"));
        StepUntilDone(client, *request);
        EXPECT_EQ(request->IsHttpError(), c.httpError);
        EXPECT_FALSE(request->IsNetworkError()) << request->Error();
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(BodyOf(*request), c.body);
    }
}

TEST(HttpHostileServerTest, AStalledTransferEndsAsANetworkErrorLongBeforeTheOverallTimeout) {
    struct Case {
        const char* name;
        std::string answer;
    };
    const Case cases[] = {
        {"never answers", ""},
        {"stops sending", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(10, 'x')},
        {"stops inside the head", "HTTP/1.1 200 OK\r\nContent-"},
    };
    RawHttpServer server;
    HttpClient client(HttpSettings{.overallTimeout = 0ms, .stallBytesPerSecond = 1024, .stallTime = 1s});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.answer, RawHttpServer::After::Hold);
        const auto start = std::chrono::steady_clock::now();
        auto request = client.Get(server.Url("/l.bytes"));
        StepUntilDone(client, *request);
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_FALSE(request->IsHttpError());
        EXPECT_NE(request->Error().find("too slow"), std::string::npos) << request->Error();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    }

    // A slow but moving answer is not cut.
    ContentServer content;
    content.Put("/slow", "late");
    content.Fail("/slow", ContentServer::Fault::Slow(300ms));
    auto late = client.Get(content.Url("/slow"));
    StepUntilDone(client, *late);
    EXPECT_FALSE(late->IsNetworkError()) << late->Error();
}

TEST_F(HttpClientTest, APerRequestCapTightensTheClientsCap) {
    server.Put("/info", std::string(600, 'x'));
    auto capped = client.Get(server.Url("/info"), 500);
    auto whole = client.Get(server.Url("/info"), 600);
    StepUntilDone(client, *capped);
    StepUntilDone(client, *whole);
    EXPECT_TRUE(capped->IsNetworkError());
    EXPECT_EQ(capped->Error(), "Response body exceeds the size cap of 500 bytes");
    EXPECT_FALSE(whole->IsNetworkError()) << whole->Error();
    EXPECT_EQ(whole->Bytes().size(), 600u);

    client.SetSettings(HttpSettings{.maxBodyBytes = 100});
    auto looser = client.Get(server.Url("/info"), 1000);
    StepUntilDone(client, *looser);
    EXPECT_EQ(looser->Error(), "Response body exceeds the size cap of 100 bytes")
        << "the client's cap still holds";
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
    auto file = client.Get("file:///etc/hostname");
    StepUntilDone(client, *file);
    EXPECT_TRUE(file->IsNetworkError());
    EXPECT_TRUE(file->Bytes().empty());
    EXPECT_NE(file->Error(), "");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsideStepOrAbort) {
    server.Put("/x", "1");
    int calls = 0;
    auto request = client.Get(server.Url("/x"));
    request->OnCompleted([&] { ++calls; });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(calls, 0) << "nothing advances between steps";
    EXPECT_FALSE(request->IsDone());
    StepUntilDone(client, *request);
    EXPECT_EQ(calls, 1);
    request->OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 2) << "a callback added after the end runs at once";

    // A callback may start the next request from inside Step.
    std::shared_ptr<WebRequest> next;
    auto first = client.Get(server.Url("/x"));
    first->OnCompleted([&] { next = client.Get(server.Url("/x")); });
    StepUntilDone(client, *first);
    ASSERT_TRUE(next);
    StepUntilDone(client, *next);
    EXPECT_EQ(BodyOf(*next), "1");
}

// The host's wait between frames: transfers move while it sleeps on their sockets, and
// what they finish is handed over at the next Step, never inside the wait.
TEST_F(HttpClientTest, AWaitBetweenFramesMovesTransfersAndTheNextStepCompletesThem) {
    std::string big(3 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
    server.Put("/big", big);
    server.Put("/small", "s");
    int calls = 0;
    auto first = client.Get(server.Url("/big"));
    auto second = client.Get(server.Url("/small"));
    first->OnCompleted([&] { ++calls; });
    second->OnCompleted([&] { ++calls; });

    const auto start = std::chrono::steady_clock::now();
    client.WaitUntil(start + 20s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the wait ends once nothing moves";
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(calls, 0) << "no completion inside the wait";
    EXPECT_FALSE(first->IsDone() || second->IsDone());

    client.Step();
    EXPECT_EQ(calls, 2) << "one step hands over everything the wait finished";
    EXPECT_EQ(BodyOf(*first), big);
    EXPECT_EQ(BodyOf(*second), "s");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, AWaitEndsAtItsDeadlineOrAtOnceWhenNothingIsInFlight) {
    const auto idle = std::chrono::steady_clock::now();
    client.WaitUntil(idle + 5s);
    EXPECT_LT(std::chrono::steady_clock::now() - idle, 1s);

    server.Put("/slow", "late");
    server.Fail("/slow", ContentServer::Fault::Slow(3000ms));
    auto request = client.Get(server.Url("/slow"));
    const auto start = std::chrono::steady_clock::now();
    client.WaitUntil(start + 100ms);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 99ms) << "a transfer still waiting for its answer keeps the wait to its end";
    EXPECT_LT(waited, 2s);
    client.Step();
    EXPECT_FALSE(request->IsDone());
    request->Abort();
}

TEST_F(HttpClientTest, AnAnnouncedBodyIsReservedOnce) {
    const std::string body((1 << 20) + 7, 'b');
    server.Put("/sized", body);
    auto request = client.Get(server.Url("/sized"));
    StepUntilDone(client, *request);
    ASSERT_FALSE(request->IsNetworkError()) << request->Error();
    const std::vector<std::uint8_t> bytes = request->TakeBytes();
    EXPECT_EQ(bytes.size(), body.size());
    EXPECT_EQ(bytes.capacity(), body.size()) << "the buffer never regrew on the way";
}

TEST_F(HttpClientTest, AbortAndClientTeardownEndRequestsAsNetworkErrors) {
    server.Put("/slow", "late");
    server.Fail("/slow", ContentServer::Fault::Slow(2000ms));
    auto aborted = client.Get(server.Url("/slow"));
    client.Step();
    bool called = false;
    aborted->OnCompleted([&] { called = aborted->IsNetworkError(); });
    aborted->Abort();
    EXPECT_TRUE(called);
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_EQ(client.InFlight(), 0u);

    std::shared_ptr<WebRequest> orphan;
    {
        HttpClient shortLived;
        orphan = shortLived.Get(server.Url("/slow"));
        shortLived.Step();
    }
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_TRUE(orphan->IsNetworkError());
}

// Steps the client for a while (a few frames of real time).
void StepFor(HttpClient& client, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        client.Step();
        std::this_thread::sleep_for(1ms);
    }
}

// Steps the client until pred holds (or 10 s pass).
template <class Pred>
bool StepUntil(HttpClient& client, Pred pred) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!pred() && std::chrono::steady_clock::now() < deadline) {
        client.Step();
        std::this_thread::sleep_for(1ms);
    }
    return pred();
}

TEST_F(HttpClientTest, RequestsStartInTheOrderMadeAndAWaitStartsTheNextAsOneEnds) {
    struct Case {
        const char* name;
        std::size_t bound;
    };
    const Case cases[] = {{"one at a time", 1}, {"a bound below 1 counts as 1", 0}};
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back("/r" + std::to_string(i));
        server.Put(paths.back(), "r" + std::to_string(i));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        client.SetSettings(HttpSettings{.maxTransfers = c.bound});
        std::vector<std::shared_ptr<WebRequest>> requests;
        int calls = 0;
        for (const auto& path : paths) {
            requests.push_back(client.Get(server.Url(path)));
            requests.back()->OnCompleted([&] { ++calls; });
        }
        EXPECT_EQ(client.Queued(), paths.size()) << "nothing starts before a step or a wait";
        EXPECT_EQ(client.InFlight(), 0u);

        // Between frames, each transfer that ends hands its slot to the next at once.
        const auto start = std::chrono::steady_clock::now();
        client.WaitUntil(start + 10s);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_EQ(server.RequestPaths(), paths);
        EXPECT_EQ(calls, 0) << "no completion inside the wait";
        client.Step();
        EXPECT_EQ(calls, static_cast<int>(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(BodyOf(*requests[i]), "r" + std::to_string(i));
        EXPECT_EQ(client.InFlight() + client.Queued(), 0u);
    }
}

TEST(HttpQueueTest, TheBoundOnTransfersMovingIsASetting) {
    RawHttpServer server;
    server.Answer("", RawHttpServer::After::Hold);  // every connection stays open and silent
    HttpClient client(HttpSettings{.maxTransfers = 3});
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 7; ++i) requests.push_back(client.Get(server.Url("/held")));

    ASSERT_TRUE(StepUntil(client, [&] { return server.RequestCount() == 3; }));
    StepFor(client, 200ms);
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_EQ(client.InFlight(), 3u);
    EXPECT_EQ(client.Queued(), 4u);

    client.SetSettings(HttpSettings{.maxTransfers = 5});
    EXPECT_TRUE(StepUntil(client, [&] { return server.RequestCount() == 5; }));
    EXPECT_EQ(client.Queued(), 2u);

    // An ended transfer's slot goes to the oldest waiting request.
    requests[0]->Abort();
    EXPECT_TRUE(StepUntil(client, [&] { return server.RequestCount() == 6; }));
    EXPECT_EQ(client.InFlight(), 5u);
    EXPECT_EQ(client.Queued(), 1u);
    StepFor(client, 100ms);
    EXPECT_EQ(server.RequestCount(), 6);
}

TEST_F(HttpClientTest, AQueuedRequestsTimeoutsRunFromItsStart) {
    server.Put("/hold", "h");
    server.Fail("/hold", ContentServer::Fault::Slow(10000ms));
    server.Put("/late", "late");
    server.Fail("/late", ContentServer::Fault::Slow(300ms));
    client.SetSettings(HttpSettings{.overallTimeout = 0ms, .maxTransfers = 1});
    auto hold = client.Get(server.Url("/hold"));
    // The settings of the time a request is made are its own.
    client.SetSettings(HttpSettings{.connectTimeout = 1000ms, .overallTimeout = 1000ms, .maxTransfers = 1});
    const auto made = std::chrono::steady_clock::now();
    auto late = client.Get(server.Url("/late"));

    StepFor(client, 1200ms);
    EXPECT_FALSE(late->IsDone()) << late->Error();
    EXPECT_EQ(server.RequestPaths(), (std::vector<std::string>{"/hold"}));
    hold->Abort();
    StepUntilDone(client, *late);
    EXPECT_FALSE(late->IsNetworkError()) << late->Error();
    EXPECT_EQ(BodyOf(*late), "late");
    EXPECT_GT(std::chrono::steady_clock::now() - made, 1400ms) << "longer than its timeout since it was made";
}

TEST_F(HttpClientTest, ARequestAbortedWhileQueuedNeverStartsAndTeardownAbortsTheQueue) {
    server.Put("/hold", "h");
    server.Fail("/hold", ContentServer::Fault::Slow(10000ms));
    server.Put("/a", "a");
    server.Put("/b", "b");
    client.SetSettings(HttpSettings{.maxTransfers = 1});
    auto hold = client.Get(server.Url("/hold"));
    auto a = client.Get(server.Url("/a"));
    auto b = client.Get(server.Url("/b"));
    ASSERT_TRUE(StepUntil(client, [&] { return server.RequestCount() == 1; }));

    std::string seen;
    a->OnCompleted([&] { seen = a->Error(); });
    a->Abort();
    EXPECT_EQ(seen, "Request aborted") << "its callbacks run at once";
    EXPECT_TRUE(a->IsNetworkError());
    EXPECT_EQ(client.Queued(), 1u);
    hold->Abort();
    StepUntilDone(client, *b);
    EXPECT_EQ(BodyOf(*b), "b");
    EXPECT_EQ(server.RequestPaths(), (std::vector<std::string>{"/hold", "/b"}));

    // A client that goes aborts its queue too; a request made by a callback meanwhile ends
    // aborted at once.
    server.ClearRequests();
    std::shared_ptr<WebRequest> queued, remade;
    {
        HttpClient shortLived(HttpSettings{.maxTransfers = 1});
        auto moving = shortLived.Get(server.Url("/hold"));
        queued = shortLived.Get(server.Url("/a"));
        queued->OnCompleted([&] { remade = shortLived.Get(server.Url("/a")); });
        ASSERT_TRUE(StepUntil(shortLived, [&] { return server.RequestCount() == 1; }));
    }
    EXPECT_EQ(queued->Error(), "Request aborted");
    ASSERT_TRUE(remade);
    EXPECT_TRUE(remade->IsDone());
    EXPECT_EQ(remade->Error(), "Request aborted");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.RequestPaths(), (std::vector<std::string>{"/hold"}));
}

// Game code's callbacks drop their own request, abort others and make new ones.
TEST_F(HttpClientTest, CallbacksThatMakeAbortOrDropRequestsAreSafe) {
    for (int i = 0; i < 7; ++i) server.Put("/p" + std::to_string(i), "p" + std::to_string(i));
    server.Fail("/p1", ContentServer::Fault::Slow(10000ms));
    server.Fail("/p2", ContentServer::Fault::Slow(300ms));  // takes p0's slot and keeps it
    client.SetSettings(HttpSettings{.maxTransfers = 2});
    std::map<std::string, std::shared_ptr<WebRequest>> held;  // the only outside references
    std::vector<std::string> ended;
    const auto watch = [&](const std::string& name, std::function<void()> then = {}) {
        auto request = client.Get(server.Url("/" + name));
        WebRequest* raw = request.get();
        request->OnCompleted([&, name, raw, then] {
            ended.push_back(name + " " + (raw->IsNetworkError() ? raw->Error() : BodyOf(*raw)));
            held.erase(name);  // drops its own request inside its callback
            if (then) then();
        });
        held[name] = request;
    };
    watch("p0", [&] {
        held.at("p1")->Abort();  // moving
        held.at("p3")->Abort();  // queued: never starts
        held.erase("p4");        // dropped while queued: still runs to its end
        watch("p5", [&] { watch("p6"); });
    });
    for (const char* name : {"p1", "p2", "p3", "p4"}) watch(name);

    ASSERT_TRUE(StepUntil(client, [&] { return ended.size() == 7; })) << ended.size();
    EXPECT_EQ(std::vector<std::string>(ended.begin(), ended.begin() + 3),
              (std::vector<std::string>{"p0 p0", "p1 Request aborted", "p3 Request aborted"}));
    std::vector<std::string> rest(ended.begin() + 3, ended.end());
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<std::string>{"p2 p2", "p4 p4", "p5 p5", "p6 p6"}));
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(client.InFlight() + client.Queued(), 0u);
    auto paths = server.RequestPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/p3"), 0);
}

// Frame-loop steps until pred holds (real time passes between frames for the server).
template <class Pred>
bool RunFramesUntil(engine::World& world, Pred pred) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!pred() && std::chrono::steady_clock::now() < deadline) {
        world.Step(0.0625f);
        std::this_thread::sleep_for(1ms);
    }
    return pred();
}

class Fetcher : public engine::Behaviour {
  public:
    engine::Routine Fetch(std::string url) {
        auto request = engine::HttpClient::Current().Get(url);
        co_await request;
        frameOfResume = engine::World::Require().FrameCount();
        body = request->Text();
    }
    long long frameOfResume = -1;
    std::string body;
};

class HttpWorldTest : public WorldFixture {
  protected:
    ContentServer server;
};

TEST_F(HttpWorldTest, ARoutineAwaitsARequestOfTheWorldsClient) {
    server.Put("/x.html", "hello");
    auto* fetcher = world.CreateObject("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/x.html")));
    EXPECT_EQ(&engine::HttpClient::Current(), &engine::HttpClient::ForWorld(world)) << "one client per world";
    ASSERT_TRUE(RunFramesUntil(world, [&] { return !fetcher->body.empty(); }));
    EXPECT_EQ(fetcher->body, "hello");
    EXPECT_EQ(fetcher->frameOfResume, world.FrameCount())
        << "the request ends in PreUpdate and wakes its routine in the same frame";
}

TEST_F(HttpWorldTest, WithTheWaitBetweenFramesARequestCostsOneFrame) {
    server.Put("/x.html", "hello");
    auto* fetcher = world.CreateObject("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/x.html")));
    const long long frame = world.FrameCount();
    engine::HttpClient::ForWorld(world).WaitUntil(std::chrono::steady_clock::now() + 10s);
    world.Step(0.0625f);
    EXPECT_EQ(fetcher->body, "hello");
    EXPECT_EQ(fetcher->frameOfResume, frame + 1);
}

TEST(HttpWorldTeardownTest, RequestsInFlightAreAbortedWithTheirWorld) {
    ContentServer server;
    server.Put("/slow", "late");
    server.Fail("/slow", ContentServer::Fault::Slow(2000ms));
    std::shared_ptr<WebRequest> request;
    {
        ScopedLogCapture log;
        engine::World world;
        request = engine::HttpClient::Current().Get(server.Url("/slow"));
        world.Step(0.0625f);
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    engine::World next;
    EXPECT_EQ(engine::HttpClient::Current().InFlight(), 0u) << "a new world gets a client of its own";
}

TEST(HttpTextTest, DecodesByTheNamedCharset) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* contentType;
        std::string text;
    };
    const Case cases[] = {
        {"no charset is UTF-8", "\xE4\xB8\xAD", "text/html", "\xE4\xB8\xAD"},
        {"latin-1", "caf\xE9", "text/plain; charset=ISO-8859-1", "caf\xC3\xA9"},
        {"quoted gbk", "\xD6\xD0", "text/html; charset=\"GBK\"", "\xE4\xB8\xAD"},
        {"bad UTF-8 bytes",
         "a\xFF"
         "b",
         "text/plain; charset=utf-8",
         "a\xEF\xBF\xBD"
         "b"},
        {"cut at the end", "a\xE4\xB8", "text/plain", "a\xEF\xBF\xBD"},
        {"BOM dropped", "\xEF\xBB\xBF{}", "application/json", "{}"},
        {"unknown charset falls back to UTF-8", "ok\xE4\xB8\xAD", "text/plain; charset=no-such-set",
         "ok\xE4\xB8\xAD"},
        {"other parameters first", "caf\xE9", "text/plain; format=flowed; Charset=latin1", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(engine::DecodeHttpText(bytes, c.contentType), c.text);
    }
}

}  // namespace
