// Hair has a broad lilac sheen in place of the small white highlight.
#include "toon.glsl"
#pragma default _HighlightColor 0.9 0.8 1 1
#pragma default _Highlight 0.24
#pragma default _HighlightEdge 0.86
