#include "game/match/combo/score_pooling_system.h"

#include <algorithm>
#include <iterator>

#include "engine/render/particle_system.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

/// In points from the screen's bottom left: the label's letters, grown as they are now, rather than its box.
Bounds2 InkOf(Text& label) {
    const Node& node = label.node();
    const Bounds2 box = node.WorldBounds(), local = node.LocalBounds();
    if (local.Size().x <= 0 || local.Size().y <= 0) return box;
    const Vec2 half = glm::min(label.Fitted().extent * (box.Size() / local.Size()), box.Size()) / 2.0f;
    return {box.Centre() - half, box.Centre() + half};
}

} // namespace

ScorePoolingSystem& ScorePoolingSystem::Create(Node& parent, const Placement& placement, int labelCount) {
    Node& node = parent.AddChild("ScorePool", placement);
    auto& pool = node.Add<ScorePoolingSystem>();
    for (int i = 0; i < labelCount; ++i) {
        Placement place = Place::Centre(200, 80);
        place.anchorMin.x = place.anchorMax.x = (static_cast<float>(i) + 0.5f) / static_cast<float>(labelCount);
        pool.labels.emplace_back(
            kit::Number(node, {.name = "ScoreLabel", .place = place, .size = 64, .outlined = true}));
    }
    return pool;
}

void ScorePoolingSystem::Start() {
    m_freeLabels.assign(labels.begin(), labels.end());
    m_homes.clear();
    for (const Ref<Text>& label : labels) m_homes.push_back(label ? label->node().AnchoredPosition() : Vec2{0});
    Random::Shared().Shuffle(m_freeLabels);
    for (const Ref<Text>& label : labels) label->node().SetActive(false);
}

/// Shows the text on the label, at its size before it grows, and moves it out of the way of what it keeps clear of.
void ScorePoolingSystem::Place(Text& label, const std::string& text) {
    Node& node = label.node();
    label.SetText(text);
    node.SetActive(true);
    node.SetLocalScale(1);
    StepAside(label);
}

void ScorePoolingSystem::ShowLabel(const std::string& text) {
    // Behind another in its column a label would catch it up, for the one ahead slows near its top and grows.
    for (const Ref<Text>& free : m_freeLabels) {
        Text& label = *free;
        const Vec2 home = label.node().AnchoredPosition();
        Place(label, "+" + text);
        if (ClearOfTheOthers(label)) return Float(label, home);
        label.node().SetActive(false);
        label.node().SetAnchoredPosition(home);
    }
}

void ScorePoolingSystem::ShowLabelInPos(Vec3 position, const std::string& text) {
    if (m_freeLabels.empty()) return;
    Text& label = *m_freeLabels.front();
    const Vec2 home = label.node().AnchoredPosition();
    label.node().SetPosition(position);
    Place(label, text);
    Float(label, home);
}

bool ScorePoolingSystem::ClearOfTheOthers(Text& label) {
    const auto column = [this](Text& text) {
        const Node& node = text.node();
        const Bounds2 box = node.WorldBounds(), local = node.LocalBounds();
        const float scale = node.LocalScale().x;
        if (local.Size().x <= 0 || scale <= 0) return std::pair{box.min.x, box.max.x};
        const float half = text.Fitted().extent.x * box.Size().x / local.Size().x / scale * maxScale / 2;
        return std::pair{box.Centre().x - half, box.Centre().x + half};
    };
    const auto [left, right] = column(label);
    for (const Ref<Text>& other : labels) {
        if (!other || other.Get() == &label || !other->node().IsActiveInHierarchy()) continue;
        const auto [otherLeft, otherRight] = column(*other);
        if (left < otherRight && otherLeft < right) return false;
    }
    return true;
}

/// Takes the label, placed where it starts, out of the queue until it has floated away.
void ScorePoolingSystem::Float(Text& label, Vec2 home) {
    constexpr float BurstInterval = 0.25f;
    constexpr int BurstSize = 10;
    std::erase_if(m_freeLabels, [&label](const Ref<Text>& free) { return free.Get() == &label; });
    Node& node = label.node();
    node.GetOrAdd<Group>().alpha = 1;
    node.MoveToLast();
    Tween::Scale(node, {maxScale, maxScale, 1}, scaleAnimDuration).Unscaled();
    Fade(node, minAlfa, fadeAnimDuration).With(Ease::InCubic).Unscaled();
    Tween::MoveAnchored(node, node.AnchoredPosition() + Vec2{0, rise}, yAnimDuration)
        .With(Ease::OutQuad)
        .Unscaled()
        .OnComplete(this, [this, label = Ref(&label), home] { SetLabelFree(*label, home); });

    if (!particleFeedbacks || m_particleInterval <= BurstInterval) return;
    m_particleInterval = 0;
    particleFeedbacks->Emit(BurstSize);
}

