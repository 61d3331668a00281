#include "foundation/EDHdouble.h"

MemeoyEnUtils::Group64& EDHdouble::GetGroupDictByKey() const { return EDHdoubleTraits::Dict(uKey); }
