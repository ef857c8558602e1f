#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// Announces a feature or a season over whatever is open.
class FeatureInterstitialController : public Component {
public:
    struct FeatureInterstitalStruct {
        /// These three show as they stand.
        std::string Title, SubTitle, Description;
        /// The artwork's name: see feature_artwork.h.
        std::string FeaturePrefab;
        Action OnClose;
    };

    static constexpr const char* SCENE_NAME = "FeatureInterstitial";

    /// It waits its turn behind any other window (see `WindowTurns`).
    static void Show(std::string Title, std::string SubTitle, std::string Description, std::string FeaturePrefab,
                     Action OnClose = {});
    static void Hide();

    void Wake() override;
    void Close();

    Ref<Text> m_title, m_subTitle, m_description;
    Ref<Node> m_featureParent;

private:
    bool m_closed = false;
};

} // namespace QovGameLogic
