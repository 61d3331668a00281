#pragma once
// The text helpers live in the engine layer, below every user; kept here for older includes.
#include "platform/core/TextCodec.h"
