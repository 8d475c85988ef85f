// Everything that a family of pictures draws with.
#pragma once

#include "kit/effects.h"
#include "kit/lettering.h"
#include "kit/paint.h"
#include "kit/pictures.h"
#include "kit/random.h"
#include "kit/shapes.h"
#include "kit/svg.h"
