/*
 * Plays an ad unit's part with HouseClip: Load posts its answer through the Mailbox, while Show
 * raises its failure at once.
 */
#include "platform/ads/ad_unit.h"

#include <utility>

#include "engine/core/mailbox.h"

namespace nd::platform {

void AdUnit::InitializeNetwork(Action ready) {
    Mailbox::Post(std::move(ready));
}

void AdUnit::Load() {
    Mailbox::Post([self = shared_from_this()] {
        self->m_loaded = HouseClip::inStock;
        self->m_loaded ? self->loaded() : self->failedToLoad("no ad for " + self->m_id);
    });
}

void AdUnit::Show() {
    const auto end = [self = shared_from_this()](bool watchedToTheEnd) {
        if (watchedToTheEnd && self->m_kind == AdKind::Rewarded) self->earned();
        self->closed();
    };
    // The load is spent before the clip is tried, so even a refused showing needs a new Load.
    if (!std::exchange(m_loaded, false) || !HouseClip::Play(m_kind, end)) failedToShow(m_id + " cannot be shown");
}

} // namespace nd::platform
