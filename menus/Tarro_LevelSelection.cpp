#include "menus/Tarro_LevelSelection.h"
