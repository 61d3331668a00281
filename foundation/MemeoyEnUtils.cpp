#include "foundation/MemeoyEnUtils.h"

namespace {

// Function-local statics, made on first use: a split object built during static
// initialisation finds its dictionary, and the dictionary (made first) outlives it at exit.
template <class Map, int Which>
Map& GroupDict() {
    static Map dict;
    return dict;
}

}  // namespace

MemeoyEnUtils::Group64& MemeoyEnUtils::EDHdoubleGroupDict() { return GroupDict<Group64, 0>(); }
MemeoyEnUtils::Group64& MemeoyEnUtils::EDHdoubleGroupDict2() { return GroupDict<Group64, 1>(); }
MemeoyEnUtils::Group64& MemeoyEnUtils::EDHdoubleGroupDict3() { return GroupDict<Group64, 2>(); }
MemeoyEnUtils::Group64& MemeoyEnUtils::EDLongGroupDict() { return GroupDict<Group64, 3>(); }
MemeoyEnUtils::Group32& MemeoyEnUtils::EDIntGroupDict() { return GroupDict<Group32, 4>(); }
MemeoyEnUtils::Group64& MemeoyEnUtils::EDdoubleGroupDict() { return GroupDict<Group64, 5>(); }
MemeoyEnUtils::Group32& MemeoyEnUtils::EDboolGroupDict() { return GroupDict<Group32, 6>(); }
