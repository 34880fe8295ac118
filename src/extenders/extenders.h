// The helpers of scene code, unqualified: `co_await MoveOverSeconds(_camera, Find("CameraPos1"), 3)`.
// Each family is an inline namespace, so `TransformExtender::MoveOverSeconds` names the same function.
// The helpers over animators, audio sources, bodies, particles and the interface have headers of their own.
#pragma once

#include "extenders/camera.h"
#include "extenders/collections.h"
#include "extenders/colors.h"
#include "extenders/fades.h"
#include "extenders/invocation.h"
#include "extenders/motion.h"
#include "extenders/numbers.h"
#include "extenders/objects.h"
#include "extenders/rand.h"
#include "extenders/reflection.h"
#include "extenders/routines.h"
#include "extenders/texts.h"
#include "extenders/vectors.h"

using namespace Torvane;
using namespace Torvane::Extenders;
