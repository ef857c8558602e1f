#include <regex>
#include <set>

#include "base/package.h"
#include "devtools/trick_editor/trick_editor_controller.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/characters/animation/figure_animation.h"
#include "game/characters/figure.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/characters/shop/fitting_room.h"
#include "game/modes/mini_games/mini_game_speed_parameters.h"
#include "game/progression/roster/app_crack_manager.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

/// Metres between the ball's surface and the body's that still look like a touch.
constexpr float Tolerance = 0.03f;

/// A dressed figure, measured on its posed meshes.
class Athlete {
public:
    struct Nearest {
        /// Negative inside the ball.
        float gap = 9;
        std::string bone;
    };

    explicit Athlete(CosmeticGender gender) : m_root{BuildFigure(Node::Create("Stage"), CosmeticProfile{gender})} {
        for (SkinnedMeshRenderer* piece : m_root.GetAllInChildren<SkinnedMeshRenderer>()) {
            // Hair gives way to the ball.
            if (piece->mesh && !piece->bones.empty() && !Contains(piece->node().name, "Hair"))
                m_pieces.push_back(piece);
        }
    }

    void Pose(const std::string& clip, float seconds) { PoseFigure(m_root, clip, seconds); }

    /// Of the parts whose main bone's name matches `bones`; any part by default.
    Nearest NearestTo(Vec3 ball, const std::regex& bones = std::regex{".*"}) const {
        Nearest nearest;
        for (SkinnedMeshRenderer* piece : m_pieces) {
            const std::vector<Vec3> points = piece->PosedPositions();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const float x = points[i].x - ball.x, y = points[i].y - ball.y, z = points[i].z - ball.z;
                const float gap = sqrtf(x * x + y * y + z * z) - BallRadius;
                if (gap >= nearest.gap) continue;
                std::string bone = MainBone(*piece->mesh, i);
                if (std::regex_match(bone, bones)) nearest = {gap, std::move(bone)};
            }
        }
        return nearest;
    }

    float Lowest() const {
        float lowest = 9;
        for (SkinnedMeshRenderer* piece : m_pieces) {
            if (!Contains(piece->node().name, "Shoes")) continue;
            for (const Vec3& point : piece->PosedPositions()) lowest = std::min(lowest, point.y);
        }
        return lowest;
    }

    Vec3 Joint(const std::string& bone) const { return m_root.FindDescendant(bone)->Position(); }

private:
    static std::string MainBone(const Mesh& mesh, std::size_t index) {
        const Vertex& vertex = mesh.vertices[index];
        const float* const weights = &vertex.weights.x;
        return mesh.bindPoses[vertex.bones[std::max_element(weights, weights + 4) - weights]].bone;
    }

    Node& m_root;
    std::vector<SkinnedMeshRenderer*> m_pieces;
};

std::map<std::string, MovementPtr> CatalogueMovements() {
    std::map<std::string, MovementPtr> movements;
    for (const TrickPtr& trick : TrickEditorController::LoadTricks()) {
        for (const MovementPtr& movement : trick->movementList) movements[movement->animationName] = movement;
    }
    return movements;
}

Vec3 PivotOf(const std::string& name) {
    for (const BallPivot& pivot : BallPivots()) {
        if (pivot.name == name) return pivot.position;
    }
    ADD_FAILURE() << "no pivot " << name;
    return {};
}

TEST(Clips, EveryMovementMeetsTheBallWithItsBodyPart) {
    const std::map<BodyPartName, std::string> bones{
        {BodyPartName::Head, "Head"},           {BodyPartName::Shoulder, ".*(Shoulder|UpperArm|Chest)"},
        {BodyPartName::Knee, ".*(Thigh|Shin)"}, {BodyPartName::Heel, ".*Foot"},
        {BodyPartName::Foot, ".*(Foot|Toes)"},  {BodyPartName::Neck, "Neck|Chest"}};
    for (const CosmeticGender gender : {CosmeticGender::Male, CosmeticGender::Female}) {
        Athlete athlete{gender};
        for (const auto& [name, movement] : CatalogueMovements()) {
            const Vec3 pivot = PivotOf(name);
            // The wind-up ends, and the movement begins, on the ball.
            for (const auto& [state, seconds] : {std::pair{name + AntecipationSuffix, 9.0f}, std::pair{name, 0.0f}}) {
                athlete.Pose(state, seconds);
                const Athlete::Nearest nearest = athlete.NearestTo(pivot);
                EXPECT_NEAR(nearest.gap, 0, Tolerance) << state << " at " << nearest.bone;
                EXPECT_THAT(nearest.bone, testing::MatchesRegex(bones.at(movement->bodyPart))) << state;
            }
            const Athlete::Nearest onTheWayDown = athlete.NearestTo(pivot + Vec3{0, 0.3f, 0});
            EXPECT_GT(onTheWayDown.gap, -Tolerance) << name << " lets the ball fall through " << onTheWayDown.bone;
        }
    }
}

