#pragma once

#include "game/prelude.h"

#include "game/characters/shapes/sculpt.h"

// The athlete's measurements, which the body and everything worn on it are cut to.
namespace QovGameLogic::shapes {

enum class Build { Male, Female };

/// How thick the limbs are, relative to the male build.
float Girth(Build build);

/// Distances along the right arm are x coordinates, those along the right leg heights.
Axis ArmAxis();
Axis LegAxis();

/// The top of an arm or a sleeve. It starts deep in the trunk, so that the shoulder is one curve in any pose.
std::vector<Ring> ShoulderRings(float radius);
/// The arm's skin from the biceps to the wrist.
std::vector<Ring> ArmRings(Build build);
/// The leg's skin between two heights, downwards.
std::vector<Ring> LegRings(Build build, float top, float bottom);
/// A close-fitting shirt, from the hem up to the neck.
std::vector<Ring> TrunkRings(Build build);

/// Things on the head are modelled in head units around the middle of the skull, then placed with these.
inline constexpr float HeadScale = 1.17f;
inline const Vec3 HeadCentre{0, 1.618f, 0.02f};

/// The point `lift` above the head's skin in a direction from its middle. The azimuth turns from the nose towards the
/// right ear, the elevation up from the eyes; both are in degrees.
Vec3 OnHead(float azimuth, float elevation, float lift = 0, Build build = Build::Male);
/// How far the head's skin lies from its middle in a direction of length 1.
float HeadRadius(Vec3 direction, Build build = Build::Male);
/// The point `lift` in front of the face that is seen at `place` from straight ahead.
Vec3 OnFace(Vec2 place, float lift = 0, Build build = Build::Male);

/// The elevation at which a hat's edge meets the head, lower at the back.
float HatLine(float azimuth);
/// The room that a hat leaves for hair.
inline constexpr float HatClearance = 0.022f;

/// The middle of the right eye on the face, and the distance of a place from that eye's edge (negative inside).
inline const Vec2 EyeCentre{0.055f, -0.008f};
float EyeDistance(Vec2 place);

/// The height of a shoe's upper along the foot.
float ShoeHeight(float z);

/// Where garments end, for the painters that trim them.
inline constexpr float ShirtHem = 0.955f;
inline constexpr float ShortSleeveEnd = 0.33f;
inline constexpr float LongSleeveEnd = 0.674f;
inline constexpr float ShortsEnd = 0.64f;
inline constexpr float BaggyShortsEnd = 0.565f;
inline constexpr float JoggersEnd = 0.175f;
inline constexpr float KneeSocksTop = 0.415f;

} // namespace QovGameLogic::shapes
