#pragma once
// The crypto wrapper lives in the engine layer, below every user; kept here for older includes.
#include "platform/core/Crypto.h"
