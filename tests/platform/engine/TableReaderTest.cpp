// The data-table reader: each field kind takes a good value and names a bad one with what it must
// be; the three policies; fault lines with file, entry and field path; the text and file entry
// points; records left out of a table.
#include "tests/support/EngineFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/TableReader.h"

#include <functional>

using namespace engine;
using json = nlohmann::json;

namespace {

// Runs the table reader from single fields up to whole record lists. In the first test each
// closure built by Reads starts an output at a known value, reads member x into it and returns the
// output as text, so one loop can check kinds of different types. The later tests reuse those
// reads to show what a fault does under each policy, how the entry and path are put in front of
// it, and which records survive. Log checks look at the fixture's log, which is cleared between
// stages so that a match belongs to the stage just run.
class TableReaderTest : public sirens::testing::EngineFixture {};

// Reads member "x" of {"x": value} (of {} when value is null) and shows what the output holds after.
struct FieldCase {
  // JSON source that the loop parses, so a text value carries its own quotes inside the C++
  // string.
  const char* value;
  // Returns text rather than the value itself: that hides the output's type and lets reads of int,
  // Color or a list share one table.
  std::function<std::string(TableReader&, const json&)> read;
  std::string shown;  // the output after reading
  std::string fault;  // the fault line after "t.json: ", or empty when the value is good
};

template <typename T>
std::string Show(const T& v) {
  return Str(v);
}
// These overloads are preferred to the template for an exact type match. They must stand above
// Reads, because argument-dependent lookup on an engine or std type does not search this unnamed
// namespace.
std::string Show(const Vector3& v) { return Str(v.x, " ", v.y, " ", v.z); }
std::string Show(const Color& c) { return Str(c.r, " ", c.g, " ", c.b, " ", c.a); }
// The dump is compact, so a list written as ["a", "b"] in a case is expected back without the
// space.
std::string Show(const std::vector<std::string>& v) { return json(v).dump(); }

// A read of one kind: out starts at start, and read is called on it.
template <typename T, typename F>
std::function<std::string(TableReader&, const json&)> Reads(T start, F read) {
  // Both captures are copies because the closure outlives the call to Reads. Copying start into a
  // new out on each call keeps one case's result from leaking into the next.
  return [start, read](TableReader& r, const json& o) {
    T out = start;
    read(r, o, out);
    return Show(out);
  };
}

// A good value must replace the starting value and leave no fault; a bad one must leave the start
// as it was and give exactly one fault line. The starting values are therefore part of the
// expectations: whole starts at 3, so reading 11 against [0, 10] must still show 3.
TEST_F(TableReaderTest, EachFieldKindTakesAGoodValueAndNamesABadOne) {
  enum class Pick { A, B };
  const auto whole = Reads(3, [](TableReader& r, const json& o, int& v) { r.Int(o, "", "x", v, 0, 10, false); });
  const auto signedWhole = Reads(3, [](TableReader& r, const json& o, int& v) { r.Int(o, "", "x", v, -5, 5, false); });
  // The lower bound is a float on purpose. Widened to double, 0.1f is about 0.1000000015, slightly
  // above the 0.1 parsed from the table, so a plain comparison in double would refuse a value
  // equal to the bound as written.
  const auto number =
      Reads(0.5f, [](TableReader& r, const json& o, float& v) { r.Number(o, "", "x", v, 0.1f, 1e30f, false); });
  // Without the last argument the lower bound is excluded, and the fault line shows it as (0, 10].
  // Passing true, as atLeast does, lets 0 itself in.
  const auto above = Reads(1.0f, [](TableReader& r, const json& o, float& v) { r.Number(o, "x", v, 0, 10); });
  const auto atLeast = Reads(1.0f, [](TableReader& r, const json& o, float& v) { r.Number(o, "x", v, 0, 10, true); });
  const auto flag = Reads(false, [](TableReader& r, const json& o, bool& v) { r.Bool(o, "", "x", v); });
  // The closing true makes the field required, which is why the absent member gives "x is missing"
  // instead of quietly keeping "old".
  const auto text =
      Reads(std::string("old"), [](TableReader& r, const json& o, std::string& v) { r.Text(o, "", "x", v, true); });
  const auto texts =
      Reads(std::vector<std::string>{}, [](TableReader& r, const json& o, auto& v) { r.Texts(o, "", "x", v, false); });
  const auto link =
      Reads(std::string(), [](TableReader& r, const json& o, std::string& v) { r.Link(o, "", "x", v, false); });
  // Choice writes an enum, so the read goes through a local Pick and is cast for showing. The
  // local starts at A, hence a refused "c" shows 0 while "b" shows 1.
  const auto choice = Reads(0, [](TableReader& r, const json& o, int& v) {
    Pick p = Pick::A;
    r.Choice(o, "", "x", p, {{"a", Pick::A}, {"b", Pick::B}});
    v = static_cast<int>(p);
  });
  // This form of Choice takes bare names and stores the position of the match, so "all" gives 2.
  const auto index = Reads(2, [](TableReader& r, const json& o, int& v) {
    r.Choice(o, "x", v, {"front", "rear", "all"});
  });
  // The two ends land in x and y, and z stays 0. Ends given the wrong way round are put in order:
  // [50, 2] shows as "2 50 0".
  const auto range =
      Reads(Vector3{}, [](TableReader& r, const json& o, Vector3& v) { r.Range(o, "", "x", v.x, v.y, 0, 100, false); });
  // Three channels are read and alpha is left alone, so the starting 0.5 must still be there after
  // a good value.
  const auto rgb =
      Reads(Color{0, 0, 0, 0.5f}, [](TableReader& r, const json& o, Color& v) { r.Colour(o, "", "x", v, false); });
  // This overload wants all four channels, so the same [1, 0.5, 0] that rgb accepts is a fault
  // here and the default colour stays.
  const auto rgba = Reads(Color{}, [](TableReader& r, const json& o, Color& v) { r.Colour(o, "x", v); });
  const auto size =
      Reads(Vector3{1, 1, 1}, [](TableReader& r, const json& o, Vector3& v) { r.Size(o, "", "x", v, 500); });
  // With the height flag false the list is [x, z]: [10, -20] fills x and z and leaves y at 0. A
  // third number is refused rather than taken as a height; raised sets the flag and accepts it.
  const auto ground = Reads(
      Vector3{}, [](TableReader& r, const json& o, Vector3& v) { r.PointWithin(o, "", "x", v, 250, false, true); });
  const auto raised = Reads(
      Vector3{}, [](TableReader& r, const json& o, Vector3& v) { r.PointWithin(o, "", "x", v, 250, true, true); });
  // Block and List return a pointer to the member, or null when it is missing or of the wrong
  // kind, so the shown value is 1 for found and 0 for not.
  const auto block = Reads(0, [](TableReader& r, const json& o, int& v) { v = r.Block(o, "", "x", true) != nullptr; });
  const auto list = Reads(0, [](TableReader& r, const json& o, int& v) { v = r.List(o, "", "x", false) != nullptr; });

  const FieldCase cases[] = {
      {"7", whole, "7", ""},
      {"11", whole, "3", "x must be a whole number in [0, 10], not 11"},
      {"2.5", whole, "3", "x must be a whole number in [0, 10], not 2.5"},
      {"\"7\"", whole, "3", "x must be a whole number in [0, 10], not \"7\""},
      {"-5", signedWhole, "-5", ""},
      // 2^64 - 1 once read as -1 through a wrapped conversion, inside [-5, 5].
      {"18446744073709551615", signedWhole, "3", "x must be a whole number in [-5, 5], not 18446744073709551615"},
      {"0.1", number, "0.1", ""},  // the float bound 0.1f admits the table's 0.1
      {"1e300", number, "0.5", "x must be a number in [0.1, 1e+30], not 1e+300"},
      {"0", above, "1", "x must be a number in (0, 10], not 0"},
      {"0", atLeast, "0", ""},
      {"true", flag, "True", ""},
      {"1", flag, "False", "x must be true or false, not 1"},
      {"\"new\"", text, "new", ""},
      {"\"\"", text, "old", "x must be a non-empty text, not \"\""},
      {nullptr, text, "old", "x is missing"},
      {R"(["a", "b"])", texts, R"(["a","b"])", ""},
      {R"(["a", ""])", texts, "[]", R"(x must be a list of non-empty texts, not ["a",""])"},
      {"\"https://a.test/p\"", link, "https://a.test/p", ""},
      {"\"http://a.test\"", link, "http://a.test", ""},
      {"\"file:///etc/passwd\"", link, "", "x must be an http or https address, not \"file:///etc/passwd\""},
      {"\"b\"", choice, "1", ""},
      {"\"c\"", choice, "0", "x must be one of \"a\", \"b\", not \"c\""},
      {"\"all\"", index, "2", ""},
      {"3", index, "2", "x must be one of \"front\", \"rear\", \"all\", not 3"},
      {"[50, 2]", range, "2 50 0", ""},
      {"[1, 300]", range, "0 0 0", "x must be [low, high] in [0, 100], not [1,300]"},
      {"[1, 0.5, 0]", rgb, "1 0.5 0 0.5", ""},
      {"[1, 2, 0]", rgb, "0 0 0 0.5", "x must be [red, green, blue], each in [0, 1], not [1,2,0]"},
      {"[1, 0.5, 0]", rgba, "0 0 0 1", "x must be [red, green, blue, alpha], each in [0, 1], not [1,0.5,0]"},
      {"[2, 3, 4]", size, "2 3 4", ""},
      {"[1, 0, 3]", size, "1 1 1", "x must be [width, height, length], each in (0, 500], not [1,0,3]"},
      {"[10, -20]", ground, "10 0 -20", ""},
      {"[10, 5, 20]", ground, "0 0 0", "x must be [x, z] in metres, x and z in [-250, 250], not [10,5,20]"},
      {"[400, 0]", ground, "0 0 0", "x must be [x, z] in metres, x and z in [-250, 250], not [400,0]"},
      {"[10, 5, 20]", raised, "10 5 20", ""},
      {"{}", block, "1", ""},
      {"5", block, "0", "x must be an object { ... }, not 5"},
      {"{}", list, "0", "x must be a list [ ... ], not {}"},
  };
  for (const FieldCase& c : cases) {
    const std::string label = Str(c.value ? c.value : "(absent)", " -> ", c.fault);
    // A new reader for each case, because faults pile up in a reader and the check below expects
    // exactly one.
    TableReader reader("t.json");
    // A braced pair whose first part is a string makes nlohmann build an object, here {"x":
    // value}, not a nested list.
    const json object = c.value ? json{{"x", json::parse(c.value)}} : json::object();
    EXPECT_EQ(c.read(reader, object), c.shown) << label;
    if (c.fault.empty()) {
      // The front of the fault list is read only when the reader is not ok, since front on an
      // empty vector is undefined.
      EXPECT_TRUE(reader.ok()) << label << ": " << (reader.ok() ? "" : reader.faults().front());
    } else {
      // ASSERT rather than EXPECT, so the test stops before front is called on an empty list.
      ASSERT_EQ(reader.faults().size(), 1u) << label;
      EXPECT_EQ(reader.faults().front(), "t.json: " + c.fault);
    }
  }
}

// One entry with an unknown key and a count out of range is read three times. Warn logs both
// faults and keeps 3; the entry form logs only the unknown key and holds the count as its error;
// the strict form logs nothing and gathers both.
TEST_F(TableReaderTest, ThePolicyDecidesWhetherAFaultWarnsFailsTheEntryOrRefusesTheTable) {
  const json entry = json::parse(R"({"count": 99, "colour": 1})");
  auto read = [&](TableReader& reader) {
    int count = 3;
    // The key check runs before the read, which fixes the order of the strict reader's two faults
    // compared at the end.
    reader.KnownKeys(entry, "", {"count"});
    EXPECT_FALSE(reader.Int(entry, "", "count", count, 0, 10, false));
    EXPECT_EQ(count, 3) << "a faulty value is never taken";
  };

  TableReader warn("t.json", TablePolicy::Warn);
  read(warn);
  EXPECT_TRUE(log.Contains(LogType::Warning, "t.json: colour is not a field of this table (a typo?); ignored"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "t.json: count must be a whole number in [0, 10], not 99; keeping 3"));
  // Under Warn the faults are logged and also kept, so a caller can still count them.
  EXPECT_EQ(warn.faults().size(), 2u);

  log.Clear();
  // Giving a noun and an index makes this a reader for one entry, and both go into the prefix of
  // its log lines.
  TableReader entryReader("t.json", "thing", 2);
  read(entryReader);
  EXPECT_EQ(entryReader.Where(), "t.json: thing 2");
  EXPECT_EQ(log.Entries().size(), 1u) << "only the unknown key is logged; the caller skips the entry";
  EXPECT_TRUE(
      log.Contains(LogType::Warning, "t.json: thing 2: colour is not a field of this table (a typo?); ignored"));
  ASSERT_EQ(entryReader.faults().size(), 1u) << "an unknown key does not fail the entry";
  // The error is the bare message, without the file and entry that Where gives, so a caller can
  // add its own prefix.
  EXPECT_EQ(entryReader.error(), "count must be a whole number in [0, 10], not 99");
  entryReader.Fail("a later fault");
  EXPECT_EQ(entryReader.error(), "count must be a whole number in [0, 10], not 99") << "the first fault is the error";

  log.Clear();
  TableReader strict("t.json");
  read(strict);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(strict.faults(), (std::vector<std::string>{"t.json: colour is not a field of this table (a typo?)",
                                                       "t.json: count must be a whole number in [0, 10], not 99"}));
}

TEST_F(TableReaderTest, AFaultNamesTheFileTheEntryAndTheFieldPath) {
  EXPECT_EQ(TableReader::Join("", "size"), "size");
  EXPECT_EQ(TableReader::Join("body.", "size"), "body.size") << "a prefix ending in a dot gets no second one";
  // Index yields "objectives[0]", and Join puts the dot between it and "finish".
  EXPECT_EQ(TableReader::Join(TableReader::Index("objectives", 0), "finish"), "objectives[0].finish");

  TableReader reader("data/levels/fire.json");
  const auto level = reader.Parse(R"({"objectives": [{"finish": {"at": [400, 0], "colour": 1}}]})");
  ASSERT_TRUE(level);
  // The entry stands between file and path in each fault from here until it is cleared below, so
  // the last fault has no "level 3" in it.
  reader.SetEntry("level 3");
  const std::string finish = TableReader::Join(TableReader::Index("objectives", 0), "finish");
  const TableReader::json* block = reader.Block((*level)["objectives"][0], "objectives[0]", "finish", true);
  ASSERT_NE(block, nullptr);
  reader.KnownKeys(*block, finish, {"at"});
  Vector3 at;
  reader.PointWithin(*block, finish, "at", at, 250, false, true);
  reader.SetEntry("");
  reader.Fail("levels", "must hold 60 levels");
  EXPECT_EQ(reader.faults(),
            (std::vector<std::string>{
                "data/levels/fire.json: level 3: objectives[0].finish.colour is not a field of this table (a typo?)",
                "data/levels/fire.json: level 3: objectives[0].finish.at must be [x, z] in metres, x and z in [-250, "
                "250], not [400,0]",
                "data/levels/fire.json: levels must hold 60 levels"}));
}

TEST_F(TableReaderTest, ATableIsOpenedUnderTheContentFolderOrParsedFromText) {
  sirens::testing::TempDir content;
  Files::WriteAllText(content.path() / "data" / "t.json", R"({"x": 1})");
  // The second path is the content folder, against which Open resolves the relative name
  // "data/t.json".
  Application::SetPaths(dataDir, content.path());
  TableReader good("data/t.json", TablePolicy::Warn);
  const auto table = good.Open();
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["x"], 1);
  EXPECT_TRUE(good.ok());

