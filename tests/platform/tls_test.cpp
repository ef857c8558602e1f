/*
 * Starts an HttpServer with a freshly made certificate and calls its health route from two sides:
 * the openssl command line, which is told to accept that certificate, and HttpClient, which is
 * not. Commands run in a temporary folder and leave their reply in a file named "output", which
 * the checks read afterwards. The last part repeats the call once for each TLS version.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "platform/http_client.h"
#include "service/http/http_server.h"
#include "service/service.h"

namespace nd::platform {
namespace {

TEST(Tls, TheServerProvesItselfAndTheClientTrustsNoStranger) {
    const Files::TemporaryFolder folder;
    // Returns the shell's status, which only the call that makes the certificate checks; the
    // others are judged by what they wrote to "output".
    const auto run = [&](const std::string& command) {
        return std::system(Format("cd '{}' && {} >output 2>errors", folder.Root(), command).c_str());
    };
    ASSERT_EQ(run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test "
                  "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem"),
              0);
    service::Service service{{}};
    const service::HttpServer server{service,
                                     {.certificate = Files::Read(folder / "certificate.pem").value(),
                                      .privateKey = Files::Read(folder / "key.pem").value()}};

    // The raw string hands \r\n to the shell as typed, and printf turns it into line ends. With
    // -verify_return_error a certificate that fails the check ends the connection instead of being
    // merely reported.
    run(Format(R"(printf 'GET /v1/health HTTP/1.0\r\n\r\n' | openssl s_client -quiet -verify_return_error )"
               "-CAfile certificate.pem -connect 127.0.0.1:{}",
               server.Port()));
    EXPECT_THAT(Files::Read(folder / "output").value(), testing::HasSubstr(R"({"status":"ok"})"));

    const HttpResponse untrusted = HttpClient::Perform({.url = server.Url() + protocol::Route::Health});
    EXPECT_EQ(untrusted.status, 0);
    EXPECT_THAT(untrusted.error, testing::HasSubstr("certificate"));
    // Plain HTTP sent to the TLS port gets no HTTP answer either, so the status stays 0.
    EXPECT_EQ(HttpClient::Perform({.url = Replace(server.Url(), "https", "http") + protocol::Route::Health}).status, 0);

    // A client that offers no later version than 1.1 is turned away, even when it would take weak ciphers.
    const std::pair<const char*, bool> versions[] = {
        {"tls1", false}, {"tls1_1", false}, {"tls1_2", true}, {"tls1_3", true}};
    for (const auto& [version, served] : versions) {
        // Without this, a refused version could pass for served on the reply to the one before.
        Files::Remove(folder / "output");
        run(Format(R"(printf 'GET /v1/health HTTP/1.0\r\n\r\n' | openssl s_client -quiet -{} )"
                   "-cipher DEFAULT@SECLEVEL=0 -CAfile certificate.pem -connect 127.0.0.1:{}",
                   version, server.Port()));
        EXPECT_EQ(Contains(Files::Read(folder / "output").value_or(""), R"({"status":"ok"})"), served) << version;
    }
}

} // namespace
} // namespace nd::platform