TEST(Clips, PivotsLieWhereTheMatchCanPlayThem) {
    for (const auto& [name, movement] : CatalogueMovements()) {
        const Vec3 pivot = PivotOf(name);
        EXPECT_GE(pivot.y, 0.3f) << name << " is too low to be missed";
        EXPECT_LE(std::abs(pivot.x), 0.6f) << name << " is too near the screen's edge";
        if (movement->movementSide == MovementSide::Center) continue;
        EXPECT_EQ(pivot.x > 0, movement->movementSide == MovementSide::Right) << name;
    }
    for (const std::string& kickoff : KickoffClipNames()) EXPECT_NEAR(PivotOf(kickoff).y, BallRadius, 0.005f);
    EXPECT_LT(glm::distance(PivotOf("Chest_Stall_Loop"), FindFigureClip("Kickoff_Chest")->BallAt(0)->position), 0.001f);
}

TEST(Clips, EveryMovementHasTheStatesOfItsType) {
    const std::map<MovementType, std::string> tags{{MovementType::Juggle, "KickAnimation"},
                                                   {MovementType::Stall, "StallAnimation"},
                                                   {MovementType::Swipe, "SpecialAnimation"}};
    for (const auto& [name, movement] : CatalogueMovements()) {
        const FigureClip* const clip = FindFigureClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->state.tag, tags.at(movement->type)) << name;
        EXPECT_EQ(clip->loops, movement->type == MovementType::Stall) << name;
        if (!clip->loops) continue;
        const FigureClip* const kick = FindFigureClip(Replace(name, "Loop", "Kick"));
        ASSERT_TRUE(kick) << name;
        EXPECT_EQ(kick->state.tag, "StallEndKickAnimation");
    }
}

TEST(Clips, NoFootGoesThroughTheFloor) {
    Athlete athlete{CosmeticGender::Male};
    for (const FigureClip& clip : FigureClips()) {
        float lowest = 9;
        for (float time = 0; time <= clip.length; time += 0.04f) {
            athlete.Pose(clip.name, time);
            lowest = std::min(lowest, athlete.Lowest());
        }
        // The ink outline is a centimetre wide.
        EXPECT_NEAR(lowest, 0, 0.01f) << clip.name;
    }
}

TEST(Clips, NoHandLeavesTheMatchsPicture) {
    // The camera at its nearest, and half the picture's width for each metre from it, less a fingertip.
    constexpr float CameraDistance = 2.98f, HalfWidth = 0.31f;
    Athlete athlete{CosmeticGender::Male};
    for (const FigureClip& clip : FigureClips()) {
        if (clip.mirrored || !(Contains(clip.name, "Juggle") || Contains(clip.name, "Special"))) continue;
        float widest = 0;
        std::string where;
        for (float time = 0; time <= clip.length; time += 0.04f) {
            athlete.Pose(clip.name, time);
            for (const char* bone : {"LeftFingerTips", "RightFingerTips"}) {
                const Vec3 tip = athlete.Joint(bone);
                const float width = std::abs(tip.x) / (CameraDistance - tip.z);
                if (width > widest) where = Format("{0} at {1} s", bone, time);
                widest = std::max(widest, width);
            }
        }
        EXPECT_LT(widest, HalfWidth) << clip.name << ": " << where;
    }
}

TEST(Clips, ACarriedBallNeverPassesThroughTheBody) {
    Athlete athlete{CosmeticGender::Male};
    for (const FigureClip& clip : FigureClips()) {
        const bool carries = clip.loops || clip.state.tag == StateTag::Special || clip.isKickoff;
        if (!carries || clip.mirrored || !clip.BallAt(0)) continue;
        const float until = clip.isKickoff ? clip.events.at(2).time : clip.length;
        for (float time = 0; time <= until; time += 0.03f) {
            athlete.Pose(clip.name, time);
            const Athlete::Nearest nearest = athlete.NearestTo(clip.BallAt(time)->position);
            EXPECT_GT(nearest.gap, -Tolerance) << clip.name << " at " << time << " s, through " << nearest.bone;
        }
    }
}

