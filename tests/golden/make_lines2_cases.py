#!/usr/bin/env python3
"""Writes the golden cases of blank and duplicate lines, sort and reverse, align and case, and quote
lines (tests/golden/lines2_*.jsonl).

Each case is copied text in, clipboard text out. Expected results are written out by hand from
the commands' documented behaviour; usage texts come from lines_usage.py. Run it again after
changing a case: python3 tests/golden/make_lines2_cases.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lines_usage import CRLF, HELP, SELECTION, body, numbered, usage, valued  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def own(options):
    """A command's own options, then help."""
    return options + [HELP]


U = {}
U["dbl"] = usage("dbl", [], own([("e", "onlyEmpty", "only empty lines(not containing any characters)"),
                                 ("b", "onlyBlank", "only blank lines(consisting only of whitespace, and length>1)")]),
                 body("delete blank/empty lines", [], [(["this is test", "", "this is test"], " vx.dbl ")]))
U["dupe"] = usage("dupe", ["[<nTimes>]", "[<lineFilter>]"], SELECTION,
                  body("duplicate each line for n times", [], [(numbered("this is line", 3), " vx.dupe 3 ")]))
SORT_SAMPLE = ["8", "10", "9", "11"]
U["sort"] = usage("sort", ["[<type>]"], own([("d", "desc", "descending order")]),
                  body("sort lines", ["<type>=: a(alphabetical), i(integer), d(decimal) "],
                       [(SORT_SAMPLE, " vx.sort"), (SORT_SAMPLE, " vx.sort i")]))
U["rvs"] = usage("rvs", [], own([]), body("reverse the order of lines", [], [(["8", "9", "10"], " vx.rvs ")]))
U["align"] = usage("align", [], own([]), body(
    "align with the first line", ["note: some editor may modify the format automatically after the paste"],
    [(["    the first line", "this is a test1", "this is a test2", "this is a test3"], " vx.align")]))
U["up"] = usage("up", [], own([]), body("upperCase the text", [], [(["this is a test. "], "vx.up ")]))
U["lowerCase"] = usage("lowerCase", [], own([]), body("lowerCase the text", [], [(["THIS IS A TEST. "], "vx.low ")]))


def quote_usage(name, description, prefix, examples):
    options = [valued("p", "prefix", "add prefix", prefix), valued("s", "suffix", "add suffix", ";"),
               valued("n", "name", "array name", "a"), ("d", "default", "use the default line prefix and suffix"),
               ("t", "trim", "trim the line before the action")]
    return usage(name, ["[<prefix>]", "[<suffix>]"], options + SELECTION, body(description, [], examples))


QUO_EX = [(["this is test1", 'this is "test2"', "this is test3"], "vx.quo"),
          (["this is test1", "this is test2", 'he said "hi"'], "vx.quo strBuf.append(    ); ")]
ROWS = [' <tr><td class="tdTitle">title%d</td><td>field%d</td></tr>' % (i, i) for i in (1, 2, 3)]
SQUO_EX = [(["000001", "000002", "000003"], "vx.squo -s ,"), (ROWS, "vx.squo -d ")]
U["quo"] = quote_usage("quo", "wrap each line in quotes", "    str+=", QUO_EX)
U["squote"] = quote_usage("squote", "wrap each line in  single quotes", "    html+=", SQUO_EX)


def lines(*ls, end=True):
    """Lines joined by CR LF; with end, each followed by CR LF as the output rule writes them."""
    return CRLF.join(ls) + (CRLF if end and ls else "")


files = {}


def case(family, name, *steps):
    files.setdefault(family, []).append({"name": name, "steps": list(steps)})


def run(copy, expect):
    return {"copy": copy, "expect": expect}


