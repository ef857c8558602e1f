#include "game/match/combo/score_pooling_system.h"

#include "engine/render/particle_system.h"
#include "engine/ui/group.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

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
    Random::Shared().Shuffle(m_freeLabels);
    for (const Ref<Text>& label : labels) label->node().SetActive(false);
}

void ScorePoolingSystem::ShowLabel(const std::string& text) {
    if (m_freeLabels.empty()) return;
    Text& label = *m_freeLabels.front();
    Float(label, "+" + text, label.node().AnchoredPosition());
}

void ScorePoolingSystem::ShowLabelInPos(Vec3 position, const std::string& text) {
    if (m_freeLabels.empty()) return;
    Text& label = *m_freeLabels.front();
    const Vec2 home = label.node().AnchoredPosition();
    label.node().SetPosition(position);
    Float(label, text, home);
}

/// Takes the label off the front of the queue until it has floated away.
void ScorePoolingSystem::Float(Text& label, const std::string& text, Vec2 home) {
    constexpr float BurstInterval = 0.25f;
    constexpr int BurstSize = 10;
    m_freeLabels.pop_front();
    Node& node = label.node();
    label.SetText(text);
    node.SetActive(true);
    node.SetLocalScale(1);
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

void ScorePoolingSystem::SetLabelFree(Text& label, Vec2 home) {
    label.node().SetActive(false);
    label.node().SetAnchoredPosition(home);
    m_freeLabels.emplace_back(label);
}

} // namespace QovGameLogic