// The clips of figures that stand on show in the menus, between whatever else they play.
TEST(Clips, TheMenusFiguresStandAtEaseAndBreathe) {
    std::vector<std::string> clips{FittingRoom::IdleClip};
    clips.insert(clips.end(), AppCrackManager::Poses().begin(), AppCrackManager::Poses().end());
    for (const std::string& clip : clips) {
        Athlete athlete{CosmeticGender::Female};
        athlete.Pose(clip, 0);
        const Vec3 leftElbow = athlete.Joint("LeftForearm"), rightElbow = athlete.Joint("RightForearm");
        const Vec3 hips = athlete.Joint("Hips"), feet = (athlete.Joint("LeftFoot") + athlete.Joint("RightFoot")) / 2.0f;
        // A hand on the hip and an arm that hangs, rather than two that mirror each other: two hands on the hips keep
        // their elbows within 7 cm of that.
        EXPECT_GT(glm::distance(leftElbow, Vec3{-rightElbow.x, rightElbow.y, rightElbow.z}), 0.12f) << clip;
        // The roster's stances may stand on one leg or square up; the fitting room's stands at ease.
        if (clip == FittingRoom::IdleClip) {
            EXPECT_GT(std::abs(hips.x - feet.x), 0.05f) << clip << ": the weight rests on one leg";
        }

        const Vec3 hand = athlete.Joint("RightHand"), head = athlete.Joint("Head");
        float moved = 0;
        for (float time = 0.5f; time < FindFigureClip(clip)->length; time += 0.5f) {
            athlete.Pose(clip, time);
            moved = std::max(
                {moved, glm::distance(athlete.Joint("RightHand"), hand), glm::distance(athlete.Joint("Head"), head)});
        }
        EXPECT_GT(moved, 0.015f) << clip << ": a figure that stands still looks like a statue";
    }
}

// The roster's stars hold their balls: one that a stance carries lies on the floor or against the body, never in the
// air beside a hand, however the stance breathes.
TEST(Clips, ARosterStanceHoldsItsBallOrLeavesItOnTheFloor) {
    for (const CosmeticGender gender : {CosmeticGender::Female, CosmeticGender::Male}) {
        Athlete athlete{gender};
        for (const std::string& name : AppCrackManager::Poses()) {
            const FigureClip& clip = *FindFigureClip(name);
            if (!clip.BallAt(0)) continue;
            float fromBody = 0, besideTheHand = 0;
            for (float time = 0; time <= clip.length; time += 0.1f) {
                const Vec3 ball = clip.BallAt(time)->position;
                if (ball.y < BallRadius + 0.01f) continue;
                athlete.Pose(name, time);
                fromBody = std::max(fromBody, athlete.NearestTo(ball).gap);
                // One that an arm holds is pressed against the trunk by it, rather than hung from the hand.
                if (athlete.NearestTo(ball, std::regex{".*(Arm|Hand|Finger|Thumb).*"}).gap < Tolerance) {
                    besideTheHand =
                        std::max(besideTheHand, athlete.NearestTo(ball, std::regex{"Chest|Spine|Hips|.*Thigh"}).gap);
                }
            }
            EXPECT_LT(fromBody, Tolerance) << name << ": metres between the ball and the body";
            EXPECT_LT(besideTheHand, Tolerance) << name << ": metres between the arm's ball and the trunk";
        }
    }
}

// The ready stance that waits for the kick-off, as the look asks of every pose in a match: the knees bent and the arms
// unlike, one hand open, rather than two fists that mirror each other.
TEST(Clips, TheMatchsReadyStanceKeepsItsArmsUnlike) {
    Athlete athlete{CosmeticGender::Male};
    const FigureClip& idle = *FindFigureClip(IdleState);
    float least = 9;
    for (float time = 0; time < idle.length; time += 0.05f) {
        athlete.Pose(IdleState, time);
        const Vec3 left = athlete.Joint("LeftHand"), right = athlete.Joint("RightHand");
        least = std::min(least, glm::distance(left, Vec3{-right.x, right.y, right.z}));
    }
    EXPECT_GT(least, 0.1f) << "the hands mirror each other";
    for (float time = 0; time < idle.length; time += 0.05f) {
        const Pose pose = idle.PoseAt(time);
        EXPECT_GT(std::abs(pose.arms[0].hand.z - pose.arms[1].hand.z), 0.2f) << "two fists alike at " << time << " s";
    }
}

