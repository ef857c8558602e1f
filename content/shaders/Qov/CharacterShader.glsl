// Skin, clothes and the ball.
#include "toon.glsl"