# ---- blank and duplicate lines
five = lines("a", "", "  ", "\t", "b") + "vx.dbl"
case("lines2_blank_duplicate", "dbl drops empty and blank lines", run(five, lines("a", "b")))
case("lines2_blank_duplicate", "dbl -e drops only empty lines", run(five + " -e", lines("a", "  ", "\t", "b")))
case("lines2_blank_duplicate", "dbl -b drops only blank lines", run(five + " -b", lines("a", "", "b")))
case("lines2_blank_duplicate", "dbl --onlyBlank long form", run(five + " --onlyBlank", lines("a", "", "b")))
one = lines("x", " ", "y") + "vx.dbl"
case("lines2_blank_duplicate", "one blank is blank", run(one, lines("x", "y")), run(one + " -b", lines("x", "y")),
     run(one + " -e", lines("x", " ", "y")))
case("lines2_blank_duplicate", "a line of a lone CR is empty", run("a\n\r\nb\nvx.dbl -e", lines("a", "b")))
case("lines2_blank_duplicate", "unicode space is blank", run(lines("a", "\u3000", "b") + "vx.dbl", lines("a", "b")))
case("lines2_blank_duplicate", "dbl conflict on empty text", run("vx.dbl -e -b", "conflict option: onlyEmpty, onlyBlank." + CRLF + U["dbl"]))
case("lines2_blank_duplicate", "dbl conflict with text", run(five + " -be", "conflict option: onlyEmpty, onlyBlank." + CRLF + U["dbl"]))
case("lines2_blank_duplicate", "dbl help", run(five + " -h", U["dbl"]))
case("lines2_blank_duplicate", "dbl undefined option", run(five + " -x", "undefined short option: -x" + CRLF + U["dbl"]))
case("lines2_blank_duplicate", "dbl empty text", run("vx.dbl", ""))
case("lines2_blank_duplicate", "ddl keeps first occurrences",
     run(lines("this is line1", "this is line1", "this is line2", "this is line2", "this is line3") + "vx.ddl",
         lines("this is line1", "this is line2", "this is line3")))
case("lines2_blank_duplicate", "ddl compares exactly",
     run(lines("A", "a", "a ", "a", "A", "", "") + "x" + CRLF + "vx.ddl", lines("A", "a", "a ", "", "x")))
case("lines2_blank_duplicate", "ddl CR LF and LF lines are one", run("x\ny\r\nx\ny\nvx.ddl", lines("x", "y")))
case("lines2_blank_duplicate", "ddl later duplicates keep first place",
     run(lines("b", "a", "b", "c", "a") + "vx.ddl", lines("b", "a", "c")))
three = lines("this is line1", "this is line2", "this is line3")
case("lines2_blank_duplicate", "dupe 3", run(three + "vx.dupe 3",
     lines(*(["this is line1"] * 3 + ["this is line2"] * 3 + ["this is line3"] * 3))))
case("lines2_blank_duplicate", "dupe default twice", run(three + "vx.dupe",
     lines(*(["this is line1"] * 2 + ["this is line2"] * 2 + ["this is line3"] * 2))))
case("lines2_blank_duplicate", "dupe 0", run(three + "vx.dupe 0", ""))
four = lines("l1", "l2", "l3", "l4")
case("lines2_blank_duplicate", "dupe 3 21 repeats odd lines", run(four + "vx.dupe 3 21",
     lines("l1", "l1", "l1", "l2", "l3", "l3", "l3", "l4")))
case("lines2_blank_duplicate", "dupe -l 21 3", run(four + "vx.dupe -l 21 3",
     lines("l1", "l1", "l1", "l2", "l3", "l3", "l3", "l4")))
