#!/usr/bin/env python3
"""Writes the golden cases of the column commands (tests/golden/columns_*.jsonl).

Each case is copied text in, clipboard text out. Expected results are written out by hand from
the commands' documented behaviour; usage texts come from columns_usage.py. Run it again after
changing a case: python3 tests/golden/make_columns_cases.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_lines_cases import TOO_LARGE, case, cmd, out, read_back, run, t  # noqa: E402
from columns_usage import (AAC, ABC, COMMENTS, CRLF, CSV, DC1, DC2, DWC, FIELDS, GX, HSSF, MAC,  # noqa: E402
                           PERSON, RC1, RC2, SESS_VARS, SESSION, SPC, VARS, usage_of)


def fails(body, command, message, name):
    """A failed check: the message, a line end and the usage of the name as typed."""
    return run(body, command, message + CRLF + usage_of(name))


FAMILIES = {}


def family(name):
    def register(builder):
        FAMILIES[name] = builder
        return builder
    return register


def back(array, count, expect, column="1"):
    return {"copy": read_back(array, count, column), "expect": expect}


@family("get")
def get_cases():
    return [
        case("gc without parameters prints every Program Word and saves one row",
             run("person.setId(id);", "vx.gc", out("person  setId  id")),
             back("a", 1, out("setId"), "2"), back("a", 1, out("id"), "3")),
        case("gc example 1 takes the third Program Word into a",
             run(t(*PERSON), "vx.gc 3@pw a", out("id", "name", "gender")),
             back("a", 3, out("id", "name", "gender"))),
        case("gc example 2 takes the second integer into b",
             run(t(*VARS), "vx.gc 2/\\d+/ b", out("10", "110", "88")),
             back("b", 3, out("10", "110", "88"))),
        case("gac example 1 takes the text after the first =",
             run(t(*SESS_VARS), "vx.gac 1:= a",
                 out('sessDiv.find("#session-id").val();', 'sessDiv.find("#session-name").val();',
                     'sessDiv.find("#session-type").val();'))),
        case("gbc example 1 takes the text before the first dot",
             run(t(*SESSION), "vx.gbc 1:.",
                 out("$('#sessionModal [name=\"session-id\"]')", "$('#sessionModal [name=\"session-name\"]')",
                     "$('#sessionModal [name=\"session-type\"]')"))),
        case("gwc example 1 takes the text between the second ( and the last )",
             run(t(*SESSION), "vx.gwc  2:(  ^-1:)  a", out("sessionId", "sessionName", "sessionType")),
             back("a", 3, out("sessionId", "sessionName", "sessionType"))),
        case("gc of a missing column prints an empty line and saves an empty row",
             run("one two three", "vx.gc 5@pw", out("")),
             back("a", 1, out("$<a.1>"))),
        case("gc with a filter that selects nothing saves an empty array",
             run("p q", "vx.gc", out("p  q")),
             run(t("a", "b"), "vx.gc -l :zzz", ""),
             back("a", 1, out("$<a.1>"))),
        case("gc pw: the lone value is the array name",
             run("a b", "vx.gc pw", out("a  b")),
             back("pw", 1, out("b"), "2")),
        case("gc 3: a bare number leaves the column type empty",
             fails("a b c", "vx.gc 3", "unknown builtInRegex: ", "gc")),
        case("gc -1@pw is read as options",
             fails("a b c", "vx.gc -1@pw", "undefined short option: -1", "gc")),
        case("gc ^-1@pw and -c -1@pw take the last column",
             run("a b c", "vx.gc ^-1@pw", out("c")),
             run("a b c", "vx.gc -c -1@pw", out("c"))),
        case("gc invalid array name",
             fails("a b", "vx.gc 1@pw 2x", "invalid arrayName: 2x", "gc")),
        case("gc negative groupCapture",
             fails("a b", "vx.gc -g -1", "groupCapture can not be negative", "gc")),
        case("gc a group that took no part gives an empty cell; built-in types ignore -g",
             run("b", "vx.gc /(a)|(b)/ -g 1", out("")),
             run("ab cd", "vx.gc 1@pw -g 2", out("ab"))),
        case("gc groupCapture picks the group of each match",
             run("1-2 3-4", "vx.gc /(\\d+)-(\\d+)/ -g 2", out("2  4")),
             run("1-2 3-4", "vx.gc /(\\d+)-(\\d+)/ -g 3", out("  "))),
        case("gc literal hits: overlapping occurrences, counting from the end",
             run("aaaa", "vx.gc :aa", out("aa  aa")),
             run("aaaa", "vx.gc 2:aa", out("aa")),
             run("aaaa", "vx.gc 3:aa", out("")),
             run("aaaa", "vx.gc ^-1:aa", out("aa")),
             run("aaaa", "vx.gc ^-3:aa", out(""))),
        case("gc whole word literal skips hits inside words",
             run("id idx id", "vx.gc :id -w", out("id  id")),
             run("aaa", "vx.gc :aa -w", out("")),
             run("a=b=c", "vx.gc := -w", out("=  ="))),
        case("gc ignore case keeps the line's own letters",
             run("id Id iD", "vx.gc :ID -i", out("id  Id  iD"))),
        case("gac 0@pw gives an empty line and an empty item",
             run(t("a b", "c d"), "vx.gac 0@pw", out("", "")),
             back("a", 2, out("", ""))),
        case("gwc between the first and last word, with -d, and reversed",
             run("a, b, c", "vx.gwc", out(", b, ")),
             run("a, b, c", "vx.gwc -d", out("a, b, c")),
             run("a b", "vx.gwc 2@pw 1@pw", out(""))),
        case("gc a number beyond 32 bits",
             run("a", "vx.gc 99999999999@pw", "error: stoi argument out of range")),
        case("gac a group that took no part has no position",
             run("b", "vx.gac /(a)|b/ -g 1", "error: invalid string position")),
        case("gbc a group that took no part has no position",
             run("b", "vx.gbc /(a)|b/ -g 1", "error: invalid string position")),
        case("gc -h gives the usage text; the long name has its own",
             run("a", "vx.gc -h", usage_of("gc")),
             run("a", "vx.getColumn -h", usage_of("getColumn"))),
        case("gwc and gbc usage",
             run("a", "vx.gwc -h", usage_of("gwc")),
             run("a", "vx.gbc -h", usage_of("gbc")),
             run("a", "vx.gac -h", usage_of("gac"))),
        case("gc lines are numbered over the whole text for the filter",
             run(t("a 1", "b 2", "c 3"), "vx.gc 1@pw -l 32", out("b"))),
        case("gc a bad line filter",
             fails("a", "vx.gc -l !", "invalid line filter: !", "gc")),
        case("gc a bad column type",
             fails("a", "vx.gc /abc", "invalid regex: /abc", "gc"),
             fails("a", "vx.gc :", "no literal string is specified", "gc")),
        case("gc regex with slashes and a mode",
             run("A/B a/b", "vx.gc /a/b/i", out("A/B  a/b"))),
    ]


# A text at the limit of a result, tens of millions of characters: a file of its own, which the
# build under the thread checker leaves out.
@family("get_largest")
def get_largest_cases():
    return [
        # One row of 9,501 look-ahead groups of 9,500 characters, two blanks between them.
        case("gc whose result is too large saves its row all the same, in place of the earlier array",
             run("earlier", "vx.gl big", out("earlier")),
             run("a" * 19000, "vx.gc /(?=(a{9500}))a/ -g 1 big", TOO_LARGE),
             run("", "vx.pnn -c $<big.9501>|$<big.9502>", "a" * 9500 + "|$<big.9502>")),
    ]


@family("replace")
def replace_cases():
    return [
        case("rc example 1 renumbers the lines that hold equals",
             run(t(*RC1), "vx.rc 1/\\d+/  #<01>  -l :equals",
                 out('if ("01".equals(type)) {', RC1[1], '} else if ("02".equals(type)) {', RC1[3], RC1[4]))),
        case("rc example 2 renumbers the first integers",
             run(t(*RC2), "vx.rc 1i #1", out(*[line.replace(f'"{old}"', f'"{new}"', 1)
                                              for line, old, new in zip(RC2, "2314", "1234")]))),
        case("rac example 1 replaces the tail after the first =",
             run(t(*HSSF), "vx.rac 1:= 'row1.createCell((short) #8);'",
                 out("HSSFCell cell1_8 =row1.createCell((short) 8);", "HSSFCell cell1_9 =row1.createCell((short) 9);",
                     "HSSFCell cell1_10 =row1.createCell((short) 10);"))),
        case("rwc example 1 replaces between the second ( and the last )",
             run(t(*SESSION), "vx.rwc  2:(  -t -1:)  field#<1>",
                 out(SESSION[0].replace("sessionId", "field1"), SESSION[1].replace("sessionName", "field2"),
                     SESSION[2].replace("sessionType", "field3")))),
        case("rc literal without a number replaces the first hit; 0 replaces all with one index a line",
             run(t("a-a", "a"), "vx.rc :a #1", out("1-a", "2")),
             run(t("a-a", "a"), "vx.rc 0:a #1", out("1-1", "2"))),
        case("rc whole word keeps the hit inside a word",
             run("ab cab ab", "vx.rc 0:ab X -w", out("X cab X"))),
        case("rc ignore case renders the line's own letters",
             run("ab Ab", "vx.rc 0:AB $0$0 -i", out("abab AbAb"))),
        case("rc groupCapture replaces the group; $0 is the whole match",
             run("xabcx", "vx.rc /a(b)c/ [$0] -g 1", out("xa[abc]cx"))),
        case("rc a group that took no part fails the whole run",
             run(t("x", "y"), "vx.rc /(x)|y/ X -g 1", "error: invalid string position")),
        case("rac and rbc with nth 0 leave the lines unchanged",
             run("a=b", "vx.rac 0:= X", out("a=b")),
             run("a=b", "vx.rbc 0:= X", out("a=b"))),
        case("rac and rbc with and without include",
             run("a=b", "vx.rac 1:= ($0)", out("a=(b)")),
             run("a=b", "vx.rac 1:= ($0) -d", out("a(=b)")),
             run("a=b", "vx.rbc 1:= ($0)", out("(a)=b")),
             run("a=b", "vx.rbc 1:= ($0) -d", out("(a=)b"))),
        case("rwc empty middle and reversed range leave the line",
             run(t("f()", "f(a)", ")a("), "vx.rwc 1:( 1:) X", out("f()", "f(X)", ")a("))),
        case("rac 3 has an empty column type",
             fails("a", "vx.rac 3", "unknown builtInRegex: ", "rac")),
        case("rc 2 deletes the second Program Word",
             run("a b c", "vx.rc 2", out("a  c"))),
        case("rc lines the filter rejects stay as they are",
             run(t("a b", "c d"), "vx.rc 1@pw X -l :zzz", out("a b", "c d"))),
        case("rc a lone value that is no column specification is the replacement",
             run("a b", "vx.rc X", out("X b"))),
        case("rc -r and -c, and a replacement that begins with -",
             run("a b", "vx.rc -r -X -c 2@pw", out("a -X")),
             run("a b", "vx.rc 2@pw ^-X", out("a -X"))),
        case("rwc one positional is from or replacement; two are from and to",
             run("a b c", "vx.rwc Y", out("aYc")),
             run("a,b,c", "vx.rwc 1:, ^-1:, Y", out("a,Y,c")),
             fails("a,b,c", "vx.rwc 1:, Y", "unknown builtInRegex: Y", "rwc")),
        case("rc with no match in a line leaves it and counts it",
             run(t("1", "x", "2"), "vx.rc 1/\\d/ #1", out("1", "x", "3"))),
        case("rc a group in a lookahead that reaches into the next match is replaced once",
             run("aab", "vx.rc 0/a(?=(a?b))/ [$1] -g 1", out("a[ab]"))),
        case("rc counter with a regex match and groups",
             run(t("k=v", "a=b"), "vx.rc /(\\w)=(\\w)/ $2=$1", out("v=k", "b=a"))),
        case("rc the usage and the usage of rwc",
             run("a", "vx.rc -h", usage_of("rc")),
             run("a", "vx.rwc -h", usage_of("rwc")),
             run("a", "vx.rbc -h", usage_of("rbc"))),
        case("rc negative groupCapture",
             fails("a", "vx.rc -g -2", "groupCapture can not be negative", "rc")),
    ]


@family("delete")
def delete_cases():
    return [
        case("dc example 1 deletes the first visible run",
             run(t(*DC1), "vx.dc 1v",
                 out("   sheet.setColumnWidth((short) 2, 8*256); ", "   sheet.setColumnWidth((short) 3, 12*256);",
                     "  sheet.setColumnWidth((short) 4, 30*256); "))),
        case("dc example 2 deletes the second run of blanks",
             run(t(*DC2), "vx.dc 2b",
                 out('  strBuf.append("this is a test");', '  strBuf.append("this is a test2");',
                     '  strBuf.append("he said\\" hi\\"  ");'))),
        case("dac example 1 deletes the comments",
             run(t(*COMMENTS), "vx.dac 1:;", out("private int id;", "private string name;", "private string type;"))),
        case("dbc example 1 deletes the heads with the semicolon",
             run(t(*COMMENTS), "vx.dbc 1/;/ -d",
                 out("//this is comment1", "//this is comment2", "//this is comment3"))),
        case("dwc example 1 deletes the blanks after the first quote",
             run(t(*DWC), 'vx.dwc 1:" 3w',
                 out('strBuf.append("this is a test").append("\\r\\n");',
                     'strBuf.append("this is a test2").append("\\r\\n");',
                     'strBuf.append("he said\\" hi\\"  ").append("\\r\\n");'))),
        case("dc literal: every hit without a number, the first with 1",
             run("a;b;c", "vx.dc :;", out("abc")),
             run("a;b;c", "vx.dc 1:;", out("ab;c"))),
        case("dac, dbc with 0 and dwc with 0 leave the lines",
             run("a;b;c", "vx.dac 0:;", out("a;b;c")),
             run("a;b;c", "vx.dbc 0:;", out("a;b;c")),
             run("a;b;c", "vx.dwc 0:; 1:;", out("a;b;c"))),
        case("dc w deletes every word; an unknown name fails",
             run("ab, cd.", "vx.dc w", out(", .")),
             fails("a", "vx.dc xyz", "unknown builtInRegex: xyz", "dc")),
        case("dc without parameters deletes the first Program Word only; a type alone deletes them all",
             run("a = b;", "vx.dc", out(" = b;")),
             run("a = b;", "vx.dc pw", out(" = ;"))),
        case("dwc with from and to options and a positional",
             run("a,b,c,d", "vx.dwc -f 1:, ^-1:,", out("a,,d")),
             run("a,b,c,d", "vx.dwc -t -1:, 2:,", out("a,b,,d"))),
        case("dac a bare number has an empty column type",
             fails("a", "vx.dac 3", "unknown builtInRegex: ", "dac")),
        case("dc and dwc usage",
             run("a", "vx.dc -h", usage_of("dc")),
             run("a", "vx.dwc -h", usage_of("dwc")),
             run("a", "vx.deleteBeforeColumn -h", usage_of("deleteBeforeColumn"))),
    ]


@family("modify")
def modify_cases():
    return [
        case("mc without parameters upper-cases the first Program Word",
             run(t("ab cd", "ef"), "vx.mc", out("AB cd", "EF"))),
        case("mbc without parameters upper-cases before the last Program Word",
             run("ab cd ef", "vx.mbc", out("AB CD ef"))),
        case("mc every column and the nth one",
             run("AB CD", "vx.mc @pw low", out("ab cd")),
             run("AB CD", "vx.mc 0@pw low", out("ab cd")),
             run("A B C D", "vx.mc 3 low", out("A B c D"))),
        case("mac 3 low has an empty column type",
             fails("a", "vx.mac 3 low", "unknown builtInRegex: ", "mac")),
        case("mc pw is read as the operation",
             fails("a", "vx.mc pw", "unknown operation: pw", "mc")),
        case("mc a column check comes before the operation check",
             fails("a", "vx.mc :  nope", "no literal string is specified", "mc"),
             fails("a", "vx.mc -l ! -o nope", "invalid line filter: !", "mc")),
        case("mc fewer columns than n and 0 in beside commands leave the line",
             run("a b", "vx.mc 5@pw", out("a b")),
             run("a b", "vx.mac 0@pw", out("a b")),
             run("a b", "vx.mwc 0@pw 1@pw", out("a b"))),
        case("mwc one column as both ends",
             run("xabx", "vx.mwc 1:ab 1:ab up", out("xabx")),
             run("xabx", "vx.mwc 1:ab 1:ab up -d", out("xABx")),
             run("ab", "vx.mwc 1:a 1:b quo", out("ab"))),
        case("mc a group that took no part fails the whole run",
             run(t("a", "b"), "vx.mc /(a)|b/ up -g 1", "error: invalid string position")),
        case("mc worked lines",
             run("xAbC", "vx.mc :abc quo -i", out('x"AbC"')),
             run("concat cat", "vx.mc :cat up -w", out("concat CAT")),
             run("abab", "vx.mc /(a)b/ up -g 1", out("AbAb")),
             run("a-b-c", "vx.mc ^-1:- quo", out('a-b"-"c')),
             run("a-b-c", "vx.mc 0:- quo", out('a"-"b"-"c'))),
        case("mac and mbc worked lines",
             run('x=say "hi"', "vx.mac 1:= quo", out('x="say \\"hi\\""')),
             run("x=it's", "vx.mac 1:= squo", out("x='it\\'s'")),
             run("k: v: w", "vx.mac 1:: up -d", out("k: V: W")),
             run("k: v: w", "vx.mbc ^-1:: up -d", out("K: V: w"))),
        case("mac example trims the start of the string",
             run(t(*MAC), 'vx.mac 1:" ltrim',
                 out('strBuf.append("this is a test1 ").append("\\r\\n");', MAC[1],
                     'strBuf.append("he said\\" hi\\"  ").append("\\r\\n");'))),
        case("mbc example trims the end of the string",
             run(t(*MAC), 'vx.mbc ^-3:" rtrim',
                 out('strBuf.append("  this is a test1").append("\\r\\n");', MAC[1],
                     'strBuf.append("  he said\\" hi\\"").append("\\r\\n");'))),
        case("mwc example leaves the lines without blanks",
             run(t(*SESSION), "vx.mwc  2:(  ^-1:)  trim", out(*SESSION))),
        case("mac quo of an empty tail",
             run("a=", "vx.mac 1:= quo", out('a=""'))),
        case("mc lines the filter rejects stay",
             run(t("ab", "cd"), "vx.mc -l 22", out("ab", "CD"))),
        case("mc usage, mac usage with its own wording",
             run("a", "vx.mc -h", usage_of("mc")),
             run("a", "vx.mac -h", usage_of("mac")),
             run("a", "vx.mwc -h", usage_of("mwc")),
             run("a", "vx.mbc -h", usage_of("mbc"))),
    ]


@family("append")
def append_cases():
    return [
        case("aac and abc beside the nth and every column",
             run("a,b,c", "vx.aac 2:, X", out("a,b,Xc")),
             run("a,b,c", "vx.abc 2:, X", out("a,bX,c")),
             run("a,b,c", "vx.aac 0:, X", out("a,Xb,Xc")),
             run("a,b,c", "vx.abc 0:, X", out("aX,bX,c"))),
        case("aac counting from the end and missing columns",
             run("a,b,c", "vx.aac ^-1:, X", out("a,b,Xc")),
             run("a,b,c", "vx.aac X -c -1:,", out("a,b,Xc")),
             run("a,b,c", "vx.aac 5:, X", out("a,b,c")),
             run("a,b,c", "vx.aac ^-5:, X", out("a,b,c"))),
        case("aac -1:, is read as options",
             fails("a,b,c", "vx.aac -1:, X", "undefined short option: -1", "aac")),
        case("aac 3 has an empty column type",
             fails("a", "vx.aac 3 X", "unknown builtInRegex: ", "aac")),
        case("aac whole word keeps the rejected hit",
             run("abc ab", "vx.aac 0:ab X -w", out("abc abX"))),
        case("abc ignore case writes each hit in its own case",
             run("AB ab", "vx.abc 0:ab X -i", out("XAB Xab"))),
        case("aac groupCapture inserts after the group; a missing group fails",
             run("xy", "vx.aac 1/(x)?y/ X -g 1", out("xXy")),
             run("y", "vx.aac 1/(x)?y/ X -g 1", "error: invalid string position")),
        case("aac a counter is the same in one line and grows over processed lines",
             run(t("a,b", "skip", "c,d"), "vx.aac 0:, #1 -l :,", out("a,1b", "skip", "c,2d"))),
        case("abc example puts - before the first integer",
             run(t(*ABC), "vx.abc 1i ^-", out("font-8*6", "width-9*7", "height-10*8"))),
        case("aac example appends the array element after the first quote of lines with ;",
             run(t("id", "name", "leader_id"), "vx.gl yourArrayName", out("id", "name", "leader_id")),
             run(t(*AAC), "  vx.aac '1:\\'' 'this is $<yourArrayName>' -l /;/",
                 out(AAC[0], "  is 'this is id';", AAC[2], "  is 'this is name';", AAC[4],
                     "  is 'this is leader_id';"))),
        case("abc $0 renders the regex match",
             run("k=1", "vx.abc 1/\\d/ [$0]", out("k=[1]1"))),
        case("aac and abc usage",
             run("a", "vx.aac -h", usage_of("aac")),
             run("a", "vx.abc -h", usage_of("abc"))),
    ]


def row_back(array, rows, cells):
    """Reads every cell of `rows` rows back, one command per column."""
    steps = []
    for column in range(1, cells + 1):
        steps.append(back(array, len(rows), out(*[row[column - 1] if column <= len(row) else f"$<{array}.{column}>"
                                                  for row in rows]), str(column)))
    return steps


@family("split")
def split_cases():
    return [
        case("gx example saves b",
             run(t(*GX), "vx.gx b",
                 out("int  id  this is a comment01", "string  name  this is a comment02",
                     "string  gender  this is a comment03")),
             *row_back("b", [["int", "id", "this is a comment01"], ["string", "name", "this is a comment02"],
                             ["string", "gender", "this is a comment03"]], 3)),
        case("spc example saves b",
             run(t(*SPC), "vx.spc /,/ b",
                 out("int  id  this is a comment04", "int  name  this is a comment05",
                     "int  gender  this is a comment06")),
             *row_back("b", [["int", "id", "this is a comment04"], ["int", "name", "this is a comment05"],
                             ["int", "gender", "this is a comment06"]], 3)),
        case("csv example saves a",
             run(t(*CSV), "vx.csv a", out('this is a test  in, here  he said "this way"', "3.68  2.478  -5.00")),
             *row_back("a", [["this is a test", "in, here", 'he said "this way"'], ["3.68", "2.478", "-5.00"]], 3)),
        case("csv edge lines",
             run("a,b,", "vx.csv", out("a  b  ")),
             run('"ab"cd,e', "vx.csv", out("abd  e")),
             run('x"y,z"', "vx.csv", out("xy,z")),
             run('a""b', "vx.csv", out("a")),
             run(t("x", "", "y"), "vx.csv", out("x", "", "y")),
             run(",,", "vx.csv", out("    ")),
             run('"a', "vx.csv", out("a"))),
        case("gx trims every cell, the last too; -t 0 keeps blanks",
             run("a\t b \t c ", "vx.gx", out("a  b  c")),
             run("a\t b \t c ", "vx.gx -t 0", out("a   b    c ")),
             *row_back("a", [["a", " b ", " c "]], 3)),
        case("gx empty line and two tabs",
             run(t("", "a\t\tb"), "vx.gx", out("", "a    b"))),
        case("spc default separator, whole word, semicolons",
             run("int, id, this is a comment04", "vx.spc", out("int  id  this is a comment04")),
             run("abc ab x", "vx.spc :ab -w", out("abc  x")),
             run("a;b", "vx.spc :;", out("a  b")),
             *row_back("a", [["a", "b"]], 2)),
        case("spc b is the array name",
             run("p,q", "vx.spc b", out("p  q")),
             *row_back("b", [["p", "q"]], 2)),
        case("spc 2:, has no number part",
             fails("a", "vx.spc 2:,", "unknown builtInRegex: 2:,", "spc")),
        case("spc a separator that never matches gives the trimmed line",
             run("  a b  ", "vx.spc :;", out("a b"))),
        case("spc ignore case separator and regex separator",
             run("aXbxc", "vx.spc :x -i", out("a  b  c")),
             run("a1b22c", "vx.spc /\\d+/", out("a  b  c")),
             run("a b", "vx.spc -s b", out("a  b"))),
        case("gx the filter selects no line: empty result, empty array",
             run("p", "vx.gx", out("p")),
             run(t("a", "b"), "vx.gx -l :zzz", ""),
             back("a", 1, out("$<a.1>"))),
        case("gx, csv, spc invalid array name and bad -t value",
             fails("a", "vx.gx 1a", "invalid arrayName: 1a", "gx"),
             fails("a", "vx.csv a-b", "invalid arrayName: a-b", "csv"),
             fails("a", "vx.spc :, 1a", "invalid arrayName: 1a", "spc"),
             fails("a", "vx.gx -t 2", "option value is invalid: --trimResult=2", "gx")),
        case("gx, csv and spc usage",
             run("a", "vx.gx -h", usage_of("gx")),
             run("a", "vx.getCSVData -h", usage_of("getCSVData")),
             run("a", "vx.spc -h", usage_of("spc"))),
        case("csv a carriage return inside a line is an ordinary character",
             run("a\rb,c\r\nd", "vx.csv -t 0", out("a\rb  c", "d"))),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, builder in FAMILIES.items():
        with open(os.path.join(here, f"columns_{name}.jsonl"), "w", encoding="utf-8") as f:
            for c in builder():
                f.write(json.dumps(c, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
