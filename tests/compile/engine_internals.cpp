// Built beside the game: the engine's public headers are in its reach, the engine's door to GL is not.
#include "engine/render/camera.h"
#ifdef ND_REACH_INTERNALS
#include "engine/internal/gl/gpu.h"
#endif
