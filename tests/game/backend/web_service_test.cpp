/*
 * Tests the web service against a real socket on the loopback address, so that both the bytes sent
 * and the handling of replies are checked. A one-shot server thread records the request and sends
 * a prepared reply, while the main thread waits for the transfer and then steps one frame to
 * receive the callback. The tests cover picture downloads, local picture addresses that are
 * accepted or refused, JSON replies with and without an envelope, and the wire format of each kind
 * of body.
 */
#include "game/backend/web_service.h"
#include "base/files.h"
#include "base/package.h"
#include "engine/paint/sprite.h"
#include "engine/render/texture.h"

#include <netinet/in.h>
#include <unistd.h>

#include <thread>

namespace QovGameLogic {
namespace {

using testing::HasSubstr;

/// A web server on the loopback address that answers one request.
class OneReply {
public:
    OneReply(int status, const std::string& body) {
        // Keeps a proxy set in the environment from taking the loopback requests.
        setenv("no_proxy", "*", true);
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0, so bind picks a free one and getsockname writes it back into
        // m_address, where Url reads it.
        socklen_t size = sizeof m_address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&m_address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&m_address), &size);
        // Listening starts before the thread does, so a client may connect at once: the connection
        // queues until accept is reached.
        listen(m_socket, 1);
        const std::string reply =
            Format("HTTP/1.1 {0} -\r\nConnection: close\r\nContent-Length: {1}\r\n\r\n{2}", status, body.size(), body);
        m_thread = std::jthread([this, reply] { Serve(reply); });
    }

    std::string Url() const { return Format("http://127.0.0.1:{0}/things", ntohs(m_address.sin_port)); }

