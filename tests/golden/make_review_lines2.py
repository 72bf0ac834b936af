#!/usr/bin/env python3
"""Writes tests/golden/review_lines2.jsonl: a second look at blank and duplicate lines, sort and
reverse, align and case, quote lines, and the arrays they save and read.

Expected results are written out by hand from the commands' documented behaviour; usage texts come
from lines_usage.py. Run it again after changing a case: python3 tests/golden/make_review_lines2.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lines_usage import CRLF, HELP, SELECTION, body, numbered, usage, valued  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def lines(*ls, end=True):
    """Lines joined by CR LF; with end, each followed by CR LF as the output rule writes them."""
    return CRLF.join(ls) + (CRLF if end and ls else "")


def run(copy, expect):
    return {"copy": copy, "expect": expect}


def plain(copy):
    return {"copy": copy}


cases = []


def case(name, *steps):
    cases.append({"name": name, "steps": list(steps)})


# ---- usage texts under the long names (the usage line shows the name as typed)
DBL_OPTIONS = [("e", "onlyEmpty", "only empty lines(not containing any characters)"),
               ("b", "onlyBlank", "only blank lines(consisting only of whitespace, and length>1)"), HELP]
DBL_BODY = body("delete blank/empty lines", [], [(["this is test", "", "this is test"], " vx.dbl ")])
DDL_BODY = body("delete duplicate lines", [],
                [(["this is line1", "this is line1", "this is line2", "this is line2", "this is line3"], " vx.ddl ")])
DUPE_BODY = body("duplicate each line for n times", [], [(numbered("this is line", 3), " vx.dupe 3 ")])
SORT_SAMPLE = ["8", "10", "9", "11"]
SORT_BODY = body("sort lines", ["<type>=: a(alphabetical), i(integer), d(decimal) "],
                 [(SORT_SAMPLE, " vx.sort"), (SORT_SAMPLE, " vx.sort i")])
RVS_BODY = body("reverse the order of lines", [], [(["8", "9", "10"], " vx.rvs ")])
ALIGN_BODY = body("align with the first line", ["note: some editor may modify the format automatically after the paste"],
                  [(["    the first line", "this is a test1", "this is a test2", "this is a test3"], " vx.align")])
UP_BODY = body("upperCase the text", [], [(["this is a test. "], "vx.up ")])
LOW_BODY = body("lowerCase the text", [], [(["THIS IS A TEST. "], "vx.low ")])


def quote_options(prefix):
    return [valued("p", "prefix", "add prefix", prefix), valued("s", "suffix", "add suffix", ";"),
            valued("n", "name", "array name", "a"), ("d", "default", "use the default line prefix and suffix"),
            ("t", "trim", "trim the line before the action")] + SELECTION


ROWS = [' <tr><td class="tdTitle">title%d</td><td>field%d</td></tr>' % (i, i) for i in (1, 2, 3)]
QUO_BODY = body("wrap each line in quotes", [],
                [(["this is test1", 'this is "test2"', "this is test3"], "vx.quo"),
                 (["this is test1", "this is test2", 'he said "hi"'], "vx.quo strBuf.append(    ); ")])
SQUO_BODY = body("wrap each line in  single quotes", [],
                 [(["000001", "000002", "000003"], "vx.squo -s ,"), (ROWS, "vx.squo -d ")])

U = {
    "deleteBlankLine": usage("deleteBlankLine", [], DBL_OPTIONS, DBL_BODY),
    "deleteDuplicateLine": usage("deleteDuplicateLine", [], [HELP], DDL_BODY),
    "ddl": usage("ddl", [], [HELP], DDL_BODY),
    "duplicateLine": usage("duplicateLine", ["[<nTimes>]", "[<lineFilter>]"], SELECTION, DUPE_BODY),
    "dupe": usage("dupe", ["[<nTimes>]", "[<lineFilter>]"], SELECTION, DUPE_BODY),
    "sort": usage("sort", ["[<type>]"], [("d", "desc", "descending order"), HELP], SORT_BODY),
    "reverse": usage("reverse", [], [HELP], RVS_BODY),
    "rvs": usage("rvs", [], [HELP], RVS_BODY),
    "align": usage("align", [], [HELP], ALIGN_BODY),
    "upperCase": usage("upperCase", [], [HELP], UP_BODY),
    "low": usage("low", [], [HELP], LOW_BODY),
    "quote": usage("quote", ["[<prefix>]", "[<suffix>]"], quote_options("    str+="), QUO_BODY),
    "quo": usage("quo", ["[<prefix>]", "[<suffix>]"], quote_options("    str+="), QUO_BODY),
    "squo": usage("squo", ["[<prefix>]", "[<suffix>]"], quote_options("    html+="), SQUO_BODY),
}
for name in ["deleteBlankLine", "deleteDuplicateLine", "duplicateLine", "reverse", "upperCase", "quote", "squo"]:
    case("usage of " + name, run("x" + CRLF + "vx." + name + " -h", U[name]))
case("help wins over an undefined option", run("x" + CRLF + "vx.ddl -q -h", U["ddl"]))
case("undefined option at the end", run("x" + CRLF + "vx.rvs -q", "undefined short option: -q" + CRLF + U["rvs"]))
case("a valued option without its value", run("x" + CRLF + "vx.quo -p", "option needs value: --prefix" + CRLF + U["quo"]),
     run("x" + CRLF + "vx.dupe 3 -l", "option needs value: --lineFilter" + CRLF + U["dupe"]))

# ---- deleteBlankLine
case("dbl on a lone CR inside a line keeps it", run("a\rb" + CRLF + "\r" + CRLF + "vx.dbl", lines("a\rb")))
case("dbl -b keeps an empty line made by a lone CR", run("x\n\r\n \r\ny\r\nvx.dbl -b", lines("x", "", "y")))
case("dbl ignores positionals", run(lines("a", "", "b") + "vx.dbl x", lines("a", "b")))
case("dbl conflict in the long form", run("a" + CRLF + "vx.deleteBlankLine --onlyBlank --onlyEmpty",
                                          "conflict option: onlyEmpty, onlyBlank." + CRLF + U["deleteBlankLine"]))
case("dbl text without a final line end", run("a\r\n\r\nb\r\nvx.dbl", lines("a", "b")))
case("dbl characters above U+FFFF are not blank", run(lines("\U0001F600", " ") + "vx.dbl", lines("\U0001F600")))

# ---- deleteDuplicateLine
case("ddl keeps blank lines apart from empty ones", run(lines("", " ", "", " ", "\t") + "vx.ddl", lines("", " ", "\t")))
case("ddl a line with a trailing CR before CR LF is another line", run("x\r\r\nx\r\nvx.ddl", lines("x\r", "x")))
case("ddl empty text", run("vx.ddl", ""))

# ---- duplicateLine
case("dupe 100000 is accepted", run("z" + CRLF + "vx.dupe 100000", lines(*(["z"] * 100000))))
case("dupe a caret before a lone count", run("z" + CRLF + "vx.dupe ^3", lines("z", "z", "z")))
case("dupe lineFilter option alone keeps two copies", run(lines("a", "b") + "vx.dupe -l 22", lines("a", "b", "b")))
case("dupe ignore case and whole line", run(lines("X", "xx", "y") + "vx.dupe 3 :x -i -w", lines("X", "X", "X", "xx", "y")))
case("dupe count 0 drops only the selected lines", run(lines("a", "b", "c") + "vx.dupe 0 22", lines("a", "c")))
case("dupe seven zeros is a count of 0", run(lines("a", "b") + "vx.dupe 0000000", ""))
case("dupe a third positional is ignored", run(lines("a", "b") + "vx.dupe 2 21 zzz", lines("a", "a", "b")))
case("dupe count with a sign is no count", run("a" + CRLF + "vx.dupe +3 1", "invalid nTimes:+3" + CRLF + U["dupe"]))
case("dupe bad filter after a good count", run("a" + CRLF + "vx.duplicateLine 2 @nosuchregex", "unknown builtInRegex: nosuchregex" + CRLF + U["duplicateLine"]))
case("dupe empty text", run("vx.dupe 5", ""))
case("dupe characters above U+FFFF", run("\U0001F600" + CRLF + "vx.dupe", lines("\U0001F600", "\U0001F600")))

# ---- sort
case("sort extra positionals are ignored", run(lines("10", "9") + "vx.sort i x y", lines("9", "10", end=False)))
case("sort desc before the type", run(lines("1", "3", "2") + "vx.sort -d i", lines("3", "2", "1", end=False)))
case("sort type d as a positional, not the desc flag", run(lines("10", "9.5") + "vx.sort d", lines("9.5", "10", end=False)))
case("sort a type of one blank", run(lines("b", "a") + "vx.sort ' '", "invalid <type>: " + " " + CRLF + U["sort"]))
case("sort an empty type", run(lines("b", "a") + "vx.sort ''", "invalid <type>: " + CRLF + U["sort"]))
case("sort i a line of a tab then digits", run(lines("\t5", "4") + "vx.sort i", lines("4", "\t5", end=False)))
case("sort i a sign alone fails", run(lines("1", "-") + "vx.sort i", "error: invalid integer or out of range" + CRLF + U["sort"]))
case("sort d reads the longest number", run(lines("1e1x", "2.5e", "-0.5.5") + "vx.sort d", lines("-0.5.5", "2.5e", "1e1x", end=False)))
case("sort d -d", run(lines("2.5", "-1e3", "10") + "vx.sort d -d", lines("10", "2.5", "-1e3", end=False)))
case("sort a line that ends in a lone CR keeps it", run("b\r\r\na\r\nvx.sort", lines("a", "b\r", end=False)))
case("sort i one line of letters", run("letters\r\nvx.sort i -d", "letters"))
case("sort an empty body", run("\r\nvx.sort", ""))

# ---- reverse
case("rvs ignores positionals", run(lines("1", "2") + "vx.rvs x", lines("2", "1", end=False)))
case("rvs keeps lone CRs inside lines", run("a\rb\r\nc\r\nvx.reverse", lines("c", "a\rb", end=False)))
case("rvs characters above U+FFFF", run(lines("\U0001F600", "x") + "vx.rvs", lines("x", "\U0001F600", end=False)))

# ---- align
case("align first line with a trailing CR", run("  a\r\r\nb\r\nvx.align", lines("  a\r", "  b")))
case("align tabs in the indent", run(lines("\t\tx", "  y", "\tz") + "vx.align", lines("\t\tx", "\t\ty", "\t\tz")))
case("align vertical tab ends the indent", run(lines(" \vx", "\v y") + "vx.align", lines(" x", " y")))
case("align only one line", run("   a" + CRLF + "vx.align", lines("   a")))
case("align a blank line after the first gets the indent", run(lines("  a", "   ", "b") + "vx.align", lines("  a", "  ", "  b")))
case("align ignores positionals", run(lines(" a", "b") + "vx.align x", lines(" a", " b")))

# ---- upperCase and lowerCase
case("up keeps lone CR and LF", run("a\rb\nc\r\nvx.up", "A\rB\nC"))
case("up characters above U+FFFF stay", run("\U0001F600x\U00010428\r\nvx.upperCase", "\U0001F600X\U00010428"))
case("low digits and punctuation stay", run("ABC-123_[Z]\r\nvx.low", "abc-123_[z]"))
case("up ignores an undefined option only when help is asked", run("a\r\nvx.upperCase -x -h", U["upperCase"]))

# ---- quote and squote
case("quo with a suffix option: a lone positional is the prefix", run("a\r\nvx.quo -s S P", 'P"a"S' + CRLF))
case("quo with a prefix option: a lone positional is the suffix", run("a\r\nvx.quo -p P S", 'P"a"S' + CRLF))
case("quo two positionals: prefix then suffix", run("a\r\nvx.quo P S", 'P"a"S' + CRLF))
case("quo a caret before a positional is removed", run("a\r\nvx.quo ^-x", '-x"a"' + CRLF))
case("quo a positional is never the filter", run(lines("a", "b") + "vx.quo 2", lines('2"a"', '2"b"')))
case("quo ignore case filter", run(lines("A", "b") + "vx.quo -l :a -i", lines('"A"', "b")))
case("quo whole line filter", run(lines("a", "ab") + "vx.quo -l :a -w", lines('"a"', "ab")))
case("quo bad filter", run("a\r\nvx.quote -l @nosuchregex", "unknown builtInRegex: nosuchregex" + CRLF + U["quote"]))
case("squo -d with a filter: unselected lines unchanged",
     run(lines("a", "it's", "c") + "vx.squo -d -l 32", lines("a", "    html+='it\\'s';", "c")))
case("quo trim keeps inner blanks", run("  a  b \t\r\nvx.quo -t", '"a  b"' + CRLF))
case("quo without trim keeps the blanks", run("  a \r\nvx.quo", '"  a "' + CRLF))
case("quo lowercase letter keyword counts selected lines", run(lines("x", "y", "z") + "vx.quo -l /[xz]/ #<a>", lines('a"x"', "y", 'b"z"')))
case("quo saves every output line under the name",
     run(lines("p", "q", "r") + "vx.quo -l 32 -n saved -p '<' -s '>'", lines("p", '<"q">', "r")),
     run("vx.p $saved", lines("p", '<"q">', "r", end=False)))
case("quo default array name a",
     run(lines("1", "2") + "vx.quo", lines('"1"', '"2"')),
     run("vx.p $a", lines('"1"', '"2"', end=False)))
case("squo characters above U+FFFF", run("\U0001F600'\r\nvx.squo", "'\U0001F600\\''" + CRLF))
case("quo a CR before the line's own CR stays", run("\r\r\r\nvx.quo", '"\r"' + CRLF),
     run("\r\r\nvx.quo", '""' + CRLF))

# ---- history and temporary arrays through a command
case("history views: newest entries, oldest first",
     plain("h1"), plain("h2"), plain("h3"),
     run("vx.p $th2", lines("h2", "h3", end=False)),
     run("vx.p $th007", lines("h1", "h2", "h3", end=False)),
     run("vx.p $th50", lines("h1", "h2", "h3", end=False)),
     run("vx.p 1 $th51", "$th51"),
     run("vx.p $th000000000000000000000003", lines("h1", "h2", "h3", end=False)),
     run("vx.p $th123456789012345678901", "error: stoull argument out of range"))
case("quoted temporary arrays of a copy", plain('a"b\r\nc\\'),
     run("vx.p $tlquo", lines('"a\\"b"', '"c\\\\"', end=False)),
     run("vx.p $tlsquo", lines("'a\"b'", "'c\\\\'", end=False)))
case("a temporary array hides the same name saved by quote", plain("t1\r\nt2"),
     run("x\r\nvx.quo -n tl", '"x"' + CRLF),
     run("vx.p $tl", lines("t1", "t2", end=False)))

with open(os.path.join(HERE, "review_lines2.jsonl"), "w", encoding="utf-8", newline="\n") as f:
    for c in cases:
        f.write(json.dumps(c, ensure_ascii=False) + "\n")
print(len(cases), "cases")
