#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"

namespace QovGameLogic {

/// Speaks the service's protocol over the link: JSON in, JSON or an error out, under the session's ticket. It knows
/// nothing of the input lock or the watchdog; screens use BackendController.
class ServiceClient {
public:
    static void Login(protocol::LoginRequest request, std::function<void(const protocol::LoginResult&)> onReply,
                      ErrorCallback onError);
    [[nodiscard]] static bool IsLoggedIn() { return !Ticket().empty(); }
    [[nodiscard]] static const std::string& Ticket();
    /// Whether the service that the game last logged in to takes identities from other services, which it cannot
    /// verify: a hosted one may refuse them.
    [[nodiscard]] static bool TakesOutsideIdentities();

    /// Exactly one of the callbacks runs, in a later frame; either may be null. An expired session is renewed once.
    static void Post(std::string path, const Json& body, FunctionCallback onReply, ErrorCallback onError);

    /// Post, with the reply read as a record. One of another shape counts as an error.
    template <class Reply>
    static void Ask(std::string path, const Json& body, std::function<void(const Reply&)> onReply,
                    ErrorCallback onError) {
        const auto read = [onReply = std::move(onReply), onError](const Json& json) {
            const std::optional<Reply> reply = TryFromJson<Reply>(json);
            if (reply && onReply) onReply(*reply);
            if (!reply && onError) onError(Unreadable());
        };
        Post(std::move(path), body, read, std::move(onError));
    }

    /// Hands over the refusals of requests since the last call: the game's own calls that the service understood and
    /// turned down. Honest play meets none, so the driver fails on any.
    [[nodiscard]] static std::vector<std::string> TakeRefusals();

    /// Blocks for the reply's whole body. For tools and tests only.
    [[nodiscard]] static Json Exchange(std::string path, const Json& body = {});

    /// The title for logins that name none.
    static inline std::string TitleId;
    static inline const StartState TitleIdAtStart{TitleId};

private:
    [[nodiscard]] static ErrorReply Unreadable();
    static void Send(const std::string& path, const std::string& body, bool mayRenew, FunctionCallback onReply,
                     ErrorCallback onError);
};

} // namespace QovGameLogic
