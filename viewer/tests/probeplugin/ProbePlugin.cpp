#include "ProbePlugin.h"
