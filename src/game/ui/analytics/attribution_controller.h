#pragma once

#include "game/prelude.h"

#include "base/json.h"

namespace QovGameLogic {

/// The client of the install-attribution service. It lives for the whole run.
class AttributionController : public Component {
public:
    /// Null until the client has started.
    static inline Ref<AttributionController> Instance;
    static inline const StartState InstanceAtStart{Instance};

    void Start() override;

    void TrackEvent(std::string_view eventName, const Json& parameters);
    void TrackPurchaseEvent(std::string_view contentId, std::string_view contentType, std::string_view revenue,
                            std::string_view currency);

private:
    void InitializeAttribution();
};

} // namespace QovGameLogic
