/*
 * Looks up registered Java classes by name and records the calls made through the handles it gives
 * out. FindClass wraps the registered class, and objects returned by calls are wrapped in turn, so
 * a chain of calls stays recorded. The backend and its handles share one journal, which keeps the
 * calls in the order they were made.
 */
#include "platform/java/HostJavaBackend.h"

#include "platform/java/HostAssetsBundleHelper.h"
#include "platform/java/HostPlayer.h"
#include "platform/java/HostRestart.h"

namespace engine {
namespace {

using JournalPtr = std::shared_ptr<std::vector<JavaCall>>;

std::vector<std::string> DescribeAll(const JavaArgs& args) {
    std::vector<std::string> out;
    out.reserve(args.size());
    for (const JavaValue& a : args) {
        // Arguments are kept as text taken before the call, so the journal does not hold on to the
        // values themselves.
        out.push_back(a.Describe());
    }
    return out;
}

// Declared early because JournalingObject::Call uses it, while its body needs that class to be
// complete.
JavaValue Journaled(JavaValue result, const JournalPtr& journal);

// Wraps an object so that calls on it reach the journal too.
class JournalingObject final : public JavaObject {
  public:
    JournalingObject(std::shared_ptr<JavaObject> inner, JournalPtr journal)
        : inner_(std::move(inner)), journal_(std::move(journal)) {}
    std::string ClassName() const override { return inner_->ClassName(); }
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        // Recorded before the call is forwarded, so a call that throws is in the journal too.
        journal_->push_back({JavaCall::Kind::Instance, inner_->ClassName(), method, DescribeAll(args)});
        return Journaled(inner_->Call(method, args), journal_);
    }

  private:
    std::shared_ptr<JavaObject> inner_;
    // Shared ownership lets a handle outlive the backend and still have a journal to write to.
    JournalPtr journal_;
};

class JournalingClass final : public JavaClass {
  public:
    JournalingClass(std::shared_ptr<JavaClass> inner, JournalPtr journal)
        : inner_(std::move(inner)), journal_(std::move(journal)) {}
    std::string Name() const override { return inner_->Name(); }
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) override {
        journal_->push_back({JavaCall::Kind::Static, inner_->Name(), method, DescribeAll(args)});
        return Journaled(inner_->CallStatic(method, args), journal_);
    }
    JavaValue GetStatic(const std::string& field) override {
        // A field read has no arguments, so its list stays empty.
        journal_->push_back({JavaCall::Kind::StaticField, inner_->Name(), field, {}});
        return Journaled(inner_->GetStatic(field), journal_);
    }

  private:
    std::shared_ptr<JavaClass> inner_;
    JournalPtr journal_;
};

JavaValue Journaled(JavaValue result, const JournalPtr& journal) {
    // Only objects can be called further; other results pass through unchanged.
    if (result.GetKind() != JavaValue::Kind::Object) {
        return result;
    }
    // Each return gets a new wrapper, so two handles to the same object are different pointers.
    return JavaValue::FromObject(std::make_shared<JournalingObject>(result.AsObject(), journal));
}

}  // namespace

HostJavaBackend::HostJavaBackend() : journal_(std::make_shared<std::vector<JavaCall>>()) {}
HostJavaBackend::~HostJavaBackend() = default;

std::shared_ptr<HostJavaBackend> HostJavaBackend::CreateWithPlugins(const HostPluginSettings& settings) {
    auto backend = std::make_shared<HostJavaBackend>();
    backend->RegisterClass(std::make_shared<HostPlayer>());
    backend->RegisterClass(
        std::make_shared<HostAssetsBundleHelper>(settings.assetsFolder, settings.packageName));
    backend->RegisterClass(std::make_shared<HostRestart>());
    return backend;
}

void HostJavaBackend::RegisterClass(std::shared_ptr<JavaClass> javaClass) {
    // The name is taken in its own statement: in the assignment below, the right side is evaluated
    // first and would leave javaClass empty before Name() could be called. javaClass must not be
    // null.
    std::string name = javaClass->Name();
    classes_[std::move(name)] = std::move(javaClass);
}

std::shared_ptr<JavaClass> HostJavaBackend::FindClass(const std::string& name) {
    const auto it = classes_.find(name);
    if (it == classes_.end()) {
        // An unknown name throws instead of giving null, and the lookup itself is not journaled.
        throw JavaError("Java class not found: " + name);
    }
    return std::make_shared<JournalingClass>(it->second, journal_);
}

// Refers to the live journal: later calls add to it, so copy it to keep a snapshot.
const std::vector<JavaCall>& HostJavaBackend::Journal() const { return *journal_; }
// Empties the shared vector in place, so handles given out earlier go on recording into the same
// journal.
void HostJavaBackend::ClearJournal() { journal_->clear(); }

}  // namespace engine
