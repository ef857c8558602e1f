/*
 * Replaces a mesh by one free node per triangle and throws each along its own ballistic path.
 * SplitMesh makes the pieces and hides the source; a tween then moves every piece until it is
 * destroyed. The source node has a shorter wait of its own and goes only if the caller asked for
 * it.
 */
#include "game/ui/decor/mesh_explosion_controller.h"

#include "engine/render/mesh_renderer.h"

namespace QovGameLogic {
namespace {

constexpr float PieceSeconds = 2;
constexpr float SourceSeconds = 0.6f;
constexpr float BlastRadius = 10;
constexpr Vec3 Gravity{0, -9.81f, 0};

MeshPtr TwoSidedTriangle(const Mesh& source, int triangle) {
    Mesh piece;
    // Indices come in threes, so triangle 2 reads entries 6, 7 and 8.
    for (int corner = 0; corner < 3; ++corner) piece.AddVertex(source.vertices[source.indices[3 * triangle + corner]]);
    piece.AddTriangle(0, 1, 2);
    // The same corners in reverse order face the other way, which keeps the piece visible from
    // behind as it flies.
    piece.AddTriangle(2, 1, 0);
    return Share(std::move(piece));
}

/// The speed that one fixed step of a blast near the piece gives it.
Vec3 BlastVelocity() {
    Random& random = Random::Shared();
    const Vec3 toCentre{random.Range(-0.5f, 0.5f), random.Range(0.0f, 0.5f), random.Range(-0.5f, 0.5f)};
    // The force falls off linearly with distance. A centre 0.5 straight above and a force of 150
    // give 150 * (1 - 0.5 / 10) = 142.5, directed straight down, before the time step is applied.
    const float force = static_cast<float>(random.Range(100, 200)) * (1 - glm::length(toCentre) / BlastRadius);
    return Normalized(-toCentre) * force * Time::DefaultFixedDelta;
}

void Throw(Node& piece) {
    // The value runs from 0 to 2 over 2 seconds, so it serves as the flight time.
    Tween::Value(&piece, 0, PieceSeconds, PieceSeconds,
                 [&piece, start = piece.Position(), velocity = BlastVelocity()](float time) {
                     // Computed from the start each time, so no error builds up over frames. After
                     // 1 second gravity has lowered the piece by 4.905.
                     piece.SetPosition(start + velocity * time + Gravity * (time * time / 2));
                 });
    piece.DestroyAfter(PieceSeconds);
}

} // namespace

Routine MeshExplosionController::SplitMesh(bool destroy) {
    co_await NextFrame();
    MeshRenderer* const source = node().Get<MeshRenderer>();
    if (!source || !source->mesh || !source->material) co_return;

    source->material->shader = Shaders::Unlit;
    for (int triangle = 0; triangle < source->mesh->TriangleCount(); ++triangle) {
        Node& piece = Node::Create(Format("Triangle {0}", triangle));
        // The copied vertices are still in the source's local space, so each piece needs the
        // source's position and rotation to begin in place.
        piece.SetPosition(node().Position());
        piece.SetRotation(node().Rotation());
        MeshRenderer& renderer = piece.Add<MeshRenderer>();
        renderer.mesh = TwoSidedTriangle(*source->mesh, triangle);
        renderer.material = source->material;
        Throw(piece);
    }
    // Only the drawing stops here, because the node is still needed after the wait.
    source->SetEnabled(false);

    co_await Seconds(SourceSeconds);
    if (destroy) node().Destroy();
}

} // namespace QovGameLogic
