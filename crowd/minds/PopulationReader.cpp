/*
 * Turns the text of a population file into a populationDB record. pugixml builds the tree, and a
 * Reader bound to one element is handed as visitor to the field lists of PopulationFields.h, which
 * call back into it field by field; positions and workers get nested Readers of their own. The
 * Readers of one parse share a single Reading, which holds the first fault and its line. A fault
 * does not stop the walk, but it makes the whole record be dropped at the end.
 */
#include "crowd/minds/PopulationReader.h"

#include "crowd/minds/PopulationFields.h"
#include "platform/engine/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace crowd {

using engine::Vector3;

namespace {
// An element name with its escapes (_xHHHH_, a UTF-16 code unit in hex) decoded, so that
// Adultos_x003A_ reads as the declared name Adultos:.
std::string Decoded(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    unsigned code = 0;
    // The length test comes before name[i + 6] is read, and from_chars must consume all four hex
    // digits. Anything short of a full escape, such as _x3A_, is copied through character by
    // character.
    if (name.substr(i, 2) == "_x" && i + 7 <= name.size() && name[i + 6] == '_' &&
        std::from_chars(name.data() + i + 2, name.data() + i + 6, code, 16).ptr == name.data() + i + 6) {
      // The code unit is written as UTF-8 in one, two or three bytes: 0x3A gives a plain colon,
      // 0xE7 gives 0xC3 0xA7.
      if (code < 0x80) {
        out += static_cast<char>(code);
      } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      }
      i += 7;
    } else {
      out += name[i++];
    }
  }
  return out;
}

// The result is a view into s, so it lives no longer than that text; a text of blanks alone gives
// an empty view.
std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

template <typename T>
bool Parse(std::string_view text, T& out) {
  text = Trimmed(text);
  // from_chars takes no leading plus sign, so one is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T v{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: "12a" fails, and so does "3.5" read as an int, which stops at
  // the point. On failure out keeps its old value.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  // from_chars reads "inf" and "nan" as floating-point values, so they are turned away here.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// Where a read stands: the text (for line numbers), its name, and the first fault met.
struct Reading {
  std::string_view text;
  std::string_view source;
  std::optional<std::string> fault;

  int Line(ptrdiff_t offset) const {
    const auto end = static_cast<size_t>(std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size())));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
  }
  // Later faults are ignored, so the message names the earliest one met.
  void Fault(ptrdiff_t offset, const std::string& what) {
    if (!fault) fault = engine::Str(source, ":", Line(offset), ": ", what);
  }
};

// The first child element of node whose decoded name is name.
pugi::xml_node Find(pugi::xml_node node, std::string_view name) {
  // Among children of the same name the first wins. A null node has no children, so a lookup under
  // a missing element gives a null node again and callers may chain.
  for (pugi::xml_node c : node.children())
    if (c.type() == pugi::node_element && Decoded(c.name()) == name) return c;
  return {};
}

// Reads each visited field from the children (or attributes) of node; a missing one keeps its
// value, one that does not read is the reading's fault.
struct Reader {
  pugi::xml_node node;
  Reading& reading;

  template <typename T>
  void Value(pugi::xml_node at, std::string_view name, const char* value, T& out, const char* kind) {
    if (!Parse(value, out))
      reading.Fault(at.offset_debug(), engine::Str(name, " is not ", kind, ": '", value, "'"));
  }
  void Attribute(const char* name, int& v) {
    // Attribute names are matched as declared, without decoding, unlike element names.
    if (pugi::xml_attribute a = node.attribute(name)) Value(node, name, a.value(), v, "a whole number");
  }
  void Int(const char* name, int& v) {
    if (pugi::xml_node c = Find(node, name)) Value(c, name, c.child_value(), v, "a whole number");
  }
  void Float(const char* name, float& v) {
    if (pugi::xml_node c = Find(node, name)) Value(c, name, c.child_value(), v, "a number");
  }
  void Text(const char* name, std::optional<std::string>& v) {
    // An element that is present but empty gives an empty string, while a missing one leaves the
    // optional unset.
    if (pugi::xml_node c = Find(node, name)) v = c.child_value();
  }
  void Position(const char* name, Vector3& p) {
    if (pugi::xml_node c = Find(node, name)) Reader{c, reading}.XYZ(p);
  }
  void XYZ(Vector3& p) {
    Float("x", p.x);
    Float("y", p.y);
    Float("z", p.z);
  }
  // Calls read on every item element of the container element.
  template <typename F>
  void Items(const char* container, const char* item, F&& read) {
    const pugi::xml_node list = Find(node, container);
    for (pugi::xml_node c : list.children())
      if (c.type() == pugi::node_element && Decoded(c.name()) == item) read(c);
  }
  void Names(const char* container, const char* item, std::vector<std::string>& names) {
    Items(container, item, [&names](pugi::xml_node c) { names.emplace_back(c.child_value()); });
  }
  void Positions(const char* container, const char* item, std::vector<Vector3>& points) {
    // A coordinate missing from the file stays at the 0 given here. The reference from
    // emplace_back is used up before the next item can move the vector's storage.
    Items(container, item, [&](pugi::xml_node c) { Reader{c, reading}.XYZ(points.emplace_back(0, 0, 0)); });
  }
  void Workers(const char* container, const char* item, std::vector<TrabalhadorData>& workers) {
    Items(container, item, [&](pugi::xml_node c) {
      Reader entry{c, reading};
      VisitTrabalhadorData(entry, workers.emplace_back());
      // Checked after the visit, when tipo has its final value; a missing tipo keeps its default 0
      // and passes. XMLLoader::loadData casts the number straight to an enum and relies on this.
      if (workers.back().tipo != 0 && workers.back().tipo != 1)
        reading.Fault(c.offset_debug(), engine::Str("tipo must be 0 (One_State) or 1 (Two_States), not ", workers.back().tipo));
    });
  }
};
}  // namespace

std::optional<populationDB> PopulationReader::Parse(std::string_view text, std::string_view source, std::string& fault) {
  Reading reading{text, source, std::nullopt};
  pugi::xml_document doc;
  // Names and values read below point into doc, so it must outlive the walk; the record keeps its
  // own copies as std::string.
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  const pugi::xml_node root = doc.document_element();
  if (!parsed) {
    reading.Fault(parsed.offset, engine::Str("not well-formed XML (", parsed.description(), ")"));
  } else if (std::string_view(root.name()) != kPopulationRoot) {
    reading.Fault(root.offset_debug(), engine::Str("not a population file: its root element is <", root.name(),
                                                   ">, not <", kPopulationRoot, ">"));
  }
  populationDB db;
  // A root without the list element gives an empty record, not a fault.
  if (!reading.fault)
    for (pugi::xml_node c : Find(root, kPopulationList).children()) {
      if (c.type() != pugi::node_element || Decoded(c.name()) != kActorData) continue;
      Reader entry{c, reading};
      VisitActorData(entry, db.list.emplace_back());
    }
  if (!reading.fault) return db;
  fault = *reading.fault;
  return std::nullopt;
}

}  // namespace crowd