/// How far the arms are from mirroring each other, as a picture from the front shows them: each elbow and hand of the
/// left arm against the mirror image of the right one's, in the chest's own space, so that a turn or a lean of the
/// whole body does not count and an arm that only reaches towards the camera does not either.
float ArmsApart(const Pose& pose) {
    const Joints joints{pose};
    const Quat inverse = glm::inverse(joints.Rotation(Bone::Chest));
    const auto seen = [&](Bone bone) { return Vec2{inverse * (joints.Position(bone) - joints.Position(Bone::Chest))}; };
    float apart = 0;
    for (const auto& [left, right] :
         {std::pair{Bone::LeftForearm, Bone::RightForearm}, {Bone::LeftHand, Bone::RightHand}}) {
        const Vec2 mirrored = seen(right) * Vec2{-1, 1};
        apart = std::max(apart, glm::distance(seen(left), mirrored));
    }
    return apart;
}

/// Where the hands and the head are, in the figure's space.
std::array<Vec3, 3> Extremities(const Pose& pose) {
    const Joints joints{pose};
    return {joints.Position(Bone::LeftHand), joints.Position(Bone::RightHand), joints.Position(Bone::Head)};
}

/// The clips that show a figure as it is rather than play the ball: the rests of the menus and the match, the
/// celebrations, the regret and the trap that ends a match. The speed mini-game's loop plays the ball.
std::vector<const FigureClip*> ShowClips() {
    std::vector<const FigureClip*> shows;
    for (const FigureClip& clip : FigureClips()) {
        const bool ofNoTrick = clip.state.tag.empty() || clip.state.tag == StateTag::Kickout;
        if (!ofNoTrick || clip.mirrored || clip.isKickoff || clip.name.ends_with(AntecipationSuffix)) continue;
        if (clip.name != MiniGameSpeedParameters{}.animationName) shows.push_back(&clip);
    }
    return shows;
}

// The look asks for arms unlike each other: two that mirror each other stand like a tin soldier. A figure at rest never
// holds them so, and a show may only pass through such a pose, never stay in it or end on it, as its last frame is
// held while what follows fades in.
TEST(Clips, AFigureOnShowNeverHoldsItsArmsMirrored) {
    constexpr float Mirrored = 0.08f, Step = 0.02f, LongestPassing = 0.5f;
    const std::vector<const FigureClip*> shows = ShowClips();
    ASSERT_GE(shows.size(), 10u);
    for (const FigureClip* clip : shows) {
        const float length = clip->stop - clip->start;
        float stretch = 0, longest = 0, from = 0;
        for (float time = 0; time <= length + Step / 2; time += Step) {
            stretch = ArmsApart(clip->PoseAt(std::min(time, length))) < Mirrored ? stretch + Step : 0;
            if (stretch > longest) from = time - stretch + Step;
            longest = std::max(longest, stretch);
        }
        EXPECT_EQ(stretch, 0) << clip->name << " ends with its arms mirrored";
        EXPECT_LE(longest, clip->loops ? 0 : LongestPassing)
            << clip->name << " holds its arms mirrored for " << longest << " s from " << from << " s";
    }
}

// Nobody stands stock still: a rest breathes over each loop, and a show never freezes for a second on the way.
TEST(Clips, AFigureOnShowNeverFreezes) {
    constexpr float Moves = 0.015f, Step = 0.05f, Still = 1;
    for (const FigureClip* clip : ShowClips()) {
        const float length = clip->stop - clip->start, window = clip->loops ? length : Still;
        for (float from = 0; from + window <= length + Step / 2; from += Step) {
            const std::array<Vec3, 3> start = Extremities(clip->PoseAt(from));
            float moved = 0;
            for (float time = from; time <= from + window; time += Step) {
                const std::array<Vec3, 3> now = Extremities(clip->PoseAt(time));
                for (std::size_t i = 0; i < now.size(); ++i) moved = std::max(moved, glm::distance(now[i], start[i]));
            }
            EXPECT_GT(moved, Moves) << clip->name << " stands still from " << from << " s";
            if (moved <= Moves) break;
        }
    }
}

