#pragma once
// A card model a customer holds in hand or scratches ("ScratchcardH_" templates).
#include "core/PoolObj.h"

class HoldCard : public Mirvane::PoolObj {};
