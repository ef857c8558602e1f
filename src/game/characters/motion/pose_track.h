#pragma once

#include "game/prelude.h"

#include <map>

#include "game/characters/motion/pose.h"

namespace QovGameLogic {

/// A posture over time: a smooth line through the keys of each channel. content/animation/README.md lists them.
class PoseTrack {
public:
    /// `poses` holds the named poses that the keys may start from. Throws JsonError for an unknown pose or channel.
    PoseTrack(const Json& keys, const Json& poses);

    [[nodiscard]] Pose At(float time) const;
    /// A point or direction as the keys mean it, taken along by the figure's turn at that time.
    [[nodiscard]] Vec3 TurnedPoint(Vec3 point, float time) const;
    [[nodiscard]] Quat Turn(float time) const;

    [[nodiscard]] float StartTime() const { return m_start; }
    [[nodiscard]] float EndTime() const { return m_end; }

private:
    struct Key {
        float time;
        Vec4 value;
    };

    void AddKey(const Json& key, const Json& poses);
    [[nodiscard]] Vec4 Sample(std::string_view channel, float time) const;

    std::map<std::string, std::vector<Key>, std::less<>> m_channels;
    float m_start = 0;
    float m_end = 0;
};

/// A number, or a list of up to four.
[[nodiscard]] Vec4 ReadVector(const Json& numbers);

} // namespace QovGameLogic
