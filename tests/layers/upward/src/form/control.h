#pragma once

#include "hub/hub_screen.h"
