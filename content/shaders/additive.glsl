// Light that only brightens what lies behind it.
#pragma translucent
#define ADDITIVE
#include "unlit.glsl"