case("lines2_blank_duplicate", "dupe lone digits are the count", run("ab" + CRLF + "vx.dupe 21", lines(*(["ab"] * 21))))
case("lines2_blank_duplicate", "dupe lone filter", run(lines("ax", "b", "x") + "vx.dupe /x/", lines("ax", "ax", "b", "x", "x")))
case("lines2_blank_duplicate", "dupe leading zeros", run("z" + CRLF + "vx.dupe 0000005", lines(*(["z"] * 5))))
maxerr = "error: maximum 100,000 times" + CRLF + U["dupe"]
case("lines2_blank_duplicate", "dupe 100001", run("z" + CRLF + "vx.dupe 100001", maxerr))
case("lines2_blank_duplicate", "dupe eight characters", run("z" + CRLF + "vx.dupe 00000005", maxerr))
case("lines2_blank_duplicate", "dupe huge count", run("z" + CRLF + "vx.dupe 99999999999999999999 /z/", maxerr))
case("lines2_blank_duplicate", "dupe x /y/", run("z" + CRLF + "vx.dupe x /y/", "invalid nTimes:x" + CRLF + U["dupe"]))
case("lines2_blank_duplicate", "dupe -l /y/ x", run("z" + CRLF + "vx.dupe -l /y/ x", "invalid nTimes:x" + CRLF + U["dupe"]))
case("lines2_blank_duplicate", "dupe negative count", run("z" + CRLF + "vx.dupe ^-1 /z/", "invalid nTimes:-1" + CRLF + U["dupe"]))
case("lines2_blank_duplicate", "dupe count checked before filter", run("z" + CRLF + "vx.dupe x /(/", "invalid nTimes:x" + CRLF + U["dupe"]))
case("lines2_blank_duplicate", "dupe help", run("z" + CRLF + "vx.dupe -h -q", U["dupe"]))

# ---- sort and reverse
nums = lines("8", "10", "9", "11")
case("lines2_sort_reverse", "sort alphabetical", run(nums + "vx.sort", lines("10", "11", "8", "9", end=False)))
case("lines2_sort_reverse", "sort a explicit", run(nums + "vx.sort a", lines("10", "11", "8", "9", end=False)))
case("lines2_sort_reverse", "sort i", run(nums + "vx.sort i", lines("8", "9", "10", "11", end=False)))
case("lines2_sort_reverse", "sort i -d", run(nums + "vx.sort i -d", lines("11", "10", "9", "8", end=False)))
case("lines2_sort_reverse", "sort d", run(lines("2.5", "-1e3", "10") + "vx.sort d", lines("-1e3", "2.5", "10", end=False)))
case("lines2_sort_reverse", "sort d signs and exponents",
     run(lines("+1.5e1", "-.5", "1E-2", " 7", "3.", "-2e+1x") + "vx.sort d", lines("-2e+1x", "-.5", "1E-2", "3.", " 7", "+1.5e1", end=False)))
case("lines2_sort_reverse", "sort d keeps fractions", run(lines("4", "3.9", "3.95") + "vx.sort d", lines("3.9", "3.95", "4", end=False)))
case("lines2_sort_reverse", "sort i reads a prefix",
     run(lines(" 7", "-5", "12abc", "3.9", "+8") + "vx.sort i", lines("-5", "3.9", " 7", "+8", "12abc", end=False)))
case("lines2_sort_reverse", "sort i 64-bit range",
     run(lines("9223372036854775807", "-9223372036854775808", "0") + "vx.sort i",
         lines("-9223372036854775808", "0", "9223372036854775807", end=False)))
ierr = "error: invalid integer or out of range" + CRLF + U["sort"]
derr = "error: invalid number or out of range" + CRLF + U["sort"]
case("lines2_sort_reverse", "sort i empty line fails", run(lines("1", "", "2") + "vx.sort i", ierr))
case("lines2_sort_reverse", "sort i out of range", run(lines("1", "9223372036854775808") + "vx.sort i", ierr))
case("lines2_sort_reverse", "sort i letters", run(lines("1", "abc") + "vx.sort i", ierr))
case("lines2_sort_reverse", "sort d blank line fails", run(lines("1", "   ", "2") + "vx.sort d", derr))
case("lines2_sort_reverse", "sort d nancy is no number", run(lines("1", "nancy", "2") + "vx.sort d", derr))
case("lines2_sort_reverse", "sort d information is no number", run(lines("information", "1") + "vx.sort d", derr))
case("lines2_sort_reverse", "sort d nan and inf are no numbers", run(lines("nan", "1") + "vx.sort d", derr),
     run(lines("1", "-inf") + "vx.sort d", derr), run(lines("1", "INFINITY") + "vx.sort d", derr))
