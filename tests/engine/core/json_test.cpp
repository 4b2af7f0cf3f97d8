/*
 * Covers strict parsing, the lenient ParseMembers and the JsonReader that checks values.
 * ParseMembers drops a member whose value cannot be held and lists its name, but still throws when
 * the structure around the values is broken. JsonReader reports each failure with file, path and
 * reason.
 */
#include <gmock/gmock.h>

#include "engine/core/json_reader.h"

namespace Ostrel {
namespace {

TEST(Json, KeepsMemberOrderAndEveryBitOfALargeInteger) {
  // The integer needs more than the 53 bits of a double, so passing through one would change its
  // last digits.
  const std::string text = R"({"z":-8584000000000000001,"a":[true,null,{},[],1.5],"m":"é\n"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_EQ(Json().Set("rate", 0.1f).Dump(), R"({"rate":0.1})");
  // A repeated key keeps its first place and takes its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(Json, RefusesWhatIsNotJsonOrNestedWithoutEnd) {
  // The 100,000 open brackets would exhaust the stack of a recursive parser that had no limit on
  // depth.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"),
                                  std::string("1e999"), std::string(100'000, '[')}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
  }
}

TEST(Json, LeavesOutOnlyTheMembersItCannotRead) {
  // The string in the middle holds brackets and an escaped quote, which must not be counted when
  // the value is skipped.
  const std::string deep = std::string(70, '[') + R"("]\"[")" + std::string(70, ']');
  // The object and 63 arrays make 64 levels, which is still accepted. The last case has one array
  // more and loses the member.
  const std::string deepest = R"({"d":)" + std::string(63, '[') + std::string(63, ']') + "}";
  // A refused member does not block a later one of the same name, as the second case shows. A name
  // that cannot be decoded is reported as it was written, with its escape.
  const struct {
    std::string text;
    std::string kept;
    std::vector<std::string> refused;
  } cases[] = {
      {R"({"a":"x","n":1e999,"b":[1]})", R"({"a":"x","b":[1]})", {"n"}},
      {R"( { "n" : -1e999 , "n":1} )", R"({"n":1})", {"n"}},
      {std::string("\xEF\xBB\xBF") + R"({"n":1e999,"a":1})", R"({"a":1})", {"n"}},
      {R"({"n":)" + std::string(5000, '7') + "}", "{}", {"n"}},
      {R"({"d":)" + deep + R"(,"e\"}":{"f":"]"}})", R"({"e\"}":{"f":"]"}})", {"d"}},
      {deepest, deepest, {}},
      {"{\"a\":\"x\",\"t\":\"caf\xe9\",\"b\":1}", R"({"a":"x","b":1})", {"t"}},
      {R"({"t":["\ud800"],"b":1,"\udc00":1})", R"({"b":1})", {"t", "\\udc00"}},
      {R"({"d":)" + std::string(64, '[') + std::string(64, ']') + R"(,"a":1})",
       R"({"a":1})",
       {"d"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> refused;
    EXPECT_EQ(Json(Json::ParseMembers(c.text, refused)).Dump(), c.kept) << c.text.substr(0, 20);
    EXPECT_EQ(refused, c.refused);
  }
  // Nearly all of these also hold a value that could be skipped, to show that skipping it does not
  // hide the broken structure after it.
  for (const char* broken :
       {R"({"n":1e999,"a":tru})", R"({"n":1e999,"a":"x")", R"({"n":1e999,"a":"x)",
        R"({"n":1e999} {})", R"({"n":1e999,5:1})", R"({"n":1e999,})", R"({"n":1e999 "a":1})",
        "[1e999]", "[]", R"({"t":"\ud800","a":tru})", "{\"t\":\"\xff\",\xff}"}) {
    std::vector<std::string> refused;
    EXPECT_THROW(Json::ParseMembers(broken, refused), JsonError) << broken;
  }
}

TEST(JsonReader, NamesTheFileThePlaceAndTheReason) {
  const auto file = JsonReader::Parse(R"({"road":[{"length":0,"tint":"#12"}]})", "map.json");
  const JsonReader road = file["road"].Items()[0];
  const struct {
    std::function<void()> read;
    const char* message;
  } cases[] = {
      {[&] { road["length"].Number(1, 9); }, "road[0].length: expected a number from 1 to 9"},
      {[&] { road["turn"].Number(); }, "road[0].turn: missing"},
      {[&] { road["tint"].HexColor(); }, "road[0].tint: expected a colour"},
      {[&] { road.AllowOnly({"length"}); }, "road[0].tint: unknown"},
      {[&] { file["road"].Items(2, 5); }, "road: expected 2 to 5 items"},
      {[&] { JsonReader::Parse("{\n?", "map.json"); }, "parse error at line 2"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(c.read, testing::ThrowsMessage<JsonError>(
                            testing::StartsWith(std::string("map.json: ") + c.message)));
  }
  // Or supplies a value for a missing member, where Number alone throws as in the second case.
  EXPECT_EQ(road["turn"].Or(5).Number(), 5);
}

}  // namespace
}  // namespace Ostrel