  TableReader missing("data/none.json", TablePolicy::Warn);
  EXPECT_FALSE(missing.Open());
  // The line starts with the name as given but shows the full path tried, so a wrong content
  // folder can be spotted from the log.
  EXPECT_TRUE(log.Contains(LogType::Warning,
                           Str("data/none.json: cannot be read (", (content.path() / "data/none.json").string(),
                               "); keeping the built-in values")));

  struct Case {
    const char* text;
    const char* fault;
  };
  // Broken text and empty text both count as invalid JSON. A list is valid JSON, so it gets past
  // the parser and is refused only for its root.
  for (const Case& c : {Case{"{levels", "t.json: is not valid JSON"}, Case{"", "t.json: is not valid JSON"},
                        Case{"[1, 2]", "t.json: must be an object { ... }, not [1,2]"}}) {
    TableReader reader("t.json");
    EXPECT_FALSE(reader.ParseObject(c.text)) << c.text;
    EXPECT_EQ(reader.faults(), std::vector<std::string>{c.fault});
  }
  TableReader anyRoot("t.json");
  EXPECT_EQ(anyRoot.Parse("[1, 2]")->size(), 2u) << "Parse takes any root";
}

TEST_F(TableReaderTest, AShownValueIsCutShortAndDeepNestingIsSafe) {
  // A hundred thousand nested lists: writing such a value out in full with a recursive dump could
  // exhaust the stack, so the fault line has to be made without descending all the way.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string longText = "\"" + std::string(500, 'a') + "\"";
  for (const std::string& value : {deep, longText}) {
    TableReader reader("t.json");
    const auto table = reader.ParseObject(R"({"x": )" + value + "}");
    ASSERT_TRUE(table);
    int x = 0;
    reader.Int(*table, "", "x", x, 0, 1, false);
    ASSERT_EQ(reader.faults().size(), 1u);
    // The words around the value take 48 characters here, so staying under 130 leaves at most 81
    // for the value itself, against 502 for the quoted long text.
    EXPECT_LT(reader.faults().front().size(), 130u);
    EXPECT_NE(reader.faults().front().find("..."), std::string::npos) << reader.faults().front();
  }
}

