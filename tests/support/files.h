#pragma once

#include "driver/test_data.h"
