// The vertex inputs of every mesh shader, and the transform from the mesh to the camera's space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;

uniform mat4 uModelView;
uniform mat4 uProjection;
uniform bool uSkinned;
// Three rows of an affine transform for each of 64 bones.
uniform vec4 uBones[192];

mat3x4 Bone(float index) {
    int row = int(index) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

mat4 MeshToView() {
    if (!uSkinned) return uModelView;
    mat3x4 rows = Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
                  Bone(aBones.w) * aWeights.w;
    return uModelView * transpose(mat4(rows[0], rows[1], rows[2], vec4(0, 0, 0, 1)));
}
