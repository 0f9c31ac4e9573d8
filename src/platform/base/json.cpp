/*
 * Turns JSON text into a tree of nodes and back, and steps through JSON text for the direct
 * reader. ParseJson lets the library's parser send its events to a JsonBuilder, while AppendJson
 * walks a tree recursively to write it. JsonCursor makes no tree and moves one position forward
 * through the text. It shares JsonNumberEnd with the writer, so both agree on what a number is. A
 * cursor call that fails may leave the position partway through a value, so the cursor is of no
 * use afterwards.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/codec.h"
#include "platform/base/node.h"

namespace varnokast {
namespace {

using Json = nlohmann::json;

/// Receives the JSON parser's events, whose names are the library's.
class JsonBuilder {
 public:
  // Set by the last value to be finished, when no collection is open any more.
  Node root;

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(Node::Plain(value ? "true" : "false")); }
  bool number_integer(Json::number_integer_t value) { return Add(Node::Plain(std::to_string(value))); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Node::Plain(std::to_string(value))); }
  // Keeps the number's own spelling, so 1.10 stays 1.10. Whole numbers too large for 64 bits
  // arrive here too and lose no digits.
  bool number_float(Json::number_float_t, const std::string& text) { return Add(Node::Plain(text)); }
  bool string(std::string& text) { return Add(Node::Quoted(std::move(text))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(true); }
  bool start_array(size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    // The entry starts with a null value, which the next finished value replaces in Add.
    open.back().entries.push_back({std::move(name)});
    return true;
  }

  bool parse_error(size_t position, const std::string&, const Json::exception&) {
    // Throwing, rather than returning false, is what lets ParseJson ignore the parser's result and
    // never hand out a half-built tree.
    throw DataError("malformed JSON at byte " + std::to_string(position));
  }

 private:
  // A list or map whose end has not been met yet. Only the vector that suits `isMap` is filled.
  struct Collection {
    bool isMap;
    std::vector<Node> items;
    std::vector<Node::Entry> entries;
  };

  bool Open(bool isMap) {
    constexpr size_t kMaxDepth = 64;
    // The 65th level is refused, which also bounds the recursion of AppendJson over a parsed tree.
    if (open.size() == kMaxDepth) throw DataError("JSON nested too deeply");
    open.push_back({isMap});
    return true;
  }

  bool Close() {
    // The collection must leave the stack before Add runs, so that Add finds its parent at the
    // back, or an empty stack when this was the outermost one.
    Collection done = std::move(open.back());
    open.pop_back();
    return Add(done.isMap ? Node::Map(std::move(done.entries)) : Node::List(std::move(done.items)));
  }

  bool Add(Node node) {
    if (open.empty()) {
      root = std::move(node);
    } else if (open.back().isMap) {
      open.back().entries.back().value = std::move(node);
    } else {
      open.back().items.push_back(std::move(node));
    }
    return true;
  }

  std::vector<Collection> open;
};

}  // namespace

/// Quoted and escaped. Text of plain printable ASCII, by far the most common, is copied as it is; anything else
/// (escapes, UTF-8, broken UTF-8, which becomes U+FFFD) goes through the library.
void AppendJsonString(std::string_view text, std::string& out) {
  // Looked at whole rather than up to the first odd letter, which lets the compiler test many letters at a time.
  bool odd = false;
  for (const char letter : text) {
    const auto code = static_cast<unsigned char>(letter);
    odd |= (code < 0x20) | (code > 0x7E) | (code == '"') | (code == '\\');
  }
  if (odd) {
    // No indent gives the compact form, and `false` leaves valid UTF-8 unescaped. Without
    // `replace` the library would throw on broken UTF-8.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

namespace {

/// Where the JSON number that begins at `at` ends, or npos where none begins there:
/// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
size_t JsonNumberEnd(std::string_view text, size_t at) {
  // Moves `at` past a run of digits and returns its length, so 0 means that a required digit is
  // absent.
  const auto digits = [&] {
    const size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - from;
  };
  if (at < text.size() && text[at] == '-') ++at;
  // A leading zero ends the whole part: in "012" the number ends at 1, and IsJsonNumber then
  // refuses the text because its size is 3.
  if (at < text.size() && text[at] == '0') {
    ++at;
  } else if (digits() == 0) {
    return std::string_view::npos;
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (digits() == 0) return std::string_view::npos;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digits() == 0) return std::string_view::npos;
  }
  return at;
}

bool IsJsonNumber(std::string_view text) { return JsonNumberEnd(text, 0) == text.size(); }

}  // namespace

// "null" is not among these, so a plain scalar spelled that way is quoted, and a bare null comes
// only from a null node.
bool IsJsonLiteral(std::string_view text) { return text == "true" || text == "false" || IsJsonNumber(text); }

void AppendJson(const Node& node, std::string& out) {
  if (node.IsNull()) {
    out += "null";
  } else if (node.IsScalar()) {
    // A quoted "12" remains text and a plain 12 a number. Plain text that JSON could not take
    // bare, such as .5, is quoted.
    if (!node.IsQuoted() && IsJsonLiteral(node.Text())) {
      out += node.Text();
    } else {
      AppendJsonString(node.Text(), out);
    }
  } else if (node.IsList()) {
    out += '[';
    for (const Node& item : node.Items()) {
      // Only the first item has the address of the list's data, so a comma goes before each of the
      // others.
      if (&item != node.Items().data()) out += ',';
      AppendJson(item, out);
    }
    out += ']';
  } else {
    out += '{';
    for (const Node::Entry& entry : node.Entries()) {
      if (&entry != node.Entries().data()) out += ',';
      AppendJsonString(entry.key, out);
      out += ':';
      AppendJson(entry.value, out);
    }
    out += '}';
  }
}

Node ParseJson(std::string_view text) {
  JsonBuilder builder;
  Json::sax_parse(text, &builder);
  return builder.root;
}

std::string WriteJson(const Node& node) {
  std::string text;
  AppendJson(node, text);
  return text;
}

// Moves past white space but not past the character it returns. A zero byte in the text also gives
// 0, hence the check of the position in AtEnd and the refusal of 0 in Take.
char JsonCursor::Peek() {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
  return at < text.size() ? text[at] : 0;
}

bool JsonCursor::Take(char expected) {
  if (Peek() != expected || expected == 0) return false;
  ++at;
  return true;
}

// Expects white space to be skipped already and does not look at what follows: "nullx" passes
// here, and the x fails the next Take or AtEnd.
bool JsonCursor::Word(std::string_view word) {
  if (text.substr(at, word.size()) != word) return false;
  at += word.size();
  return true;
}

bool JsonCursor::TakeNull() { return Peek() == 'n' && Word("null"); }

bool JsonCursor::Open(char bracket) {
  // Well under the tree's limit, which the tree then reports.
  constexpr int kMaxDepth = 48;
  // The depth is tested first, so 48 levels may be open at once. Each success needs one Close.
  if (depth == kMaxDepth || !Take(bracket)) return false;
  ++depth;
  return true;
}

bool JsonCursor::String(std::string_view& value) {
  if (!Take('"')) return false;
  const size_t from = at;
  while (at < text.size() && text[at] != '"') {
    const char c = text[at];
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    if (c < 0x20 || c > 0x7E || c == '\\') return false;
    ++at;
  }
  if (at == text.size()) return false;
  // `at` is on the closing quote, which gives the length, and then steps over it. For "ab" at the
  // start of the text, `from` is 1, the length 2 and the new position 4.
  value = text.substr(from, at++ - from);
  return true;
}

bool JsonCursor::NumberText(std::string_view& value) {
  // Called only to skip white space.
  Peek();
  const size_t end = JsonNumberEnd(text, at);
  if (end == std::string_view::npos) return false;
  value = text.substr(at, end - at);
  at = end;
  return true;
}

bool JsonCursor::Integer(long long& value) {
  constexpr size_t kMaxDigits = 18;
  std::string_view number;
  // Any 18 digits fit a long long, whose largest value has 19. The minus sign is allowed on top of
  // them.
  if (!NumberText(number) || number.size() > kMaxDigits + (number[0] == '-')) return false;
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars stops at a point or an exponent, so 1.0 and 1e3 are refused here even though their
  // value is whole.
  return error == std::errc() && stop == number.data() + number.size();
}

bool JsonCursor::Number(double& value) {
  std::string_view number;
  if (!NumberText(number)) return false;
  // The tree keeps whole numbers as the parser wrote them back, which turns "-0" into "0".
  if (number == "-0") {
    value = 0;
    return true;
  }
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number beyond the range of a double, such as 1e999, comes back as an error and is refused.
  return error == std::errc() && stop == number.data() + number.size() && std::isfinite(value);
}

bool JsonCursor::Bool(bool& value) {
  if (Peek() == 't' && Word("true")) {
    value = true;
    return true;
  }
  if (Peek() == 'f' && Word("false")) {
    value = false;
    return true;
  }
  return false;
}

// What is skipped is held to the same limits as what is read, so an escape inside an unknown field
// also makes the reader give up. Open bounds the recursion.
bool JsonCursor::Skip() {
  std::string_view ignored;
  bool truth = false;
  switch (Peek()) {
    case '"':
      return String(ignored);
    case 't':
    case 'f':
      return Bool(truth);
    case 'n':
      return TakeNull();
    case '[':
      if (!Open('[')) return false;
      // The empty list is taken before the loop, so a bracket after a comma, as in [1,], reaches
      // Skip as a value and fails.
      if (!Take(']')) {
        do {
          if (!Skip()) return false;
        } while (Take(','));
        if (!Take(']')) return false;
      }
      Close();
      return true;
    case '{':
      if (!Open('{')) return false;
      if (!Take('}')) {
        do {
          if (!String(ignored) || !Take(':') || !Skip()) return false;
        } while (Take(','));
        if (!Take('}')) return false;
      }
      Close();
      return true;
    // The end of the text comes here too and fails, as no number begins there.
    default: {
      // Read as a number is, since the tree refuses the whole text over one that it cannot hold.
      double number = 0;
      return Number(number);
    }
  }
}

}  // namespace varnokast
