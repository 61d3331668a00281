/*
 * Answers static Java calls by name and serves files from one folder on disk. CallStatic checks
 * the argument count, and for the two query methods that init has succeeded, before doing the
 * work. GetBytes guards the folder twice: first on the path's text, then on the resolved location,
 * since a link can lead elsewhere although the text looks harmless.
 */
#include "platform/java/HostAssetsBundleHelper.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/java/HostJavaSupport.h"

namespace engine {
namespace {

// True when the non-empty relative asset path has no part that could reach outside the folder.
bool IsContainedAssetPath(const std::string& path) {
    // front() needs a non-empty path, which GetBytes ensures by returning early for an empty one.
    if (path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Whole segments are compared: "a/../b" splits into "a", ".." and "b" and is refused,
        // while "a..b" is an ordinary name.
        if (path.compare(start, end - start, "..") == 0) {
            return false;
        }
        // At the last segment end equals the path's size, so start passes it and the loop ends.
        start = end + 1;
    }
    return true;
}

}  // namespace

HostAssetsBundleHelper::HostAssetsBundleHelper(std::filesystem::path assetsFolder, std::string packageName)
    : assetsFolder_(std::move(assetsFolder)), packageName_(std::move(packageName)) {}

JavaValue HostAssetsBundleHelper::CallStatic(const std::string& method, const JavaArgs& args) {
    if (method == "init") {
        hostjava::ExpectArgCount(args, 1, Name(), method);
        if (args[0].GetKind() != JavaValue::Kind::Object) {
            throw JavaError(Name() + ".init needs an activity, got " + args[0].Describe());
        }
        // Comes after the argument checks, so a malformed call does not use up the planned
        // failure. It is cleared before the throw, so the following init can succeed.
        if (failNextInit_) {
            std::string message = std::move(*failNextInit_);
            failNextInit_.reset();
            throw JavaError(message);
        }
        ++initCount_;
        return {};
    }
    if (method == "getPackageName") {
        hostjava::ExpectArgCount(args, 0, Name(), method);
        RequireInit("getPackageName");
        return JavaValue::FromString(packageName_);
    }
    if (method == "getBytes") {
        hostjava::ExpectArgCount(args, 1, Name(), method);
        RequireInit("getBytes");
        return GetBytes(args[0]);
    }
    // Reached for each name not handled above; the call must not return, as no value follows it.
    hostjava::NoSuchMethod(Name(), method);
}

JavaValue HostAssetsBundleHelper::GetStatic(const std::string& field) {
    hostjava::NoSuchField(Name(), field);
}

void HostAssetsBundleHelper::RequireInit(const char* method) const {
    if (!IsInitialised()) {
        throw JavaError(Name() + "." + method + " called before init");
    }
}

JavaValue HostAssetsBundleHelper::GetBytes(const JavaValue& pathValue) const {
    // A null path is an error, unlike a missing file, which gives a null result.
    if (pathValue.IsNull()) {
        throw JavaError(Name() + ".getBytes: the path is null");
    }
    const std::string& path = pathValue.AsString();
    if (path.empty()) {
        return {};  // the folder itself, not a file
    }
    if (!IsContainedAssetPath(path)) {
        throw JavaError(Name() + ".getBytes refused \"" + path + "\": the path leaves the assets folder");
    }
    // Links inside the folder must not lead out of it either.
    std::error_code ec;
    // Both paths are resolved the same way, so they can be compared as text. The weak form accepts
    // parts that do not exist, which leaves a missing file to the check further down.
    const auto root = std::filesystem::weakly_canonical(assetsFolder_, ec);
    const auto target = std::filesystem::weakly_canonical(assetsFolder_ / path, ec);
    if (ec) {
        return {};
    }
    const auto relative = target.lexically_relative(root);
    // With root /data/assets, a link leading to /data/other/x gives "../other/x", whose first part
    // shows that it left the folder.
    if (relative.empty() || *relative.begin() == "..") {
        throw JavaError(Name() + ".getBytes refused \"" + path + "\": the path leaves the assets folder");
    }
    // Folders and missing files both end here as null.
    if (!std::filesystem::is_regular_file(target, ec)) {
        return {};
    }
    std::ifstream in(target, std::ios::binary);
    if (!in.is_open()) {
        return {};
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw JavaError(Name() + ".getBytes could not read \"" + path + "\"");
    }
    return JavaValue::FromBytes(std::move(bytes));
}

}  // namespace engine
