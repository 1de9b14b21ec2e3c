#pragma once

#include "shell/startup/BackendSteps.h"
#include "shell/startup/BoosterInitializer.h"
#include "shell/startup/ServiceSteps.h"
