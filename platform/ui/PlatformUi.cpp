#include "PlatformUi.h"
