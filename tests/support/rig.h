#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "platform/content/content.h"
#include "platform/scene/scenes.h"
#include "support/expect_log.h"

namespace varnokast {

/// A folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

/// The shipped content, parsed once for the whole test program.
std::shared_ptr<ContentLibrary> ShippedContent();
/// A copy of the shipped content with these files, by path under content/, written over it. The text of a path that
/// ends in ".append" is added to the end of the shipped file of the name before it: a new entry of its list or map.
std::shared_ptr<ContentLibrary> ShippedContentWith(const std::map<std::string, std::string>& files);
/// The files under a folder of the tests' own content (tests/content/examples, beside the test programs as
/// examples/), by path within it.
std::map<std::string, std::string> ExampleFiles(const std::string& folder);

/// Steps any number of runtimes side by side on a virtual clock.
///
/// Game objects may only be touched while their own runtime is current. The newest runtime is current at first, and
/// stepping leaves that as it is; `On(runtime)` changes it.
class Rig {
 public:
  float frameSeconds = 1.0f / 30;
  /// Raised before each frame, with its duration: for what lives between the runtimes, such as links and services.
  Event<float> onFrame;
  /// When set, called after each runtime's frame with the processor time that the frame took on this thread and the
  /// time that passed, both in seconds.
  std::function<void(const Runtime&, double, double)> onStepped;

  Rig() = default;
  /// Uses these files, by path, in place of the shipped content.
  explicit Rig(const std::map<std::string, std::string>& files);
  /// Uses this content, as a program started with it beside would.
  explicit Rig(std::shared_ptr<ContentLibrary> content) : library(std::move(content)) {}
  ~Rig();

  /// A new runtime with the content and no scene loaded. A name that was used before finds its preferences again.
  Runtime& Start(const std::string& name = "phone", OrderedMap<std::string, std::string> settings = {});
  /// Shuts a runtime down. One that quit by itself is no longer stepped, but can be examined until this.
  void Stop(Runtime& runtime);

  /// The rig's one T, made on first use (from the rig, if it takes one) and destroyed after every runtime.
  template <class T>
  T& Shared() {
    if (T* existing = static_cast<T*>(FindShared(typeid(T)))) return *existing;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Rig&>) {
      made = std::make_shared<T>(*this);
    } else {
      made = std::make_shared<T>();
    }
    shared.emplace_back(&typeid(T), made);
    return *made;
  }

  void Step(int frames = 1);
  void Run(float seconds);
  /// Steps until the condition holds. If it does not in time, the test fails and ends here.
  void RunUntil(const std::function<bool()>& condition, float seconds = 30,
                std::source_location caller = std::source_location::current());

  /// Seconds since the rig was made.
  double Now() const { return now; }
  /// What the runtimes' wall clocks read.
  double UnixTime() const { return kFirstDay + now; }
  const std::string& Folder() const { return folder.Path(); }

 private:
  static constexpr double kFirstDay = 1'800'000'000;

  void* FindShared(const std::type_info& type) const;

  TemporaryFolder folder;
  std::shared_ptr<ContentLibrary> library = ShippedContent();
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> shared;
  std::vector<std::unique_ptr<Runtime>> runtimes;
  uint64_t started = 0;
  double now = 0;
};

/// Makes a runtime current: `On(server); Pool::Instance->...`.
inline Runtime& On(Runtime& runtime) {
  runtime.MakeCurrent();
  return runtime;
}

/// A new object with one component, in the current runtime.
template <class T>
T& Add(std::string name = "Object", Ref<SceneObject> parent = {}) {
  return SceneObject::Create(std::move(name), std::move(parent)).AddComponent<T>();
}

}  // namespace varnokast