void ScorePoolingSystem::Update() {
    m_particleInterval += Time::Delta();
    const std::vector<Bounds2> avoid = keepClearOf ? keepClearOf() : std::vector<Bounds2>{};
    if (avoid.empty()) return;
    // A label that the figure comes too near, as it moves, goes before it stands over him, back to the pool.
    constexpr float Near = 12;
    const auto tooNear = [&avoid](const Bounds2& ink) {
        return std::ranges::any_of(avoid, [&ink](const Bounds2& part) {
            return ink.Overlaps({part.min - Near, part.max + Near});
        });
    };
    for (size_t index = 0; index < labels.size() && index < m_homes.size(); ++index) {
        Text* label = labels[index].Get();
        if (!label || !label->node().IsActiveInHierarchy() || !tooNear(InkOf(*label))) continue;
        Tween::CancelOn(&label->node());
        SetLabelFree(*label, m_homes[index]);
    }
}

namespace {

/// Spans of the screen's width, as from and to.
using Spans = std::vector<std::pair<float, float>>;

/// The spans that overlap joined into one, from left to right.
Spans Joined(Spans spans) {
    std::ranges::sort(spans);
    Spans joined;
    for (const auto& span : spans) {
        if (!joined.empty() && span.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    return joined;
}

} // namespace

void ScorePoolingSystem::StepAside(Text& label) {
    // Points between a label's letters and what it keeps clear of, for the figure moves as the label rises.
    constexpr float Room = 30;
    const std::vector<Bounds2> avoid = keepClearOf ? keepClearOf() : std::vector<Bounds2>{};
    if (avoid.empty()) return;
    Node& node = label.node();
    const Bounds2 box = node.WorldBounds(), local = node.LocalBounds();
    if (local.Size().x <= 0 || local.Size().y <= 0) return;
    const Vec2 toWorld = box.Size() / local.Size();
    const Vec2 ink = glm::min(label.Fitted().extent * toWorld, box.Size());
    // Its way up, from its letters as they start to where they stop, grown.
    const float halfWidth = ink.x * maxScale / 2, bottom = box.Centre().y - ink.y / 2;
    const float top = box.Centre().y + rise * toWorld.y + ink.y * maxScale / 2;
    // Where the label's middle may not stand: beside each part that its way up passes, by its half width and the room.
    Spans spans;
    for (const Bounds2& part : avoid)
        if (top > part.min.y - Room && bottom < part.max.y + Room)
            spans.emplace_back(part.min.x - Room - halfWidth, part.max.x + Room + halfWidth);
    const Spans joined = Joined(std::move(spans));
    const float x = box.Centre().x;
    const auto in = std::ranges::find_if(joined, [x](const auto& span) { return span.first < x && x < span.second; });
    if (in == joined.end()) return;
    const auto [left, right] = *in;
    // Mirrored out of the way on the nearer side, so that the labels keep their spread, up to the pool's end or the
    // next span; on the other side where there is no room on that one. A screen wider than the drawn shape shows the
    // figure as wide as that does, and the pool's ends reach as much further out as the screen is wider.
    Bounds2 pool = this->node().WorldBounds();
    const float wider = std::max((ScreenShape::Width() - ScreenWidth) / 2, 0.0f);
    pool.min.x -= wider;
    pool.max.x += wider;
    const float least = std::max(pool.min.x + halfWidth, in == joined.begin() ? pool.min.x : std::prev(in)->second);
    const float most =
        std::min(pool.max.x - halfWidth, std::next(in) == joined.end() ? pool.max.x : std::next(in)->first);
    const bool roomLeft = least <= left, roomRight = right <= most;
    // With room on neither, as far out as the pool lets it on the side with more: it fades as the figure comes near.
    const bool toLeft =
        roomLeft || roomRight ? (x < (left + right) / 2 ? roomLeft : !roomRight) : left - least > most - right;
    const float to = toLeft ? std::clamp(2 * left - x, least, std::max(left, least))
                            : std::clamp(2 * right - x, std::min(right, most), most);
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{(to - x) / toWorld.x, 0});
}

void ScorePoolingSystem::SetLabelFree(Text& label, Vec2 home) {
    label.node().SetActive(false);
    label.node().SetAnchoredPosition(home);
    m_freeLabels.emplace_back(label);
}

} // namespace QovGameLogic
