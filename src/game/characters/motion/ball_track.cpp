/*
 * Works out where the ball is, and how it has turned, from a list of timed keys. ReadKey resolves
 * each key once to a point on a bone or a free point; SeatOf then places it on the moving body,
 * and At blends between the two keys around a time. SpinAt uses the keys alone, without the pose.
 */
#include "game/characters/motion/ball_track.h"

namespace QovGameLogic {

BallTrack::BallTrack(const Json& keys, const Json& spots) {
    for (const Json& key : keys.Items()) m_keys.push_back(ReadKey(key, spots));
}

// A name ending in L or R is looked up without that letter, and L mirrors both bone and centre:
// "FootL" would read the spot "Foot". `toward` is used as written on either side.
BallTrack::Key BallTrack::ReadKey(const Json& key, const Json& spots) {
    Key read;
    read.time = key["t"].AsFloat();
    read.arc = key["arc"].AsFloat();
    if (key.Has("toward")) read.toward = Normalized(Vec3{ReadVector(key["toward"])});
    if (key.Has("at")) {
        read.centre = ReadVector(key["at"]);
        return read;
    }
    const std::string name = key["on"].Text();
    const bool left = name.ends_with('L');
    const Json& spot = spots[left || name.ends_with('R') ? name.substr(0, name.size() - 1) : name];
    const std::optional<Bone> bone = FindBone(spot["bone"].Text());
    if (!bone) throw JsonError("unknown spot " + name);
    const Vec3 centre = ReadVector(spot["centre"]);
    read.bone = left ? Mirror(*bone) : *bone;
    read.centre = left ? Mirrored(centre) : centre;
    read.radius = spot["radius"].AsFloat();
    return read;
}

// A boneless key keeps its place from its own time, while a bone is followed at `time`. Adding
// BallRadius puts the ball on the limb's surface.
BallTrack::Seat BallTrack::SeatOf(const Key& key, const PoseTrack& body, float time) {
    const Vec3 toward = body.Turn(time) * key.toward;
    if (!key.bone) return {body.TurnedPoint(key.centre, key.time), toward, 0};
    return {Joints{body.At(time)}.Carry(*key.bone, key.centre), toward, key.radius + BallRadius};
}

// Needs at least one key, with times rising.
Vec3 BallTrack::At(const PoseTrack& body, float time) const {
    const auto next = std::find_if(m_keys.begin(), m_keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == m_keys.begin()) return SeatOf(*next, body, next->time).Ball();
    const Key& last = *(next - 1);
    // After the last key the ball stays with its limb.
    if (next == m_keys.end()) return SeatOf(last, body, time).Ball();

    const float ratio = InverseLerp(last.time, next->time, time);
    if (last.arc > 0) {
        // In flight both ends are fixed at their own key times, so later limb movement doesn't
        // bend the path. With an arc of 0.5 the ball is 0.375 above the line at a quarter of the
        // way and 0.5 at half.
        const Vec3 straight = Lerp(SeatOf(last, body, last.time).Ball(), SeatOf(*next, body, next->time).Ball(), ratio);
        return straight + Vec3{0, 4 * last.arc * ratio * (1 - ratio), 0};
    }
    // Coming off the floor, it heads for where the limb will be.
    const Seat from = SeatOf(last, body, time), to = SeatOf(*next, body, last.bone ? time : next->time);
    // Blending the seat rather than the ball's position carries the ball round the limb instead of
    // cutting through it.
    return Seat{Lerp(from.centre, to.centre, ratio), Lerp(from.toward, to.toward, ratio),
                Lerp(from.distance, to.distance, ratio)}
        .Ball();
}

Quat BallTrack::SpinAt(float time) const {
    constexpr float FlightSpin = -420; // Degrees a second: backspin.
    Quat spin = NoRotation;
    for (std::size_t i = 1; i < m_keys.size(); ++i) {
        const Key &from = m_keys[i - 1], &to = m_keys[i];
        const float ratio = InverseLerp(from.time, to.time, time);
        if (from.arc > 0) {
            spin = AngleAxis(FlightSpin * (to.time - from.time) * ratio, {1, 0, 0}) * spin;
            continue;
        }
        // Close enough to true rolling for the eye: the way as it lies on the figure at rest.
        const Vec3 way = (to.centre + to.toward * to.radius) - (from.centre + from.toward * from.radius);
        // Only movement across `toward` counts as rolling. The axis has no direction when there is
        // none, hence the skip.
        const Vec3 axis = glm::cross(from.toward, way);
        if (glm::length(axis) < 1e-4f) continue;
        spin = AngleAxis(Degrees(glm::length(axis) / BallRadius) * ratio, Normalized(axis)) * spin;
    }
    return spin;
}

} // namespace QovGameLogic
