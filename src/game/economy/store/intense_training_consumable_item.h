#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"
#include "protocol/or_refusal.h"
#include "protocol/paid_bag.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// The tile of a bag that is bought with gems and opened on the spot. One kind can be had for a video once a day, and
/// the one that the store's lesson points at is free.
class IntenseTrainingConsumableItem : public Component {
public:
    /// The preference that marks the day's video bag as taken.
    static constexpr const char* VideoTakenKey = "ITA";
    /// From the tap on any of these tiles until its bag has been shown, or the purchase has failed.
    static inline bool openingTrainingRightNow = false;
    static inline const StartState openingTrainingRightNowAtStart{openingTrainingRightNow};

    void SetData(std::string trainingMode, std::string trainingType, std::string name, int price);
    void onClicButton();

    Ref<Node> gemImage, adsImage;
    Ref<Text> title, cost;

private:
    void HandleAds();
    /// Answers whether to go on: at once without a video, else once the video has been watched or has failed.
    void CallAds(std::function<void(bool)> callback);
    void Purchase(bool free);
    using Reply = protocol::OrRefusal<protocol::PaidBag>;
    void OnReply(const Reply* reply, bool free);
    void OnError(const ErrorReply& error);
    /// The service gave no bag: too few gems for a paid one, or no free one left.
    void OnRefused(bool free);
    void OnGranted(const protocol::RewardBagPrize& bag, bool free);

    std::string mode, type, m_name;
    int hcCost = 0;
    bool _mCanUseAds = false;
};

} // namespace QovGameLogic