/// How many of the hands and feet of one pose lie far from where the other pose has them: a pose that differs in one of
/// them only, a fist raised a little higher, still reads as the same pose.
int LimbsApart(const Pose& one, const Pose& other) {
    constexpr float Far = 0.2f;
    const Joints first{one}, second{other};
    int apart = 0;
    for (const Bone limb : {Bone::LeftHand, Bone::RightHand, Bone::LeftFoot, Bone::RightFoot})
        apart += glm::distance(first.Position(limb), second.Position(limb)) > Far ? 1 : 0;
    return apart;
}

// The stars of a window stand side by side, each in the first frame of its place's pose: two in one pose look like
// copies of each other, and arms that mirror each other like a tin soldier.
TEST(Clips, NoTwoFiguresOfAGroupStandAlike) {
    constexpr float Mirrored = 0.08f;
    const std::vector<std::string>& poses = GroupPoses();
    ASSERT_GE(poses.size(), 3u) << "the windows show three stars side by side";
    for (std::size_t one = 0; one < poses.size(); ++one) {
        const FigureClip* const clip = FindFigureClip(poses[one]);
        ASSERT_TRUE(clip) << poses[one];
        EXPECT_GT(ArmsApart(clip->PoseAt(0)), Mirrored) << poses[one] << " holds its arms mirrored";
        for (std::size_t other = one + 1; other < poses.size(); ++other) {
            EXPECT_GE(LimbsApart(clip->PoseAt(0), FindFigureClip(poses[other])->PoseAt(0)), 2)
                << poses[one] << " and " << poses[other] << " stand alike";
        }
    }
}

// A list's rows cut their figures just above the head, which a raised fist would pass.
TEST(Clips, TheFiguresOfAListKeepTheirHandsBelowTheirHeads) {
    ASSERT_GE(RowPoses().size(), 3u) << "neighbours and theirs stand differently";
    for (const std::string& pose : RowPoses()) {
        EXPECT_NE(std::find(GroupPoses().begin(), GroupPoses().end(), pose), GroupPoses().end()) << pose;
        const Joints joints{FindFigureClip(pose)->PoseAt(0)};
        for (const Bone hand : {Bone::LeftHand, Bone::RightHand})
            EXPECT_LT(joints.Position(hand).y, joints.Position(Bone::Head).y) << pose << ": " << BoneOf(hand).name;
    }
}

TEST(Clips, NoJointJumpsBetweenFrames) {
    constexpr float Frame = 1.0f / 120;
    for (const FigureClip& clip : FigureClips()) {
        float fastest = 0;
        for (float time = 0; time < clip.length && !clip.mirrored; time += Frame) {
            const float next = clip.loops ? std::fmod(time + Frame, clip.length) : time + Frame;
            const Joints before{clip.PoseAt(time)}, after{clip.PoseAt(next)};
            for (const Bone bone : {Bone::LeftShin, Bone::RightShin, Bone::LeftForearm, Bone::RightForearm}) {
                fastest = std::max(fastest, glm::distance(before.Position(bone), after.Position(bone)) / Frame);
            }
        }
        EXPECT_LT(fastest, 12) << clip.name << ", in metres a second";
    }
}

/// Degrees between the two bones that meet at a joint: 0 for a limb held straight.
float Bend(const Joints& joints, Bone upper, Bone lower, Bone end) {
    const Vec3 first = joints.Position(lower) - joints.Position(upper),
               second = joints.Position(end) - joints.Position(lower);
    return Degrees(std::acos(std::clamp(glm::dot(Normalized(first), Normalized(second)), -1.0f, 1.0f)));
}

float KneeBend(const Joints& joints, bool left) {
    return left ? Bend(joints, Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot)
                : Bend(joints, Bone::RightThigh, Bone::RightShin, Bone::RightFoot);
}

float ElbowBend(const Joints& joints, bool left) {
    return left ? Bend(joints, Bone::LeftUpperArm, Bone::LeftForearm, Bone::LeftHand)
                : Bend(joints, Bone::RightUpperArm, Bone::RightForearm, Bone::RightHand);
}

