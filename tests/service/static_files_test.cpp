/*
 * Exercises StaticFiles against real temporary folders, asking it directly for replies with no
 * HTTP connection between. The fixture fills one folder to be served and a second that must stay
 * out of reach, joined by symbolic links. Tests mostly ask through Get and check the status, body
 * and headers of the reply; some then change a file on disk and ask again. The last test checks
 * ContentTypeOf by itself.
 */
#include "service/http/static_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"

namespace nd::service {
namespace {

namespace fs = std::filesystem;

// Matches the name exactly, case included, and gives the first match. An absent header and an
// empty one look alike, which the Content-Encoding check below uses to expect none.
std::string HeaderOf(const FileReply& reply, std::string_view name) {
    for (const auto& [key, value] : reply.headers) {
        if (key == name) return value;
    }
    return "";
}

class StaticFilesTest : public testing::Test {
protected:
    StaticFilesTest() {
        Files::Replace(site / "index.html", "<p>page</p>");
        Files::Replace(site / "game.wasm", "program");
        // Written after the program, so that the copy does not start out older than the file it
        // stands for.
        Files::Replace(site / "game.wasm.gz", "squeezed");
        Files::Replace(site / "sub/page.js", "code");
        Files::Replace(outside / "secret.txt", "secret");
        fs::create_directory_symlink(outside.Root(), site / "escape");
        fs::create_symlink(outside / "secret.txt", site / "secret.txt");
    }

    FileReply Get(std::string_view path, std::string_view encoding = "", std::string_view tag = "") {
        return files.Serve({"GET", path, encoding, tag});
    }

    Files::TemporaryFolder site;
    Files::TemporaryFolder outside;
    // Declared after `site`, whose root it takes. It is built before the constructor's body writes
    // the files, so it starts on an empty folder.
    StaticFiles files{site.Root()};
};

TEST_F(StaticFilesTest, NoPathLeadsOutOfTheFolder) {
    // `/escape/secret.txt` and `/secret.txt` hold no `..`: they lead out through links, so
    // examining the path's text alone would not stop them.
    for (const std::string_view path : {"/../", "/../secret.txt", "/sub/../../secret.txt", "/escape/secret.txt",
                                        "/secret.txt", "//etc/passwd", "/sub/", "/missing.js"}) {
        const FileReply reply = Get(path);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_EQ(reply.body.find("secret"), std::string::npos) << path;
    }
    // Appended separately because a view made from a literal would end at the NUL; this one keeps
    // all 12 characters.
    std::string withNul = "/index.html";
    withNul += '\0';
    EXPECT_EQ(Get(withNul).status, 404);
}

TEST_F(StaticFilesTest, TheRootIsThePageAndAFileInAFolderIsFound) {
    const FileReply page = Get("/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "<p>page</p>");
    EXPECT_EQ(HeaderOf(page, "Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(Get("/sub/page.js").body, "code");
    EXPECT_EQ(Get("/sub/../index.html").body, "<p>page</p>");
}

TEST_F(StaticFilesTest, TheCompressedCopyGoesOnlyToABrowserThatTakesIt) {
    struct Case {
        std::string_view acceptEncoding;
        std::string_view body;
    };
    // Coding names match in any case and a low q still accepts, but q=0 is a refusal. Vary is
    // expected on the plain replies too.
    for (const auto& [acceptEncoding, body] :
         {Case{"gzip, deflate, br", "squeezed"}, Case{"br;q=1, GZIP;q=0.5", "squeezed"}, Case{"", "program"},
          Case{"gzip;q=0", "program"}, Case{"deflate", "program"}}) {
        const FileReply reply = Get("/game.wasm", acceptEncoding);
        EXPECT_EQ(reply.body, body) << acceptEncoding;
        EXPECT_EQ(HeaderOf(reply, "Content-Encoding"), body == "squeezed" ? "gzip" : "") << acceptEncoding;
        EXPECT_EQ(HeaderOf(reply, "Content-Type"), "application/wasm");
        EXPECT_EQ(HeaderOf(reply, "Vary"), "Accept-Encoding");
    }
    // A copy older than its file stands for an earlier build.
    fs::last_write_time(site / "game.wasm.gz", fs::last_write_time(site / "game.wasm") - std::chrono::hours{1});
    EXPECT_EQ(Get("/game.wasm", "gzip").body, "program");
}

TEST_F(StaticFilesTest, ABrowserThatKeptTheFileIsToldItIsUnchangedUntilItChanges) {
    const FileReply first = Get("/index.html");
    const std::string tag = HeaderOf(first, "ETag");
    ASSERT_FALSE(tag.empty());
    EXPECT_EQ(HeaderOf(first, "Cache-Control"), "no-cache");

    // A weak form of the tag, or the tag within a list, must match as well.
    const FileReply again = Get("/index.html", "", "W/" + tag);
    EXPECT_EQ(again.status, 304);
    EXPECT_TRUE(again.body.empty());
    EXPECT_EQ(Get("/index.html", "", "\"other\", " + tag).status, 304);

    // The new text is 20 characters against 11, so the size differs even if both writes share a
    // timestamp.
    Files::Replace(site / "index.html", "<p>a longer page</p>");
    EXPECT_EQ(Get("/index.html", "", tag).status, 200);
}

TEST_F(StaticFilesTest, OnlyReadingIsAllowed) {
    const FileReply reply = files.Serve({"POST", "/index.html", "", ""});
    EXPECT_EQ(reply.status, 405);
    EXPECT_EQ(HeaderOf(reply, "Allow"), "GET, HEAD");
    EXPECT_EQ(files.Serve({"HEAD", "/index.html", "", ""}).status, 200);
}

TEST(ContentType, FollowsTheExtension) {
    EXPECT_EQ(ContentTypeOf("a/neverdrop.js"), "text/javascript; charset=utf-8");
    EXPECT_EQ(ContentTypeOf("page.CSS"), "text/css; charset=utf-8");
    EXPECT_EQ(ContentTypeOf("files.json"), "application/json");
    EXPECT_EQ(ContentTypeOf("content.data"), "application/octet-stream");
    EXPECT_EQ(ContentTypeOf("README"), "application/octet-stream");
}

} // namespace
} // namespace nd::service
