#include "launcher/MainDef.h"

AppInfoType MainDef::appInfoType = AppInfoType::NotEncoding;
bool MainDef::offline = false;