/// How much higher one hand is than the other, in the chest's own space, so that a lean does not count.
float HandsHeightApart(const Joints& joints) {
    const Quat inverse = glm::inverse(joints.Rotation(Bone::Chest));
    const auto height = [&](Bone hand) { return (inverse * (joints.Position(hand) - joints.Position(Bone::Chest))).y; };
    return std::abs(height(Bone::LeftHand) - height(Bone::RightHand));
}

// The celebration that the locker calls the fist pump punches a fist into the air again and again while the other
// stays low, rather than squatting with both elbows out.
TEST(Clips, TheFistPumpPunchesOneFistAboveTheHeadAgainAndAgain) {
    const FigureClip& clip = *FindFigureClip("CelebrationOruvo");
    int punches = 0;
    bool up = false;
    for (float time = 0; time <= clip.length; time += 0.02f) {
        const Joints joints{clip.PoseAt(time)};
        const float head = joints.Position(Bone::Head).y, shoulders = joints.Position(Bone::RightUpperArm).y;
        const float high = std::max(joints.Position(Bone::LeftHand).y, joints.Position(Bone::RightHand).y);
        const float low = std::min(joints.Position(Bone::LeftHand).y, joints.Position(Bone::RightHand).y);
        const bool punching = high > head + 0.1f && low < shoulders;
        if (punching && !up) ++punches;
        up = punching;
    }
    EXPECT_GE(punches, 3);
}

/// The stalls that the technique mini-game plays, as the tricks' catalogue marks them.
std::vector<const FigureClip*> TechniqueStalls() {
    std::vector<const FigureClip*> stalls;
    for (const int id : FromJson<std::vector<int>>(Package::ReadJson("Tricks/techniqueStalls.json"))) {
        const FigureClip* const clip =
            FindFigureClip(TrickData::LoadTrickByID(id)->movementList.front()->animationName);
        if (clip) stalls.push_back(clip);
    }
    return stalls;
}

// The technique mini-game holds its stall for seconds on end: balancing, one arm rides higher than the other with the
// elbows soft, all through the loop, rather than both straight out level like a letter T.
TEST(Clips, ATechniqueStallBalancesWithOneArmHigherAndSoftElbows) {
    constexpr float HigherBy = 0.12f, SoftElbow = 25;
    const std::vector<const FigureClip*> stalls = TechniqueStalls();
    ASSERT_GE(stalls.size(), 3u);
    for (const FigureClip* clip : stalls) {
        float least = 9, straightest = 180;
        for (float time = 0; time < clip->length; time += 0.02f) {
            const Joints joints{clip->PoseAt(time)};
            least = std::min(least, HandsHeightApart(joints));
            straightest = std::min({straightest, ElbowBend(joints, true), ElbowBend(joints, false)});
        }
        EXPECT_GT(least, HigherBy) << clip->name << ": metres between the hands' heights";
        EXPECT_GT(straightest, SoftElbow) << clip->name << ": degrees of the straightest elbow";
    }
}

// A header is the intro's first picture of the game, close up: from the touch until the ball has gone, the arms are
// unlike and both knees bent, not spread straight alike over straight legs.
TEST(Clips, AHeaderKeepsItsArmsUnlikeAndItsKneesBent) {
    constexpr float Mirrored = 0.12f, BentKnee = 10;
    for (const auto& [name, movement] : CatalogueMovements()) {
        if (movement->bodyPart != BodyPartName::Head || movement->type != MovementType::Juggle) continue;
        const FigureClip& clip = *FindFigureClip(name);
        float least = 9, straightest = 180;
        for (float time = 0; time < clip.length / 2; time += 0.02f) {
            const Joints joints{clip.PoseAt(time)};
            least = std::min(least, ArmsApart(clip.PoseAt(time)));
            straightest = std::min({straightest, KneeBend(joints, true), KneeBend(joints, false)});
        }
        EXPECT_GT(least, Mirrored) << name << " holds its arms mirrored";
        EXPECT_GT(straightest, BentKnee) << name << ": degrees of the straightest knee";
    }
}

/// Where the hands are in the chest's own space, so that a lean or a turn of the whole body does not count.
std::array<Vec3, 2> HandsOnTheChest(const Pose& pose) {
    const Joints joints{pose};
    const Quat inverse = glm::inverse(joints.Rotation(Bone::Chest));
    const auto seen = [&](Bone bone) { return inverse * (joints.Position(bone) - joints.Position(Bone::Chest)); };
    return {seen(Bone::LeftHand), seen(Bone::RightHand)};
}