case("lines2_sort_reverse", "sort d overflow", run(lines("1", "1e999") + "vx.sort d", derr))
case("lines2_sort_reverse", "sort d lone point", run(lines("1", ".") + "vx.sort d", derr))
case("lines2_sort_reverse", "sort a puts empty line first", run(lines("b", "", "a") + "vx.sort", lines("", "a", "b", end=False)))
case("lines2_sort_reverse", "sort a by code units", run(lines("a", "B", "ab", "A") + "vx.sort", lines("A", "B", "a", "ab", end=False)))
case("lines2_sort_reverse", "sort a UTF-16 order", run(lines("\uff01", "\U0001F600", "z") + "vx.sort", lines("z", "\U0001F600", "\uff01", end=False)))
case("lines2_sort_reverse", "sort -d alphabetical", run(lines("a", "c", "b") + "vx.sort -d", lines("c", "b", "a", end=False)))
case("lines2_sort_reverse", "sort one line is never read", run("abc\r\r\nvx.sort i", "abc"), run("abc\r\nvx.sort d", "abc"))
case("lines2_sort_reverse", "sort empty text", run("vx.sort", ""), run("vx.sort i", ""))
case("lines2_sort_reverse", "sort mixed line ends", run("b\na\r\nc\r\nvx.sort", lines("a", "b", "c", end=False)))
for t in ["A", "ai", "^a", "x"]:
    case("lines2_sort_reverse", "sort invalid type " + t, run(nums + "vx.sort " + t, "invalid <type>: " + t + CRLF + U["sort"]))
case("lines2_sort_reverse", "sort type checked before lines", run(lines("1", "") + "vx.sort ii", "invalid <type>: ii" + CRLF + U["sort"]))
case("lines2_sort_reverse", "sort help", run(nums + "vx.sort -h", U["sort"]))
case("lines2_sort_reverse", "rvs", run(lines("8", "9", "10") + "vx.rvs", lines("10", "9", "8", end=False)))
case("lines2_sort_reverse", "rvs keeps empty line place", run(lines("a", "", "b", "c") + "vx.rvs", lines("c", "b", "", "a", end=False)))
case("lines2_sort_reverse", "rvs one line", run("only\r\nvx.rvs", "only"))
case("lines2_sort_reverse", "rvs empty text", run("vx.rvs", ""))
case("lines2_sort_reverse", "rvs undefined option", run("a\r\nvx.rvs -d", "undefined short option: -d" + CRLF + U["rvs"]))

# ---- align and case
case("lines2_align_case", "align example",
     run(lines("    the first line", "this is a test1", "this is a test2", "this is a test3") + "vx.align",
         lines("    the first line", "    this is a test1", "    this is a test2", "    this is a test3")))
case("lines2_align_case", "align deeper and shallower", run(lines("  a", "      b", "c", "\t d") + "vx.align", lines("  a", "  b", "  c", "  d")))
case("lines2_align_case", "align blank first line is the indent", run(lines(" \t ", "x", "  y") + "vx.align", lines(" \t ", " \t x", " \t y")))
case("lines2_align_case", "align empty first line", run(lines("", "  a", "", "b") + "vx.align", lines("", "a", "", "b")))
case("lines2_align_case", "align form feed ends the indent", run(lines(" \fx", "y") + "vx.align", lines(" x", " y")))
case("lines2_align_case", "align empty text", run("vx.align", ""))
case("lines2_align_case", "align help", run("a\r\nvx.align -h", U["align"]))
case("lines2_align_case", "up", run("this is a test. \r\nvx.up", "THIS IS A TEST. "))
case("lines2_align_case", "up keeps line ends", run("ab\r\ncd\nef\r\nvx.up", "AB\r\nCD\nEF"))
case("lines2_align_case", "up ASCII only", run("stra\u00dfe \u00e9 1!\r\nvx.up", "STRA\u00dfE \u00e9 1!"))
case("lines2_align_case", "up ignores positionals", run("a\r\nvx.up x y", "A"))
case("lines2_align_case", "up help", run("a\r\nvx.up -h", U["up"]))
case("lines2_align_case", "low", run("THIS IS A TEST. \r\nvx.low", "this is a test. "))
case("lines2_align_case", "low ASCII only", run("\u00c0B\r\nC\r\nvx.lowerCase", "\u00c0b\r\nc"))
case("lines2_align_case", "low error shows long name", run("A\r\nvx.lowerCase -z", "undefined short option: -z" + CRLF + U["lowerCase"]))
case("lines2_align_case", "case commands on empty text", run("vx.up", ""), run("vx.low", ""))

