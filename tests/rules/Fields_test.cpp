/*
 * Checks the table that reaches the mission record by field name: that it is complete, that bad
 * references and values are refused, and that the JSON dump is well formed. The first two tests
 * read the source text of the record and its field list and compare it with what is declared or
 * tabled, so they depend on how those sources are laid out. The others use the table itself:
 * ParseFieldRef fills a FieldRef, whose field and index then go to SetFieldValue or
 * FieldValueText. Parsing and setting return an error text, empty on success.
 */
#include "core/Fields.h"

#include <fstream>
#include <algorithm>
#include <set>
#include <vector>
#include <sstream>

#include "support/Fixture.h"

namespace qv::test {
namespace {

// The path is taken relative to QV_SOURCE_DIR, which the build must define. A file that cannot be
// opened gives an empty string, not an error.
std::string SourceText(const std::string& path) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The non-blank lines between "struct NAME {" and its closing brace.
std::vector<std::string> StructBody(const std::string& src, const std::string& structName) {
    // The header must match this spacing exactly. If the struct is not found, `start` is npos and
    // substr throws, which fails the test.
    const size_t start = src.find("struct " + structName + " {");
    // Only a closing brace at the start of a line ends the body, so indented ones inside it do not
    // cut it short.
    const size_t end = src.find("\n};", start);
    std::istringstream lines(src.substr(start, end - start));
    std::vector<std::string> body;
    std::string line;
    std::getline(lines, line);  // the "struct" line itself
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(' ');
        // Only leading spaces go; trailing comments stay, so the expected lines below must include
        // them.
        if (first != std::string::npos) body.push_back(line.substr(first));
    }
    return body;
}

// A member written straight into one of the record's structs would bypass the list
// of fields, and with it the table and the saved game.
TEST(Fields, TheRecordDeclaresNothingOutsideItsList) {
    const std::string header = SourceText("src/core/GameState.h");
    const auto state = StructBody(header, "GameState");
    ASSERT_FALSE(state.empty());
    // Each non-blank line must be a preprocessor line. Even a plain comment inside the struct
    // would fail here.
    for (const auto& line : state) EXPECT_EQ(line[0], '#') << "declared outside the list: " << line;
    EXPECT_EQ(StructBody(header, "Planet"), (std::vector<std::string>{"QV_PLANET_FIELDS(QV_DECLARE_MEMBER)"}));
    EXPECT_EQ(StructBody(header, "SolarSystem"),
              (std::vector<std::string>{"QV_SOLAR_SYSTEM_FIELDS(QV_DECLARE_MEMBER)", "Planet Planets[11];  // 1..10"}));
}

// Every entry of the list is in the table with the dimensions its macro gives.
TEST(Fields, TableFollowsTheListOfFields) {
    std::istringstream list(SourceText("src/core/StateFields.inc"));
    std::string line;
    int entries = 0;
    const std::pair<std::string, int> macros[] = {{"QV_FIELD(", 0}, {"QV_ARRAY1(", 1}, {"QV_ARRAY2(", 2}};
    while (std::getline(list, line)) {
        for (const auto& [macro, dims] : macros) {
            // A starts-with test: rfind limited to position 0. Indented or commented-out entries
            // are passed over.
            if (line.rfind(macro, 0) != 0) continue;
            // The name is the macro's second argument, ended by a comma or the closing bracket:
            // QV_FIELD(T, Name) and QV_ARRAY1(T, Name, 8) both give Name.
            const size_t nameStart = line.find(", ") + 2;
            const std::string name = line.substr(nameStart, line.find_first_of(",)", nameStart) - nameStart);
            const Field* f = FindField(name);
            // Must stop the test, since the next line dereferences `f`.
            ASSERT_NE(f, nullptr) << name;
            EXPECT_EQ(f->dims, dims) << name;
            ++entries;
        }
    }
    // Guards against an empty pass: if the list could not be read or its macros were renamed, the
    // loop would check nothing and still succeed.
    EXPECT_GT(entries, 100);
    // SolarSystems carries three indices and CurrentSystem none. The Planets array adds one to
    // each, giving 4 and 1 below.
    for (const char* m : {"Name", "PlanetCount", "StarType", "SectorRow", "SectorCol", "Visited", "Notes"}) {
        EXPECT_EQ(FindField(std::string("SolarSystems.") + m)->dims, 3) << m;
        EXPECT_EQ(FindField(std::string("CurrentSystem.") + m)->dims, 0) << m;
    }
    for (const char* m : {"Orbit", "Size", "Moons", "Code", "Class", "OrbitStamp", "Flags"}) {
        EXPECT_EQ(FindField(std::string("SolarSystems.Planets.") + m)->dims, 4) << m;
        EXPECT_EQ(FindField(std::string("CurrentSystem.Planets.") + m)->dims, 1) << m;
    }
    // Seven system members and seven planet members each appear under both SolarSystems and
    // CurrentSystem, which makes 4 * 7 = 28 entries beyond the list. A stray entry in the table
    // would break the sum.
    EXPECT_EQ(static_cast<int>(StateFields().size()), entries + 4 * 7);
}

TEST(Fields, ElementsReadAndWriteByIndex) {
    GameState st;
    FieldRef ref;
    ASSERT_EQ(ParseFieldRef("KnownGalaxy[3][6]", ref), "");
    EXPECT_EQ(SetFieldValue(st, *ref.field, ref.index, "-1"), "");
    EXPECT_EQ(st.KnownGalaxy[3][6], -1);
    EXPECT_EQ(FieldValueText(st, *ref.field, ref.index), "-1");

    // The indices of both levels belong to one reference, in the order written: 2, 1, 8, then 10.
    ASSERT_EQ(ParseFieldRef("SolarSystems[2][1][8].Planets[10].Code", ref), "");
    // 49407 is above 32767, so it would not survive in a signed 16-bit member.
    EXPECT_EQ(SetFieldValue(st, *ref.field, ref.index, "49407"), "");
    EXPECT_EQ(st.SolarSystems[2][1][8].Planets[10].Code, 49407);

    ASSERT_EQ(ParseFieldRef("DaysLeft", ref), "");
    EXPECT_EQ(SetFieldValue(st, *ref.field, ref.index, "12.5"), "");
    EXPECT_FLOAT_EQ(st.DaysLeft, 12.5f);

    ASSERT_EQ(ParseFieldRef("PlayerName", ref), "");
    EXPECT_EQ(SetFieldValue(st, *ref.field, ref.index, "Ada"), "");
    EXPECT_EQ(st.PlayerName, "Ada");
}

TEST(Fields, BadReferencesAndValuesChangeNothing) {
    GameState st;
    // Non-zero starting values, so that a refused write that still stored 0 would show.
    st.Energy = 4000;
    st.Shields = 100;
    FieldRef ref;
    EXPECT_NE(ParseFieldRef("Nonsense", ref), "");
    // Galaxy runs from 1 to 8, so 9 and 0 are both out of range. A missing index and one that is
    // not a number are refused as well.
    EXPECT_NE(ParseFieldRef("Galaxy[9][1]", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[0][1]", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[1]", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[x][1]", ref), "");
    ASSERT_EQ(ParseFieldRef("Shields", ref), "");
    // 40000 is past the signed 16-bit limit of 32767; below, 3000000000 is past the 32-bit limit
    // of 2147483647. Text with trailing letters and empty text are refused too.
    EXPECT_NE(SetFieldValue(st, *ref.field, ref.index, "40000"), "");
    EXPECT_NE(SetFieldValue(st, *ref.field, ref.index, "12abc"), "");
    EXPECT_NE(SetFieldValue(st, *ref.field, ref.index, ""), "");
    EXPECT_EQ(st.Shields, 100);
    ASSERT_EQ(ParseFieldRef("Energy", ref), "");
    EXPECT_NE(SetFieldValue(st, *ref.field, ref.index, "3000000000"), "");
    EXPECT_EQ(st.Energy, 4000);
}

TEST(Fields, DumpIsOneObjectWithNestedListsOverTheDeclaredRanges) {
    GameState st;
    // Marks the first and last cells, so the dump shows that rows and columns start at 1 and end
    // at 8, with no element for index 0.
    st.Galaxy[1][1] = 123;
    st.Galaxy[8][8] = 4;
    st.SolarSystems[1][1][1].Name = "Tethra";
    std::string json = DumpJson(st);
    ASSERT_EQ(json.front(), '{');
    ASSERT_EQ(json.back(), '}');
    EXPECT_NE(json.find("\"Galaxy\":[[123,0,0,0,0,0,0,0],"), std::string::npos);
    EXPECT_NE(json.find("[0,0,0,0,0,0,0,4]]"), std::string::npos);
    EXPECT_NE(json.find("\"SolarSystems\":[[[{\"Name\":\"Tethra\",\"PlanetCount\":0"), std::string::npos);
    EXPECT_NE(json.find("\"QuadEnemyStrength\":[0,0,0,0,0,0,0,0,0,0,0]"), std::string::npos);  // 0..10
    // Brackets balance: the nesting is well formed.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        // Brackets inside a string do not count. A backslash skips the character after it, so an
        // escaped quote does not end the string.
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        // Checked at each character: a closing bracket ahead of its opening one, as in "][", would
        // still end at depth 0.
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace qv::test
