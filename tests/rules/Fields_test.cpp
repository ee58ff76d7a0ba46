#include "core/Fields.h"

#include <fstream>
#include <algorithm>
#include <set>
#include <sstream>

#include "support/Fixture.h"

namespace qv::test {
namespace {

// Member names declared in a struct of GameState.h, read from the header itself so a
// field added to the record without a table entry is caught.
std::set<std::string> DeclaredMembers(const std::string& structName) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/src/core/GameState.h");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string src = ss.str();
    const size_t start = src.find("struct " + structName + " {");
    const size_t end = src.find("\n};", start);
    std::istringstream lines(src.substr(start, end - start));
    const std::string types[] = {"int16_t ", "int32_t ", "float ", "double ", "Flag ", "std::string ",
                                 "SolarSystem ", "Planet "};
    std::set<std::string> names;
    std::string line;
    while (std::getline(lines, line)) {
        size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        std::string decl = line.substr(first);
        bool typed = false;
        for (const auto& t : types)
            if (decl.rfind(t, 0) == 0) {
                decl = decl.substr(t.size());
                typed = true;
            }
        if (!typed || decl.find('(') != std::string::npos) continue;
        decl = decl.substr(0, decl.find(';'));
        // "A = 0, B = 0" or "A[9][9] = {}": names before any '[' or '=' of each part.
        std::stringstream parts(decl);
        std::string part;
        while (std::getline(parts, part, ',')) {
            size_t cut = part.find_first_of("[=");
            std::string name = part.substr(0, cut);
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            if (!name.empty()) names.insert(name);
        }
    }
    return names;
}

TEST(Fields, TableCoversEveryFieldOfTheRecord) {
    auto members = DeclaredMembers("GameState");
    ASSERT_GT(members.size(), 100u);  // the header was read
    for (const auto& m : members) {
        if (m == "SolarSystems" || m == "CurrentSystem") continue;  // records: their fields below
        EXPECT_NE(FindField(m), nullptr) << m << " is missing from the field table";
    }
    for (const auto& m : DeclaredMembers("SolarSystem")) {
        if (m == "Planets") continue;
        EXPECT_NE(FindField("SolarSystems." + m), nullptr) << m;
        EXPECT_NE(FindField("CurrentSystem." + m), nullptr) << m;
    }
    for (const auto& m : DeclaredMembers("Planet")) {
        EXPECT_NE(FindField("SolarSystems.Planets." + m), nullptr) << m;
        EXPECT_NE(FindField("CurrentSystem.Planets." + m), nullptr) << m;
    }
}

TEST(Fields, ElementsReadAndWriteByIndex) {
    GameState st;
    FieldRef ref;
    ASSERT_EQ(ParseFieldRef("KnownGalaxy[3][6]", ref), "");
    EXPECT_EQ(SetFieldValue(st, *ref.field, ref.index, "-1"), "");
    EXPECT_EQ(st.KnownGalaxy[3][6], -1);
    EXPECT_EQ(FieldValueText(st, *ref.field, ref.index), "-1");

    ASSERT_EQ(ParseFieldRef("SolarSystems[2][1][8].Planets[10].Code", ref), "");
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
    st.Energy = 4000;
    st.Shields = 100;
    FieldRef ref;
    EXPECT_NE(ParseFieldRef("Nonsense", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[9][1]", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[0][1]", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[1]", ref), "");
    EXPECT_NE(ParseFieldRef("Galaxy[x][1]", ref), "");
    ASSERT_EQ(ParseFieldRef("Shields", ref), "");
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
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace qv::test
