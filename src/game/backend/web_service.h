#pragma once

#include "game/prelude.h"

#include "game/backend/request_result.h"
#include "game/sceneling_singleton.h"
#include "platform/http_client.h"

namespace nd {
class Sprite;
class Texture;
} // namespace nd

namespace QovGameLogic {

/// Fetches pictures by address, and makes JSON requests to outside services. A callback may be empty; it runs in a
/// later frame, so guard it.
class WebService : public ScenelingSingleton<WebService> {
public:
    template <class T>
    using Callback = std::function<void(const RequestResult<T>&)>;
    using TextureResult = RequestResult<std::shared_ptr<Texture>>;
    using SpriteResult = RequestResult<std::shared_ptr<Sprite>>;
    using Form = std::map<std::string, std::string>;

    struct Section {
        std::string name;
        std::string data;
        /// Makes the section a file.
        std::string fileName;
        std::string contentType = "text/plain; charset=utf-8";
    };

    /// Addresses come from other players, so only two kinds are followed: http(s), and a path in the packaged data
    /// (relative or full), which includes the pictures that the game draws itself.
    void GetTexture(const std::string& address, std::function<void(const TextureResult&)> callback);
    /// A sprite of the whole picture at its own size.
    void GetSprite(const std::string& address, std::function<void(const SpriteResult&)> callback);
    /// The older loader's calls. They follow the same two kinds of address, so one loader serves both.
    void GetTextureWWW(const std::string& address, std::function<void(const TextureResult&)> callback) {
        GetTexture(address, std::move(callback));
    }
    void GetSpriteWWW(const std::string& address, std::function<void(const SpriteResult&)> callback) {
        GetSprite(address, std::move(callback));
    }

    /// The body is the payload alone.
    template <class T>
    void GetSimple(const std::string& address, Callback<T> callback) {
        Send<T>({.url = address}, std::move(callback), [](const Json& body) {
            return RequestResult<T>{.Status = RequestStatus::Sucess, .Data = FromJson<T>(body)};
        });
    }

    // For all of these the body is a whole RequestResult.
    template <class T>
    void Get(const std::string& address, Callback<T> callback) {
        Send<T>({.url = address}, std::move(callback));
    }
    template <class T>
    void Get(const std::string& address, const std::string& id, Callback<T> callback) {
        Get<T>(AddressOf(address, id), std::move(callback));
    }
    /// Takes a Form, a list of Section or a Json.
    template <class T>
    void Post(const std::string& address, const auto& content, Callback<T> callback) {
        Send<T>(PostRequest(address, content), std::move(callback));
    }
    template <class T>
    void Put(const std::string& address, const Json& object, Callback<T> callback) {
        Send<T>({"PUT", address, {JsonHeader}, object.Dump()}, std::move(callback));
    }
    template <class T>
    void Put(const std::string& address, const std::string& id, const Json& object, Callback<T> callback) {
        Put<T>(AddressOf(address, id), object, std::move(callback));
    }
    template <class T>
    void Delete(const std::string& address, const std::string& id, Callback<T> callback) {
        Send<T>({"DELETE", AddressOf(address, id)}, std::move(callback));
    }

    /// Blocks until every reply is due in the next frame. For runs on a virtual clock.
    void WaitUntilIdle();

private:
    static constexpr const char* JsonHeader = "Content-Type: application/json";

    template <class T>
    void Send(platform::HttpRequest request, Callback<T> callback,
              RequestResult<T> (*read)(const Json&) = FromJson<RequestResult<T>>) {
        Client().Send(std::move(request), [callback, read](const platform::HttpResponse& response) {
            if (!response.Succeeded()) Log::Error("Webservice error: " + response.error);
            if (!callback) return;
            RequestResult<T> result{.Message = response.error};
            try {
                if (response.Succeeded()) result = read(Json::Parse(response.body));
            } catch (const JsonError& error) {
                result.Message = error.what();
            }
            callback(result);
        });
    }

    static std::string AddressOf(const std::string& address, const std::string& id);
    static platform::HttpRequest PostRequest(const std::string& address, const Form& form);
    static platform::HttpRequest PostRequest(const std::string& address, const std::vector<Section>& sections);
    static platform::HttpRequest PostRequest(const std::string& address, const Json& object);
    platform::HttpClient& Client();

    /// Its threads start with the first download, which most runs never make.
    std::optional<platform::HttpClient> m_client;
};

} // namespace QovGameLogic