    std::string Request() {
        // Joining waits until the client has closed its connection, after which m_request is
        // complete and no other thread touches it. Call this once per server, as a second join
        // would throw.
        m_thread.join();
        return m_request;
    }

private:
    void Serve(const std::string& reply) {
        const int peer = accept(m_socket, nullptr, nullptr);
        char block[4096];
        for (ssize_t count; (count = read(peer, block, sizeof block)) > 0;) {
            // The reply goes out after the first block, but reading continues until the client
            // closes, so a body that arrives in later blocks is recorded too. MSG_NOSIGNAL turns a
            // client that has already gone into an error result instead of a signal that ends the
            // process.
            if (m_request.empty()) send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            m_request.append(block, count);
        }
        close(peer);
        close(m_socket);
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_address{.sin_family = AF_INET};
    std::string m_request;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // socket and the request text still exist.
    std::jthread m_thread;
};

/// Makes a request and gives its result, which must come in the next frame and not before.
template <class T>
RequestResult<T> Await(const auto& request) {
    std::optional<RequestResult<T>> result;
    request(*WebService::Instance(), [&](const RequestResult<T>& reply) { result = reply; });
    // The transfer is finished after this, yet the callback must wait for the Step below, which
    // runs it on the main thread.
    WebService::Instance()->WaitUntilIdle();
    EXPECT_FALSE(result);
    Application::Step(0.02f);
    return result.value();
}

WebService::SpriteResult Fetch(const std::string& address) {
    return Await<SpritePtr>([&](WebService& web, auto done) { web.GetSprite(address, done); });
}

WebService::SpriteResult FetchThroughTheOlderLoader(const std::string& address) {
    return Await<SpritePtr>([&](WebService& web, auto done) { web.GetSpriteWWW(address, done); });
}

std::string Picture() {
    return Texture::Create({.width = 200, .height = 100})->EncodePng();
}

TEST(WebService, DownloadsAPictureOrSaysWhyNot) {
    // The temporary server lives until the end of the full expression, so it outlasts the fetch.
    const auto fetched = Fetch(OneReply(200, Picture()).Url());
    ASSERT_TRUE(fetched.Succeeded()) << fetched.Message;
    EXPECT_EQ(fetched.Data->Size(), Vec2(200, 100));
    // The body is a valid picture here, so the status alone must make the request fail; the next
    // case fails on the body despite status 200.
    EXPECT_THAT(Fetch(OneReply(404, Picture()).Url()).Message, HasSubstr("404"));
    EXPECT_FALSE(Fetch(OneReply(200, "no picture").Url()).Succeeded());
}

TEST(WebService, OtherAddressesReachOnlyTheGamesOwnPictures) {
    static const SpriteSource faces{
        "TestFaces/", [](std::string_view name) { return name == "ana" ? Sprite::Decode("ana", Picture()) : nullptr; }};
    const std::string root = Package::Root();
    // Three spellings of one picture: from the package root, as a full path and as a file URL. The
    // source knows just "ana", so folder and extension must be removed before the lookup.
    for (const std::string& address :
         {std::string("/TestFaces/ana.png"), root + "/TestFaces/ana.png", "file://" + root + "/TestFaces/ana"}) {
        EXPECT_TRUE(Fetch(address).Succeeded()) << address;
        EXPECT_TRUE(FetchThroughTheOlderLoader(address).Succeeded()) << address;
    }

    const Files::TemporaryFolder folder;
    const std::string outside = folder / "private.png";
    Files::Replace(outside, Picture());
    // A path with ".." steps from the package root to the outside file. Joined to the root it
    // begins with the right prefix, so a plain prefix check would accept it.
    const std::string climbing = std::filesystem::relative(outside, root);
    const std::vector<std::string> refused{outside,
                                           "file://" + outside,
                                           climbing,
                                           root + "/" + climbing,
                                           "",
                                           "ftp://127.0.0.1/TestFaces/ana.png",
                                           "data:image/png;base64,AAAA"};
    for (const std::string& address : refused) {
        EXPECT_FALSE(Fetch(address).Succeeded()) << address;
        EXPECT_FALSE(FetchThroughTheOlderLoader(address).Succeeded()) << address;
    }
}

TEST(WebService, ReadsEnvelopesAndPlainPayloads) {
    OneReply server(200, R"({"Status":200,"Message":"ok","Data":7})");
    const auto posted = Await<int>([&](WebService& web, auto done) {
        web.Post<int>(server.Url(), WebService::Form{{"a b", "c&d"}}, done);
    });
    EXPECT_EQ(ToJson(posted).Dump(), R"({"Status":200,"Message":"ok","Data":7})");
    // Names and values are escaped separately: the space becomes %20 and the ampersand %26, while
    // the equals sign between them stays.
    EXPECT_THAT(server.Request(), testing::AllOf(testing::StartsWith("POST /things "), HasSubstr("a%20b=c%26d")));

    const auto getSimple = [](const OneReply& from) {
        return Await<int>([&](WebService& web, auto done) { web.GetSimple<int>(from.Url(), done); });
    };
    // A bare 5 becomes Data without an envelope around it; text that is not JSON gives a failure
    // message instead of an exception.
    EXPECT_EQ(getSimple({200, "5"}).Data, 5);
    EXPECT_THAT(getSimple({200, "<html>"}).Message, HasSubstr("parse error"));
}

TEST(WebService, SendsEachKindOfBody) {
    const auto requestOf = [](const auto& send) {
        // The empty callbacks leave nothing to wait for, so Request, by joining the server thread,
        // is what holds the test until the request has been sent.
        OneReply server(200, "{}");
        send(*WebService::Instance(), server.Url());
        return server.Request();
    };
    const Json object = Json::Object({{"n", 1}});
    const std::vector<WebService::Section> sections{{"photo", "bytes", "me.png"}};
    // The slash in the id is escaped to %2F, so that "a/b" stays one path segment.
    EXPECT_THAT(requestOf([&](WebService& web, auto url) { web.Put<int>(url, "a/b", object, {}); }),
                testing::MatchesRegex("PUT /things/a%2Fb .*application/json.*\\{\"n\":1\\}"));
    EXPECT_THAT(requestOf([&](WebService& web, auto url) { web.Post<int>(url, object, {}); }),
                HasSubstr("X-HTTP-Method-Override: POST"));
    EXPECT_THAT(requestOf([&](WebService& web, auto url) { web.Post<int>(url, sections, {}); }),
                testing::MatchesRegex("POST .*boundary=.*filename=\"me.png\".*\r\n\r\nbytes\r\n--.*--\r\n"));
    EXPECT_THAT(requestOf([&](WebService& web, auto url) { web.Delete<int>(url, "9", {}); }),
                testing::StartsWith("DELETE /things/9 "));
}

} // namespace
} // namespace QovGameLogic
