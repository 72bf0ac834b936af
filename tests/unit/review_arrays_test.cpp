// A second look at the array store: the schema text a new database file gets, the text form of its
// dates, the patterns of the built-in table, and settings rows that REPLACE renews.
#include <gtest/gtest.h>

#include <fstream>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "arrays_fixture.h"
#include "engine/regex.h"
#include "engine/text.h"

namespace vx::test {
namespace {

using ReviewArrays = ArrayDatabaseTest;

std::wstring SchemaText(CppSQLite3DB& db, const std::wstring& name) {
  CppSQLite3Statement s = db.CreateStatement(L"SELECT sql FROM sqlite_master WHERE name=?;");
  s.BindText(1, name);
  return s.ExecuteQuery().GetText(L"sql");
}

// Other programs open the file too, so the tables and indexes are created with exactly these texts.
TEST_F(ReviewArrays, ANewFileGetsTheSchemaTextsAsWritten) {
  const std::wstring now = L"(strftime('%Y-%m-%d %H:%M:%f','now','localtime'))";
  struct Case {
    const wchar_t* name;
    std::wstring sql;
  } cases[] = {
      {L"VORN_ARRAY",
       L"CREATE TABLE VORN_ARRAY(ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, NAME TEXT NOT NULL UNIQUE, "
       L"DONT_AUTO_DELETE INTEGER DEFAULT 0, DATA BLOB, LENGTH INTEGER, LAST_USED_DATE  INTEGER DEFAULT " +
           now + L", CREATE_DATE  INTEGER DEFAULT " + now + L", CHANGE_DATE  INTEGER DEFAULT " + now + L")"},
      {L"VORN_SETTING",
       L"CREATE TABLE VORN_SETTING(ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, NAME TEXT NOT NULL UNIQUE, "
       L"VAL TEXT, CREATE_DATE  INTEGER DEFAULT " +
           now + L", CHANGE_DATE  INTEGER DEFAULT " + now + L")"},
      {L"ID_INDX", L"CREATE UNIQUE INDEX ID_INDX on VORN_ARRAY(ID ASC)"},
      {L"NAME_INDX", L"CREATE UNIQUE INDEX NAME_INDX on VORN_ARRAY(NAME ASC)"},
      {L"LAST_USED_INDX", L"CREATE INDEX LAST_USED_INDX on VORN_ARRAY(LAST_USED_DATE ASC)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SchemaText(Db(), c.name), c.sql) << ToUtf8(c.name);
  // The cache size is a setting of the file, kept in its header; the connection that made the file
  // still keeps a small cache of its own.
  EXPECT_EQ(Db().QueryInteger(L"PRAGMA default_cache_size;"), 20000);
  EXPECT_EQ(Db().QueryInteger(L"PRAGMA cache_size;"), -4096);
}

// Eviction sorts the date texts, so their form (date, blank, time to milliseconds) is what orders them.
TEST_F(ReviewArrays, DatesAreLocalTimeTextsToTheMillisecond) {
  const Regex form = CompileRegex(L"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}");
  ASSERT_TRUE(Database().DbSaveArray(L"d", MakeOneDim({L"x"})));
  for (const wchar_t* column : {L"LAST_USED_DATE", L"CREATE_DATE", L"CHANGE_DATE"}) {
    EXPECT_TRUE(boost::regex_match(Column(L"d", column), form)) << ToUtf8(column) << ": " << ToUtf8(Column(L"d", column));
  }
  Db().ExecuteDML(L"UPDATE VORN_ARRAY SET LAST_USED_DATE='2020-01-01 00:00:00.000' WHERE NAME='d';");
  ASSERT_TRUE(Database().DbLoadArray(L"d", std::make_shared<CVornArray>()));
  EXPECT_TRUE(boost::regex_match(Column(L"d", L"LAST_USED_DATE"), form)) << ToUtf8(Column(L"d", L"LAST_USED_DATE"));
  EXPECT_EQ(Column(L"d", L"CHANGE_DATE"), Column(L"d", L"CREATE_DATE"));  // a load changes no other date
}

TEST_F(ReviewArrays, ReplacingASettingMakesANewRow) {
  ASSERT_TRUE(Database().DbPutSetting(L"tabWidth", L"4"));
  const int firstId = Db().QueryInteger(L"SELECT ID FROM VORN_SETTING WHERE NAME='tabWidth'");
  ASSERT_TRUE(Database().DbPutSetting(L"tabWidth", L"8"));
  EXPECT_GT(Db().QueryInteger(L"SELECT ID FROM VORN_SETTING WHERE NAME='tabWidth'"), firstId);
  ASSERT_TRUE(Database().DbPutSetting(L"other", L""));
  std::wstring value = L"x";
  EXPECT_TRUE(Database().DbGetSetting(L"other", value));
  EXPECT_EQ(value, L"");
}

// The patterns as the line filters and string types name them.
TEST(ReviewBuiltInRegex, PatternsAreStoredCharacterForCharacter) {
  vx::test::StandaloneProcessor p;
  const std::wstring dq = LR"("[^\\"]*(?:\\.[^\\"]*)*")", sq = LR"('[^\\']*(?:\\.[^\\']*)*')";
  const std::map<std::wstring, std::wstring> expected = {
      {L"w", L"[_a-zA-Z0-9]+"},
      {L"b", L"[ \t]+"},
      {L"q", dq + L"|" + sq},
      {L"dq", dq},
      {L"sq", sq},
      {L"p", L"[!-/:-@[-`{-~]+"},
      {L"d", L"\\d+"},
      {L"i", L"[+-]?\\d+"},
      {L"f", L"[+-]?((\\.\\d+)|(\\d+(\\.\\d+)?))"},
      {L"a", L"[a-z]+"},
      {L"A", L"[A-Z]+"},
      {L"aA", L"[a-zA-Z]+"},
      {L"ch", L"."},
      // Ranges meaning "every non-ASCII character" run to the last code point.
      {L"v", L"[!-~\\x{80}-\\x{10FFFF}]+"},
      {L"acs", L"[\\x{0}-\\x{7F}]+"},
      {L"nonAsc", L"[\\x{80}-\\x{10FFFF}]+"},
  };
  for (const auto& [name, pattern] : expected) EXPECT_EQ(p.builtInRegexTable.at(name), pattern) << ToUtf8(name);
  EXPECT_EQ(dq.size(), 24u);
  EXPECT_EQ((dq + L"|" + sq).size(), 49u);
  // The word of the string commands, its non-ASCII range running to the last code point; the line
  // comment stops at a raw CR or LF.
  EXPECT_EQ(p.builtInRegexTable.at(L"pw"), L"[_a-zA-Z0-9\\x{80}-\\x{10FFFF}]+|" + dq + L"|" + sq +
                                               LR"(|/\*[^*]*\*+(?:[^/*][^*]*\*+)*/|//[^)" L"\r\n]*");
}

// The thirty ranges of "cjk": each first and last character is in, the neighbours outside all
// ranges are not.
TEST(ReviewBuiltInRegex, CjkCoversItsThirtyRanges) {
  vx::test::StandaloneProcessor p;
  const Regex cjk = CompileRegex(p.builtInRegexTable.at(L"cjk"), false);
  const std::pair<wchar_t, wchar_t> ranges[] = {
      {0x3400, 0x4DB5}, {0x4E00, 0x9FA5}, {0x9FA6, 0x9FBB}, {0xF900, 0xFA2D}, {0xFA30, 0xFA6A}, {0xFA70, 0xFAD9},
      {0xFF00, 0xFFEF}, {0x2E80, 0x2EFF}, {0x3000, 0x303F}, {0x31C0, 0x31EF}, {0x2F00, 0x2FDF}, {0x2FF0, 0x2FFF},
      {0x3100, 0x312F}, {0x31A0, 0x31BF}, {0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0xAC00, 0xD7AF},
      {0x1100, 0x11FF}, {0x3130, 0x318F}, {0x4DC0, 0x4DFF}, {0xA000, 0xA48F}, {0xA490, 0xA4CF}, {0x2800, 0x28FF},
      {0x3200, 0x32FF}, {0x3300, 0x33FF}, {0x2700, 0x27BF}, {0x2600, 0x26FF}, {0xFE10, 0xFE1F}, {0xFE30, 0xFE4F}};
  auto in = [&](wchar_t c) { return boost::regex_match(std::wstring(1, c), cjk); };
  for (const auto& [first, last] : ranges) {
    EXPECT_TRUE(in(first) && in(last)) << std::hex << int(first);
  }
  for (wchar_t outside : {0x10FF, 0x1200, 0x25FF, 0x27C0, 0x2FE0, 0x4DB6, 0x9FBC, 0xA4D0, 0xD7B0, 0xFA2E, 0xFADA, 0xFE20,
                          0xFE50, 0xFFF0}) {
    EXPECT_FALSE(in(outside)) << std::hex << int(outside);
  }
  EXPECT_EQ(p.builtInRegexTable.at(L"z"), p.builtInRegexTable.at(L"cjk"));
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

// A file that is there but is no database is opened all the same: its schema is not examined, and
// every array it is asked for reports what SQLite finds wrong with it.
TEST_F(ReviewArrays, ADamagedFileStaysOpenAndEachLoadReportsWhatIsWrong) {
  Database().Close();
  const std::filesystem::path file = File();
  std::ofstream(file, std::ios::trunc) << std::string(4096, 'x');
  EXPECT_TRUE(Database().Open(home));
  try {
    Database().DbLoadArray(L"a", std::make_shared<CVornArray>());
    ADD_FAILURE() << "a load from a damaged file succeeded";
  } catch (const CppSQLite3Exception& e) {
    EXPECT_EQ(e.ErrorCode(), 26);
    EXPECT_EQ(e.ErrorMessage(), L"UNKNOWN_ERROR[26]: file is not a database");
  }
  EXPECT_THROW(Database().DbSaveArray(L"a", MakeOneDim({})), CppSQLite3Exception);
  EXPECT_EQ(std::filesystem::file_size(file), 4096u);  // nothing was written into it
}

}  // namespace
}  // namespace vx::test
