/*
 * Parses the first document of a YAML text into a `Node` tree whose nodes know their file and
 * line. The parser calls the builder in document order. Starting a list or map pushes a collection
 * on `open`, values gather in the innermost one, and ending it pops the collection and hands the
 * finished node to its parent. What is finished while nothing is open becomes the root.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/base/node.h"

namespace varnokast {
namespace {

/// Builds our tree straight from the parser's events, which is much quicker than going through the library's own.
class YamlBuilder : public YAML::EventHandler {
 public:
  Node root;

  explicit YamlBuilder(std::string file) : file(std::make_shared<const std::string>(std::move(file))) {}

  // The parser counts lines from 0, people from 1.
  Location At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An absent value is marked at whatever follows it; its key is the better place to point at.
    const bool followsKey = !open.empty() && !open.back().items.empty();
    Add(Node::Null(followsKey ? open.back().items.back().Where() : At(mark)), anchor);
  }

  // Adds a copy of the anchored node, which still points at the place where it was first written.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors[anchor], YAML::NullAnchor); }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The parser tags an untagged plain scalar "?". Other scalars count as quoted, which later
    // keeps `$name` in them from being replaced.
    Add(tag == "?" ? Node::Plain(text, At(mark)) : Node::Quoted(text, At(mark)), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({At(mark), anchor});
  }

  void OnSequenceEnd() override {
    Collection list = Close();
    Add(Node::List(std::move(list.items), list.where), list.anchor);
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({At(mark), anchor});
  }

  void OnMapEnd() override {
    const Collection map = Close();
    std::vector<Node::Entry> entries;
    // Keys and values alternate: `{a: 1, b: 2}` arrives as a, 1, b, 2, so the keys stand at 0 and
    // 2.
    for (size_t index = 0; index + 1 < map.items.size(); index += 2) {
      const Node& key = map.items[index];
      if (std::ranges::count(entries, key.Text(), &Node::Entry::key)) {
        key.Fail(fmt::format("'{}' is written twice", key.Text()));
      }
      entries.push_back({key.Text(), map.items[index + 1]});
    }
    Add(Node::Map(std::move(entries), map.where), map.anchor);
  }

 private:
  struct Collection {
    Location where;
    YAML::anchor_t anchor;
    std::vector<Node> items;  ///< of a map: keys and values in turn
  };

  Collection Close() {
    Collection collection = std::move(open.back());
    open.pop_back();
    return collection;
  }

  void Add(Node node, YAML::anchor_t anchor) {
    // The copy must be taken before `node` is moved away below. A collection gets here only when
    // it ends, so its anchor holds the complete node.
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    if (open.empty()) {
      root = std::move(node);
    } else {
      open.back().items.push_back(std::move(node));
    }
  }

  std::shared_ptr<const std::string> file;
  std::vector<Collection> open;
  std::map<YAML::anchor_t, Node> anchors;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string file) {
  // Stands outside the `try` because the handler needs it to turn the error's mark into a file and
  // line.
  YamlBuilder builder(std::move(file));
  try {
    std::istringstream stream(text);
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    Node::Null(builder.At(error.mark)).Fail(error.msg);
  }
  return builder.root;
}

}  // namespace varnokast
