#include "launcher/ImmediateGuiMethodTrigger.h"

engine::Handle<ImmediateGuiMethodTrigger> ImmediateGuiMethodTrigger::instance_;
