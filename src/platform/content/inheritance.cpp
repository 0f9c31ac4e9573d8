/*
 * Combines definitions as plain node trees, before anything is made from them. `Merge` lays one
 * tree over another and builds new nodes, leaving its inputs as they are. `ApplyParameters` is
 * meant for a definition that is already merged with its bases: it splits off the values given for
 * declared parameters and puts them into the rest.
 */
#include "platform/content/inheritance.h"

#include <algorithm>

namespace varnokast {
namespace {

using Entries = std::vector<Node::Entry>;

Node MergeChildren(const Node& base, const Node& over) {
  std::vector<Node> children(base.Items().begin(), base.Items().end());
  const size_t inherited = children.size();
  for (const Node& child : over.Items()) {
    // Compares with the inherited children only, so two new children of the same name both stay. A
    // base of Gun and Wheel under Wheel and Flag gives Gun, the merged Wheel, and Flag.
    const auto same = std::find_if(children.begin(), children.begin() + inherited, [&](const Node& old) {
      return old.Has("name") && child.Has("name") && old["name"].Text() == child["name"].Text();
    });
    if (same == children.begin() + inherited) {
      children.push_back(child);
    } else {
      *same = Merge(*same, child);
    }
  }
  return Node::List(std::move(children), over.Where());
}

Node Concatenate(const Node& first, const Node& second) {
  std::vector<Node> items(first.Items().begin(), first.Items().end());
  items.insert(items.end(), second.Items().begin(), second.Items().end());
  return Node::List(std::move(items), second.Where());
}

Node Substitute(const Node& node, const Node& values, int depth);

Node SubstituteInWord(const Node& node, const Node& values, int depth) {
  constexpr int kDeepest = 8;
  constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text = node.Text();
  for (size_t start = 0; (start = text.find('$', start)) != std::string::npos;) {
    // A name ends at the first character that is no letter or digit, so "$size_m" refers to
    // `size`.
    const size_t end = std::min(text.find_first_not_of(kNameLetters, start + 1), text.size());
    const std::string name = text.substr(start + 1, end - start - 1);
    if (!values.Has(name)) {
      // An undeclared name stays in the text as it is, dollar sign included.
      start = end;
      continue;
    }
    // Depth counts parameters used inside parameters, not nested lists or maps. With `a: $b` and
    // `b: $a` it rises at each step until it fails here.
    if (depth == kDeepest) node.Fail("the parameter '" + name + "' is defined by itself");
    const Node value = Substitute(values[name], values, depth + 1);
    // A word that is nothing but the parameter becomes the value itself, which may be a list or a
    // map. Within a longer word only text fits: "x$size" with size 3 gives "x3".
    if (name.size() + 1 == text.size()) return value;
    if (!value.IsScalar()) node.Fail("the parameter '" + name + "' needs a word or a number here");
    text.replace(start, end - start, value.Text());
    // Skips what was put in; its own parameters have already been replaced.
    start += value.Text().size();
  }
  return text == node.Text() ? node : Node::Plain(std::move(text), node.Where());
}

Node Substitute(const Node& node, const Node& values, int depth) {
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(Substitute(item, values, depth));
    return Node::List(std::move(items), node.Where());
  }
  if (node.IsMap()) {
    Entries entries;
    for (const auto& [key, value] : node.Entries()) entries.push_back({key, Substitute(value, values, depth)});
    return Node::Map(std::move(entries), node.Where());
  }
  // Quoting a text is the way to keep a literal `$name` in it.
  return node.IsNull() || node.IsQuoted() ? node : SubstituteInWord(node, values, depth);
}

}  // namespace

Node Merge(const Node& base, const Node& over) {
  if (over.IsNull()) return base.IsNull() ? over : base;
  if (!base.IsMap() || !over.IsMap()) return over;

  Entries entries(base.Entries().begin(), base.Entries().end());
  const auto find = [&](std::string_view key) { return std::ranges::find(entries, key, &Node::Entry::key); };
  for (const auto& [key, value] : over.Entries()) {
    auto old = find(key);
    // Looks for the exact key first, so two pending `tags+` lists join. Otherwise `tags+: [b]`
    // over `tags: [a]` gives `tags: [a, b]`. With no match the key keeps its plus sign, so a later
    // merge onto a further base can still append.
    if (key.ends_with('+') && old == entries.end()) old = find(std::string_view(key).substr(0, key.size() - 1));
    if (old == entries.end()) {
      entries.push_back({key, value});
    } else if (key.ends_with('+')) {
      old->value = Concatenate(old->value, value);
    } else if (key == "children" && old->value.IsList() && value.IsList()) {
      old->value = MergeChildren(old->value, value);
    } else {
      old->value = Merge(old->value, value);
    }
  }
  return Node::Map(std::move(entries), over.Where());
}

Node ApplyParameters(const Node& definition) {
  if (!definition.Has("parameters")) return definition;
  const Node& defaults = definition["parameters"];
  Entries given, body;
  for (const Node::Entry& entry : definition.Entries()) {
    // An entry named like a parameter is its value and leaves the body: `{parameters: {size: 1},
    // size: 3, scale: $size}` becomes `{scale: 3}`. This is also how a derived definition sets a
    // parameter of its base.
    if (entry.key != "parameters") (defaults.Has(entry.key) ? given : body).push_back(entry);
  }
  return Substitute(Node::Map(std::move(body), definition.Where()), Merge(defaults, Node::Map(std::move(given))), 0);
}

Node Without(const Node& map, std::string_view key) {
  Entries entries(map.Entries().begin(), map.Entries().end());
  std::erase_if(entries, [&](const Node::Entry& entry) { return entry.key == key; });
  return Node::Map(std::move(entries), map.Where());
}

}  // namespace varnokast
