#pragma once

#include "game/prelude.h"

#include "game/economy/banners/banner_struct.h"
#include "game/ui/shell/base_data_controller.h"

namespace QovGameLogic {

/// The scene of an opened prize banner. It starts the behaviour, of those on its node, that fits the banner.
class BannerController : public BaseDataController<BannerStruct> {
public:
    static constexpr const char* SCENE_NAME = "BannerAds";

    static void Close() { Hide(SCENE_NAME); }

protected:
    void Initialize(const BannerStruct& data) override;

private:
    void OnBannerEvent(const BannerStruct& event);
};

} // namespace QovGameLogic