TEST_F(TableReaderTest, ARecordWithAFaultOrATakenNameIsLeftOutWithAnError) {
  struct Thing {
    std::string name;
    int size = 1;
  };
  auto read = [](std::string_view text) {
    // The first callback returns a Thing even when a field was faulty; ReadRecords drops it
    // because the entry's reader holds a fault. The second callback supplies the name by which
    // duplicates are found.
    return TableReader::ReadRecords<Thing>(
        text, "t.json", "things", "thing",
        [](const json& e, TableReader& r) {
          // The size starts at 1 and keeps that value when the member is absent, so {"name": "a"}
          // is a complete record.
          Thing t;
          r.KnownKeys(e, "", {"name", "size"});
          r.Text(e, "name", t.name, true);
          r.Integer(e, "size", t.size, 1, 9);
          return t;
        },
        [](const Thing& t) { return t.name; });
  };
  // Items 0 and 4 are kept; 1 has size 10, 2 is not an object and 3 repeats the name "a". The
  // result closes up, so things[1] is "c", while error lines count positions in the source list,
  // skipped items included.
  const auto things = read(R"({"things": [{"name": "a"}, {"name": "b", "size": 10}, 7, {"name": "a", "colour": 2},
                                          {"name": "c", "size": 4}]})");
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(things[1].size, 4);
  for (const char* error : {"t.json: thing 1: size must be a whole number in [1, 9], not 10; the thing is skipped",
                            "t.json: thing 2: must be an object { ... }, not 7; the thing is skipped",
                            "t.json: thing 3: name \"a\" is taken by an earlier thing; the thing is skipped"})
    EXPECT_TRUE(log.Contains(LogType::Error, error)) << error;
  // The unknown key is still reported for a record that is then left out for its name.
  EXPECT_TRUE(
      log.Contains(LogType::Warning, "t.json: thing 3: colour is not a field of this table (a typo?); ignored"));

  struct Case {
    const char* text;
    const char* error;
  };
  // A fault in the table itself, as opposed to one record, empties the whole result. The third
  // case misspells the list's name, which counts as a missing list.
  for (const Case& c : {Case{"{", "t.json: is not valid JSON; no thing is read"},
                        Case{"[]", "t.json: must be an object { ... }, not []; no thing is read"},
                        Case{R"({"thing": []})", "t.json: things is missing; no thing is read"},
                        Case{R"({"things": 5})", "t.json: things must be a list [ ... ], not 5; no thing is read"}}) {
    log.Clear();
    EXPECT_TRUE(read(c.text).empty()) << c.text;
    EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.text;
  }
  log.Clear();
  read(R"({"things": [], "comment": 1})");
  EXPECT_TRUE(log.Contains(LogType::Warning, "t.json: comment is not a field of this table (a typo?); ignored"));
}

}  // namespace