/// The wind-ups of the juggles and the swipes that the tricks play, both sides of each, by the movement that each leads
/// into.
std::vector<std::pair<std::string, const FigureClip*>> WindUps() {
    std::set<std::string> movements;
    for (const auto& [name, movement] : CatalogueMovements()) {
        const bool sided = name.ends_with("_R") || name.ends_with("_L");
        if (movement->type == MovementType::Juggle || movement->type == MovementType::Swipe)
            movements.insert(sided ? name.substr(0, name.size() - 2) : name);
    }
    std::vector<std::pair<std::string, const FigureClip*>> windUps;
    for (const std::string& movement : movements) {
        for (const char* side : {"", "_R", "_L"}) {
            if (const FigureClip* const clip = FindFigureClip(movement + side + AntecipationSuffix))
                windUps.emplace_back(movement, clip);
        }
    }
    return windUps;
}

// While the ball drops, the star winds up for the trick that comes, a juggle or a swipe: its arms already show which
// one from the start, before the trick's own pose takes over, so that a run of tricks does not open each with the same
// gesture. Two wind-ups may share their arms only in passing.
TEST(Clips, EachWindUpHoldsItsArmsItsOwnWay) {
    constexpr float Alike = 0.15f, Step = 0.02f, LongestAlike = 0.08f, Opening = 0.4f;
    const std::vector<std::pair<std::string, const FigureClip*>> windUps = WindUps();
    ASSERT_GE(windUps.size(), 36u);
    for (std::size_t one = 0; one < windUps.size(); ++one) {
        for (std::size_t other = one + 1; other < windUps.size(); ++other) {
            const auto& [trick, first] = windUps[one];
            const auto& [otherTrick, second] = windUps[other];
            if (trick == otherTrick) continue;
            float stretch = 0, longest = 0;
            for (float time = 0; time <= Opening; time += Step) {
                const std::array<Vec3, 2> a = HandsOnTheChest(first->PoseAt(time)),
                                          b = HandsOnTheChest(second->PoseAt(time));
                const bool alike = glm::distance(a[0], b[0]) < Alike && glm::distance(a[1], b[1]) < Alike;
                stretch = alike ? stretch + Step : 0;
                longest = std::max(longest, stretch);
            }
            EXPECT_LE(longest, LongestAlike)
                << first->name << " and " << second->name << " wind up alike for " << longest << " s";
        }
    }
}

// A swipe's trick carries the ball for a second or more, the star close up: one arm may carry it out level, the other
// balances in its own way, rather than both held out alike like a letter T.
TEST(Clips, ASwipeNeverHoldsItsArmsMirrored) {
    constexpr float Mirrored = 0.12f, Step = 0.02f, LongestPassing = 0.2f;
    for (const auto& [name, movement] : CatalogueMovements()) {
        if (movement->type != MovementType::Swipe || name.ends_with("_L")) continue;
        const FigureClip& clip = *FindFigureClip(name);
        float stretch = 0, longest = 0, from = 0;
        for (float time = 0; time <= clip.length; time += Step) {
            stretch = ArmsApart(clip.PoseAt(time)) < Mirrored ? stretch + Step : 0;
            if (stretch > longest) from = time - stretch + Step;
            longest = std::max(longest, stretch);
        }
        EXPECT_LE(longest, LongestPassing)
            << name << " holds its arms mirrored for " << longest << " s from " << from << " s";
    }
}

// The stance in which a match waits for its first touch, with the ball at the star's feet: knees bent and the eyes
// down on the ball all through its breath, not standing upright and looking at the camera.
TEST(Clips, TheMatchsWaitingStanceBendsItsKneesAndWatchesTheBallAtItsFeet) {
    constexpr float BentKnee = 12, LooksDown = -0.15f;
    const FigureClip& idle = *FindFigureClip(IdleState);
    for (float time = 0; time < idle.length; time += 0.05f) {
        const Joints joints{idle.PoseAt(time)};
        EXPECT_GT(std::min(KneeBend(joints, true), KneeBend(joints, false)), BentKnee) << "straight knees at " << time;
        EXPECT_LT((joints.Rotation(Bone::Head) * Vec3{0, 0, 1}).y, LooksDown) << "eyes off the ball at " << time;
    }
}

} // namespace
} // namespace QovGameLogic
