/*
 * Fetches pictures from the web, the package or the game's own drawings, and builds the bodies of
 * POST requests. An address that is no web address is answered locally through the mailbox, while
 * others go to an HTTP client made on first use. Either way a callback gets a RequestResult, with
 * a message when there is no picture. GetSprite falls back on GetTexture and wraps what it brings.
 */
#include "game/backend/web_service.h"

#include "base/crypto.h"
#include "base/package.h"
#include "engine/core/mailbox.h"
#include "engine/paint/sprite.h"
#include "engine/render/texture.h"
#include "platform/web_address.h"

namespace QovGameLogic {
namespace {

using platform::EscapeForAddress;
using platform::HttpRequest;

constexpr int ParallelRequests = 4;

/// An address as a path from the package's root. The package looks paths up in its index, so one that leads anywhere
/// else is simply not found.
std::string PackagedPath(std::string_view address) {
    // The order matters, as the scheme stands before the root: an address with both loses first
    // one, then the other.
    for (const std::string& prefix : std::initializer_list<std::string>{"file://", Package::Root() / ""}) {
        if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
    }
    // Drops a leading slash and folds the dots, so "/a/../b.png" becomes "b.png".
    return std::filesystem::path(address).relative_path().lexically_normal();
}

template <class Pointer>
RequestResult<Pointer> ResultOf(Pointer picture, std::string_view address) {
    if (!picture) return {.Message = Format("There is no picture at \"{0}\"", address)};
    return {.Status = RequestStatus::Sucess, .Data = std::move(picture)};
}

template <class T>
void AnswerNextFrame(WebService::Callback<T> callback, RequestResult<T> result) {
    // Posted rather than called here, so that a local answer arrives later, as one from the web
    // does.
    Mailbox::Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

/// A picture that the game draws itself, which an address may name with or without a file ending.
SpritePtr DrawnPicture(const std::string& path) {
    // "art/star.png" is tried as "art/star" first, then as written.
    if (SpritePtr sprite = Sprites::Load(std::filesystem::path(path).replace_extension().string())) return sprite;
    return Sprites::Load(path);
}

TexturePtr PackagedTexture(const std::string& path) {
    // A packaged file goes before a drawing of the same name, even if its bytes do not decode.
    // GetSprite looks the other way round, drawings first.
    if (const std::optional<std::string> bytes = Package::ReadText(path)) return Texture::Decode(*bytes);
    const SpritePtr drawn = DrawnPicture(path);
    return drawn ? drawn->GetTexture() : nullptr;
}

std::string SectionHeader(const WebService::Section& section) {
    std::string header = Format("Content-Disposition: form-data; name=\"{0}\"", EscapeForAddress(section.name));
    if (!section.fileName.empty()) header += Format("; filename=\"{0}\"", EscapeForAddress(section.fileName));
    // Ends with one line break; the body adds a second, and that blank line parts the headers from
    // the data.
    return Format("{0}\r\nContent-Type: {1}\r\n", header, section.contentType);
}

} // namespace

void WebService::GetTexture(const std::string& address, std::function<void(const TextureResult&)> callback) {
    // With nobody to answer, nothing is loaded or sent.
    if (!callback) return;
    if (!platform::IsWebAddress(address)) {
        return AnswerNextFrame(std::move(callback), ResultOf(PackagedTexture(PackagedPath(address)), address));
    }
    Client().Send({.url = address}, [address, callback](const platform::HttpResponse& response) {
        if (!response.Succeeded()) return callback({.Message = response.error});
        callback(ResultOf(Texture::Decode(response.body), address));
    });
}

void WebService::GetSprite(const std::string& address, std::function<void(const SpriteResult&)> callback) {
    if (!callback) return;
    if (const SpritePtr drawn = platform::IsWebAddress(address) ? nullptr : DrawnPicture(PackagedPath(address))) {
        return AnswerNextFrame(std::move(callback), ResultOf(drawn, address));
    }
    GetTexture(address, [address, callback](const TextureResult& texture) {
        callback({texture.Status, texture.Message, Sprite::FromTexture(address, texture.Data)});
    });
}

void WebService::WaitUntilIdle() {
    // Without a client no request was ever sent, so there is nothing to wait for and no need to
    // make one.
    if (m_client) m_client->WaitUntilIdle();
}

std::string WebService::AddressOf(const std::string& address, const std::string& id) {
    // The id alone is escaped; the address must already be fit to send.
    return address + "/" + EscapeForAddress(id);
}

HttpRequest WebService::PostRequest(const std::string& address, const Form& form) {
    std::vector<std::string> fields;
    // Names and values are escaped before joining, so that a "&" or "=" inside a value is not read
    // as a separator. Fields a=1 and b=2 give "a=1&b=2".
    for (const auto& [name, value] : form) fields.push_back(EscapeForAddress(name) + "=" + EscapeForAddress(value));
    return {"POST", address, {"Content-Type: application/x-www-form-urlencoded"}, Join(fields, "&")};
}

HttpRequest WebService::PostRequest(const std::string& address, const std::vector<Section>& sections) {
    // Drawn anew for each request, as the boundary must not occur inside the sections' data.
    const std::string boundary = Crypto::RandomToken(16);
    std::string body;
    for (const Section& section : sections) {
        body += Format("--{0}\r\n{1}\r\n{2}\r\n", boundary, SectionHeader(section), section.data);
    }
    // The two hyphens after the boundary mark the end of the body; without them the last section
    // would stay open.
    body += Format("--{0}--\r\n", boundary);
    return {"POST", address, {"Content-Type: multipart/form-data; boundary=" + boundary}, body};
}

HttpRequest WebService::PostRequest(const std::string& address, const Json& object) {
    return {"POST", address, {JsonHeader, "X-HTTP-Method-Override: POST"}, object.Dump()};
}

platform::HttpClient& WebService::Client() {
    // Later calls get the same client, so all requests share its limit.
    return m_client ? *m_client : m_client.emplace(ParallelRequests);
}

} // namespace QovGameLogic