# ---- quote
ex1 = lines("this is test1", 'this is "test2"', "this is test3")
case("lines2_quote", "quo example 1 and its array",
     run(ex1 + "vx.quo", lines('"this is test1"', '"this is \\"test2\\""', '"this is test3"')),
     run(lines("1", "2", "3", "4") + "vx.quo -n b $a", lines('"this is test1""1"', '"this is \\"test2\\"""2"', '"this is test3""3"', '$a"4"')))
case("lines2_quote", "quo prefix and suffix positionals",
     run(lines("this is test1", "this is test2", 'he said "hi"') + "vx.quo strBuf.append(    ); ",
         lines('strBuf.append("this is test1");', 'strBuf.append("this is test2");', 'strBuf.append("he said \\"hi\\"");')))
case("lines2_quote", "squo -s ,", run(lines("000001", "000002", "000003") + "vx.squo -s ,", lines("'000001',", "'000002',", "'000003',")))
case("lines2_quote", "squo -d", run(lines(*ROWS) + "vx.squo -d ", lines(*["    html+='" + r + "';" for r in ROWS])))
case("lines2_quote", "quo -d overrides options and positionals", run("x\r\nvx.quo -p P -s S -d", '    str+="x";' + CRLF),
     run("x\r\nvx.quo A B -d", '    str+="x";' + CRLF))
case("lines2_quote", "quo lone positional is the prefix", run(lines("a", "b") + "vx.quo x", lines('x"a"', 'x"b"')))
case("lines2_quote", "quo prefix option and two positionals", run("a\r\nvx.quo -p P S T", 'P"a"S' + CRLF))
case("lines2_quote", "quo suffix option and a positional", run("a\r\nvx.quo -s S P", 'P"a"S' + CRLF))
case("lines2_quote", "quo both options ignore positionals", run("a\r\nvx.quo -p P -s S X Y", 'P"a"S' + CRLF))
case("lines2_quote", "quo escapes backslash", run("c:\\dir\\\r\nvx.quo", '"c:\\\\dir\\\\"' + CRLF))
case("lines2_quote", "squo escapes apostrophe only", run("it's \"x\" \\\r\nvx.squo", "'it\\'s \"x\" \\\\'" + CRLF))
case("lines2_quote", "quo $0 prefix and counter", run(lines("a", "b") + "vx.quo $0 #<1>", lines('"a""a"1', '"b""b"2')))
case("lines2_quote", "quo filter leaves other lines and array",
     run(lines(" a ", " b ", " c ") + "vx.quo -t -l 21 #<1>:", lines('1:"a"', " b ", '2:"c"')),
     run("x\r\ny\r\nz\r\nvx.quo -n c $a", lines('1:"a""x"', ' b "y"', '2:"c""z"')))
case("lines2_quote", "quo trim of a blank line", run("   \r\nvx.quo -t -d", '    str+="";' + CRLF))
case("lines2_quote", "quo empty text saves an empty array", run("q\r\nvx.quo -n e", '"q"' + CRLF), run("vx.quo -n e", ""),
     run("x\r\nvx.quo $e", '$e"x"' + CRLF))
case("lines2_quote", "quo name is not checked", run("v\r\nvx.quo -n 1a", '"v"' + CRLF), run("v\r\nvx.quo -n 'a b'", '"v"' + CRLF))
case("lines2_quote", "quo help", run("a\r\nvx.quo -h", U["quo"]))
case("lines2_quote", "squote bad option", run("a\r\nvx.squote --nope", "undefined option: --nope" + CRLF + U["squote"]))

for fam, cs in files.items():
    with open(os.path.join(HERE, fam + ".jsonl"), "w", encoding="utf-8", newline="\n") as f:
        for c in cs:
            f.write(json.dumps(c, ensure_ascii=False) + "\n")
print({k: len(v) for k, v in files.items()})
