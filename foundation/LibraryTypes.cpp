/*
 * Fills a type registry with the library's mapped types. RegisterLibraryTypes works on whichever
 * registry it is given and keeps no record of having run; EnsureLibraryTypes supplies that for the
 * global registry through a once flag.
 */
#include "foundation/LibraryTypes.h"

#include <mutex>
#include <string>

#include "foundation/EDHdouble.h"
#include "foundation/EDbool.h"
#include "foundation/EDdouble.h"
#include "foundation/EDint.h"
#include "foundation/EDlong.h"
#include "foundation/ESint.h"
#include "foundation/Edouble.h"
#include "foundation/Efloat.h"
#include "foundation/Eint.h"
#include "foundation/Elong.h"
#include "foundation/Enlong.h"
#include "foundation/Estring.h"
#include "foundation/EstringHard.h"
#include "foundation/JsonData.h"
#include "foundation/TestJsonC.h"
#include "platform/core/ClassBuilder.h"

namespace {

// A protected value stands for its plain value P both ways.
template <class T, class P>
void RegisterProtected(engine::TypeRegistry& reg, std::string name) {
    // The conversions are declared on the description that Class returns. That type depends on T,
    // so the template keyword is needed for the calls to parse.
    reg.Class<T>(std::move(name), engine::TypeKind::Struct)
        .template ConvertsFrom<P>()
        .template ConvertsTo<P>();
}

}  // namespace

void RegisterLibraryTypes(engine::TypeRegistry& reg) {
    RegisterProtected<Eint, int32_t>(reg, "Eint");
    RegisterProtected<ESint, int32_t>(reg, "ESint");
    RegisterProtected<Elong, int64_t>(reg, "Elong");
    RegisterProtected<Enlong, int64_t>(reg, "Enlong");
    RegisterProtected<Efloat, float>(reg, "Efloat");
    RegisterProtected<Edouble, double>(reg, "Edouble");
    RegisterProtected<Estring, std::string>(reg, "Estring");
    // The registered name writes the C++ scope with a dot, not with "::".
    RegisterProtected<Encrypt::EstringHard, std::string>(reg, "Encrypt.EstringHard");
    RegisterProtected<EDint, int32_t>(reg, "EDint");
    RegisterProtected<EDlong, int64_t>(reg, "EDlong");
    RegisterProtected<EDdouble, double>(reg, "EDdouble");
    RegisterProtected<EDHdouble, double>(reg, "EDHdouble");
    RegisterProtected<EDbool, bool>(reg, "EDbool");
    // A dynamic tree: the mapper reads and writes it as it stands.
    reg.Class<JsonData>("JsonData");
    // The developer test component's record.
    TestJsonC::Register(reg);
}

void EnsureLibraryTypes() {
    static std::once_flag once;
    // Threads arriving during the first run wait for it to finish, and a run that throws leaves
    // the flag unset for the next caller. Registration code must not call EnsureLibraryTypes
    // itself, as it would wait on its own run.
    std::call_once(once, [] { RegisterLibraryTypes(engine::TypeRegistry::Global()); });
}
