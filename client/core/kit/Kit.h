#pragma once

// Everything that a screen's template is made of. docs/screens.md shows how.

#include "client/core/kit/Bars.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Inputs.h"
#include "client/core/kit/Lists.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
