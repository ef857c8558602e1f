// Flat and see-through.
#pragma translucent
#include "unlit.glsl"
