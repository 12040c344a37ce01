#pragma once

// The product constants live with the platform layer, where every layer can reach them.
#include "platform/productinfo.h"
