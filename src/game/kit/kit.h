#pragma once

#include "game/prelude.h"

// Everything that a screen is built from. See docs/kit.md.
#include "engine/ui/clip.h"
#include "engine/ui/group.h"
#include "game/kit/buttons.h"
#include "game/kit/cards.h"
#include "game/kit/inputs.h"
#include "game/kit/layouts.h"
#include "game/kit/meters.h"
#include "game/kit/pictures.h"
#include "game/kit/screens.h"
#include "game/kit/tabs.h"
#include "game/kit/texts.h"
#include "game/kit/theme.h"
#include "game/kit/views/motion.h"
