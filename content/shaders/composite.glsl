// Covers the viewport with a camera's finished picture, using one triangle and no vertex buffer.
#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0, 1);
}
#else
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = texture(uPicture, vUv);
}
#endif
