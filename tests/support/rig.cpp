/*
 * Builds the world that a test runs in: a temporary folder, a content library, and runtimes that
 * share one virtual clock. `Start` adds a runtime, `Step` moves the clock and then steps the
 * runtimes in the order of their start, and `Run` and `RunUntil` repeat `Step`. The clock stands
 * still between steps, so game time does not depend on the speed of the machine.
 */
#include "support/rig.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/base/files.h"

namespace varnokast {
namespace {

// Time in which this thread sleeps or waits for a processor does not count, unlike on the steady
// clock that `Step` reads beside it.
double ThreadProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "varnokast-XXXXXX") {
  // `mkdtemp` writes the name that it chose over the X's, so `path` then names the real folder.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::shared_ptr<ContentLibrary> ShippedContent() {
  static const auto library = std::make_shared<ContentLibrary>(ProgramFolder() + "/content");
  return library;
}

std::shared_ptr<ContentLibrary> ShippedContentWith(const std::map<std::string, std::string>& files) {
  // The library reads its files on demand, so the folder lives as long as it does.
  struct Copy {
    // Members are destroyed in reverse, so the library goes before the folder that it reads from.
    TemporaryFolder folder;
    std::optional<ContentLibrary> library;
  };
  const auto copy = std::make_shared<Copy>();
  const std::filesystem::path root = copy->folder.Path() + "/content";
  std::filesystem::copy(std::filesystem::canonical(ProgramFolder() + "/content"), root,
                        std::filesystem::copy_options::recursive);
  constexpr std::string_view kAppended = ".append";
  for (const auto& [path, text] : files) {
    const bool appended = path.ends_with(kAppended);
    // "maps.yaml.append" adds to "maps.yaml", while "maps.yaml" replaces it whole. The map sorts
    // the shorter name first, so with both given, the text is added to the replacement.
    const std::filesystem::path file = root / (appended ? path.substr(0, path.size() - kAppended.size()) : path);
    if (appended && !std::filesystem::exists(file)) throw std::runtime_error("the content has no " + file.string());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, appended ? std::ios::app : std::ios::trunc) << text;
  }
  copy->library.emplace(root);
  // The pointer leads to the library but shares ownership of the whole `Copy`, so the folder stays
  // until the last user lets go.
  return {copy, &*copy->library};
}

std::map<std::string, std::string> ExampleFiles(const std::string& folder) {
  const std::filesystem::path root = ProgramFolder() + "/examples/" + folder;
  if (!std::filesystem::is_directory(root)) throw std::runtime_error("there is no folder " + root.string());
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    // Keys are relative to the folder, like "maps/one.yaml", which is the form that the rig's
    // constructor takes.
    files[std::filesystem::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(file), {}};
  }
  return files;
}

Rig::Rig(const std::map<std::string, std::string>& files) {
  const std::filesystem::path root = Folder() + "/content";
  std::filesystem::create_directories(root);
  for (const auto& [path, text] : files) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  library = std::make_shared<ContentLibrary>(root);
}

// Runtimes end first, since they may still use shared objects while they shut down. Both lists are
// emptied from the back, so that what was made later, and may rely on something earlier, goes
// before it.
Rig::~Rig() {
  while (!runtimes.empty()) runtimes.pop_back();
  while (!shared.empty()) shared.pop_back();
}

Runtime& Rig::Start(const std::string& name, OrderedMap<std::string, std::string> settings) {
  // Seeds count 1, 2, 3 in the order of starting, so a test that starts its runtimes in the same
  // order gets the same seeds. The list holds pointers, so references returned earlier stay valid
  // when it grows.
  Runtime& runtime = *runtimes.emplace_back(
      std::make_unique<Runtime>(Runtime::Options{.name = name,
                                                 .seed = ++started,
                                                 .unixTime = UnixTime(),
                                                 .preferencesFile = Folder() + "/" + name + "/preferences.json",
                                                 .settings = std::move(settings)}));
  runtime.Install<Content>(library);
  return runtime;
}

// The runtime must be one of this rig's that has not been stopped yet, as the search result is
// used without a check.
void Rig::Stop(Runtime& runtime) {
  // Its place stays, since a frame may be walking the list.
  std::ranges::find(runtimes, &runtime, &std::unique_ptr<Runtime>::get)->reset();
}

void Rig::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so handlers and runtimes already see the time at which this frame
    // ends.
    now += frameSeconds;
    onFrame.Raise(frameSeconds);
    // An index survives growth of the list, which an iterator would not. A runtime started during
    // the frame is still stepped in it.
    for (size_t index = 0; index < runtimes.size(); ++index) {
      Runtime* runtime = runtimes[index].get();
      if (!runtime || runtime->ExitCode()) continue;
      if (!onStepped) {
        runtime->Step(frameSeconds);
        continue;
      }
      const double processor = ThreadProcessorSeconds();
      const auto began = std::chrono::steady_clock::now();
      runtime->Step(frameSeconds);
      onStepped(*runtime, ThreadProcessorSeconds() - processor,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
  }
}

// Rounds to whole frames: at 1/30 s, 0.5 s makes 15 steps and 0.01 s makes none.
void Rig::Run(float seconds) { Step(RoundToInt(seconds / frameSeconds)); }

void Rig::RunUntil(const std::function<bool()>& condition, float seconds, std::source_location caller) {
  // The condition is tested before the first step, so one that already holds costs no frame, and
  // once more at the deadline before this throws.
  for (const double deadline = now + seconds; !condition(); Step()) {
    if (now < deadline) continue;
    throw std::runtime_error(
        fmt::format("{}:{}: still not so after {} seconds", caller.file_name(), caller.line(), seconds));
  }
}

void* Rig::FindShared(const std::type_info& type) const {
  for (const auto& [id, value] : shared) {
    // Compares the types themselves, since one type may have several `type_info` objects at
    // different addresses.
    if (*id == type) return value.get();
  }
  return nullptr;
}

}  // namespace varnokast
