// Hair has a broad lilac sheen in place of the small white highlight.
#include "toon.glsl"
#pragma default _HighlightColor 0.72 0.6 0.95 1
#pragma default _Highlight 0.3
#pragma default _HighlightEdge 0.86
